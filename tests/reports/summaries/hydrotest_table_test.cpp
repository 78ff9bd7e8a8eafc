// The hydrotest table: which parts are listed, in what order, on which side,
// and the stress ratio as printed; the check of the shell-side test pressure
// against the tubes.
#include <gtest/gtest.h>

#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "reports/summaries/hydrotest_report.h"

namespace hx {
namespace {

class HydrotestTable : public ::testing::Test {
  protected:
    void SetUp() override { reset_run_state(engine()); }
    static void part(int64_t c, float design_stress) {
        ZMAT(c) = 1107;
        engine().mawp.value(2, c) = design_stress;
    }
};

// Shell 1, front tubesheet 11 with its tube-side slot 124, rear tubesheet 12
// whose slot 125 has no allowable stress, a part 50 without material and the
// shell-side slot 121 (never listed on its own). The table lists 1, 11, the
// row of 124 named like 11, then 12: four rows; the tubesheets are on the
// shell side and their further slot on the tube side.
TEST_F(HydrotestTable, TubesheetsBringTheirTubeSideRowsAlong) {
    part(1, 20000);
    part(11, 17500);
    part(124, 17500);
    part(12, 17500);
    ZMAT(125) = 1107;                    // no allowable stress: not listed
    engine().mawp.value(2, 50) = 20000;  // no material: not listed
    part(121, 20000);
    const std::vector<HydrotestRow> rows = hydrotest_rows();
    ASSERT_EQ(rows.size(), 4u);
    const HydrotestRow expected[] = {{1, 1}, {11, 11}, {11, 124}, {12, 12}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].named, expected[i].named) << i;
        EXPECT_EQ(rows[i].slot, expected[i].slot) << i;
    }
    EXPECT_EQ(engine().test_sides.side(11), 1);
    EXPECT_EQ(engine().test_sides.side(124), 2);
}

// UG-99(b) stress ratio: allowable stress at the test temperature over that
// at the design temperature, at least 1. SA-516 70 at 650 F: 18 800 psi,
// at 100 F: 20 000 psi -> 20 000 / 18 800 = 1.06383. A part whose stress at
// the test temperature is lower (a high-alloy value table may fall) prints 1;
// a part without a design stress prints 1 and never divides by zero.
TEST_F(HydrotestTable, StressRatioIsAtLeastOne) {
    EXPECT_NEAR(hydrotest_ratio(18800, 20000), 1.06383f, 1e-5f);
    EXPECT_FLOAT_EQ(hydrotest_ratio(20000, 19000), 1.0f);
    EXPECT_FLOAT_EQ(hydrotest_ratio(0, 20000), 1.0f);
}

// The shell-side test pressure against the tubes' allowable external
// pressure. The test pressure is in the pressure unit, the tubes' limit in
// the stress unit: in SI 13 bar = 1.3 N/mm2 against tubes that allow
// 12.61 N/mm2 (126.1 bar) is no excess; 130 bar = 13 N/mm2 is. In US units
// both are psi: 195 psi against 1399 psi holds, 1400 psi does not. In metric
// 13 kgf/cm2 = 0.13 kgf/mm2 against 1.286 kgf/mm2 (128.6 kgf/cm2) holds. No
// limit calculated (0): never an excess.
TEST_F(HydrotestTable, ShellTestPressureAgainstTheTubesInTheirOwnUnits) {
    struct Case {
        float test, limit, factor;
        bool exceeds;
    };
    const Case cases[] = {
        {13.0f, 12.61f, 10.0f, false},  {130.0f, 12.61f, 10.0f, true},
        {195.0f, 1399.0f, 1.0f, false}, {1400.0f, 1399.0f, 1.0f, true},
        {13.0f, 1.286f, 100.0f, false}, {130.0f, 1.286f, 100.0f, true},
        {130.0f, 0.0f, 10.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell_test_exceeds_tubes(c.test, c.limit, c.factor), c.exceeds)
            << c.test << " against " << c.limit << " x " << c.factor;
}

}  // namespace
}  // namespace hx
