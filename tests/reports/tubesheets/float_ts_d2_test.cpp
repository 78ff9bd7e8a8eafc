// The VIII-2 4.18 floating-tubesheet pages: the page sequence of a
// configuration, the radius formulas, the buckling factor worked by hand,
// the channel factor, the pressures of the controlling load case, the
// verdicts of the checks and the bolt loads of the load-case table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "data/record_word_ref.h"
#include "data/run_control.h"
#include "parts/shells/shells_fixture.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/float_ts_report.h"
#include "reports/tubesheets/tubesheet_writers.h"
#include "run/record_store.h"
#include "util/vocabulary.h"

namespace hx {
namespace {

class FloatTsD2Pages : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
        test::sent_pages().clear();
        set_page_sink(&test::catch_page);
        RC(rc::REPORT_UNITS) = 1;
        gen::equipment_kind() = 3;
        test::set_bvos_entry(1, 51, "SIGMA OVER");
        test::set_bvos_entry(1, 56, "SHELL OVER");
        test::set_bvos_entry(1, 70, "TUBE OVER");
        engine().uhx_float_results.config = {'a', 'B', ' '};
    }
    void TearDown() override {
        set_page_sink(nullptr);
        test::sent_pages().clear();
        ShellTest::TearDown();
    }
    static float& word(int r, int w) {
        return word_written(engine().records.read.word, 100 * (r - 1) + w);
    }
    static void store(int64_t c) {
        int64_t status = 0;
        DSKIO(2, 3, 5, c, status);
    }
    static void print(int64_t n) {
        int64_t flag = 1;
        B_FLOAT_TS_REPORT_D2("DO ", n, flag);
    }
    static const test::SentPage& page(const std::string& key) { return test::sent_page(key); }
};

// The radius formulas of VIII-2 4.18.10.4 step 1 by configuration; the
// shell of a floating tubesheet takes the channel's.
TEST_F(FloatTsD2Pages, RadiusFormulasOfTheConfiguration) {
    struct Case {
        char letter;
        const char* shell;
        const char* channel;
        const char* shell_tag;
        const char* channel_tag;
    };
    for (const Case& c : {Case{'a', "Ds/2", "Dc/2", "EQUATION00508", "EQUATION00507"},
                          Case{'b', "Ds/2", "Gc/2", "EQUATION00508", "EQUATION00509"},
                          Case{'e', "Gs/2", "Dc/2", "EQUATION00510", "EQUATION00507"},
                          Case{'d', "Gs/2", "Gc/2", "EQUATION00510", "EQUATION00509"},
                          Case{'B', "Gc/2", "Gc/2", "EQUATION00509", "EQUATION00509"},
                          Case{'D', "A/2", "A/2", "EQUATION00511", "EQUATION00511"}}) {
        EXPECT_EQ(float_d2_shell_radius(c.letter, false), c.shell) << c.letter;
        EXPECT_EQ(float_d2_channel_radius(c.letter, false), c.channel) << c.letter;
        EXPECT_EQ(float_d2_shell_radius(c.letter, true), c.shell_tag) << c.letter;
        EXPECT_EQ(float_d2_channel_radius(c.letter, true), c.channel_tag) << c.letter;
    }
}

// Front tubesheet, configuration a, front end type 33, Pe = -120, the tubes
// in compression (sigma_t,2 = -900 below 0) and a shell over its limit.
//
// Buckling factor of safety, hand calculation (4.18.10.4 step 7):
//   Zd = 0.05, Q3 = 0.2, Zw = 0.4, Xa = 2.0
//   Fs' = 3.25 - 0.25 (Zd + Q3 Zw) Xa^4
//       = 3.25 - 0.25 (0.05 + 0.2 x 0.4) x 16 = 3.25 - 0.25 x 0.13 x 16
//       = 3.25 - 0.52 = 2.73
// Pressures of the controlling load case 3: Ps = 150, Pt = -15 (quantities
// 1 and 2 of the load-case results), printed as given on the Pe page.
// Tube buckling check: sigma_t,min = -900, |sigma_t,min| = 900 against
// Stb = max(Stb1, Stb2) = max(700, 650) = 700: 900 > 700, the verdict.
// After the load-case table the closing pages of the VIII-1 report: the
// stress table of the load cases (letter a), the plasticity page (facts'
// and factc' are 0 here, not 1) and the tube-joint pages.
TEST_F(FloatTsD2Pages, SequenceAndValuesOfConfigurationA) {
    ZTYP(2) = 33;
    word(2, 59) = 3;
    word(2, 7) = -120.0f;
    word(1, 82) = 0.05f;
    word(2, 9) = 0.2f;
    word(4, 77) = 0.4f;
    word(1, 62) = 2.0f;
    word(2, 21) = 2.0f;
    word(4, 75) = 500.0f;
    word(4, 76) = -900.0f;
    word(4, 81) = -900.0f;
    word(2, 24) = 700.0f;
    word(2, 25) = 650.0f;
    word(2, 20) = 10.0f;
    word(2, 18) = 5.0f;
    word(2, 29) = 30000.0f;
    word(2, 30) = 25000.0f;
    engine().uhx_float_cases.at(ufc::PS, 1, 3) = 150.0f;
    engine().uhx_float_cases.at(ufc::PT, 1, 3) = -15.0f;
    store(15);
    print(11);
    EXPECT_EQ(
        test::sent_keys(),
        (std::vector<std::string>{
            "B_RL0056", "B_RL0057", "B_RL0058", "B_RL0059", "B_RL0060", "B_RL0062", "B_RL0063",
            "B_RL0065", "B_RL0066", "B_RL0067", "B_RL0068", "B_RL0069", "B_RL0071", "B_RL0080",
            "B_RL0082", "B_RL0083", "B_RL0085", "B_RL0086", "B_RL0087", "B_RL0089", "B_RL0090",
            "B_RL0091", "B_RL0092", "B_RL0094", "B_RL0096", "B_RL0097", "B_RL0098", "B_MB0116",
            "B_MA0066", "B_MB0092", "B_MB0016", "B_MB0156", "B_MB0157"}));
    const test::SentPage& fs = page("B_RL0092");
    EXPECT_NEAR(test::number(fs.values[4]), 2.73, 1e-4);
    // Channel closed by a flat head: factor 2 twice and the equation 167.
    const test::SentPage& ch = page("B_RL0063");
    EXPECT_EQ(ch.values[0], "a");
    EXPECT_DOUBLE_EQ(test::number(ch.values[19]), 2.0);
    EXPECT_EQ(ch.values[20], "167");
    EXPECT_DOUBLE_EQ(test::number(ch.values[24]), 2.0);
    const test::SentPage& pe = page("B_RL0071");
    EXPECT_EQ(pe.values[0], "Ps-Pt");
    EXPECT_DOUBLE_EQ(test::number(pe.values[1]), 150.0);
    EXPECT_DOUBLE_EQ(test::number(pe.values[2]), -15.0);
    EXPECT_DOUBLE_EQ(test::number(page("B_RL0096").values[4]), 700.0);
    EXPECT_EQ(page("B_RL0096").values.back(), "TUBE OVER");
    EXPECT_EQ(page("B_RL0097").values.back(), "SHELL OVER");
    EXPECT_EQ(page("B_RL0089").values.back(), "");
    EXPECT_EQ(page("B_RL0056").values[2], "Fig. 4.18.11(a)");
}

// The floating tubesheet B: after the bending stress the load-case table
// follows at once; with Pe = 0 the moment page. Input item 1105 = 2 does
// not blank the bolt loads: eight cases of W x 1E-3 (W = 1000 c gives c).
TEST_F(FloatTsD2Pages, FloatingTubesheetBAndEveryBoltLoad) {
    X(1105) = 2;
    X(1610) = 2.9f;
    for (int c = 1; c <= 8; ++c) engine().ts_case_bolt_loads.at(2, c) = 1000.0f * c;
    store(16);
    print(12);
    EXPECT_EQ(test::sent_keys(),
              (std::vector<std::string>{"B_RL0056", "B_RL0057", "B_RL0058", "B_RL0059", "B_RL0060",
                                        "B_RL0062", "B_RL0064", "B_RL0065", "B_RL0066", "B_RL0067",
                                        "B_RL0068", "B_RL0070", "B_RL0071", "B_RL0080", "B_RL0081",
                                        "B_MB0117"}));
    const test::SentPage& table = page("B_MB0117");
    for (int c = 1; c <= 8; ++c)
        EXPECT_DOUBLE_EQ(test::number(table.values[static_cast<std::size_t>(18 + c)]), c) << c;
    EXPECT_EQ(page("B_RL0070").values[1], "(Gc-C)/Do");
    EXPECT_EQ(page("B_RL0070").values[2], "178");
}

// Closing pages. Untubed segment d = 6, D = 10 (d/D = 0.6), required
// thicknesses 20 and 20 within the given 25 and 25, baffles of type 3: the
// VIII-1 report checks the segment for its aspect ratio above 0.5, the
// VIII-2 report only when a required thickness exceeds the given one.
// Flanged extension stored (pair 10, front, 30 > 0): its page with the
// room temperature (pair 12 = 20) before the design temperature (pair 11 =
// 150).
TEST_F(FloatTsD2Pages, ClosingPagesOfBothDivisions) {
    auto& p = engine().ts_segment_plate.word;
    p(10) = 6.0f;
    p(14) = 10.0f;
    p(20) = 20.0f;
    p(21) = 20.0f;
    ZDIMF(15) = 25.0f;
    ZDIMF(16) = 25.0f;
    ZTYP(39) = 3;
    auto& f = engine().ts_flange_loads.word;
    f(19) = 30.0f;
    f(21) = 150.0f;
    f(23) = 20.0f;
    store(15);
    print(11);
    // (the tube-joint pages of the stationary tubesheet follow the flange
    // page in both reports)
    std::vector<std::string> keys = test::sent_keys();
    EXPECT_EQ(std::vector<std::string>(keys.end() - 4, keys.end()),
              (std::vector<std::string>{"B_MB0001", "B_MB0016", "B_MB0156", "B_MB0157"}));
    EXPECT_DOUBLE_EQ(test::number(page("B_MB0001").values[4]), 20.0);
    EXPECT_DOUBLE_EQ(test::number(page("B_MB0001").values[5]), 150.0);
    test::sent_pages().clear();
    int64_t flag = 1;
    int64_t n = 11;
    B_FLOAT_TS_REPORT("DO ", n, flag);
    // The VIII-1 report puts the tube-joint pages of the stationary
    // tubesheet between the flange page and the segment page.
    keys = test::sent_keys();
    ASSERT_GE(keys.size(), 5u);
    EXPECT_EQ(
        std::vector<std::string>(keys.end() - 5, keys.end()),
        (std::vector<std::string>{"B_MB0001", "B_MB0016", "B_MB0156", "B_MB0157", "B_MB0054"}));
    // Either report: a required thickness over the given one sends the page.
    test::sent_pages().clear();
    p(21) = 26.0f;
    print(11);
    EXPECT_EQ(test::sent_keys().back(), "B_MB0054");
}

}  // namespace
}  // namespace hx
