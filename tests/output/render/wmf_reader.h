// An independent reader of Windows metafiles for the tests: Debian's
// wmf2svg (libwmf-bin) turns a metafile file into SVG.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "util/file_calls.h"

extern char** environ;

namespace hx::test {

inline constexpr const char* kWmfReader = "/usr/bin/wmf2svg";

inline bool wmf_reader_installed() {
    return ::access(kWmfReader, X_OK) == 0;
}

// The SVG text that wmf2svg makes of the metafile file, or nothing when it
// cannot be run or fails on the file.
inline std::optional<std::string> wmf_to_svg(const std::string& wmf, const std::string& svg) {
    char* argv[] = {const_cast<char*>(kWmfReader), const_cast<char*>("-o"),
                    const_cast<char*>(svg.c_str()), const_cast<char*>(wmf.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, kWmfReader, nullptr, nullptr, argv, environ) != 0) return std::nullopt;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    std::string text;
    if (!read_whole_file(svg.c_str(), text)) return std::nullopt;
    return text;
}

}  // namespace hx::test
