// The TEMA RCB-7 pages of a stationary tubesheet: page choice, the verdict
// of the thickness check, the governing bending and shear thicknesses, the
// flanged-extension values and the pressure lines of each configuration.
#include "reports/tubesheets/tema_ts_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/general_cells.h"
#include "data/run_control.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/tubesheet_writers.h"
#include "util/vocabulary.h"

namespace hx {
namespace {

class TemaTsPages : public test::PageCapture {
  protected:
    void SetUp() override {
        PageCapture::SetUp();
        RC(rc::REPORT_UNITS) = 1;
        RC(rc::UNIT_SYSTEM) = 1;
        test::set_bvos_entry(1, 52, "THICKNESS SHORT");
        gen::tubesheet_method() = 3;
    }
    void print(int64_t n) { B_TEMA_TS_REPORT("DO ", n); }
    static const test::SentPage& page(const std::string& key) { return test::sent_page(key); }
};

// No flanged extension, configuration 2: data, thickness and pressure pages.
// Required thickness 1.20 (new) above the given 1.00: the verdict line.
// Governing values, larger of each pair: bending shell new max(0.9, 1.1) =
// 1.1, corroded max(1.0, 0.8) = 1.0; tube side max(0.7, 0.6) = 0.7 and
// max(0.5, 0.75) = 0.75; shear max(0.3, 0.2) = 0.3, ... The pressure lines
// of a configuration without bolting pressure: "P = Ps =" with Ps twice,
// then a blank line, "P = Pt =" with Pt twice, a blank line.
TEST_F(TemaTsPages, PlainTubesheetWithVerdict) {
    ZTKS(11) = 1.0f;
    word(1, 45) = 1.2f;
    word(1, 46) = 0.9f;
    word(1, 9) = 0.9f;
    word(1, 87) = 1.1f;
    word(1, 10) = 1.0f;
    word(1, 88) = 0.8f;
    word(1, 11) = 0.7f;
    word(1, 89) = 0.6f;
    word(1, 12) = 0.5f;
    word(1, 90) = 0.75f;
    word(1, 91) = 0.2f;
    word(1, 41) = 0.3f;
    word(1, 67) = 150.0f;
    word(1, 68) = 300.0f;
    word(1, 77) = 2.0f;
    print(11);
    EXPECT_EQ(test::sent_keys(), (std::vector<std::string>{"B_MB0043", "B_MB0045", "B_MB0046"}));
    const test::SentPage& t = page("B_MB0045");
    ASSERT_EQ(t.values.size(), 17u);
    EXPECT_EQ(t.values[4], "THICKNESS SHORT");
    EXPECT_DOUBLE_EQ(test::number(t.values[5]), 1.1);
    EXPECT_DOUBLE_EQ(test::number(t.values[6]), 1.0);
    EXPECT_DOUBLE_EQ(test::number(t.values[7]), 0.7);
    EXPECT_DOUBLE_EQ(test::number(t.values[8]), 0.75);
    EXPECT_DOUBLE_EQ(test::number(t.values[9]), 0.3);
    for (std::size_t i = 13; i < 17; ++i)  // no double tubesheet: the lines stay blank
        EXPECT_EQ(t.values[i], "") << i;
    const test::SentPage& p = page("B_MB0046");
    ASSERT_EQ(p.values.size(), 27u);
    EXPECT_EQ(p.values[15], "P = Ps =");
    EXPECT_DOUBLE_EQ(test::number(p.values[16]), 150.0);
    EXPECT_DOUBLE_EQ(test::number(p.values[17]), 150.0);
    EXPECT_EQ(p.values[18], "");
    EXPECT_EQ(p.values[21], "P = Pt =");
    EXPECT_DOUBLE_EQ(test::number(p.values[22]), 300.0);
}

// Required thickness equal to the given thickness: no verdict (only
// strictly above counts).
TEST_F(TemaTsPages, EqualThicknessIsNoVerdict) {
    ZTKS(12) = 1.0f;
    word(1, 45) = 1.0f;
    word(1, 46) = 1.0f;
    print(12);
    EXPECT_EQ(page("B_MB0045").values[4], "");
}

// Flanged extension in SI units: moments in N mm printed in thousands
// (2 500 000 / 1000 = 2500, 3 000 000 / 1000 = 3000, the larger 3000); the
// diameter ratio K = A/G = 700 / 600 = 1.1667. Configuration 3 prints the
// equivalent bolting pressures: "PBs=" with words 37, 38 and the larger
// pressure line with word 100 and record 2 word 1.
TEST_F(TemaTsPages, FlangedExtensionInSiUnits) {
    RC(rc::UNIT_SYSTEM) = 2;
    word(1, 75) = 40.0f;
    word(1, 72) = 700.0f;
    word(1, 56) = 600.0f;
    word(1, 47) = 2.5e6f;
    word(1, 48) = 3.0e6f;
    word(1, 54) = 3.0e6f;
    word(1, 77) = 3.0f;
    word(1, 37) = 0.5f;
    word(1, 100) = 1.5f;
    word(2, 1) = 1.2f;
    print(11);
    EXPECT_EQ(test::sent_keys(),
              (std::vector<std::string>{"B_MB0043", "B_MB0047", "B_MB0045", "B_MB0046"}));
    const test::SentPage& x = page("B_MB0047");
    ASSERT_EQ(x.values.size(), 17u);
    EXPECT_NEAR(test::number(x.values[5]), 1.1667, 1e-4);
    EXPECT_DOUBLE_EQ(test::number(x.values[7]), 2500.0);
    EXPECT_DOUBLE_EQ(test::number(x.values[8]), 3000.0);
    EXPECT_DOUBLE_EQ(test::number(x.values[10]), 3000.0);
    const test::SentPage& p = page("B_MB0046");
    EXPECT_EQ(p.values[15], "PBs=");
    EXPECT_DOUBLE_EQ(test::number(p.values[16]), 0.5);
    EXPECT_EQ(p.values[18], "> P=Ps / P=Ps-PBs=");
    EXPECT_DOUBLE_EQ(test::number(p.values[19]), 1.5);
    EXPECT_DOUBLE_EQ(test::number(p.values[20]), 1.2);
}

// Configuration 1 (clamped between shell and channel) prints its own lines:
// the bolting pressure each side carries (words 80, 81 shell side; 82, 83
// tube side) and P = Ps + PB (words 27, 28), P = Pt + PB (words 35, 36), new
// then corroded; not the equivalent bolting pressures of configuration 3
// (words 37 to 40), which its calculation leaves at 0, nor their larger
// pressures (words 98 to 100 and record 2 word 1).
TEST_F(TemaTsPages, ConfigurationOnePrintsTheStoredPressures) {
    word(1, 77) = 1.0f;
    word(1, 80) = 0.2f;
    word(1, 81) = 0.3f;
    word(1, 27) = 1.2f;
    word(1, 28) = 1.3f;
    word(1, 82) = 0.4f;
    word(1, 83) = 0.5f;
    word(1, 35) = 1.9f;
    word(1, 36) = 2.1f;
    word(1, 37) = 9.0f;
    word(1, 100) = 9.0f;
    word(1, 98) = 9.0f;
    print(11);
    const test::SentPage& p = page("B_MB0046");
    const struct {
        std::size_t at;
        const char* text;
        double new_value, corroded;
    } lines[] = {
        {15, "PB =", 0.2, 0.3},
        {18, "P = Ps + PB =", 1.2, 1.3},
        {21, "PB =", 0.4, 0.5},
        {24, "P = Pt + PB =", 1.9, 2.1},
    };
    for (const auto& l : lines) {
        EXPECT_EQ(p.values[l.at], l.text);
        EXPECT_FLOAT_EQ(test::number(p.values[l.at + 1]), l.new_value) << l.text;
        EXPECT_FLOAT_EQ(test::number(p.values[l.at + 2]), l.corroded) << l.text;
    }
}

// An unsupported area (record 2 word 4 above 0) takes page B_MB0058.
TEST_F(TemaTsPages, UnsupportedAreaPage) {
    word(2, 4) = 100.0f;
    print(11);
    EXPECT_EQ(test::sent_keys().back(), "B_MB0058");
    EXPECT_EQ(page("B_MB0058").values.size(), 22u);
}

}  // namespace
}  // namespace hx
