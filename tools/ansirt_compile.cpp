// ansirt_compile SOURCE OUTPUT
//
// Build-time compiler of the B16.5 rating file B_ANSIRT (see
// ansirt_source.h). Exits 1 with a message naming the source file and line
// when the source is refused, 2 on bad usage or a file that cannot be read
// or written.
#include <iostream>
#include <string>

#include "ansirt_source.h"
#include "tool_files.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ansirt_compile SOURCE OUTPUT\n";
        return 2;
    }
    std::string text;
    if (!hx::read_text_file(argv[1], text)) {
        std::cerr << "ansirt_compile: " << argv[1] << ": cannot be read\n";
        return 2;
    }
    const hx::AnsiRtResult result = hx::compile_ansi_ratings(text, argv[1]);
    if (!result.ok) {
        std::cerr << "ansirt_compile: " << result.error << "\n";
        return 1;
    }
    if (!hx::write_file_in_place("ansirt_compile", argv[2], result.bytes)) return 2;
    return 0;
}
