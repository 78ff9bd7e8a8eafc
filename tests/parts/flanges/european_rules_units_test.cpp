// The units the body-flange calculation takes under code option 3 (the
// European rules): the side pressures brought from the job's pressure unit
// to the stress unit, and the design stress from the fetched strength value.
#include "parts/flanges/european_rules_units.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/general_cells.h"

namespace hx::test {
namespace {

class EuropeanRulesUnits : public ::testing::Test {
  protected:
    void SetUp() override { reset_run_state(engine()); }
    void TearDown() override { reset_run_state(engine()); }
};

// Under selector 3 the run's side pressure cells hold the job's unit: 1 bar
// = 0.1 N/mm2, 1 kg/cm2 = 0.01 kg/mm2, psi is the stress unit itself; under
// the other selectors the cells are in the stress unit already.
TEST_F(EuropeanRulesUnits, SidePressureFactorBySelectorAndUnitSystem) {
    struct Case {
        float selector, units, factor;
    };
    const Case cases[] = {
        {3, 2, 0.1f}, {3, 3, 0.01f}, {3, 1, 1.0f}, {1, 2, 1.0f}, {2, 2, 1.0f}, {4, 2, 1.0f},
    };
    for (const Case& c : cases) {
        gen::design_code_selector() = c.selector;
        gen::unit_system() = c.units;
        EXPECT_EQ(side_pressure_to_stress_unit(), c.factor)
            << "selector " << c.selector << ", unit system " << c.units;
    }
}

// Under code option 3 a value fetched for SA-105 (material 1105, whose fetch
// answers the strength value K) is K and the design stress K / 1.5:
// K = 223.78 N/mm2 (its yield at 120 C) gives 149.19; under options 1, 2
// and 4 the fetched value is the allowable itself.
TEST_F(EuropeanRulesUnits, DesignStressIsTheStrengthOverOnePointFiveUnderOptionThree) {
    struct Case {
        float option, fetched, design;
    };
    const Case cases[] = {
        {3, 223.78f, 149.19f},
        {1, 137.9f, 137.9f},
        {2, 137.9f, 137.9f},
        {4, 137.9f, 137.9f},
    };
    for (const Case& c : cases) {
        RC(rc::CODE_OPTION) = c.option;
        EXPECT_NEAR(design_stress_from_fetch(c.fetched, 1105.0f), c.design, 0.005f)
            << "code option " << c.option;
    }
}

// By material: under code option 3 the fetch answers the yield strength K
// for the ASME codes 1101 to 1664 and 4001 to 7999, and keeps or derives the
// strength value of the European materials (3000 to 3999, 24000 to 27000):
// those are divided by 1.5 (SA-516 70, material 1109, K = 232 N/mm2 at 150 C
// gives 154.67). Every other code keeps its listed allowable, a design
// stress already: SA-106 B pipe (material 1901) keeps 117.9 N/mm2, as does
// a 11000-series plate. The range ends are inclusive.
TEST_F(EuropeanRulesUnits, DesignStressDividesOnlyTheStrengthValuesByMaterial) {
    struct Case {
        float option, material, fetched, design;
    };
    const Case cases[] = {
        {3, 1109, 232.0f, 154.67f}, {3, 1101, 150.0f, 100.0f},  {3, 1664, 150.0f, 100.0f},
        {3, 4001, 150.0f, 100.0f},  {3, 7999, 150.0f, 100.0f},  {3, 3402, 150.0f, 100.0f},
        {3, 24100, 150.0f, 100.0f}, {3, 27000, 150.0f, 100.0f}, {3, 1901, 117.9f, 117.9f},
        {3, 1100, 117.9f, 117.9f},  {3, 1665, 117.9f, 117.9f},  {3, 11028, 117.9f, 117.9f},
        {3, 13001, 117.9f, 117.9f}, {1, 1109, 137.9f, 137.9f},  {4, 24100, 137.9f, 137.9f},
    };
    for (const Case& c : cases) {
        RC(rc::CODE_OPTION) = c.option;
        EXPECT_NEAR(design_stress_from_fetch(c.fetched, c.material), c.design, 0.005f)
            << "code option " << c.option << ", material " << c.material;
    }
}

}  // namespace
}  // namespace hx::test
