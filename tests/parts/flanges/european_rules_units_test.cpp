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

// Under code option 3 a fetched value is the strength value K and the design
// stress K / 1.5: K = 223.78 N/mm2 (SA-105's yield at 120 C) gives 149.19;
// under options 1, 2 and 4 the fetched value is the allowable itself.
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
        EXPECT_NEAR(design_stress_from_fetch(c.fetched), c.design, 0.005f)
            << "code option " << c.option;
    }
}

}  // namespace
}  // namespace hx::test
