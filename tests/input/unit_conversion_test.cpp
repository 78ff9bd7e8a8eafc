// The working variables converted when a change code asks for the other unit
// system: lengths, temperatures and pressures by the unit kind of their cell,
// the switched unit system and the recomputed pressure cells.
#include "input/unit_conversion.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "input/working_unit_kinds.h"

namespace hx {
namespace {

class ConvertUnits : public ::testing::Test {
  protected:
    void SetUp() override { reset_run_state(engine()); }
    void TearDown() override { reset_run_state(engine()); }
};

// 24 in = 24 x 25.4 mm = 609.6 mm; -1 and 0 stay as they are.
TEST_F(ConvertUnits, ShellDiameterInInchesBecomesMillimetres) {
    ZTKS(124) = 1;
    ZOD(1) = 24.0f;
    ZTKS(1) = -1.0f;
    ZDIMD(1) = 0.0f;
    B_CONVERT_UNITS();
    EXPECT_FLOAT_EQ(ZOD(1), 609.6f);
    EXPECT_EQ(ZTKS(1), -1.0f);
    EXPECT_EQ(ZDIMD(1), 0.0f);
    EXPECT_EQ(ZTKS(124), 2.0f);
    EXPECT_EQ(RC(rc::UNIT_SYSTEM), 2.0f);
    EXPECT_EQ(RC(rc::REPORT_UNITS), 2.0f);
}

// (212 - 32) x 5/9 = 100 degC, within single-precision rounding of the
// factor 0.5555555; 100 x 1.8 + 32 gives 212 back.
TEST_F(ConvertUnits, DesignTemperatureThereAndBack) {
    ZTKS(124) = 1;
    ZNO(124) = 212.0f;
    ZTYP(129) = 32.0f;  // 0 degC; the cell is then 0 and stays 0 on the way back
    B_CONVERT_UNITS();
    EXPECT_NEAR(ZNO(124), 100.0f, 1e-4f);
    EXPECT_EQ(ZTYP(129), 0.0f);
    B_CONVERT_UNITS();
    EXPECT_NEAR(ZNO(124), 212.0f, 1e-3f);
    EXPECT_EQ(ZTKS(124), 1.0f);
}

// 150 psi x 0.06894757 = 10.342 bar; the run-control pressure is that times
// 0.1 in SI units; the sums add the other side's external pressure.
TEST_F(ConvertUnits, DesignPressureInBarAndTheRunControlCells) {
    ZTKS(124) = 1;
    ZTYP(124) = 150.0f;
    ZTYP(125) = 100.0f;
    ZMAT(129) = 15.0f;   // shell-side external pressure
    ZMAT(130) = -10.0f;  // tube side, given negative
    RC(rc::SHELL_EXTERNAL_PRESSURE) = 15.0f;
    RC(25) = 2.0f;
    B_CONVERT_UNITS();
    EXPECT_NEAR(ZTYP(124), 10.342f, 1e-3f);
    EXPECT_NEAR(RC(rc::SHELL_DESIGN_PRESSURE), 1.0342f, 1e-4f);
    EXPECT_NEAR(RC(rc::TUBE_DESIGN_PRESSURE), 0.68948f, 1e-4f);
    EXPECT_NEAR(RC(rc::SHELL_VACUUM_PRESSURE), 0.10342f, 1e-5f);
    EXPECT_NEAR(RC(rc::TUBE_VACUUM_PRESSURE), -0.068948f, 1e-5f);
    // 1.0342 + |-0.068948| and 0.68948 + |0.10342|
    EXPECT_NEAR(RC(rc::SHELL_PRESSURE_SUM), 1.10315f, 1e-4f);
    EXPECT_NEAR(RC(rc::TUBE_PRESSURE_SUM), 0.79290f, 1e-4f);
    EXPECT_NEAR(RC(rc::SHELL_EXTERNAL_PRESSURE), 1.03421f, 1e-4f);
    EXPECT_FLOAT_EQ(RC(25), 50.8f);
}

// Under design-code selector 3 (item 2 = 3) the side cells keep the job's
// pressure unit, bar after the switch to SI: 150 psi x 0.06894757 = 10.342
// bar, 100 psi = 6.8948 bar, 15 psi = 1.0342 bar, -10 psi = -0.68948 bar
// (they took 0.1 x bar, which the European-rules parts then took x 0.1
// again). The sums stay in the stress unit: 1.0342 + 0.068948 = 1.10315 and
// 0.68948 + 0.10342 = 0.79290 N/mm2.
TEST_F(ConvertUnits, EuropeanRulesSideCellsKeepBarAfterTheSwitch) {
    ZTKS(124) = 1;
    ZDIMG(123) = 3;  // design-code selector
    ZTYP(124) = 150.0f;
    ZTYP(125) = 100.0f;
    ZMAT(124) = 225.0f;  // shell-side test pressure: 15.513 bar
    ZMAT(129) = 15.0f;
    ZMAT(130) = -10.0f;
    B_CONVERT_UNITS();
    EXPECT_NEAR(RC(rc::SHELL_DESIGN_PRESSURE), 10.342f, 1e-3f);
    EXPECT_NEAR(RC(rc::TUBE_DESIGN_PRESSURE), 6.8948f, 1e-3f);
    EXPECT_NEAR(RC(rc::SHELL_TEST_PRESSURE), 15.513f, 1e-3f);
    EXPECT_NEAR(RC(rc::SHELL_VACUUM_PRESSURE), 1.0342f, 1e-4f);
    EXPECT_NEAR(RC(rc::TUBE_VACUUM_PRESSURE), -0.68948f, 1e-4f);
    EXPECT_NEAR(RC(rc::SHELL_PRESSURE_SUM), 1.10315f, 1e-4f);
    EXPECT_NEAR(RC(rc::TUBE_PRESSURE_SUM), 0.79290f, 1e-4f);
    // Back to US customary: psi, the stress unit, in every cell.
    B_CONVERT_UNITS();
    EXPECT_NEAR(RC(rc::SHELL_DESIGN_PRESSURE), 150.0f, 0.01f);
    EXPECT_NEAR(RC(rc::SHELL_PRESSURE_SUM), 160.0f, 0.01f);
}

// A metric job (unit system 3) is converted with the reciprocals and ends in
// US customary units: 609.6 mm / 25.4 = 24 in, 100 degC = 212 degF.
TEST_F(ConvertUnits, MetricJobBecomesUsCustomary) {
    ZTKS(124) = 3;
    ZOD(1) = 609.6f;
    ZNO(125) = 100.0f;
    ZTYP(124) = 10.0f;  // bar: 10 / 0.06894757 = 145.04 psi
    B_CONVERT_UNITS();
    EXPECT_NEAR(ZOD(1), 24.0f, 1e-5f);
    EXPECT_NEAR(ZNO(125), 212.0f, 1e-4f);
    EXPECT_NEAR(ZTYP(124), 145.038f, 1e-2f);
    EXPECT_EQ(ZTKS(124), 1.0f);
    EXPECT_NEAR(RC(rc::SHELL_DESIGN_PRESSURE), 145.038f, 1e-2f);
}

// Cells of kind 0 (codes, counts, the unit system and equipment kind) are
// not converted; ZTYP(38) above 1 takes the factor of kind 8; other kinds
// take theirs (area, mass, bar).
TEST_F(ConvertUnits, KindsOfOtherCells) {
    ZTKS(124) = 1;
    ZTYP(1) = 3.0f;     // a type code
    ZMAT(1) = 1107.0f;  // a material code
    ZTKS(125) = 2.0f;   // the equipment kind
    ZTYP(38) = 2.0f;
    ZTYP(123) = 10.0f;   // kind 4: square feet to square metres
    ZNO(123) = 1000.0f;  // kind 5: pounds to kilograms
    ZDIME(116) = 5.0f;   // kind 37
    B_CONVERT_UNITS();
    EXPECT_EQ(ZTYP(1), 3.0f);
    EXPECT_EQ(ZMAT(1), 1107.0f);
    EXPECT_EQ(ZTKS(125), 2.0f);
    EXPECT_FLOAT_EQ(ZTYP(38), 2.0f * 39.37001f);
    EXPECT_FLOAT_EQ(ZTYP(123), 10.0f * 0.09290304f);
    EXPECT_FLOAT_EQ(ZNO(123), 1000.0f * 0.4535924f);
    EXPECT_FLOAT_EQ(ZDIME(116), 5.0f * 0.1751268f);
}

// The routine tag is "MEAS" while it runs and the caller's afterwards.
TEST_F(ConvertUnits, RoutineTagIsGivenBack) {
    engine().routine_tag.tag = "CALL";
    ZTKS(124) = 1;
    B_CONVERT_UNITS();
    EXPECT_EQ(engine().routine_tag.tag.view(), "CALL");
}

TEST(WorkingUnitKinds, KindsOfTheTable) {
    const auto cell = [](int c, int k) { return 200 * (c - 1) + k; };
    EXPECT_EQ(working_unit_kind(cell(3, 1)), 1);    // ZOD(1)
    EXPECT_EQ(working_unit_kind(cell(3, 26)), 0);   // ZOD(26): not in the list
    EXPECT_EQ(working_unit_kind(cell(4, 124)), 0);  // ZTKS(124): the unit system
    EXPECT_EQ(working_unit_kind(cell(4, 123)), 1);
    EXPECT_EQ(working_unit_kind(cell(1, 123)), 4);
    EXPECT_EQ(working_unit_kind(cell(13, 6)), 11);  // ZDIMH(6)
    EXPECT_EQ(working_unit_kind(cell(13, 124)), 43);
    EXPECT_EQ(working_unit_kind(cell(13, 200)), 0);
    EXPECT_EQ(working_unit_kind(2601), 0);  // ZDIMI is never converted
    EXPECT_EQ(working_unit_kind(0), 0);
    EXPECT_FLOAT_EQ(working_unit_factor(1), 25.4f);
    EXPECT_FLOAT_EQ(working_unit_factor(43), 0.06894757f);
    EXPECT_EQ(working_unit_factor(39), 0.0f);
    EXPECT_EQ(working_unit_factor(51), 0.0f);
    // Only the kinds 0, 1, 4, 5, 11, 37 and 43 stand in cells.
    for (int n = 1; n <= kWorkingUnitCells; ++n) {
        const int k = working_unit_kind(n);
        EXPECT_TRUE(k == 0 || k == 1 || k == 4 || k == 5 || k == 11 || k == 37 || k == 43) << n;
    }
}

}  // namespace
}  // namespace hx
