// stdfile_compile SOURCE OUTPUT WORDS
//
// Build-time compiler of a standard data file: reads the commented text
// source and writes record 1 of WORDS single-precision words (see
// std_file_source.h). Exits 1 with a message naming the source file and line
// when the source is refused, 2 on bad usage or a file that cannot be read or
// written.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "std_file_source.h"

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

    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << "stdfile_compile: " << source << ": cannot be read\n";
        return 2;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    const hx::StdFileResult result = hx::compile_std_file(text, source, words);
    if (!result.ok) {
        std::cerr << "stdfile_compile: " << result.error << "\n";
        return 1;
    }

    // Write beside the output and rename, so that a failed build never leaves
    // a short file in the program folder.
    const std::string partial = output + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(result.bytes.data()),
                  static_cast<std::streamsize>(result.bytes.size()));
        if (!out) {
            std::cerr << "stdfile_compile: " << output << ": cannot be written\n";
            return 2;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, output, ec);
    if (ec) {
        std::cerr << "stdfile_compile: " << output << ": " << ec.message() << "\n";
        std::filesystem::remove(partial, ec);
        return 2;
    }
    return 0;
}
