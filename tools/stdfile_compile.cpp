// stdfile_compile SOURCE OUTPUT WORDS
//
// Build-time compiler of a standard data file: reads the commented text
// source and writes record 1 of WORDS single-precision words (see
// std_file_source.h). Exits 1 with a message naming the source file and line
// when the source is refused, 2 on bad usage or a file that cannot be read or
// written.
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include "std_file_source.h"
#include "tool_files.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: stdfile_compile SOURCE OUTPUT WORDS\n";
        return 2;
    }
    const std::string source = argv[1];
    const std::string output = argv[2];
    const std::string_view words_text = argv[3];
    int32_t words = 0;
    const auto r = std::from_chars(words_text.data(), words_text.data() + words_text.size(), words);
    if (r.ec != std::errc() || r.ptr != words_text.data() + words_text.size() || words <= 0) {
        std::cerr << "stdfile_compile: the word count \"" << words_text
                  << "\" is not a positive number\n";
        return 2;
    }

    std::string text;
    if (!hx::read_text_file(source, text)) {
        std::cerr << "stdfile_compile: " << source << ": cannot be read\n";
        return 2;
    }

    const hx::StdFileResult result = hx::compile_std_file(text, source, words);
    if (!result.ok) {
        std::cerr << "stdfile_compile: " << result.error << "\n";
        return 1;
    }

    if (!hx::write_file_in_place("stdfile_compile", output, result.bytes)) return 2;
    return 0;
}
