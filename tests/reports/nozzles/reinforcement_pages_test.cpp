// The reinforcement report's own choices: the attachment sketch of Fig.
// UW-16.1 by code and pad, and the Appendix 1-7(b) stress page's marks (a
// stress equal to its limit is acceptable).
#include "reports/nozzles/reinforcement_pages.h"

#include <gtest/gtest.h>

#include "reports/pressure/page_capture.h"

namespace hx::test {
namespace {

TEST(ReinforcementSketch, LabelByCodeAndPad) {
    struct Case {
        int code;
        bool pad;
        std::string_view label;
    };
    const Case cases[] = {
        {0, false, "(c)"},  {0, true, "(h)"},   {1, false, "(c)"},   {2, false, "(a)"},
        {3, true, "(a-1)"}, {4, true, "(b)"},   {5, false, "(a-1)"}, {6, true, "(a-1)(c)"},
        {7, true, "(c)"},   {8, false, "(d)"},  {9, false, "(e)"},   {10, false, "(h)"},
        {11, true, "(i)"},  {12, false, "(j)"}, {13, false, "(k)"},  {14, true, "(q)"},
        {15, false, "(s)"}, {16, false, "(g)"}, {-1, false, ""},     {17, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reinf::sketch_label(c.code, c.pad), c.label) << c.code << " " << c.pad;
}

class LargeOpeningStressPage : public PageCapture {
  protected:
    static float& pad(int n) { return engine().records.read.word(n <= 80 ? 170 + n : n + 50); }
};

// Sm = S = 20000 psi: acceptable ("OK "); Sm + Sb = 30001 psi against
// 1.5 S = 30000 psi: over by 1 psi ("***").
TEST_F(LargeOpeningStressPage, StressEqualToItsLimitIsAcceptable) {
    pad(207) = 21.0f;  // Rn: the page prints 2 Rn = 42 in
    pad(218) = 20000;
    pad(236) = 10001;
    pad(238) = 30001;
    pad(239) = 30000;
    pad(241) = 20000;
    reinf::ReinfFrame f;
    f.mode = "DO ";
    reinf::send_large_opening_pages(f);
    ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0015", "B_AC0017"}));
    EXPECT_EQ(number(sent_pages()[0].values[10]), 42.0);
    const std::vector<std::string>& v = sent_pages()[1].values;
    ASSERT_EQ(v.size(), 10u);
    EXPECT_EQ(number(v[4]), 20000);
    EXPECT_EQ(number(v[5]), 20000);
    EXPECT_EQ(v[6], "OK");
    EXPECT_EQ(number(v[7]), 30001);
    EXPECT_EQ(number(v[8]), 30000);
    EXPECT_EQ(v[9], "***");
}

// Appendix 1-7(a) under external pressure: Ae = 2.25 in2, so two-thirds of
// it is 1.5 in2; 1.5 in2 available within L' meets the rule (equal is
// adequate), 1.49 in2 does not.
TEST_F(LargeOpeningStressPage, ExternalTwoThirdsRuleEqualIsAdequate) {
    struct Case {
        float available;
        std::string_view verdict;
    };
    for (const Case c : {Case{1.5f, "adequate"}, Case{1.49f, "NOT ADEQUATE"}}) {
        sent_pages().clear();
        pad(372) = 6;  // L' = 0.75 d for d = 8 in
        pad(500) = 1.5f;
        pad(80) = c.available;
        reinf::ReinfFrame f;
        f.mode = "DO ";
        reinf::send_large_external_page(f);
        ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0141"}));
        const std::vector<std::string>& v = sent_pages()[0].values;
        ASSERT_EQ(v.size(), 5u);
        EXPECT_EQ(number(v[0]), 6.0);
        EXPECT_NEAR(number(v[2]), c.available, 1e-4);
        EXPECT_NEAR(number(v[3]), 1.5, 1e-4);
        EXPECT_EQ(v[4], c.verdict);
    }
}

}  // namespace
}  // namespace hx::test
