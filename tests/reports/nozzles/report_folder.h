// A report folder of a test's own: the marks and pages a writer sends to
// the report file land there, never in the current folder, and the report
// file is closed and the folder removed at the end.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/engine_state.h"
#include "output/report_file.h"
#include "util/fixed_text.h"

namespace hx::test {

class ReportFolder {
  public:
    ReportFolder() {
        std::string templ = (std::filesystem::temp_directory_path() / "hxnozrep-XXXXXX").string();
        if (::mkdtemp(templ.data()) == nullptr) return;
        folder_ = templ;
        copy_to_cbuf(engine().entry.job_folder, sizeof engine().entry.job_folder, folder_ + "/");
    }
    ~ReportFolder() {
        close_report_file();
        copy_to_cbuf(engine().entry.job_folder, sizeof engine().entry.job_folder, "");
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    ReportFolder(const ReportFolder&) = delete;
    ReportFolder& operator=(const ReportFolder&) = delete;

  private:
    std::string folder_;
};

}  // namespace hx::test
