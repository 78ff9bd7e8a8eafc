// matfile_compile OUTDIR SOURCE...
//
// Build-time compiler of the local material files: reads the material data
// sources (see material_source.h) and writes, into OUTDIR, the index and
// property file of every file pair that holds one of the materials, as
// NAME.PDA (N_ASMEI.PDA and N_ASMEP.PDA are always written). Exits 1 with a
// message naming the source file and line when a source is refused, 2 on bad
// usage or a file that cannot be read or written.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "material_source.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: matfile_compile OUTDIR SOURCE...\n";
        return 2;
    }
    const std::filesystem::path outdir = argv[1];
    std::vector<hx::MaterialSourceResult> materials;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "matfile_compile: " << argv[i] << ": cannot be read\n";
            return 2;
        }
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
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
    for (const hx::MaterialFileImage& f : files) {
        // Written beside the output and renamed, so that a failed build never
        // leaves a short file in the program folder.
        const std::filesystem::path out = outdir / (f.name + ".PDA");
        const std::filesystem::path partial = outdir / (f.name + ".PDA.part");
        {
            std::ofstream o(partial, std::ios::binary | std::ios::trunc);
            o.write(reinterpret_cast<const char*>(f.bytes.data()),
                    static_cast<std::streamsize>(f.bytes.size()));
            if (!o) {
                std::cerr << "matfile_compile: " << out.string() << ": cannot be written\n";
                return 2;
            }
        }
        std::error_code ec;
        std::filesystem::rename(partial, out, ec);
        if (ec) {
            std::cerr << "matfile_compile: " << out.string() << ": " << ec.message() << "\n";
            std::filesystem::remove(partial, ec);
            return 2;
        }
    }
    return 0;
}
