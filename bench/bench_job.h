// What the benchmarks share: a private folder below the system temporary
// folder, removed at the end, and the set-up of a sample job in one.
#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "runhost.h"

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

// Quiet host services with a settings home of the benchmark's own (the
// report-language settings file is sought below XDG_CONFIG_HOME, so an
// engineer's settings stay out) and the job `job_file` (a sample job of
// examples/ when it is a plain name) copied into `work`. Returns the job's
// path, or an empty path after telling `state` why the benchmark is skipped.
inline std::filesystem::path set_up_sample_job(benchmark::State& state,
                                               const ScratchFolder& settings,
                                               const ScratchFolder& work,
                                               const std::filesystem::path& job_file) {
    namespace fs = std::filesystem;
    if (settings.path().empty() || work.path().empty()) {
        state.SkipWithError("no scratch folder");
        return {};
    }
    ::setenv("XDG_CONFIG_HOME", settings.path().c_str(), 1);
    hxhost_configure(nullptr);  // quiet host services, default edition year
    std::error_code ec;
    const fs::path job = work.path() / job_file.filename();
    fs::copy_file(job_file.has_parent_path() ? job_file : fs::path(HX_EXAMPLES_DIR) / job_file, job,
                  ec);
    if (ec) {
        state.SkipWithError(("cannot copy the job: " + ec.message()).c_str());
        return {};
    }
    return job;
}

}  // namespace hxbench
