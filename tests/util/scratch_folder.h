// A folder of a test's own under the temporary folder, made with a name no
// other process can take (mkdtemp) and removed with everything in it when
// the test ends, whether it passes or stops at a failed assertion. Tests
// that ran in a folder of a fixed name met the same folder when two test
// programs ran at once, and left it behind after a failure.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace hx::test {

class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& stem) {
        std::string templ = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
        if (::mkdtemp(templ.data()) == nullptr)
            throw std::runtime_error("cannot make a scratch folder " + templ);
        path_ = templ;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string string() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace hx::test
