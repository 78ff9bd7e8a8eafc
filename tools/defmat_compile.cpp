// defmat_compile SOURCE OUTPUT MATERIAL_SOURCE...
//
// Build-time compiler of a default-material file: reads the commented text
// source (see default_material_source.h) and writes its 10000-byte record.
// The material data sources (data/materials/*.mat) tell which material codes
// the project carries, so that every default either has data or is marked
// as not having them. Exits 1 with a message naming the source file and
// line when a source is refused, 2 on bad usage or a file that cannot be
// read or written.
#include <iostream>
#include <set>
#include <string>

#include "default_material_source.h"
#include "material_source.h"
#include "tool_files.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: defmat_compile SOURCE OUTPUT MATERIAL_SOURCE...\n";
        return 2;
    }
    std::set<int64_t> carried;
    for (int i = 3; i < argc; ++i) {
        std::string text;
        if (!hx::read_text_file(argv[i], text)) {
            std::cerr << "defmat_compile: " << argv[i] << ": cannot be read\n";
            return 2;
        }
        const hx::MaterialSourceResult m = hx::compile_material_source(text, argv[i]);
        if (!m.ok) {
            std::cerr << "defmat_compile: " << m.error << "\n";
            return 1;
        }
        carried.insert(m.code);
    }

    std::string text;
    if (!hx::read_text_file(argv[1], text)) {
        std::cerr << "defmat_compile: " << argv[1] << ": cannot be read\n";
        return 2;
    }
    const hx::DefaultMaterialResult r = hx::compile_default_materials(text, argv[1], carried);
    if (!r.ok) {
        std::cerr << "defmat_compile: " << r.error << "\n";
        return 1;
    }

    if (!hx::write_file_in_place("defmat_compile", argv[2], r.bytes)) return 2;
    return 0;
}
