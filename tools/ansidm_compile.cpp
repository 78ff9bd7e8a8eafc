// ansidm_compile SOURCE OUTPUT
//
// Build-time compiler of the flange dimension file B_ANSIDM (see
// ansidm_source.h). Exits 1 with a message naming the source file and line
// when the source is refused, 2 on bad usage or a file that cannot be read or
// written.
#include <iostream>
#include <string>

#include "ansidm_source.h"
#include "tool_files.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ansidm_compile SOURCE OUTPUT\n";
        return 2;
    }
    const std::string source = argv[1];
    const std::string output = argv[2];
    std::string text;
    if (!hx::read_text_file(source, text)) {
        std::cerr << "ansidm_compile: " << source << ": cannot be read\n";
        return 2;
    }
    const hx::AnsidmResult result = hx::compile_ansidm(text, source);
    if (!result.ok) {
        std::cerr << "ansidm_compile: " << result.error << "\n";
        return 1;
    }
    if (!hx::write_file_in_place("ansidm_compile", output, result.bytes)) return 2;
    return 0;
}
