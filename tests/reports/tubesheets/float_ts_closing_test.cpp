// The UHX-14 pages after the load-case table and the pages of the
// stationary tubesheet's tube joint and tube buckling, and the conical
// front channel: which pages are sent, and the values worked for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "data/record_word_ref.h"
#include "data/run_control.h"
#include "parts/shells/shells_fixture.h"
#include "parts/tubesheets/tubesheet_metal_temp_words.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/float_ts_report.h"
#include "reports/tubesheets/tubesheet_writers.h"
#include "run/record_store.h"

namespace hx {
namespace {

class FloatTsClosing : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
        test::sent_pages().clear();
        set_page_sink(&test::catch_page);
        RC(rc::REPORT_UNITS) = 1;
        gen::equipment_kind() = 3;
        test::set_bvos_entry(1, 70, "TUBE OVER");
        engine().uhx_float_results.config = {'a', 'A', ' '};
    }
    void TearDown() override {
        set_page_sink(nullptr);
        test::sent_pages().clear();
        ShellTest::TearDown();
    }
    static float& word(int r, int w) {
        return word_written(engine().records.read.word, 100 * (r - 1) + w);
    }
    static float& q(int e, int side, int c) { return engine().uhx_float_cases.at(e, side, c); }
    static float& joint(int w) { return engine().tube_joint.word(w); }
    static void print(int64_t n) {
        int64_t status = 0;
        DSKIO(2, 3, 5, n + 4, status);
        int64_t flag = 1;
        B_FLOAT_TS_REPORT("DO ", n, flag);
    }
    static const test::SentPage& page(const std::string& key) { return test::sent_page(key); }
    static std::vector<std::string> keys_after(const std::string& key) {
        const std::vector<std::string> all = test::sent_keys();
        auto it = std::find(all.begin(), all.end(), key);
        return it == all.end() ? std::vector<std::string>{}
                               : std::vector<std::string>(it + 1, all.end());
    }
};

// Stationary tubesheet "a", four load cases (R4.49 = 1), controlling case 2:
// after the load-case table the tube stresses of cases 1 to 4, the stress
// table, the plasticity page (facts' = 0.8 is not 1), the two metal-
// temperature pages (both film coefficients given), the joint-load table
// and the short expanded-joint page (joint kind 3).
//   Stress table: |sigma,t,2| (with Ft,max) of cases 1..4 = 1000, 2000, 9000, 4000: the
//   largest is case 3, so "***" stands in column 3 and the other seven
//   mark cells are blank (four of them the padding of an 8-column row).
//   Plasticity: facts = MIN(0.8, 1) = 0.8, factc = MIN(1.25, 1) = 1;
//   the shell allowable shown is R4.31 = 20000 (no band, R4.32 = 0).
//   Joint loads |Wt| = 0, 500, 800, 300: case 1 prints "-", M = 800 in
//   case g = 3. Joint index 2 (word 23) is joint type 4 (word 627); for
//   g = 3 the first table holds 1000 for type 1 and 700 for type 2 (words
//   53 + 30 + 1, 53 + 30 + 2): 800 > 700 marks type 2 with "*", type 1
//   stays blank.
//   Joint temperature: the mean metal temperature of case 2 (350); the
//   shear yield word 19 = 12000 for a welded joint (ZDIMD(38) = 2).
TEST_F(FloatTsClosing, PagesAfterTheLoadCaseTableOfFourCases) {
    word(4, 49) = 1;
    word(2, 59) = 2;
    word(4, 35) = 0.8f;
    word(4, 36) = 1.25f;
    word(4, 31) = 20000;
    const float tube[] = {1000, 2000, 9000, 4000};
    for (int c = 1; c <= 4; ++c) q(ufc::SIGMA_T2, 1, c) = -tube[c - 1];
    TS_METAL_TEMP& t = engine().ts_metal_temp;
    t.word(tmw::FILM_SHELL) = 100;
    t.word(tmw::FILM_TUBE) = 200;
    t.at(TS_METAL_TEMP::LC_MEAN, 2) = 350;
    const float loads[] = {0, 500, 800, 300};
    for (int c = 1; c <= 4; ++c) q(ufc::TUBE_LOAD, 1, c) = loads[c - 1];
    joint(23) = 2;
    joint(627) = 4;
    joint(84) = 1000;
    joint(85) = 700;
    joint(906) = 3;
    joint(19) = 12000;
    ZDIMD(38) = 2;
    print(11);
    EXPECT_EQ(keys_after("B_MB0002"),
              (std::vector<std::string>{"B_MB0003", "B_MA0066", "B_MB0092", "B_MA0001", "B_MA0002",
                                        "B_MB0091", "B_MB0121"}));
    const test::SentPage& s = page("B_MA0066");
    ASSERT_EQ(s.values.size(), 94u);
    const std::vector<std::string> marks(s.values.begin() + 2, s.values.begin() + 10);
    EXPECT_EQ(marks, (std::vector<std::string>{"", "", "***", "", "", "", "", ""}));
    const test::SentPage& p = page("B_MB0092");
    ASSERT_EQ(p.values.size(), 15u);
    EXPECT_DOUBLE_EQ(test::number(p.values[3]), 20000.0);
    EXPECT_DOUBLE_EQ(test::number(p.values[10]), 0.8);
    EXPECT_DOUBLE_EQ(test::number(p.values[12]), 1.0);
    const test::SentPage& j = page("B_MB0091");
    ASSERT_EQ(j.values.size(), 94u);
    // Joint code 2 takes row 4 (word 627): the title names both, ">" marks
    // row 4.
    EXPECT_EQ(j.values[0], "joint type 2, Table A-2 row 4");
    EXPECT_EQ(j.values[2], "-");
    EXPECT_DOUBLE_EQ(test::number(j.values[4]), 800.0);
    // Rows of Table A-2 start after the head (2 + 5 x 4 + 2 fields), seven
    // fields each (the joint's-row mark first).
    EXPECT_DOUBLE_EQ(test::number(j.values[24 + 2]), 1000.0);
    EXPECT_EQ(j.values[24 + 3], "");
    EXPECT_DOUBLE_EQ(test::number(j.values[31 + 2]), 700.0);
    EXPECT_EQ(j.values[31 + 3], "*");
    for (int r = 0; r < 10; ++r) EXPECT_EQ(j.values[24 + 7 * r], r == 3 ? ">" : "") << r;
    const test::SentPage& e = page("B_MB0121");
    ASSERT_EQ(e.values.size(), 28u);
    EXPECT_DOUBLE_EQ(test::number(e.values[14]), 350.0);
    EXPECT_DOUBLE_EQ(test::number(e.values[26]), 12000.0);
}

// Stationary tubesheet "d" with eight cases and no film coefficients: no
// tube-stress page (eight cases), no stress table ("d"), no temperature
// pages; the eight-case joint table and the two expanded-joint pages of
// joint kind 0. The code option 3 prints "-" in both mark columns.
TEST_F(FloatTsClosing, ConfigurationDWithEightCases) {
    engine().uhx_float_results.config = {'d', 'B', ' '};
    RC(24) = 3;
    print(11);
    EXPECT_EQ(keys_after("B_MB0116"),
              (std::vector<std::string>{"B_MB0016", "B_MB0156", "B_MB0157"}));
    const test::SentPage& j = page("B_MB0016");
    ASSERT_EQ(j.values.size(), 114u);
    EXPECT_EQ(j.values[2 + 40 + 2 + 3], "-");
    EXPECT_EQ(j.values[2 + 40 + 2 + 6], "-");
}

// Floating tubesheet "A", eight cases: the channel stress table of the
// rear tubesheet (facts' = factc' = 1: no plasticity page). factc = 1 (Q36) in case 2 only: the
// limits of cases 1 and 3 print "-", case 2 prints its limit 30000, cases 4 to 8 always.
TEST_F(FloatTsClosing, RearConfigurationAChannelTable) {
    word(4, 35) = 1;
    word(4, 36) = 1;
    for (int c = 1; c <= 8; ++c) q(ufc::CHANNEL_ALLOWABLE, 2, c) = 30000;
    q(ufc::FACTC, 2, 2) = 1;
    print(12);
    EXPECT_EQ(keys_after("B_MB0117"), (std::vector<std::string>{"B_MA0067"}));
    const test::SentPage& s = page("B_MA0067");
    ASSERT_EQ(s.values.size(), 34u);
    const std::vector<std::string> limits(s.values.begin() + 18, s.values.begin() + 26);
    EXPECT_EQ(limits[0], "-");
    EXPECT_DOUBLE_EQ(test::number(limits[1]), 30000.0);
    EXPECT_EQ(limits[2], "-");
    EXPECT_DOUBLE_EQ(test::number(limits[3]), 30000.0);
    EXPECT_DOUBLE_EQ(test::number(limits[7]), 30000.0);
}

// Joint load of the controlling case 6 with input item 1054 = 2: the user
// allowable of the operating cases is the fourth (word 902 = 500); joint
// type t = 1 (index 1, word 626 = 1), L1 = word 53 + 60 + 1 = 800 exceeds
// it, so L3 = A = 500.
// Tube buckling: sigma,t,min = R4.81 = -5000 against B = MAX(R2.24,
// R2.25) = MAX(4000, 0) = 4000: the inelastic form prints "-", and
// 5000 > 4000 gives the tube verdict; R4.81 = +5000 is no compression.
TEST_F(FloatTsClosing, JointLoadAndTubeBucklingOfTheControllingCase) {
    word(2, 59) = 6;
    X(1054) = 2;
    joint(23) = 1;
    joint(626) = 1;
    joint(114) = 800;
    joint(902) = 500;
    word(4, 81) = -5000;
    word(2, 24) = 4000;
    print(11);
    const test::SentPage& j = page("B_MA0144");
    ASSERT_EQ(j.values.size(), 10u);
    EXPECT_DOUBLE_EQ(test::number(j.values[5]), 500.0);
    EXPECT_EQ(j.values[6], "joint type 1, Table A-2 row 1");
    EXPECT_DOUBLE_EQ(test::number(j.values[7]), 800.0);
    EXPECT_DOUBLE_EQ(test::number(j.values[9]), 500.0);
    const test::SentPage& b = page("B_MA0143");
    ASSERT_EQ(b.values.size(), 8u);
    EXPECT_EQ(b.values[2], "-");
    EXPECT_DOUBLE_EQ(test::number(b.values[5]), 5000.0);
    EXPECT_DOUBLE_EQ(test::number(b.values[6]), 4000.0);
    EXPECT_EQ(b.values[7], "TUBE OVER");
    test::sent_pages().clear();
    word(4, 81) = 5000;
    print(11);
    EXPECT_EQ(page("B_MA0143").values[7], "");
}

// A conical front channel (front head type 25, no channel cylinder,
// R4.46 = 1): the cone page after the data pages, the cone channel and
// coefficient pages, the effective-pressure page with gB, and the cone's
// channel stress page. Values of the calculation: alpha = 30 deg,
// gB = 0.25 (word 56).
TEST_F(FloatTsClosing, ConicalFrontChannelPages) {
    word(4, 46) = 1;
    word(2, 33) = 5000;
    ZTYP(2) = 25;
    auto& fr = engine().uhx_float_results.word;
    fr(12) = 30;
    fr(56) = 0.25f;
    print(11);
    const std::vector<std::string> keys = test::sent_keys();
    const std::vector<std::string> head(keys.begin(), keys.begin() + 9);
    EXPECT_EQ(head,
              (std::vector<std::string>{"B_MA0046", "B_MA0073", "B_MA0156", "B_MA0047", "B_MA0155",
                                        "B_MA0157", "B_MA0164", "B_MA0049", "B_MA0165"}));
    EXPECT_DOUBLE_EQ(test::number(page("B_MA0156").values[0]), 30.0);
    EXPECT_DOUBLE_EQ(test::number(page("B_MA0165").values[2]), 0.25);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "B_MA0158"), keys.end());
    EXPECT_EQ(std::find(keys.begin(), keys.end(), "B_MA0060"), keys.end());
}

}  // namespace
}  // namespace hx
