// A fresh design model (US customary units, messages collected) whose report
// pages are caught at the page engine instead of printed.
#pragma once

#include "parts/shells/shells_fixture.h"
#include "reports/pressure/page_capture.h"

namespace hx::test {

class SupportReportTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        sent_pages().clear();
        set_page_sink(&catch_page);
    }
    void TearDown() override {
        set_page_sink(nullptr);
        sent_pages().clear();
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
