// defmat_compile SOURCE OUTPUT MATERIAL_SOURCE...
//
// Build-time compiler of a default-material file: reads the commented text
// source (see default_material_source.h) and writes its 10000-byte record.
// The material data sources (data/materials/*.mat) tell which material codes
// the project carries, so that every default either has data or is marked
// as not having them. Exits 1 with a message naming the source file and
// line when a source is refused, 2 on bad usage or a file that cannot be
// read or written.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

#include "default_material_source.h"
#include "material_source.h"

namespace {

bool read_text(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: defmat_compile SOURCE OUTPUT MATERIAL_SOURCE...\n";
        return 2;
    }
    std::set<int64_t> carried;
    for (int i = 3; i < argc; ++i) {
        std::string text;
        if (!read_text(argv[i], text)) {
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
    if (!read_text(argv[1], text)) {
        std::cerr << "defmat_compile: " << argv[1] << ": cannot be read\n";
        return 2;
    }
    const hx::DefaultMaterialResult r = hx::compile_default_materials(text, argv[1], carried);
    if (!r.ok) {
        std::cerr << "defmat_compile: " << r.error << "\n";
        return 1;
    }

    // Written beside the output and renamed, so that a failed build never
    // leaves a short file in the program folder.
    const std::string output = argv[2];
    const std::string partial = output + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(r.bytes.data()),
                  static_cast<std::streamsize>(r.bytes.size()));
        if (!out) {
            std::cerr << "defmat_compile: " << output << ": cannot be written\n";
            return 2;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, output, ec);
    if (ec) {
        std::cerr << "defmat_compile: " << output << ": " << ec.message() << "\n";
        std::filesystem::remove(partial, ec);
        return 2;
    }
    return 0;
}
