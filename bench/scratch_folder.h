// A private folder below the system temporary folder, removed at the end:
// where a benchmark copies its job and lets the engine write its files.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace hxbench {

class ScratchFolder {
  public:
    ScratchFolder() {
        std::string templ = (std::filesystem::temp_directory_path() / "hxbench-XXXXXX").string();
        if (::mkdtemp(templ.data())) path_ = templ;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace hxbench
