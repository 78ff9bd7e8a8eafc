// The U-tube tubesheet report in its VIII-2 4.18 form: the pages each
// configuration gets, the operands of the equation pages in the order of
// their formulas, the chart label by tube pattern, the shear diameter shown
// only when the shear check applies, and the side verdicts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/utube_report_values.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/tubesheet_writers.h"
#include "reports/tubesheets/utube_report.h"
#include "reports/tubesheets/utube_report_pages.h"

namespace hx::test {
namespace {

class UtubeReportD2 : public PageCapture {
  protected:
    void SetUp() override {
        PageCapture::SetUp();
        SET_LINE_UNITS(1);
        set_bvos_entry(1, 56, "* Shell stress exceeds the allowable stress");
        engine().tsheet_results.utube_ran = true;
        utube_report_values().stored = true;
        ZTKS(11) = 1.5f;
        ZDIMI(38) = 20.0f;
        tr(104) = 0;  // configuration d
        ur(ut::GoverningCondition) = 1;
        ur(ut::GoverningCase) = 3;
        ur(ut::BendingLimit) = 40000;
        for (int l = 1; l <= 4; ++l) kase(1, l).worked = true;
        utube_report_values().condition[0].h = 1.25f;
    }
    static float& tr(int w) { return engine().tsheet_results.word(w); }
    static float& ur(int w) { return engine().utube_ts_results.word(w); }
    static UtubeCaseValues& kase(int condition, int l) {
        return utube_report_values()
            .condition[static_cast<std::size_t>(condition - 1)]
            .cases[static_cast<std::size_t>(l - 1)];
    }
    static void run() {
        int64_t condition = 11;
        B_UTUBE_TS_REPORT_D2("DO ", condition);
    }
    static std::vector<std::string> calc_keys() {
        std::vector<std::string> keys;
        for (const std::string& k : sent_keys())
            if (k.rfind("B_RL", 0) == 0) keys.push_back(k);
        return keys;
    }
};

// The pages by configuration letter, after the data page, the dimension
// page (B_RL0100 for d, B_RL0101 else) and the tube-field data page: d has
// neither side page and one combined summary; a has both sides; b the shell
// with the empty channel page; e the empty shell page with the channel.
TEST_F(UtubeReportD2, PagesOfEachConfiguration) {
    struct Case {
        float code;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases{
        {0,
         {"B_RL0099", "B_RL0100", "B_RL0102", "B_RL0103", "B_RL0104", "B_RL0105", "B_RL0106",
          "B_RL0111", "B_RL0115", "B_RL0118", "B_RL0119", "B_RL0120", "B_RL0127"}},
        {3, {"B_RL0099", "B_RL0101", "B_RL0102", "B_RL0103", "B_RL0104", "B_RL0105",
             "B_RL0106", "B_RL0107", "B_RL0109", "B_RL0111", "B_RL0112", "B_RL0118",
             "B_RL0119", "B_RL0120", "B_RL0121", "B_RL0122", "B_RL0124", "B_RL0128",
             "B_RL0129", "B_RL0130", "B_RL0131", "B_RL0132", "B_RL0133"}},
        {1, {"B_RL0099", "B_RL0101", "B_RL0102", "B_RL0103", "B_RL0104", "B_RL0105", "B_RL0106",
             "B_RL0107", "B_RL0110", "B_RL0111", "B_RL0113", "B_RL0118", "B_RL0119", "B_RL0120",
             "B_RL0121", "B_RL0125", "B_RL0128", "B_RL0129", "B_RL0131", "B_RL0132"}},
        {2, {"B_RL0099", "B_RL0101", "B_RL0102", "B_RL0103", "B_RL0104", "B_RL0105", "B_RL0106",
             "B_RL0108", "B_RL0109", "B_RL0111", "B_RL0116", "B_RL0118", "B_RL0119", "B_RL0120",
             "B_RL0123", "B_RL0126", "B_RL0128", "B_RL0130", "B_RL0131", "B_RL0133"}},
    };
    for (const Case& c : cases) {
        sent_pages().clear();
        tr(104) = c.code;
        run();
        EXPECT_EQ(calc_keys(), c.keys) << "configuration code " << c.code;
    }
}

// The moments of VIII-2 4.18.7.4 steps 7 and 8 for the governing case (load
// case 3), worked by hand: Do = 20 in, F = 0.5, Ps = 100 psi, Pt = 50 psi,
// M* = 1000 in-lb/in, nu* = 0.3:
//   Mp = (M* - Do^2/32 F (Ps-Pt))/(1+F) = (1000 - 12.5*0.5*50)/1.5
//      = (1000 - 312.5)/1.5 = 458.33
//   Mo = Mp + Do^2/64 (3+nu*)(Ps-Pt) = 458.33 + 6.25*3.3*50 = 1489.58
//   M  = MAX(|Mp|, |Mo|) = 1489.58
// The page prints each operand in its place of the formula.
TEST_F(UtubeReportD2, MomentPageOperandsAndResults) {
    UtubeCaseValues& k = kase(1, 3);
    k.f = 0.5f;
    k.ps = 100;
    k.pt = 50;
    k.m_star = 1000;
    k.mp = 458.33f;
    k.mo = 1489.58f;
    k.m = 1489.58f;
    ur(ut::NuStar) = 0.3f;
    run();
    const SentPage& p = sent_page("B_RL0118");
    ASSERT_EQ(p.values.size(), 22u);
    const double m_star = number(p.values[0]), d_o = number(p.values[1]);
    const double f = number(p.values[2]), ps = number(p.values[3]), pt = number(p.values[4]);
    EXPECT_DOUBLE_EQ(m_star, 1000);
    EXPECT_DOUBLE_EQ(d_o, 20);
    EXPECT_DOUBLE_EQ(f, 0.5);
    EXPECT_DOUBLE_EQ(ps, 100);
    EXPECT_DOUBLE_EQ(pt, 50);
    EXPECT_DOUBLE_EQ(number(p.values[5]), 0.5);
    const double mp = (m_star - d_o * d_o / 32 * f * (ps - pt)) / (1 + f);
    EXPECT_NEAR(mp, 458.33, 0.01);
    EXPECT_NEAR(number(p.values[6]), mp, 0.5);
    EXPECT_NEAR(number(p.values[9]), mp, 0.5);
    EXPECT_DOUBLE_EQ(number(p.values[10]), 20);
    EXPECT_DOUBLE_EQ(number(p.values[11]), 0.3);
    EXPECT_DOUBLE_EQ(number(p.values[12]), 100);
    EXPECT_DOUBLE_EQ(number(p.values[13]), 50);
    const double mo = mp + d_o * d_o / 64 * (3 + 0.3) * (ps - pt);
    EXPECT_NEAR(mo, 1489.58, 0.01);
    EXPECT_NEAR(number(p.values[14]), mo, 0.5);
    EXPECT_NEAR(number(p.values[19]), std::max(std::abs(mp), std::abs(mo)), 0.5);
}

// The chart follows the tube-pattern code (triangular up to 2, square
// above), whatever the pattern's name in the report language: the
// vocabulary here is empty, and code 1 still gives the triangular chart.
TEST_F(UtubeReportD2, ChartLabelFollowsThePatternCode) {
    for (const auto& [code, label] : {std::pair{1.0f, "1"}, {2.0f, "1"}, {3.0f, "2"}}) {
        sent_pages().clear();
        tr(168) = code;
        run();
        const SentPage& p = sent_page("B_RL0106");
        ASSERT_EQ(p.values.size(), 9u);
        EXPECT_EQ(p.values[5], label) << "pattern code " << code;
    }
}

// The shear check of the governing case: S = 20000 psi, mu = 0.25,
// h = 1.25 in, D = Do = 20 in: no check below 3.2 S mu h / D =
// 3.2*20000*0.25*1.25/20 = 1000 psi. |Ps - Pt| = 400 psi shows "-" for
// the shear diameter; 1500 psi shows D = 20 in.
TEST_F(UtubeReportD2, ShearDiameterShownOnlyWhenTheCheckApplies) {
    tr(77) = 20000;
    tr(94) = 0.25f;
    for (const auto& [dp, shown] : {std::pair{400.0f, "-"}, {1500.0f, "20"}}) {
        sent_pages().clear();
        kase(1, 3).dp_abs = dp;
        run();
        const SentPage& p = sent_page("B_RL0120");
        ASSERT_EQ(p.values.size(), 15u);
        EXPECT_NEAR(number(p.values[7]), 1000, 0.5);
        EXPECT_EQ(p.values[3].substr(0, std::string(shown).size()), shown) << dp;
    }
}

// A differential-pressure design with every case on the SPS row (item 1654
// = 2): case 3 at 50000 psi exceeds SPS,s = 45000 psi; case 4 is not
// checked and must not clear the verdict: the shell mark stays, message 793
// is filed under the shell. The governing case 3 shows the allowable it was
// checked against, SPS,s.
TEST_F(UtubeReportD2, ShellOverSpsVerdictStaysSet) {
    tr(104) = 1;
    X(101) = 2;
    X(1654) = 2;
    tr(75) = 29e6f;
    ur(ut::SpsShell) = 45000;
    ur(ut::ShellLimit) = 30000;
    for (int l = 1; l <= 4; ++l) kase(1, l).shell.modulus = 29e6f;
    kase(1, 3).shell.sigma = 50000;
    kase(1, 4).shell.sigma = 100;
    run();
    const SentPage& p = sent_page("B_RL0125");
    ASSERT_EQ(p.values.size(), 3u);
    EXPECT_EQ(p.values[0], "* Shell stress exceeds the allowable stress");
    EXPECT_DOUBLE_EQ(number(p.values[1]), 50000);
    EXPECT_DOUBLE_EQ(number(p.values[2]), 45000);
    const MESSAGE_MEMORY& m = engine().messages;
    bool found = false;
    for (int i = 1; i <= 100; ++i) found = found || (m.component(i) == 1 && m.number(i) == 793);
    EXPECT_TRUE(found);
}

// Within the allowables no mark; the governing case worked with the design
// modulus shows 1.5 Ss.
TEST_F(UtubeReportD2, ShellWithinItsAllowableHasNoMark) {
    tr(104) = 1;
    tr(75) = 29e6f;
    ur(ut::SpsShell) = 45000;
    ur(ut::ShellLimit) = 30000;
    for (int l = 1; l <= 4; ++l) {
        kase(1, l).shell.modulus = 29e6f;
        kase(1, l).shell.sigma = 1000.0f * static_cast<float>(l);
    }
    run();
    const SentPage& p = sent_page("B_RL0125");
    ASSERT_EQ(p.values.size(), 3u);
    EXPECT_EQ(p.values[0], "");
    EXPECT_DOUBLE_EQ(number(p.values[1]), 3000);
    EXPECT_DOUBLE_EQ(number(p.values[2]), 30000);
}

// The closing pages of the VIII-2 report against the VIII-1 report, both
// for configuration e: cell 3037 = 1 alone (baffles not of type 5, no
// segment thicker than its tubesheet) sends the untubed-segment page in
// VIII-1 only. The channel cylinder of 6 in is shorter than 1.8 sqrt(Dc tc)
// = 1.8 sqrt(24 x 0.5) = 6.235 in: message 971 under the channel
// (component 2) in VIII-1; the VIII-2 report makes no such check.
TEST_F(UtubeReportD2, ClosingPagesAgainstDivisionOne) {
    tr(104) = 2;
    ZMAT(2) = 1;
    A(16, 37) = 1;
    ZTYP(39) = 1;
    ur(ut::ChannelDiam) = 24;
    ur(ut::ChannelDiam + 1) = 24;
    ur(ut::ChannelThk) = 0.5f;
    ur(ut::ChannelThk + 1) = 0.625f;
    ZDIMA(2) = 6;
    const auto warned = [] {
        const MESSAGE_MEMORY& m = engine().messages;
        for (int i = 1; i <= 100; ++i)
            if (m.component(i) == 2 && m.number(i) == 971) return true;
        return false;
    };
    run();
    std::vector<std::string> keys = sent_keys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "B_MB0054"), 0);
    EXPECT_FALSE(warned());
    sent_pages().clear();
    B_UTUBE_TS_REPORT("DO ", 11);
    keys = sent_keys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "B_MB0054"), 1);
    EXPECT_TRUE(warned());
}

// A tubesheet never worked gives the page "not calculated" alone.
TEST_F(UtubeReportD2, TubesheetNotWorkedGivesTheNotCalculatedPage) {
    utube_report_values().stored = false;
    run();
    EXPECT_EQ(sent_keys(), std::vector<std::string>{"B_MB0200"});
}

}  // namespace
}  // namespace hx::test
