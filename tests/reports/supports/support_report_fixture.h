// A fresh design model (US customary units, messages collected) whose report
// pages are caught at the page engine instead of printed; records, and the
// page and component marks that go to the report file, stay in the test's
// own scratch folder.
#pragma once

#include "output/report_file.h"
#include "parts/shells/shells_fixture.h"
#include "reports/pressure/page_capture.h"

namespace hx::test {

class SupportReportTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
        copy_to_cbuf(engine().entry.job_folder, sizeof engine().entry.job_folder,
                     engine().paths.scratch_folder.view());
        sent_pages().clear();
        set_page_sink(&catch_page);
    }
    void TearDown() override {
        set_page_sink(nullptr);
        sent_pages().clear();
        close_report_file();
        ShellTest::TearDown();
    }
    // The values of the first page sent under `key` (none when not sent).
    static std::vector<std::string> page(std::string_view key) {
        for (const SentPage& p : sent_pages())
            if (p.key == key) return p.values;
        return {};
    }
};

}  // namespace hx::test
