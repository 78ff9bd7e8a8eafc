// ansidm_compile SOURCE OUTPUT
//
// Build-time compiler of the flange dimension file B_ANSIDM (see
// ansidm_source.h). Exits 1 with a message naming the source file and line
// when the source is refused, 2 on bad usage or a file that cannot be read or
// written.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>

#include "ansidm_source.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ansidm_compile SOURCE OUTPUT\n";
        return 2;
    }
    const std::string source = argv[1];
    const std::string output = argv[2];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << "ansidm_compile: " << source << ": cannot be read\n";
        return 2;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const hx::AnsidmResult result = hx::compile_ansidm(text, source);
    if (!result.ok) {
        std::cerr << "ansidm_compile: " << result.error << "\n";
        return 1;
    }
    // Written beside the output and renamed, so that a failed build never
    // leaves a short file in the program folder.
    const std::string partial = output + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(result.bytes.data()),
                  static_cast<std::streamsize>(result.bytes.size()));
        if (!out) {
            std::cerr << "ansidm_compile: " << output << ": cannot be written\n";
            return 2;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, output, ec);
    if (ec) {
        std::cerr << "ansidm_compile: " << output << ": " << ec.message() << "\n";
        std::filesystem::remove(partial, ec);
        return 2;
    }
    return 0;
}
