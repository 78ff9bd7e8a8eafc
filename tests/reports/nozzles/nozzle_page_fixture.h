// The fixture of the nozzle report tests: the pages a writer sends caught at
// the page engine, a report folder of the test's own for the marks (never
// the current folder), material fetches that leave a blank name (material
// names are no part of these checks), US customary report units, and a way
// to store a component's records as a calculation leaves them.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "material/mat_prop_hook.h"
#include "output/report_file.h"
#include "reports/pressure/page_capture.h"
#include "run/record_store.h"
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

class NozzlePages : public PageCapture {
  protected:
    void SetUp() override {
        PageCapture::SetUp();
        folder_.emplace();
        set_mat_prop_fetch(&no_material);
        RC(rc::REPORT_UNITS) = 1;
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        folder_.reset();
        PageCapture::TearDown();
    }
    // Stores `records` records of `component` whose words from `first` on
    // are `words`, every other word 0.
    static void store(int component, int records, int first, std::span<const float> words) {
        auto& w = engine().records.write.word;
        for (int k = 1; k <= 100 * records; ++k) w(k) = 0;
        for (std::size_t k = 0; k < words.size(); ++k)
            w(first + static_cast<long long>(k)) = words[k];
        int64_t not_stored = 0;
        DSKIO(2, 1, records, component, not_stored);
    }

  private:
    static void no_material(int64_t, float, float&, float, float) {}
    std::optional<ReportFolder> folder_;
};

}  // namespace hx::test
