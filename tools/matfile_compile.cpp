// matfile_compile OUTDIR SOURCE...
//
// Build-time compiler of the local material files: reads the material data
// sources (see material_source.h) and writes, into OUTDIR, the index and
// property file of every file pair that holds one of the materials, as
// NAME.PDA (N_ASMEI.PDA and N_ASMEP.PDA are always written). Exits 1 with a
// message naming the source file and line when a source is refused, 2 on bad
// usage or a file that cannot be read or written.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "material_source.h"
#include "tool_files.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: matfile_compile OUTDIR SOURCE...\n";
        return 2;
    }
    const std::filesystem::path outdir = argv[1];
    std::vector<hx::MaterialSourceResult> materials;
    for (int i = 2; i < argc; ++i) {
        std::string text;
        if (!hx::read_text_file(argv[i], text)) {
            std::cerr << "matfile_compile: " << argv[i] << ": cannot be read\n";
            return 2;
        }
        hx::MaterialSourceResult r = hx::compile_material_source(text, argv[i]);
        if (!r.ok) {
            std::cerr << "matfile_compile: " << r.error << "\n";
            return 1;
        }
        materials.push_back(std::move(r));
    }
    std::vector<hx::MaterialFileImage> files;
    std::string error;
    if (!hx::build_material_files(materials, files, error)) {
        std::cerr << "matfile_compile: " << error << "\n";
        return 1;
    }
    for (const hx::MaterialFileImage& f : files)
        if (!hx::write_file_in_place("matfile_compile", outdir / (f.name + ".PDA"), f.bytes))
            return 2;
    return 0;
}
