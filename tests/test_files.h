// The whole content of a file the tests read back (empty when it cannot be
// read): one helper for the tests that compare a file with what they expect.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace hx::test {

inline std::string read_text_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace hx::test
