// vocab_compile NAME SOURCE OUTPUT
//
// Build-time compiler of a vocabulary file: reads the readable source of
// vocabulary NAME and writes the file of its records (see vocab_source.h).
// Exits 1 with a message naming the source file and line when the source is
// refused, 2 on bad usage or a file that cannot be read or written.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "vocab_source.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: vocab_compile NAME SOURCE OUTPUT\n";
        return 2;
    }
    const std::string name = argv[1];
    const std::string source = argv[2];
    const std::string output = argv[3];

    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << "vocab_compile: " << source << ": cannot be read\n";
        return 2;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const hx::VocabFileResult result = hx::compile_vocab_file(text, source, name);
    if (!result.ok) {
        std::cerr << "vocab_compile: " << result.error << "\n";
        return 1;
    }

    // Write beside the output and rename, so that a failed build never leaves
    // a short file in the program folder.
    const std::string partial = output + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        for (const std::string& record : result.records) out << record << '\n';
        if (!out) {
            std::cerr << "vocab_compile: " << output << ": cannot be written\n";
            return 2;
        }
    }
    if (std::rename(partial.c_str(), output.c_str()) != 0) {
        std::cerr << "vocab_compile: " << output << ": cannot be written\n";
        std::remove(partial.c_str());
        return 2;
    }
    return 0;
}
