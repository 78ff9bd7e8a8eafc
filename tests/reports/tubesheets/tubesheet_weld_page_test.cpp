// The attachment-weld page of a tubesheet welded to shell and channel
// (Fig. UW-13.2), one page that the U-tube and the fixed-tubesheet reports
// both send under the tubesheet weld key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/tubesheet_closing_pages.h"

namespace hx::test {
namespace {

class TubesheetWeldPage : public PageCapture {
  protected:
    void SetUp() override {
        PageCapture::SetUp();
        SET_LINE_UNITS(1);
    }
};

// Sketch (b) of Fig. UW-13.2 (weld code 2) with ts = 0.5 in and tc =
// 0.625 in, no dimension d given: a = max(ts, tc) = 0.625 in, d = 0.5 a =
// 0.3125 in, weld depth a = d + a = 0.9375 in, depth b = 2 x 0.625 -
// 0.9375 = 0.3125 in; no dimension c (0). The U-tube report prints "-" for
// the unset c; the fixed-tubesheet report prints it as a value. Both under
// B_TS0145, with the same five slots.
TEST_F(TubesheetWeldPage, BothReportsSendOneLayout) {
    A(16, 8) = 0.9375f;
    A(16, 9) = 0.3125f;
    A(16, 10) = 0;
    ZDIMI(9) = 0.3125f;
    send_tubesheet_weld_page("DO ", 2, true);
    FixedReportFrame fr;
    fr.mode = "DO ";
    fixed_weld_page(fr, 2);
    ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_TS0145", "B_TS0145"}));
    EXPECT_EQ(sent_pages()[0].values,
              (std::vector<std::string>{"b)", "0.9375 in", "0.3125 in", "-", "0.3125 in"}));
    EXPECT_EQ(sent_pages()[1].values,
              (std::vector<std::string>{"b)", "0.9375 in", "0.3125 in", "0.0 in", "0.3125 in"}));
}

// The sketch caption by weld code: 0 and 3 are (c), 5 (e-1), 9 (h), 13
// (l); a code outside 0 to 13 names no sketch ("-").
TEST_F(TubesheetWeldPage, SketchByWeldCode) {
    const std::pair<float, std::string> cases[] = {{0, "c)"},  {3, "c)"}, {5, "e-1)"}, {9, "h)"},
                                                   {13, "l)"}, {14, "-"}, {-1, "-"}};
    for (const auto& [code, text] : cases) {
        sent_pages().clear();
        send_tubesheet_weld_page("DO ", code, true);
        ASSERT_EQ(sent_pages().size(), 1u);
        EXPECT_EQ(sent_pages()[0].values[0], text) << code;
    }
}

}  // namespace
}  // namespace hx::test
