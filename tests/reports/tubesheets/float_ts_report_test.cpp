// The UHX-14 floating-tubesheet pages: the formula texts of the
// configuration computed, the page sequence, the verdicts of the stress
// checks and the page of a tubesheet whose record was never stored.
#include "reports/tubesheets/float_ts_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "data/record_word_ref.h"
#include "data/run_control.h"
#include "parts/shells/shells_fixture.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/tubesheet_writers.h"
#include "run/record_store.h"
#include "util/vocabulary.h"

namespace hx {
namespace {

class FloatTsPages : public test::ShellTest {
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
        engine().uhx_float_results.config = {'d', 'B', ' '};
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
        B_FLOAT_TS_REPORT("DO ", n, flag);
    }
    static const test::SentPage& page(const std::string& key) { return test::sent_page(key); }
};

// The moment arm gamma_b of UHX-14.5.6 is printed as the calculation
// computed it for each configuration: e (C-Gs)/Do, d (Gc-Gs)/Do, b and B
// (Gc-C)/Do, C (Gc-G1)/Do, a and A none; with rich text the tags.
TEST_F(FloatTsPages, MomentArmOfTheConfigurationComputed) {
    struct Case {
        char letter;
        const char* plain;
        const char* tag;
    };
    for (const Case& c :
         {Case{'e', "(C-Gs)/Do", "EQUATION00210"}, Case{'d', "(Gc-Gs)/Do", "EQUATION00211"},
          Case{'b', "(Gc-C)/Do", "EQUATION00209"}, Case{'B', "(Gc-C)/Do", "EQUATION00212"},
          Case{'C', "(Gc-G1)/Do", "EQUATION00212"}, Case{'a', "0", "0"}}) {
        EXPECT_EQ(float_ts_texts(11, c.letter, false).moment_arm, c.plain) << c.letter;
        EXPECT_EQ(float_ts_texts(11, c.letter, true).moment_arm, c.tag) << c.letter;
    }
    // Controlling case 5 with the yield flag 2: 2 Sy; case 3: 1.5 S.
    word(2, 59) = 5;
    word(4, 45) = 2;
    EXPECT_EQ(float_ts_texts(11, 'd', false).allowable, "2*Sy");
    word(2, 59) = 3;
    EXPECT_EQ(float_ts_texts(11, 'd', false).allowable, "1.5*S");
    EXPECT_EQ(float_ts_texts(12, 'B', false).caption, "Fig. UHX-14.3(B)");
}

// A tubesheet whose UHX record was never stored: the page "not calculated"
// and nothing else, never a page of zeros.
TEST_F(FloatTsPages, RecordNotStoredGivesTheNotCalculatedPage) {
    print(12);
    EXPECT_EQ(test::sent_keys(), std::vector<std::string>{"B_MB0200"});
}

// The front tubesheet with sigma = -25000 against 20000 and a shell stress
// of 30000 against 25000: both verdicts are printed; the channel (record 2
// word 33 = 0) has no page. Sequence: data pages, the steps, the stress and
// shear page, the tube pages (axial stresses, joint load, buckling data and
// check), the shell page, the load-case table, the joint-load table and the
// two expanded-joint pages.
TEST_F(FloatTsPages, VerdictsOfTheStressChecks) {
    word(2, 10) = -25000.0f;
    word(2, 8) = 20000.0f;
    word(2, 29) = 30000.0f;
    word(2, 30) = 25000.0f;
    store(15);
    print(11);
    EXPECT_EQ(test::sent_keys(),
              (std::vector<std::string>{"B_MA0046", "B_MA0073", "B_MA0047", "B_MA0163", "B_MA0164",
                                        "B_MA0049", "B_MA0050", "B_MA0052", "B_MA0053", "B_MA0057",
                                        "B_MA0134", "B_MA0144", "B_MA0058", "B_MA0143", "B_MA0059",
                                        "B_MB0116", "B_MB0016", "B_MB0156", "B_MB0157"}));
    const test::SentPage& s = page("B_MA0057");
    // The bending formula of the case: Pe (record 2 word 7) is 0 here, the
    // stress of UHX-14.5.8 then 6 Q2/(mu* (h - h'g)^2).
    EXPECT_EQ(s.values[0].substr(0, 19), "6*Q2/(mu*(h-h'g)^2)");
    EXPECT_DOUBLE_EQ(test::number(s.values[1]), -25000.0);
    EXPECT_EQ(s.values[2], "1.5*S");
    EXPECT_DOUBLE_EQ(test::number(s.values[3]), 25000.0);
    EXPECT_EQ(s.values[5], "SIGMA OVER");
    EXPECT_EQ(page("B_MA0059").values.back(), "SHELL OVER");
    // Eight load cases (the tubesheet is integral with the shell): the
    // table closes with the verdict of the bending check.
    EXPECT_EQ(page("B_MB0116").values.size(), 124u);
    EXPECT_EQ(page("B_MB0116").values.back(), "SIGMA OVER");
    // The rear tubesheet under its own letter: the stress page without the
    // shear block, no tube pages.
    test::sent_pages().clear();
    word(2, 10) = 100.0f;
    store(16);
    print(12);
    const std::vector<std::string> keys = test::sent_keys();
    EXPECT_EQ(keys[keys.size() - 3], "B_MA0062");
    EXPECT_EQ(keys.back(), "B_MB0117");
    EXPECT_EQ(page("B_MA0062").values.back(), "");
    EXPECT_EQ(engine().uhx_float_results.config[2], 'B');
}

}  // namespace
}  // namespace hx
