// The efficiency re-check of the cylinder calculation for a given thickness
// (steps 20 and 21): B_JOINT_EFF is called for the efficiency step, for the
// re-check of step 20 and again for the given thickness's re-check of step
// 21, each call giving its own messages.
#include <gtest/gtest.h>

#include <string>

#include "data/access.h"
#include "parts/shells/cylinder_calc.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

class CylinderRecheck : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ZTKS(125) = 1;  // fixed tubesheets
    }
};

// The sample job's shell: SA-516 70 plate, 24 in inside diameter, 300 F,
// 150 psi, 0.125 in corrosion, spot radiography, TEMA class R.
CylinderCalcArgs plate_shell(float given, float pressure = 150) {
    CylinderCalcArgs a;
    a.component = 1;
    a.pressure = pressure;
    a.temperature = 300;
    a.radiography = 2;
    a.corrosion = 0.125f;
    a.material = 1109;
    a.inside_diameter = 24;
    a.kind_code = 3;
    a.design_code = 1;
    a.thickness = given;
    return a;
}

// An SA-106 B pipe shell of 12.75 in outside diameter, longer than the run's
// standard pipe length, so that it has a seam (note 924 for the shell).
CylinderCalcArgs seamed_pipe_shell(float given) {
    RC(129) = 240;
    ZDIMA(1) = 300;
    CylinderCalcArgs a = plate_shell(given);
    a.material = 1901;
    a.inside_diameter = 0;
    a.outside_diameter = 12.75f;
    return a;
}

// The emitter's memory full: 50 other pairs of this component, so that
// every further message of the shell is written each time it is given.
void fill_message_memory() {
    for (int i = 1; i <= 50; ++i) {
        engine().messages.component(i) = 1;
        engine().messages.number(i) = 9000 + i;
    }
}

// With the emitter's memory full, note 924 of the seamed pipe shell is
// written each time B_SEAM_EXISTS finds the seam. A B_JOINT_EFF call for a
// pipe shell of a fixed-tubesheet exchanger asks twice (the UW-12 efficiency
// of a pipe product, then the circumferential seam of the shell with item
// 1016 at most 1), and the calculation calls B_JOINT_EFF three times: the
// efficiency step, the re-check of step 20 and its repeat for the given
// thickness (step 21). 3 x 2 = 6 notes; a calculation that left out the
// repeat would write 4.
TEST_F(CylinderRecheck, EachOfTheThreeEfficiencyCallsGivesItsMessages) {
    fill_message_memory();
    CylinderCalcArgs a = seamed_pipe_shell(0.5f);
    B_BCYLX(a);
    const std::string results = contents();
    std::size_t notes = 0;
    for (std::size_t at = results.find("; 924;"); at != std::string::npos;
         at = results.find("; 924;", at + 1))
        ++notes;
    EXPECT_EQ(notes, 6u) << results;
}

}  // namespace
}  // namespace hx
