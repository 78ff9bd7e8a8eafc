// vocab_compile NAME SOURCE OUTPUT
//
// Build-time compiler of a vocabulary file: reads the readable source of
// vocabulary NAME and writes the file of its records (see vocab_source.h).
// Exits 1 with a message naming the source file and line when the source is
// refused, 2 on bad usage or a file that cannot be read or written.
#include <iostream>
#include <string>

#include "tool_files.h"
#include "vocab_source.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: vocab_compile NAME SOURCE OUTPUT\n";
        return 2;
    }
    const std::string name = argv[1];
    const std::string source = argv[2];
    const std::string output = argv[3];

    std::string text;
    if (!hx::read_text_file(source, text)) {
        std::cerr << "vocab_compile: " << source << ": cannot be read\n";
        return 2;
    }
    const hx::VocabFileResult result = hx::compile_vocab_file(text, source, name);
    if (!result.ok) {
        std::cerr << "vocab_compile: " << result.error << "\n";
        return 1;
    }

    std::string bytes;
    for (const std::string& record : result.records) bytes += record + '\n';
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!hx::write_file_in_place("vocab_compile", output, {data, bytes.size()})) return 2;
    return 0;
}
