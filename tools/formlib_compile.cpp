// formlib_compile SOURCE_DIR OUTPUT_DIR PREFIX LANGUAGE
//
// Build-time compiler of one form library: every "nnnn.frm" source of
// SOURCE_DIR becomes form nnnn of OUTPUT_DIR/PREFIX.LANGUAGE, with its index
// OUTPUT_DIR/PREFIXINDX.LANGUAGE (see form_source.h). Other files and the
// folders of other languages in SOURCE_DIR are not read. Exits 1 with a
// message naming the source file and line when a source is refused, 2 on
// bad usage or a file that cannot be read or written.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "form_source.h"

namespace fs = std::filesystem;

namespace {

// Write beside the output and rename, so that a failed build never leaves a
// short file in the program folder.
bool write_file(const fs::path& path, const std::vector<unsigned char>& bytes) {
    const fs::path partial = path.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << "formlib_compile: " << path.string() << ": cannot be written\n";
            return false;
        }
    }
    std::error_code ec;
    fs::rename(partial, path, ec);
    if (ec) {
        std::cerr << "formlib_compile: " << path.string() << ": " << ec.message() << "\n";
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: formlib_compile SOURCE_DIR OUTPUT_DIR PREFIX LANGUAGE\n";
        return 2;
    }
    const fs::path source_dir = argv[1];
    const fs::path output_dir = argv[2];
    const std::string prefix = argv[3];
    const std::string language = argv[4];
    if (!hx::is_form_prefix(prefix)) {
        std::cerr << "formlib_compile: \"" << prefix
                  << "\" is not a form-library prefix (four of A-Z, 0-9, '_')\n";
        return 2;
    }
    if (!hx::is_language_code(language)) {
        std::cerr << "formlib_compile: \"" << language
                  << "\" is not a language code (three letters A-Z)\n";
        return 2;
    }

    std::map<int, std::string> forms;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(source_dir, ec)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        std::string extension = entry.path().extension().string();
        for (char& c : extension)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (extension != ".frm") continue;
        const int number = hx::form_number_of_source_name(name);
        if (number == 0) {
            std::cerr << "formlib_compile: " << entry.path().string()
                      << ": a form source is named by its number, 0001.frm to 0200.frm\n";
            return 1;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        if (!in) {
            std::cerr << "formlib_compile: " << entry.path().string() << ": cannot be read\n";
            return 2;
        }
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        hx::FormSourceResult form = hx::compile_form_source(text, entry.path().string());
        if (!form.ok) {
            std::cerr << "formlib_compile: " << form.error << "\n";
            return 1;
        }
        forms.emplace(number, std::move(form.text));
    }
    if (ec) {
        std::cerr << "formlib_compile: " << source_dir.string() << ": " << ec.message() << "\n";
        return 2;
    }

    const hx::FormLibraryResult lib = hx::pack_form_library(forms);
    if (!lib.ok) {
        std::cerr << "formlib_compile: " << source_dir.string() << ": " << lib.error << "\n";
        return 1;
    }
    fs::create_directories(output_dir, ec);
    if (!write_file(output_dir / (prefix + "." + language), lib.library) ||
        !write_file(output_dir / (prefix + "INDX." + language), lib.index))
        return 2;
    return 0;
}
