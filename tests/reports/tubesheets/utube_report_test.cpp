// The U-tube tubesheet report (UHX-12): the pages each configuration gets,
// the rows of a differential-pressure design, the verdicts of the shell and
// channel checks, a fresh state for each call, and the closing pages.
#include "reports/tubesheets/utube_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/utube_report_values.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/tubesheet_closing_pages.h"
#include "reports/tubesheets/utube_report_pages.h"
#include "util/vocabulary.h"

namespace hx::test {
namespace {

class UtubeReport : public PageCapture {
  protected:
    void SetUp() override {
        PageCapture::SetUp();
        SET_LINE_UNITS(1);
        // The marks and notes of block 1 of the report vocabulary.
        const std::pair<int, std::string_view> texts[] = {
            {33, "Differential pressure design: load case 3 (Ps and Pt together) only"},
            {52, "* Required tubesheet thickness exceeds the given thickness"},
            {56, "* Shell stress exceeds the allowable stress"}};
        for (const auto& [entry, text] : texts) {
            std::span<char> e = bvos_entry_chars(1, entry);
            std::fill(e.begin(), e.end(), ' ');
            std::copy_n(text.begin(), std::min(text.size(), e.size()), e.begin());
        }
        engine().tsheet_results.utube_ran = true;
        utube_report_values().stored = true;
        ZTKS(11) = 1.5f;
        ZDIMI(38) = 20.0f;
        // Configuration (d), governing condition 1.
        tr(104) = 0;
        ur(ut::GoverningCondition) = 1;
        ur(ut::GoverningCase) = 3;
        ur(ut::BendingLimit) = 40000;
        for (int j = 0; j < 2; ++j)
            for (int l = 1; l <= 4; ++l) {
                UtubeCaseValues& k = kase(j + 1, l);
                k.worked = true;
                k.sigma = 1000.0f * static_cast<float>(l + 10 * j);
                k.h_req = 0.5f + 0.1f * static_cast<float>(l) + static_cast<float>(j);
                k.mp = 100.0f * static_cast<float>(l);
            }
        utube_report_values().condition[0].h = 1.25f;
        utube_report_values().condition[1].h = 1.5f;
    }
    static float& tr(int w) { return engine().tsheet_results.word(w); }
    static float& ur(int w) { return engine().utube_ts_results.word(w); }
    static UtubeCaseValues& kase(int condition, int l) {
        return utube_report_values()
            .condition[static_cast<std::size_t>(condition - 1)]
            .cases[static_cast<std::size_t>(l - 1)];
    }
    static const SentPage* page(const std::string& key) {
        for (const SentPage& p : sent_pages())
            if (p.key == key) return &p;
        return nullptr;
    }
    static bool emitted(int64_t component, int64_t number) {
        const MESSAGE_MEMORY& m = engine().messages;
        for (int i = 1; i <= 100; ++i)
            if (m.component(i) == component && m.number(i) == number) return true;
        return false;
    }
};

// Configuration (d): gasketed both sides, no shell or channel pages; the
// short dimension page; no closing page without a flanged extension or an
// untubed segment to report.
TEST_F(UtubeReport, GasketedConfigurationSendsTheTubesheetPagesOnly) {
    B_UTUBE_TS_REPORT("DO ", 11);
    const std::vector<std::string> expected{"B_MB0122", "B_MB0015", "B_MB0124", "B_MB0125",
                                            "B_MB0126", "B_MB0127", "B_MB0128", "B_MB0129"};
    EXPECT_EQ(sent_keys(), expected);
}

// Configuration (a): integral with both; the attachment welds, the
// coefficient pages of shell and channel, the long dimension page and both
// stress pages.
TEST_F(UtubeReport, IntegralConfigurationAddsTheShellAndChannelPages) {
    tr(104) = 3;
    ZMAT(2) = 1;
    B_UTUBE_TS_REPORT("DO ", 11);
    const std::vector<std::string> expected{
        "B_MB0122", "B_TS0145", "B_MB0123", "B_MB0124", "B_MB0125", "B_MB0130", "B_MB0131",
        "B_MB0126", "B_MB0127", "B_MB0128", "B_MB0129", "B_MB0132", "B_MB0133"};
    EXPECT_EQ(sent_keys(), expected);
}

// A shell joined by a type-96 joint (reduced diameter D' = 600 (1 - 1/3)
// = 400): the page of the reduced diameter before the shell stresses.
TEST_F(UtubeReport, ReducedShellDiameterPagePrecedesTheShellStresses) {
    tr(104) = 1;
    utube_report_values().shell_reduction_pct = 33.333336f;
    utube_report_values().condition[0].reduced_shell_diameter = 400;
    B_UTUBE_TS_REPORT("DO ", 11);
    const std::vector<std::string> keys = sent_keys();
    const auto at = std::find(keys.begin(), keys.end(), "B_MB0141");
    ASSERT_NE(at, keys.end());
    ASSERT_NE(at + 1, keys.end());
    EXPECT_EQ(*(at + 1), "B_MB0132");
    const SentPage* p = page("B_MB0141");
    EXPECT_NEAR(number(p->values[0]), 33.33, 1e-2);
    EXPECT_NEAR(number(p->values[1]), 400, 1e-3);
}

// A channel-integral tubesheet whose front head is a cone without a
// cylinder: the channel page without the cylinder formula of delta_c.
TEST_F(UtubeReport, ConicalChannelGetsItsOwnChannelPage) {
    tr(104) = 2;
    ZMAT(2) = 0;
    ZTYP(2) = 25;
    B_UTUBE_TS_REPORT("DO ", 11);
    ASSERT_NE(page("B_MB0159"), nullptr);
    EXPECT_EQ(page("B_MB0131"), nullptr);
    EXPECT_EQ(page("B_MB0159")->values.size(),
              static_cast<std::size_t>(utube::kChannelConeTable.form_fields()));
}

// The bending page of the governing condition 1: sigma of cases 1..4 =
// 1000, 2000, 3000, 4000; h required 0.6, 0.7, 0.8, 0.9 against ZTKS(11) =
// 1.5 (no mark); a largest sigma of 4000 below 2 S = 40000 (no mark). Its
// closing lines: the plate worked, h = 1.25 of condition 1, as built; the
// UHX-12 requirement of the design, 0.93 (plate 1.0625); the pressures of
// the plate worked by UHX-12, 460.1 at the design temperature and 520.3 new
// and cold, and by the TEMA bending rule, 455 and 530: its MAWP is the
// lesser of each column, 455 (TEMA) and 520.3 (UHX-12), each check named.
// A plate without a requirement of its own (given) reads "as given", with
// dashes for the requirement and the TEMA rating, and UHX-12 alone
// governs.
TEST_F(UtubeReport, BendingPagePrintsTheCasesOfTheCondition) {
    UTUBE_REPORT_VALUES& rv = utube_report_values();
    rv.as_built = true;
    rv.h_required = 0.93f;
    rv.plate_required = 1.0625f;
    rv.tema_rating = {455.0f, 530.0f};
    tr(181) = 460.1f;
    tr(184) = 520.3f;
    B_UTUBE_TS_REPORT("DO ", 11);
    const SentPage* p = page("B_MB0128");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->values.size(), 29u);
    EXPECT_NEAR(number(p->values[18]), 1.25, 1e-6);
    EXPECT_EQ(p->values[19], "as built");
    EXPECT_NEAR(number(p->values[20]), 0.93, 1e-6);
    EXPECT_NEAR(number(p->values[21]), 1.0625, 1e-6);
    EXPECT_NEAR(number(p->values[22]), 460.1, 1e-6);
    EXPECT_NEAR(number(p->values[23]), 520.3, 1e-6);
    EXPECT_NEAR(number(p->values[24]), 455.0, 1e-6);
    EXPECT_NEAR(number(p->values[25]), 530.0, 1e-6);
    EXPECT_NEAR(number(p->values[26]), 455.0, 1e-6);
    EXPECT_NEAR(number(p->values[27]), 520.3, 1e-6);
    EXPECT_EQ(p->values[28], "TEMA RCB-7.132; new and cold: UHX-12");
    EXPECT_EQ(p->values[0], "psi");
    EXPECT_DOUBLE_EQ(number(p->values[1]), 1000);
    EXPECT_DOUBLE_EQ(number(p->values[4]), 4000);
    EXPECT_DOUBLE_EQ(number(p->values[6]), 40000);
    EXPECT_EQ(p->values[10], "");  // bending mark
    EXPECT_NEAR(number(p->values[12]), 0.6, 1e-4);
    EXPECT_NEAR(number(p->values[15]), 0.9, 1e-4);
    EXPECT_EQ(p->values[16], "");  // thickness mark

    test::sent_pages().clear();
    rv.as_built = false;
    rv.h_required = rv.plate_required = 0;
    rv.tema_rating = {};
    B_UTUBE_TS_REPORT("DO ", 11);
    ASSERT_NE(page("B_MB0128"), nullptr);
    const auto& g = page("B_MB0128")->values;
    EXPECT_EQ(g[19], "as given");
    EXPECT_EQ(g[20], "-");
    EXPECT_EQ(g[21], "-");
    EXPECT_EQ(g[24], "-");
    EXPECT_NEAR(number(g[26]), 460.1, 1e-6);
    EXPECT_EQ(g[28], "UHX-12");
}

// The thickness mark of the tube-field page B_MB0124 (slot 35) compares the
// largest required thickness of both conditions with the plate: case 4 of
// condition 2 needs 1.9 > 1.5 (text 52), although the printed condition 1
// needs at most 0.9 (no mark on its bending page). In a differential
// design only case 3 of condition 2 counts: 1.4 gives no mark whatever
// condition 1 needs (1.6); 1.5, equal to the plate, none; 1.51 the mark.
TEST_F(UtubeReport, ThicknessMarkTakesBothConditions) {
    const std::string mark = "* Required tubesheet thickness exceeds the given thickness";
    B_UTUBE_TS_REPORT("DO ", 11);
    ASSERT_NE(page("B_MB0124"), nullptr);
    EXPECT_EQ(page("B_MB0124")->values[35], mark);
    EXPECT_EQ(page("B_MB0128")->values[16], "");
    X(101) = 2;
    kase(1, 3).h_req = 1.6f;
    const std::pair<float, bool> cases[] = {{1.4f, false}, {1.5f, false}, {1.51f, true}};
    for (const auto& [h_req, marked] : cases) {
        sent_pages().clear();
        kase(2, 3).h_req = h_req;
        B_UTUBE_TS_REPORT("DO ", 11);
        EXPECT_EQ(page("B_MB0124")->values[35], marked ? mark : "") << h_req;
    }
}

// Item 331 = 2: the second call prints condition 2 only (sigma 11000 ..
// 14000, h required 1.6 .. 1.9 > 1.5: the thickness mark), with nothing of
// the first call left over.
TEST_F(UtubeReport, SecondConditionCallPrintsItsOwnValues) {
    X(331) = 2;
    B_UTUBE_TS_REPORT("DO ", 1);
    sent_pages().clear();
    B_UTUBE_TS_REPORT("DO ", 2);
    const SentPage* p = page("B_MB0128");
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(number(p->values[1]), 11000);
    EXPECT_DOUBLE_EQ(number(p->values[4]), 14000);
    EXPECT_NEAR(number(p->values[15]), 1.9, 1e-4);
    EXPECT_EQ(p->values[16], "* Required tubesheet thickness exceeds the given thickness");
}

// Differential-pressure design (item 101 = 2): case rows show "-", "-", the
// load-case-3 value, "-"; the note of the differential design closes the
// bending page.
TEST_F(UtubeReport, DifferentialDesignPrintsLoadCaseThreeOnly) {
    X(101) = 2;
    B_UTUBE_TS_REPORT("DO ", 11);
    const SentPage* p = page("B_MB0127");
    ASSERT_NE(p, nullptr);
    const std::vector<std::string> mp(p->values.begin() + 3, p->values.begin() + 7);
    EXPECT_EQ(mp, (std::vector<std::string>{"-", "-", "300", "-"}));
    const SentPage* b = page("B_MB0128");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->values[17], "Differential pressure design: load case 3 (Ps and Pt together) only");
}

// A record the analysis never stored gives the page "not calculated".
TEST_F(UtubeReport, TubesheetNotWorkedGivesTheNotCalculatedPage) {
    utube_report_values().stored = false;
    B_UTUBE_TS_REPORT("DO ", 11);
    EXPECT_EQ(sent_keys(), std::vector<std::string>{"B_MB0200"});
}

// Shell check of configuration (b), every case on the primary-plus-
// secondary row (item 1654 = 2) in a differential design: case 3 at
// 50000 > SPS,s = 45000 sets the verdict; case 4 (0, not worked) must not
// clear it. Message 793 is filed under the shell (component 1).
TEST_F(UtubeReport, ShellVerdictOnceSetStaysSet) {
    tr(104) = 1;
    X(101) = 2;
    X(1654) = 2;
    tr(75) = 29e6f;  // Es
    ur(ut::SpsShell) = 45000;
    ur(ut::ShellLimit) = 30000;
    for (int l = 1; l <= 4; ++l) kase(1, l).shell.modulus = 29e6f;
    kase(1, 3).shell.sigma = 50000;
    B_UTUBE_TS_REPORT("DO ", 11);
    const SentPage* p = page("B_MB0132");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->values.size(), 28u);
    EXPECT_EQ(p->values[27], "* Shell stress exceeds the allowable stress");
    EXPECT_TRUE(emitted(1, 793));
}

// The shell check by modulus: case 2 worked with a reduced Es* goes to the
// SPS row, the others to the 1.5 Ss row; nothing above its allowable, no
// mark and no message.
TEST_F(UtubeReport, ShellCasesGoToTheRowOfTheirModulus) {
    tr(104) = 1;
    tr(75) = 29e6f;
    ur(ut::SpsShell) = 45000;
    ur(ut::ShellLimit) = 30000;
    for (int l = 1; l <= 4; ++l) {
        kase(1, l).shell.modulus = l == 2 ? 20e6f : 29e6f;
        kase(1, l).shell.sigma = 29000;
    }
    B_UTUBE_TS_REPORT("DO ", 11);
    const SentPage* p = page("B_MB0132");
    ASSERT_NE(p, nullptr);
    const std::vector<std::string> elastic(p->values.begin() + 19, p->values.begin() + 23);
    const std::vector<std::string> pps(p->values.begin() + 23, p->values.begin() + 27);
    EXPECT_EQ(elastic, (std::vector<std::string>{"30000", "-", "30000", "30000"}));
    EXPECT_EQ(pps, (std::vector<std::string>{"-", "45000", "-", "-"}));
    EXPECT_EQ(p->values[27], "");
    EXPECT_FALSE(emitted(1, 793));
}

// The closing pages: the flanged extension when its thickness is above 0
// and item 1638 is not 1; the untubed segment when it needs more than the
// tubesheet (segment thickness 1.2 > ZDIMF(15) = 1.0).
TEST_F(UtubeReport, ClosingPagesFollowTheirConditions) {
    engine().ts_flange_loads.word(TS_FLANGE_LOADS::FRONT_FLANGED_EXT_THK) = 0.8f;
    engine().ts_segment_plate.word(20) = 1.2f;
    ZDIMF(15) = 1.0f;
    B_UTUBE_TS_REPORT("DO ", 11);
    const std::vector<std::string> keys = sent_keys();
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(keys[keys.size() - 2], "B_MB0001");
    EXPECT_EQ(keys.back(), "B_MB0054");
    sent_pages().clear();
    X(1638) = 1;
    engine().ts_segment_plate.word(20) = 1.0f;  // equal: no segment page
    B_UTUBE_TS_REPORT("DO ", 11);
    EXPECT_EQ(page("B_MB0001"), nullptr);
    EXPECT_EQ(page("B_MB0054"), nullptr);
}

// The segment page by cell 3037 and the baffle type: 2 sends it only for
// baffles of type 5; 1 sends it in Division 1 alone.
TEST_F(UtubeReport, SegmentPageChoice) {
    struct Case {
        float cell, baffle;
        bool division1, wanted;
    };
    const Case cases[] = {{2, 1, true, false},  {2, 5, true, true},  {1, 1, true, true},
                          {1, 1, false, false}, {0, 5, false, true}, {0, 1, true, false}};
    for (const Case& c : cases) {
        A(16, 37) = c.cell;
        ZTYP(39) = c.baffle;
        EXPECT_EQ(utube_segment_page_wanted(c.division1), c.wanted)
            << c.cell << " " << c.baffle << " " << c.division1;
    }
}

// UHX-11.5.1 charts cover 0.1 <= mu* <= 0.6: message 886 (filed under the
// current component) for mu* = 0.65 or 0.05, none at the limits or for 0.
TEST_F(UtubeReport, LigamentWarningOutsideTheCharts) {
    const std::pair<float, bool> cases[] = {
        {0.65f, true}, {0.05f, true}, {0.6f, false}, {0.1f, false}, {0.0f, false}};
    for (const auto& [mu_star, warned] : cases) {
        engine().messages = MESSAGE_MEMORY{};
        RC(10) = 11;
        ur(ut::MuStar) = mu_star;
        B_UTUBE_TS_REPORT("DO ", 11);
        EXPECT_EQ(emitted(11, 886), warned) << mu_star;
    }
}

// UHX-12.5.10: an integral channel needs 1.8 sqrt(Dc tc) of cylinder. Dc =
// 24 in, tc = 0.5 in (corroded), 0.625 in (new): 1.8 sqrt(12) = 6.235 in and
// 1.8 sqrt(24 x 0.625) = 6.971 in; a channel cylinder of 6 in is too short
// (message 971 under the channel, component 2), one of 8 in is not, and a
// cylinder length of 0 is not checked.
TEST_F(UtubeReport, ShortChannelCylinderWarns) {
    tr(104) = 2;
    ZMAT(2) = 1;
    ur(ut::ChannelDiam) = 24;
    ur(ut::ChannelDiam + 1) = 24;
    ur(ut::ChannelThk) = 0.5f;
    ur(ut::ChannelThk + 1) = 0.625f;
    const std::pair<float, bool> cases[] = {{6, true}, {8, false}, {0, false}};
    for (const auto& [length, warned] : cases) {
        engine().messages = MESSAGE_MEMORY{};
        ZDIMA(2) = length;
        B_UTUBE_TS_REPORT("DO ", 11);
        EXPECT_EQ(emitted(2, 971), warned) << length;
    }
}

TEST(TubesheetConfigCaption, MapsTheWeldConfigurations) {
    const std::pair<int64_t, std::string_view> cases[] = {{0, "c)"},   {1, "a)"},   {3, "c)"},
                                                          {5, "e-1)"}, {6, "e-2)"}, {13, "l)"}};
    for (const auto& [n, text] : cases) {
        FixedText<4> caption;
        B_TS_CONFIG_CAPTION(n, caption);
        EXPECT_EQ(trimmed(std::string(caption.view())), text) << n;
    }
    FixedText<4> kept("b)");
    B_TS_CONFIG_CAPTION(14, kept);
    B_TS_CONFIG_CAPTION(-1, kept);
    EXPECT_EQ(trimmed(std::string(kept.view())), "b)");
}

}  // namespace
}  // namespace hx::test
