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
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "form_source.h"
#include "tool_files.h"

namespace fs = std::filesystem;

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
        std::string text;
        if (!hx::read_text_file(entry.path(), text)) {
            std::cerr << "formlib_compile: " << entry.path().string() << ": cannot be read\n";
            return 2;
        }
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
    constexpr std::string_view kTool = "formlib_compile";
    if (!hx::write_file_in_place(kTool, output_dir / (prefix + "." + language), lib.library) ||
        !hx::write_file_in_place(kTool, output_dir / (prefix + "INDX." + language), lib.index))
        return 2;
    return 0;
}
