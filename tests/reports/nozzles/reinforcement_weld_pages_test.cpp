// The UG-41 weld pages of the reinforcement report: each load path against
// the smaller of W and its own load, a strength equal to its load being
// acceptable; the sketches that need no weld check get the single page.
#include <gtest/gtest.h>

#include "reports/nozzles/reinforcement_pages.h"
#include "reports/pressure/page_capture.h"

namespace hx::test {
namespace {

class ReinforcementWeldPages : public PageCapture {
  protected:
    // Pad word n of the composite record (words 1 to 80 at 170 + n, 201 to
    // 504 at n + 50).
    static float& pad(int n) {
        const int c = n <= 80 ? 170 + n : n + 50;
        return word_written(engine().records.read.word, c);
    }
};

// A padded opening with, by hand:
//   W = 30000 lbf; W1-1 = 25000, W2-2 = 40000, W3-3 = 50000 lbf
//   loads: min(W, W1-1) = 25000, min(W, W2-2) = 30000, min(W, W3-3) = 30000
//   strengths: P1-1 = 25000 (equal: acceptable, "OK "), P2-2 = 29999
//   (short by 1 lbf: "***"), P3-3 = 30000 (equal: "OK ").
TEST_F(ReinforcementWeldPages, EqualStrengthIsAcceptableAndAShortPathIsMarked) {
    pad(4) = 0.5f;
    pad(21) = 25000;
    pad(22) = 29999;
    pad(23) = 30000;
    pad(24) = 30000;
    pad(297) = 25000;
    pad(298) = 40000;
    pad(299) = 50000;
    reinf::ReinfFrame f;
    f.mode = "DO ";
    f.sketch_label = "(h)";
    reinf::send_weld_pages(f, false);
    ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0018", "B_AC0094", "B_AC0095"}));
    const std::vector<std::string>& v = sent_pages()[2].values;
    ASSERT_EQ(v.size(), 9u);
    EXPECT_EQ(number(v[0]), 25000);
    EXPECT_EQ(number(v[1]), 25000);
    EXPECT_EQ(v[2], "OK");
    EXPECT_EQ(number(v[3]), 29999);
    EXPECT_EQ(number(v[4]), 30000);
    EXPECT_EQ(v[5], "***");
    EXPECT_EQ(number(v[6]), 30000);
    EXPECT_EQ(number(v[7]), 30000);
    EXPECT_EQ(v[8], "OK");
}

// Without a pad path 3-3 does not exist: two dashes and a blank.
TEST_F(ReinforcementWeldPages, NoPadHasNoThirdPath) {
    pad(21) = 1000;
    pad(22) = 1000;
    pad(24) = 500;
    pad(297) = 800;
    pad(298) = 800;
    reinf::ReinfFrame f;
    f.mode = "DO ";
    f.sketch_label = "(s)";
    reinf::send_weld_pages(f, false);
    ASSERT_EQ(sent_pages().size(), 3u);
    const std::vector<std::string>& v = sent_pages()[2].values;
    ASSERT_EQ(v.size(), 9u);
    EXPECT_EQ(number(v[1]), 500);  // min(W, W1-1)
    EXPECT_EQ(v[6], "-");
    EXPECT_EQ(v[7], "-");
    EXPECT_EQ(v[8], "");
}

// UW-15(b): the sketches (a), (b), (c), (d), (e) and (g) need no weld check.
TEST_F(ReinforcementWeldPages, ExemptSketchesGetTheSinglePage) {
    for (const char* label : {"(a)", "(b)", "(c)", "(d)", "(e)", "(g)"}) {
        sent_pages().clear();
        reinf::ReinfFrame f;
        f.mode = "DO ";
        f.sketch_label = label;
        reinf::send_weld_pages(f, false);
        EXPECT_EQ(sent_keys(), std::vector<std::string>{"B_AC0131"}) << label;
    }
    for (const char* label : {"(a-1)", "(h)", "(i)", "(q)"})
        EXPECT_FALSE(reinf::weld_check_exempt(label)) << label;
}

// B_AC0099, the least sizes of UW-16(c): a neck fillet of 0.25 in (throat
// 0.175 in) against tc = 0.25 in fails; a pad's outer fillet of 0.267857 in
// (throat 0.1875 in) meets 0.5 tmin = 0.5 x 0.375 = 0.1875 in. The page
// prints the legs, the two tmin, the least throats, the throats with their
// verdicts and the closing sentence; nothing when no check was made.
TEST_F(ReinforcementWeldPages, LeastWeldSizesWithTheirVerdicts) {
    reinf::ReinfFrame f;
    f.mode = "DO ";
    reinf::send_weld_size_page(f);
    EXPECT_TRUE(sent_pages().empty());

    pad(1) = 0.25f;      // neck to pad fillet
    pad(2) = 0.267857f;  // pad's outer fillet
    pad(5) = 12;         // pad diameter
    pad(284) = 0.432f;   // tmin of the neck's fillet
    pad(285) = 0.375f;   // tmin of the pad's fillet
    pad(286) = 0.25f;    // tc
    pad(289) = 0.1875f;  // 0.5 tmin
    pad(291) = 2;        // a weld is short
    pad(292) = 1;        // the neck's fillet checked
    pad(295) = 0.1875f;  // 0.7 w42
    pad(296) = 0.175f;   // 0.7 w41
    reinf::send_weld_size_page(f);
    ASSERT_EQ(sent_keys(), std::vector<std::string>{"B_AC0099"});
    const std::vector<std::string>& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 11u);
    EXPECT_NEAR(number(v[0]), 0.25, 1e-4);
    EXPECT_NEAR(number(v[1]), 0.432, 1e-4);
    EXPECT_NEAR(number(v[2]), 0.25, 1e-4);
    EXPECT_NEAR(number(v[3]), 0.175, 1e-4);
    EXPECT_EQ(v[4], "FAILS");
    EXPECT_NEAR(number(v[5]), 0.2679, 1e-4);
    EXPECT_NEAR(number(v[6]), 0.375, 1e-4);
    EXPECT_NEAR(number(v[7]), 0.1875, 1e-4);
    EXPECT_NEAR(number(v[8]), 0.1875, 1e-4);
    EXPECT_EQ(v[9], "OK");
    EXPECT_EQ(v[10], "A weld is below its least size: UW-16(c) is not met.");
}

}  // namespace
}  // namespace hx::test
