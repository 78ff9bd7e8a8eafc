// The double-tubesheet pages: the pages of each double-tubesheet type and
// the cells carried to the connecting-element and tube-stress fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/run_control.h"
#include "parts/shells/shells_fixture.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/tubesheet_writers.h"

namespace hx {
namespace {

class DoubleTsPages : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        test::sent_pages().clear();
        set_page_sink(&test::catch_page);
        RC(rc::REPORT_UNITS) = 1;
    }
    void TearDown() override {
        set_page_sink(nullptr);
        test::sent_pages().clear();
        ShellTest::TearDown();
    }
    static float& cell(int n) { return engine().dbl_tsheet.word(n); }
};

// Type 4 one page, types 3 and 2 three each, any other type none.
TEST_F(DoubleTsPages, PagesOfEachType) {
    struct Case {
        float type;
        std::vector<std::string> keys;
    };
    for (const Case& c : {Case{4, {"B_MB0086"}}, Case{3, {"B_MB0083", "B_MB0084", "B_MB0085"}},
                          Case{2, {"B_MB0068", "B_MB0081", "B_MB0082"}}, Case{1, {}}}) {
        test::sent_pages().clear();
        ZDIMI(126) = c.type;
        B_DOUBLE_TS_REPORT("DO ");
        EXPECT_EQ(test::sent_keys(), c.keys) << c.type;
    }
}

// Type 2: the stress page carries the stored stresses of the connecting
// element and the tubes to their fields, in the order bending, total (twice:
// signed and magnitude), limit, then the tube stresses. Stored values, each
// total worked by hand from its parts:
//   element: bending 9600 psi + axial F/Ae 2400 psi = 12000 psi (cell 41)
//            against 1.5 S = 1.5 x 16000 = 24000 psi (cell 42);
//   tubes:   pressure 3000 psi + expansion 1500 psi = 4500 psi (cell 48)
//            against St = 13000 psi (cell 44); last their compressive
//            allowable across the gap (TEMA RCB-7.24, kl = 0.6 g): tubes
//            0.75 in OD, 0.083 in wall, gap 1 in (cell 27), Sy 20 000 psi
//            (cell 8), E 28.3e6 psi (cell 32):
//            r = 0.25 sqrt(0.584^2 + 0.75^2) = 0.237639, kl/r = 2.52484,
//            Cc = sqrt(2 pi^2 x 28.3e6 / 20 000) = 167.126,
//            Sc0 = 20 000 (1 - 2.52484 / 334.251) = 19 848.9, Sc = Sc0 / 2
//            = 9924.46 psi (below St), printed to the whole psi: 9924.
TEST_F(DoubleTsPages, StressPageOfTypeTwo) {
    ZDIMI(126) = 2;
    cell(20) = 0.004f;
    cell(21) = 0.5f;
    cell(27) = 2.0f;
    cell(39) = 0.004f;
    cell(38) = 2400.0f;
    cell(40) = 9600.0f;
    cell(41) = 9600.0f + 2400.0f;
    cell(42) = 1.5f * 16000.0f;
    cell(46) = 3000.0f;
    cell(47) = 1500.0f;
    cell(48) = 3000.0f + 1500.0f;
    cell(44) = 13000.0f;
    cell(2) = 0.75f;
    ZTKS(38) = 0.083f;
    cell(27) = 1.0f;
    cell(8) = 20000.0f;
    cell(32) = 28.3e6f;
    B_DOUBLE_TS_REPORT("DO ");
    const test::SentPage& s = test::sent_page("B_MB0082");
    ASSERT_EQ(s.values.size(), 10u);
    const std::vector<double> expected{9600, 12000, 12000, 24000, 3000, 1500, 4500, 4500, 13000};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_DOUBLE_EQ(test::number(s.values[i]), expected[i]) << i;
    EXPECT_DOUBLE_EQ(test::number(s.values[9]), 9924.0);
    const test::SentPage& e = test::sent_page("B_MB0081");
    EXPECT_DOUBLE_EQ(test::number(e.values[6]), 2400.0);
}

}  // namespace
}  // namespace hx
