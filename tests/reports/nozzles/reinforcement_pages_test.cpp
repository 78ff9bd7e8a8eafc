// The reinforcement report's own choices: the attachment sketch of Fig.
// UW-16.1 by code and pad, and the Appendix 1-7(b) stress page's marks (a
// stress equal to its limit is acceptable).
#include "reports/nozzles/reinforcement_pages.h"

#include <gtest/gtest.h>

#include "data/record_word_ref.h"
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
    static float& pad(int n) {
        return word_written(engine().records.read.word, n <= 80 ? 170 + n : n + 50);
    }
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

// A2 of the NPS 6 Sch 80 neck (tn = 0.432 in, trn = 0.03 in, fr2 = 1) whose
// outward projection Ln = 0.5 in limits the normal limit, hl = min(2.5 t,
// 2.5 tn, Ln) = 0.5 in:
//   second term without the limit 5 (tn - trn) fr2 tn = 5 x 0.402 x 0.432 = 0.86832 in2
//   with it (pad word 384 = 1): 2 Ln (tn - trn) fr2 = 2 x 0.5 x 0.402 = 0.402 in2
//   third term 2 (tn - trn) hl fr2 = 0.402 in2 either way.
TEST_F(LargeOpeningStressPage, AreaPageNamesTheNeckLengthLimit) {
    for (const bool limited : {false, true}) {
        sent_pages().clear();
        pad(68) = 0.432f;
        pad(60) = 0.03f;
        pad(28) = 0.5f;
        pad(33) = 1;
        pad(264) = 0.86832f;
        pad(383) = limited ? 0.402f : 0.0f;
        pad(384) = limited ? 1.0f : 0.0f;
        reinf::ReinfFrame f;
        f.mode = "DO ";
        reinf::send_area_pages(f);
        ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0090", "B_AC0091"}));
        const std::vector<std::string>& v = sent_pages()[0].values;
        ASSERT_EQ(v.size(), 16u);
        EXPECT_NE(v[8].find(limited ? "2* Ln *(tn-trn)*fr2" : "5*(tn-trn)*fr2*tn"),
                  std::string::npos)
            << v[8];
        EXPECT_NEAR(number(v[9]), limited ? 0.402 : 0.86832, 1e-4);
        EXPECT_NEAR(number(v[10]), 0.402, 1e-4);
    }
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
