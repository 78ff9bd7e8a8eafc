// The opening pages of the U-tube tubesheet report: the figure pages of
// rich-text output, the data and dimension pages under the VIII-2 writer's
// own keys, its tube-field data page, the attachment welds of configuration
// (a) and the conical channel of a front head without a channel cylinder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/utube_report_values.h"
#include "platform/richtext/richout.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/tubesheet_writers.h"
#include "reports/tubesheets/utube_report.h"
#include "reports/tubesheets/utube_report_pages.h"

namespace hx::test {
namespace {

class UtubeFrontPages : public PageCapture {
  protected:
    void SetUp() override {
        PageCapture::SetUp();
        SET_LINE_UNITS(1);
        set_bvos_entry(1, 122, "Division 2");
        set_bvos_entry(1, 123, "Division 2, Class 1");
        set_bvos_entry(6, 11, "Front tubesheet");
        engine().tsheet_results.utube_ran = true;
        utube_report_values().stored = true;
        ZTKS(11) = 1.5f;
        ZDIMI(38) = 20.0f;
        tr(104) = 0;  // configuration (d)
        ur(ut::GoverningCondition) = 1;
        ur(ut::GoverningCase) = 3;
        for (int l = 1; l <= 4; ++l) kase(1, l).worked = true;
        utube_report_values().condition[0].h = 1.25f;
    }
    void TearDown() override {
        richout::set_enabled(false);
        richout::clear_recorded_calls();
        PageCapture::TearDown();
    }
    static float& tr(int w) { return engine().tsheet_results.word(w); }
    static float& ur(int w) { return engine().utube_ts_results.word(w); }
    static UtubeCaseValues& kase(int condition, int l) {
        return utube_report_values()
            .condition[static_cast<std::size_t>(condition - 1)]
            .cases[static_cast<std::size_t>(l - 1)];
    }
    static void run_d1() { B_UTUBE_TS_REPORT("DO ", 11); }
    static void run_d2() {
        int64_t condition = 11;
        B_UTUBE_TS_REPORT_D2("DO ", condition);
    }
    // The keys sent before the first calculation page (B_MB0124 / B_RL0102).
    static std::vector<std::string> front_keys() {
        std::vector<std::string> keys;
        for (const std::string& k : sent_keys()) {
            if (k == "B_MB0124" || k == "B_RL0102") break;
            keys.push_back(k);
        }
        return keys;
    }
};

// With rich text off no figure page is sent, in either division; with it on
// the name page and the sketch of the configuration come first: VIII-1
// caption "(a)" on B_IM0003 and sketch B_IM0010; VIII-2 letter "d" with the
// governing load case 3 on B_IM0017 and sketch B_IM0013.
TEST_F(UtubeFrontPages, FigurePagesOnlyWithRichText) {
    tr(104) = 3;
    run_d1();
    tr(104) = 0;
    run_d2();
    for (const std::string& k : sent_keys()) EXPECT_NE(k.rfind("B_IM", 0), 0u) << k;

    richout::set_enabled(true);
    sent_pages().clear();
    tr(104) = 3;
    run_d1();
    std::vector<std::string> keys = front_keys();
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(keys[0], "B_IM0003");
    EXPECT_EQ(keys[1], "B_IM0010");
    EXPECT_EQ(sent_pages()[0].values, (std::vector<std::string>{"Front tubesheet", "(a)"}));
    EXPECT_EQ(sent_pages()[1].values, sent_pages()[0].values);

    sent_pages().clear();
    tr(104) = 0;
    run_d2();
    keys = front_keys();
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(keys[0], "B_IM0017");
    EXPECT_EQ(keys[1], "B_IM0013");
    EXPECT_EQ(sent_pages()[0].values, (std::vector<std::string>{"Front tubesheet", "d", "3"}));
}

// The VIII-2 writer sends its own data and dimension pages: B_RL0099, then
// B_RL0100 for configuration d and B_RL0101 for the others. The division
// and class text is entry 120 + n, n = item 1998 rounded half away from
// zero: 2.5 -> 3 (entry 123), 2.4 -> 2 (entry 122); then the letter and the
// governing load case in place of the VIII-1 caption.
TEST_F(UtubeFrontPages, DivisionTwoDataPagesUnderTheirOwnKeys) {
    struct Case {
        float code, item_1998;
        std::string dims, vessel_class, letter;
    };
    for (const Case& c : {Case{0, 2.5f, "B_RL0100", "Division 2, Class 1", "d"},
                          Case{3, 2.4f, "B_RL0101", "Division 2", "a"}}) {
        sent_pages().clear();
        tr(104) = c.code;
        X(1998) = c.item_1998;
        run_d2();
        EXPECT_EQ(front_keys(), (std::vector<std::string>{"B_RL0099", c.dims}));
        const SentPage& p = sent_page("B_RL0099");
        ASSERT_GE(p.values.size(), 4u);
        EXPECT_EQ(p.values[1], c.vessel_class);
        EXPECT_EQ(p.values[2], c.letter);
        EXPECT_EQ(p.values[3], "3");
    }
}

// B_RL0102 shares the first 25 fields of B_MB0124 and ends with A, DL, h,
// the total thickness, the thickness mark and the pressures of the load
// case that governs (case 3 here: Ps = 150 psi, Pt = 300 psi; case 1 holds
// other pressures, which must not show). Total = h + clad = 1.5 + 0.125 =
// 1.625 in. The required thickness 1.75 in of case 2 exceeds the plate
// 1.5 in: the mark is text 52.
TEST_F(UtubeFrontPages, DivisionTwoTubeDataPage) {
    set_bvos_entry(1, 52, "* Required tubesheet thickness exceeds the given thickness");
    ZTKS(15) = 0.125f;
    X(1168) = 18.0f;  // DL
    utube_report_values().outside = 24.0f;
    kase(1, 1).ps = -15;
    kase(1, 1).pt = 300;
    kase(1, 3).ps = 150;
    kase(1, 3).pt = 300;
    kase(1, 2).h_req = 1.75f;
    run_d2();
    const SentPage& p = sent_page("B_RL0102");
    ASSERT_EQ(p.values.size(), 32u);
    EXPECT_DOUBLE_EQ(number(p.values[4]), 20);  // Do
    EXPECT_DOUBLE_EQ(number(p.values[25]), 24);
    EXPECT_DOUBLE_EQ(number(p.values[26]), 18);
    EXPECT_DOUBLE_EQ(number(p.values[27]), 1.25);
    EXPECT_DOUBLE_EQ(number(p.values[28]), 1.625);
    EXPECT_EQ(p.values[29], "* Required tubesheet thickness exceeds the given thickness");
    EXPECT_DOUBLE_EQ(number(p.values[30]), 150);
    EXPECT_DOUBLE_EQ(number(p.values[31]), 300);
}

// Configuration (a): the attachment welds follow the data page under the
// tubesheet weld key B_TS0145 (never the flat cover's B_MB0145). Weld code
// 2 of Fig. UW-13.2 with new ts = 0.5 in, tc = 0.625 in and no d given:
// a = max(ts, tc) = 0.625, d = 0.5 a = 0.3125, depth a = d + a = 0.9375,
// depth b = 2 x 0.625 - 0.9375 = 0.3125 in; no dimension c (dash).
TEST_F(UtubeFrontPages, AttachmentWeldsOfConfigurationA) {
    tr(104) = 3;
    A(17, 114) = 2;
    A(16, 8) = 0.9375f;
    A(16, 9) = 0.3125f;
    ZDIMI(9) = 0.3125f;
    run_d1();
    EXPECT_EQ(front_keys(), (std::vector<std::string>{"B_MB0122", "B_TS0145", "B_MB0123"}));
    EXPECT_EQ(sent_page("B_TS0145").values,
              (std::vector<std::string>{"b)", "0.9375 in", "0.3125 in", "-", "0.3125 in"}));
    // Sketches beyond the flat cover's: code 9 is (h), 13 is (l); 14 none.
    for (const auto& [code, text] : {std::pair{9.0f, "h)"}, {13.0f, "l)"}, {14.0f, "-"}}) {
        sent_pages().clear();
        A(17, 114) = code;
        run_d1();
        EXPECT_EQ(sent_page("B_TS0145").values[0], text);
    }
    // Other configurations send no weld page.
    sent_pages().clear();
    tr(104) = 1;
    run_d1();
    const std::vector<std::string> keys = sent_keys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "B_TS0145"), 0);
}

// The VIII-2 writer counts its calls in the run: every second call opens
// with one more page heading (RUN_CONTROL cell 29 counts the headings). A
// new run starts the count again.
TEST_F(UtubeFrontPages, EverySecondDivisionTwoCallAddsAHeading) {
    X(331) = 2;
    const auto headings_of_call = [] {
        RC(29) = 0;
        int64_t condition = 1;
        B_UTUBE_TS_REPORT_D2("DO ", condition);
        return RC(29);
    };
    const float first = headings_of_call();
    EXPECT_GT(first, 0);
    EXPECT_EQ(headings_of_call(), first + 1);
    EXPECT_EQ(headings_of_call(), first);
    EXPECT_EQ(engine().report_writers.utube_d2_calls, 1);
    reset_run_state(engine());
    EXPECT_EQ(engine().report_writers.utube_d2_calls, 0);
}

// Configuration (e) with a shell cylinder of its own (ZMAT(21) > 0): the
// VIII-1 writer prints "-" for the minimum shell length and clears it in
// the result block, where later readers of the run find 0; the VIII-2
// writer prints the stored 7.5 in and leaves it. Slot 15 of the dimension
// page (label, six diameters and thicknesses, the band pair, six values,
// then Ls).
TEST_F(UtubeFrontPages, ShellLengthOfConfigurationEWithItsOwnShell) {
    tr(104) = 2;
    ZMAT(2) = 1;
    ZMAT(21) = 1;
    ur(ut::ShellBandLength) = 7.5f;
    run_d2();
    EXPECT_EQ(sent_page("B_RL0101").values[15], "7.5 in");
    EXPECT_FLOAT_EQ(ur(ut::ShellBandLength), 7.5f);
    run_d1();
    EXPECT_EQ(sent_page("B_MB0123").values[15], "-");
    EXPECT_FLOAT_EQ(ur(ut::ShellBandLength), 0.0f);
    // Without a shell cylinder of its own the length stays and prints.
    sent_pages().clear();
    ZMAT(21) = 0;
    ur(ut::ShellBandLength) = 7.5f;
    run_d1();
    EXPECT_EQ(sent_page("B_MB0123").values[15], "7.5 in");
    EXPECT_FLOAT_EQ(ur(ut::ShellBandLength), 7.5f);
}

// A channel integral with the tubesheet whose front head (type 25) has no
// channel cylinder: B_TS0156 follows the dimension page with the cone
// values of the condition printed (here condition 2 by item 331 = 2).
// Values stored as the calculation keeps them: alpha 30 deg, D' 15 in,
// slant 10 in, Lc = 0.7 (sqrt(31 x 0.5/cos 30) + sqrt(15 x 0.5/cos 30))
// = 0.7 (4.230586 + 2.942831) = 5.0214 in. Configuration (d) never sends it.
TEST_F(UtubeFrontPages, ConicalChannelPage) {
    tr(104) = 2;
    ZTYP(2) = 25;
    ZMAT(2) = 0;
    X(331) = 2;
    utube_report_values().condition[0].cone = {30, 15.25f, 10, 5.0385f};
    utube_report_values().condition[1].cone = {30, 15, 10, 5.0214f};
    B_UTUBE_TS_REPORT("DO ", 2);
    EXPECT_EQ(front_keys(), (std::vector<std::string>{"B_MB0122", "B_MB0123", "B_TS0156"}));
    const SentPage& p = sent_page("B_TS0156");
    ASSERT_EQ(p.values.size(), 4u);
    EXPECT_DOUBLE_EQ(number(p.values[0]), 30);
    EXPECT_DOUBLE_EQ(number(p.values[1]), 15);
    EXPECT_DOUBLE_EQ(number(p.values[2]), 10);
    EXPECT_NEAR(number(p.values[3]), 5.0214, 1e-4);
    EXPECT_NE(p.values[3].find(" in"), std::string::npos);
    sent_pages().clear();
    tr(104) = 0;
    B_UTUBE_TS_REPORT("DO ", 2);
    const std::vector<std::string> keys = sent_keys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "B_TS0156"), 0);
}

}  // namespace
}  // namespace hx::test
