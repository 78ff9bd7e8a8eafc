// The load-case pages of the ASME fixed-tubesheet report: the table of
// load cases 1 to 8 and the stress tables per case, caught at the page
// engine from per-case results set here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/fixed_report.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_page;

using U = UHX_FIXED_RESULTS;
using F = FIXED_TS_RESULTS;

class FixedReportCases : public test::PageCapture {
  protected:
    // Cases 1..n of the front tubesheet, pass 1, slice 1, marked computed.
    static void computed(int n) {
        for (int c = 1; c <= n; ++c) engine().uhx_fixed_results.computed[0][0][c - 1] = true;
    }
    static float& u(U::Array a, int c) { return engine().uhx_fixed_results.at(a, 1, c, 1); }
    static float& f(F::Array a, int c) { return engine().fixed_ts_results->at(a, 1, c, 1); }
    static FixedReportFrame frame(int config) {
        FixedReportFrame fr;
        fr.mode = "DO ";
        fr.config = config;
        return fr;
    }
    // The 8 values of row `row` (0: the first row after the marks) of a
    // page whose marks begin at value `marks`.
    static std::vector<std::string> row(const test::SentPage& p, int marks, int row) {
        const auto first = p.values.begin() + marks + 8 + 8 * row;
        return {first, first + 8};
    }
};

// Load-case table of a job in unit system 2, where the report prints the
// pressures in bar and the calculation holds them in MPa:
//   unit scale = 10 (1 MPa = 10 bar), so Pt = 1.5 MPa prints 15.0 and
//   Ps = -0.1 MPa (vacuum) prints -1.0.
// Governing case: the first case whose larger of h(bending), h(shear) is
// above that of every earlier case:
//   case:          1     2     3     4     5     6     7     8
//   h,b          30.2  31.5  28.0  31.5  33.0  29.0  33.0  20.0
//   h,s          25.0  33.1  24.0  33.1  26.0  22.0  34.0  18.0
//   max          30.2  33.1  28.0  33.1  33.0  29.0  34.0  20.0
//   case 2 (33.1) beats case 1; case 4 ties case 2 and does not replace it;
//   case 7 (34.0) beats 33.1 -> "***" under case 7 only.
TEST_F(FixedReportCases, LoadCaseTableScalesPressuresAndMarksTheThickestCase) {
    X(1) = 2;
    computed(8);
    const float hb[] = {30.2f, 31.5f, 28.0f, 31.5f, 33.0f, 29.0f, 33.0f, 20.0f};
    const float hs[] = {25.0f, 33.1f, 24.0f, 33.1f, 26.0f, 22.0f, 34.0f, 18.0f};
    for (int c = 1; c <= 8; ++c) {
        u(U::Pt, c) = 1.5f;
        u(U::Ps, c) = -0.1f;
        u(U::Hb, c) = hb[c - 1];
        u(U::Hs, c) = hs[c - 1];
        u(U::Thickness, c) = 35.0f;
    }
    FixedReportFrame fr = frame(1);
    fixed_report_case_pages(fr);
    // The load-case table follows the operating conditions of the cases
    // and the design-against-operating page.
    ASSERT_GE(sent_keys().size(), 3u);
    EXPECT_EQ(sent_keys()[0], "B_MB0052");
    EXPECT_EQ(sent_keys()[1], "B_MB0150");
    EXPECT_EQ(sent_keys()[2], "B_MB0012");
    const test::SentPage& p = sent_page("B_MB0012");
    ASSERT_EQ(p.values.size(), 93u);
    EXPECT_EQ(p.values[0], "a");
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(p.values[4 + c], c == 7 ? "***" : "") << c;
    for (int c = 0; c < 8; ++c) {
        EXPECT_NEAR(number(row(p, 5, 0)[c]), 15.0, 1e-3);
        EXPECT_NEAR(number(row(p, 5, 1)[c]), -1.0, 1e-3);
        EXPECT_NEAR(number(row(p, 5, 5)[c]), hb[c], 1e-2);
        EXPECT_NEAR(number(row(p, 5, 8)[c]), hs[c], 1e-2);
        EXPECT_NEAR(number(row(p, 5, 9)[c]), 35.0, 1e-3);
    }
    // In the US unit system the pressures print as the calculation holds them.
    test::sent_pages().clear();
    X(1) = 1;
    fixed_report_case_pages(fr);
    EXPECT_NEAR(number(row(sent_page("B_MB0012"), 5, 0)[0]), 1.5, 1e-3);
}

// A governing case beyond the eight printed (case 9) puts no mark on the
// table; with no thickness above 0 no case governs.
TEST_F(FixedReportCases, NoMarkWhenTheGoverningCaseIsNotPrinted) {
    computed(13);
    u(U::Hb, 3) = 20.0f;
    u(U::Hb, 9) = 25.0f;
    EXPECT_EQ(fixed_governing_thickness_case(1, 1, 1), 9);
    FixedReportFrame fr = frame(1);
    fixed_report_case_pages(fr);
    const test::SentPage& p = sent_page("B_MB0012");
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(p.values[4 + c], "") << c;
    u(U::Hb, 3) = 0;
    u(U::Hb, 9) = 0;
    EXPECT_EQ(fixed_governing_thickness_case(1, 1, 1), 0);
}

// Cases the analysis did not compute print dashes in every row, never zeros.
TEST_F(FixedReportCases, CasesNotComputedPrintDashes) {
    computed(4);
    FixedReportFrame fr = frame(1);
    fixed_report_case_pages(fr);
    const test::SentPage& p = sent_page("B_MB0012");
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(row(p, 5, r)[c] == "-", c >= 4) << r << " " << c;
}

// Stress table: "***" over the largest tube stress magnitude (a compressive
// -80 beats a tensile 60), the largest shell stress; configuration b has no
// integral channel: its 28 cells are dashes. SPS,s prints where the case has
// a shell limit, 0 where it has none (case 2).
TEST_F(FixedReportCases, StressTableMarksAndChannelByConfiguration) {
    computed(8);
    f(F::SigmaTFtMax, 3) = 60.0f;
    f(F::SigmaTFtMin, 6) = -80.0f;
    f(F::SigmaS, 4) = 150.0f;
    for (int c = 1; c <= 8; ++c) f(F::ShellAllowable, c) = c == 2 ? 0.0f : 207.0f;
    for (int c = 1; c <= 8; ++c) f(F::Facts, c) = f(F::Factc, c) = 1.0f;
    word(2, 99) = 414.0f;  // SPS,s (record word 199)
    FixedReportFrame fr = frame(2);
    fixed_report_case_pages(fr);
    const test::SentPage& p = sent_page("B_MB0076");
    ASSERT_EQ(p.values.size(), 107u);
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(p.values[2 + c], c == 6 ? "***" : "") << c;
    const int shell_marks = 3 + 8 + 32;
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(p.values[shell_marks + c - 1], c == 4 ? "***" : "") << c;
    const int sps = shell_marks + 8 + 16;
    EXPECT_NEAR(number(p.values[sps]), 414.0, 1e-2);
    EXPECT_NEAR(number(p.values[sps + 1]), 0.0, 1e-6);
    for (int i = 0; i < 28; ++i) EXPECT_EQ(p.values[sps + 4 + i], "-") << i;
    const std::vector<std::string> keys = sent_keys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "B_MB0013"), 0);
}

// The elastic-plastic page follows a factor below 1 in a pressure case 1 to
// 3 only; a factor in case 4 or input item 1656 = 2 sends none.
TEST_F(FixedReportCases, PlasticityPageOnlyForAReducedPressureCase) {
    struct Case {
        int load_case;
        float item_1656;
        bool sent;
    };
    for (const Case k : {Case{2, 0, true}, Case{4, 0, false}, Case{3, 2, false}}) {
        reset_run_state(engine());
        test::sent_pages().clear();
        computed(8);
        for (int c = 1; c <= 8; ++c) f(F::Facts, c) = f(F::Factc, c) = 1.0f;
        f(F::Factc, k.load_case) = 0.85f;
        X(1656) = k.item_1656;
        FixedReportFrame fr = frame(1);
        fixed_report_case_pages(fr);
        const std::vector<std::string> keys = sent_keys();
        EXPECT_EQ(std::count(keys.begin(), keys.end(), "B_MB0013"), k.sent ? 1 : 0) << k.load_case;
    }
}

// Shell membrane page: a compressive case prints its signed stress and the
// negated compressive allowable; a tensile case prints dashes there but its
// magnitude in the first row.
TEST_F(FixedReportCases, MembraneTableSignedOnlyWhereCompressive) {
    computed(8);
    f(F::ShellAxial, 1) = 40.0f;
    f(F::ShellAxial, 2) = -55.0f;
    f(F::CompressiveAllowable, 2) = 90.0f;
    FixedReportFrame fr = frame(1);
    fixed_report_case_pages(fr);
    const test::SentPage& p = sent_page("B_MB0139");
    ASSERT_EQ(p.values.size(), 34u);
    EXPECT_NEAR(number(p.values[1]), 40.0, 1e-3);
    EXPECT_NEAR(number(p.values[2]), 55.0, 1e-3);
    EXPECT_EQ(p.values[18], "-");
    EXPECT_NEAR(number(p.values[19]), -55.0, 1e-3);
    EXPECT_EQ(p.values[26], "-");
    EXPECT_NEAR(number(p.values[27]), -90.0, 1e-3);
}

// Shell and channel stresses, a line per case: the shell's membrane,
// bending and total stress and its limit; configuration b has no integral
// channel, whose four cells are dashes; configuration a prints them.
TEST_F(FixedReportCases, ShellAndChannelStressesPerCase) {
    computed(8);
    f(F::SigmaSm, 2) = 1905;
    f(F::SigmaSb, 2) = 27744;
    f(F::SigmaS, 2) = 29649;
    f(F::ShellAllowable, 2) = 30000;
    f(F::SigmaC, 2) = 12000;
    for (int config : {2, 1}) {
        test::sent_pages().clear();
        FixedReportFrame fr = frame(config);
        fixed_report_case_pages(fr);
        const test::SentPage& p = sent_page("B_MB0097");
        ASSERT_EQ(p.values.size(), 72u);
        const int case2 = 8 + 8;
        EXPECT_NEAR(number(p.values[case2]), 1905, 0.5);
        EXPECT_NEAR(number(p.values[case2 + 1]), 27744, 0.5);
        EXPECT_NEAR(number(p.values[case2 + 2]), 29649, 0.5);
        EXPECT_NEAR(number(p.values[case2 + 3]), 30000, 0.5);
        if (config == 2)
            EXPECT_EQ(p.values[case2 + 6], "-");
        else
            EXPECT_NEAR(number(p.values[case2 + 6]), 12000, 0.5);
    }
}

// Operating cases given (input item 1661 = 2): the load-case table adds the
// tube and shell mean metal temperatures of each case, taken from the
// record the analysis kept after the case (words 155 and 154): case c has
// Tt,m = 100 + c and Ts,m = 200 + c, so the rows read 101 .. 108 and
// 201 .. 208. Values: letter and 4 units (5), 8 marks, then rows of 8: Pt
// at 13, Ps at 21, Tt,m at 29, Ts,m at 37; 5 + 8 + 12 x 8 = 109 values.
TEST_F(FixedReportCases, GivenOperatingCasesAddTheirTemperatures) {
    X(1661) = 2;
    computed(8);
    for (int c = 1; c <= 8; ++c) {
        engine().uhx_snapshots->at(155, c, 1, 1, 1) = 100.0f + static_cast<float>(c);
        engine().uhx_snapshots->at(154, c, 1, 1, 1) = 200.0f + static_cast<float>(c);
    }
    FixedReportFrame fr = frame(1);
    fixed_report_case_pages(fr);
    const std::vector<std::string> keys = sent_keys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "B_MB0012"), 0);
    const test::SentPage& p = sent_page("B_MB0042");
    ASSERT_EQ(p.values.size(), 109u);
    for (int c = 1; c <= 8; ++c) {
        EXPECT_NEAR(number(p.values[static_cast<std::size_t>(28 + c)]), 100.0 + c, 1e-3) << c;
        EXPECT_NEAR(number(p.values[static_cast<std::size_t>(36 + c)]), 200.0 + c, 1e-3) << c;
    }
}

// Input item 1667 = 1: the bending and shear page leaves out Fq: 4 units
// and 7 values for each of the 8 cases (60 values) under its own key.
TEST_F(FixedReportCases, BendingPageWithoutFqByInputItem1667) {
    X(1667) = 1;
    computed(8);
    for (int c = 1; c <= 8; ++c) f(F::VMax, c) = 0.77f;
    FixedReportFrame fr = frame(1);
    fixed_report_case_pages(fr);
    const std::vector<std::string> keys = sent_keys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "B_MB0051"), 0);
    const test::SentPage& p = sent_page("B_MA0043");
    ASSERT_EQ(p.values.size(), 60u);
    for (const std::string& v : p.values) EXPECT_NE(v.rfind("0.77", 0), 0u) << v;
}

}  // namespace
}  // namespace hx
