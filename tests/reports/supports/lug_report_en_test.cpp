// The EN lug pages: the check with or without a pad chooses the form pair;
// the limits 1.5 h_1 and 0.6 h_2 are worked on the page; a bracket check that
// did not run prints no zeros.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/engine_state.h"
#include "reports/supports/support_report_fixture.h"
#include "reports/supports/vertical_support_reports.h"

namespace hx {
namespace {

using test::sent_keys;
using test::sent_pages;

class LugReportEn : public test::SupportReportTest {
  protected:
    static float& v(int n) { return engine().vert_support.word(n); }
};

// Without a pad: "B_EN0124" and "B_EN0125"; with a pad of 0.5 in:
// "B_EN0122" and "B_EN0123". Lug height h_1 = 10 in gives 1.5 h_1 = 15 in,
// the height with pad h_2 = 12 in gives 0.6 h_2 = 7.2 in (the fourth and
// sixth limits). The load 12000 lbf above F_max = 9000 lbf prints as it is:
// the message for it belongs to the bracket check.
TEST_F(LugReportEn, PadChoosesTheCheckAndTheLimitsAreWorked) {
    v(1) = 48;      // D
    v(5) = 10;      // h_1
    v(10) = 12;     // h_2
    v(19) = 12000;  // F
    v(34) = 9000;   // F_max
    B_LUG_SUPPORT_REPORT_EN("DO ");
    EXPECT_EQ(sent_keys(),
              (std::vector<std::string>{"B_EN0051", "B_EN0121", "B_EN0124", "B_EN0125"}));
    const std::vector<std::string> g = page("B_EN0051");
    ASSERT_EQ(g.size(), 21u);
    EXPECT_EQ(g[0], "48.0 in");
    EXPECT_DOUBLE_EQ(test::number(g[18]), 15.0);
    EXPECT_DOUBLE_EQ(test::number(g[20]), 7.2);
    const std::vector<std::string> a = page("B_EN0125");
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[1], "9000 lbf");
    EXPECT_EQ(a[2], "12000 lbf");
    EXPECT_EQ(a[3], "9000 lbf");

    sent_pages().clear();
    v(7) = 0.5f;
    B_LUG_SUPPORT_REPORT_EN("DO ");
    EXPECT_EQ(sent_keys(),
              (std::vector<std::string>{"B_EN0051", "B_EN0121", "B_EN0122", "B_EN0123"}));
}

TEST_F(LugReportEn, CheckThatDidNotRunPrintsNoZeros) {
    B_LUG_SUPPORT_REPORT_EN("DO ");
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_MB0200"}));
}

}  // namespace
}  // namespace hx
