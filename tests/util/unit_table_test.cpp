#include "util/unit_table.h"

#include <gtest/gtest.h>

#include <string>

#include "data/engine_state.h"
#include "util/line_format.h"

namespace hx {
namespace {

TEST(UnitTable, NamesAsStoredAndCodesOutsideTheTable) {
    EXPECT_EQ(unit_row(0), nullptr);
    EXPECT_EQ(unit_row(57), nullptr);
    ASSERT_NE(unit_row(37), nullptr);
    EXPECT_STREQ(unit_row(37)->name[1], "N/mm  ");  // the trailing blanks belong to it
    EXPECT_STREQ(unit_row(48)->name[2], "kg/mm2 ");
    EXPECT_STREQ(unit_row(28)->name[2], "Kg/mm2");
    EXPECT_STREQ(unit_row(42)->name[0], "");
    EXPECT_STREQ(unit_row(8)->name[1], "/mm");
    EXPECT_STREQ(unit_row(53)->name[0], "in3/lbf");
    EXPECT_STREQ(unit_row(53)->name[1], "mm3/N");
    EXPECT_STREQ(unit_row(53)->name[2], "mm3/kgf");
    EXPECT_EQ(unit_row(20)->metric_decimals.from, MetricDecimals::From::Fixed);
    EXPECT_EQ(unit_row(20)->metric_decimals.fixed, 1);
    EXPECT_EQ(unit_row(12)->metric_decimals.from, MetricDecimals::From::UsDigit);
}

// Every factor converts one US customary unit into the unit its SI and
// metric names say. Reference values: 1 in = 25.4 mm exactly, 1 lb =
// 0.45359237 kg exactly, 1 lbf = 4.4482216 N, 1 psi = 6.894757 kPa.
struct FactorCase {
    int32_t code;
    double si, metric;
};

TEST(UnitTable, FactorsAgreeWithTheirUnitNames) {
    const double in = 25.4, lb = 0.45359237, psi_kpa = 6.894757;
    const FactorCase cases[] = {
        {1, in, in},
        {3, in * in, in * in},
        {5, lb, lb},
        // Per length of the shell and channel factors beta (UHX-13.5.1),
        // held per mm in SI and metric jobs: 1/in = 1/25.4 per mm = 0.0393701.
        {8, 1.0 / in, 1.0 / in},
        {6, in * in * in, in * in * in},
        {9, 0.3048, 0.3048},
        {17, lb / 0.028316846592, lb / 0.028316846592},      // lb/ft3 -> kg/m3
        {23, psi_kpa, psi_kpa / 100.0},                      // kPa, bar
        {28, psi_kpa / 1000.0, psi_kpa / 1000.0 / 9.80665},  // N/mm2, kgf/mm2
        {37, 4.4482216 / in, 4.4482216 / 9.80665 / in},      // lbf/in -> N/mm, kgf/mm
        {43, psi_kpa / 100.0, psi_kpa / 98.0665},            // bar, kgf/cm2
        {49, psi_kpa, psi_kpa},                              // ksi -> MPa
        // Density: 1 lb/in3 = 0.45359237 kg / 1.6387064e-5 m3 = 27679.9 kg/m3.
        {50, lb / (in * in * in * 1e-9), lb / (in * in * in * 1e-9)},
        // Flexibility delta s, delta c (UHX-13.5.1, length per pressure):
        // 1 in3/lbf = 16387.064 mm3 / 4.4482216 N = 3683.959 mm3/N, and
        // 16387.064 mm3 / 0.45359237 kgf = 36127.29 mm3/kgf.
        {53, in * in * in / 4.4482216, in * in * in / (4.4482216 / 9.80665)},
        {55, 4.4482216, 4.4482216 / 9.80665},
        // Second moment of area: 1 in4 = 25.4^4 mm4 = 416231.4 mm4.
        {56, in * in * in * in, in * in * in * in},
    };
    for (const FactorCase& c : cases) {
        const UnitRow* row = unit_row(c.code);
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->to_si / c.si, 1.0, 2e-4) << "code " << c.code;
        EXPECT_NEAR(row->to_metric / c.metric, 1.0, 2e-4) << "code " << c.code;
    }
}

// The corrected density and second-moment factors, as a report field shows
// them: steel at 0.2836 lb/in3 is 7850 kg/m3; 1 in4 is 416231 mm4.
TEST(UnitTable, DensityAndSecondMomentInSIReports) {
    reset_run_state(engine());
    SET_LINE_UNITS(2);
    std::string buf(80, ' ');
    PUT_LINE_5(0, "5", buf,
               {Field("E00A0050", 0.2836f), Field("D00L50"), Field("B01"), Field("E00A0056", 1.0f),
                Field("D00L56")});
    EXPECT_EQ(buf.substr(0, 22), "7850kg/m3 416231mm4   ");
    reset_run_state(engine());
}

}  // namespace
}  // namespace hx
