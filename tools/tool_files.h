// File handling shared by the data-source compilers of the build.
#pragma once

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace hx {

// The whole file as text; false when it cannot be read.
inline bool read_text_file(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Writes the bytes beside `path` and renames them into place, so that a
// failed build never leaves a short file in the program folder. A failure is
// said on standard error after the tool's name; returns false then.
inline bool write_file_in_place(std::string_view tool, const std::filesystem::path& path,
                                std::span<const unsigned char> bytes) {
    const std::filesystem::path partial = path.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << tool << ": " << path.string() << ": cannot be written\n";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        std::cerr << tool << ": " << path.string() << ": " << ec.message() << "\n";
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace hx
