// The page breaks a report writer writes go to a report file of its own in a
// temporary job folder, which the test removes at its end.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/engine_state.h"
#include "output/report_file.h"
#include "reports/pressure/page_capture.h"
#include "util/fixed_text.h"

namespace hx::test {

class WriterTest : public PageCapture {
  protected:
    void SetUp() override {
        PageCapture::SetUp();
        std::string templ = "/tmp/hxwriter-XXXXXX";
        if (::mkdtemp(templ.data()) != nullptr) folder_ = templ + "/";
        ENTRY_STATE& e = engine().entry;
        copy_to_cbuf(e.job_folder, sizeof e.job_folder, folder_);
        copy_to_cbuf(e.output_name, sizeof e.output_name, "WRITER");
    }
    void TearDown() override {
        close_report_file();
        PageCapture::TearDown();
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }

  private:
    std::string folder_;
};

}  // namespace hx::test
