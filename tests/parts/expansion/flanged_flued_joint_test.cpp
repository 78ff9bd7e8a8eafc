// The flanged-and-flued joint design (TEMA RCB-8) on a geometry that its
// analysis cannot take: the joint fails with its flags and an Error message,
// and the redesign of the fixed-tubesheet calculation does not accept it.
#include "parts/expansion/flanged_flued_joint.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "parts/expansion/joint_driver.h"
#include "parts/expansion/joint_messages.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

class RefusedJoint : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
    }
    // A joint of SA-516 70 on a 24.5 in x 0.25 in shell at 300 F, without an
    // outer cylinder, no pressure and no axial load.
    static ExjdesArgs joint() {
        ExjdesArgs g;
        g.temperature = 300;
        g.joint_material = g.outer_material = g.shell_material = 1109;
        g.ds = 24.5f;
        g.ts = 0.25f;
        g.tc_given = -1;
        g.length = 100;
        g.type = 1;
        return g;
    }
    // The condition's flags 2 (plate check) and 3 (fatigue) are set, there
    // is no spring rate, and Error 3951 names the condition and reason 2.
    void expect_refused(const ExjdesArgs& g, int condition) {
        const auto& flags = condition == 2 ? g.flags_new : g.flags_corr;
        EXPECT_EQ(flags[1], 1);
        EXPECT_EQ(flags[2], 1);
        EXPECT_EQ(condition == 2 ? g.rate_new : g.rate_corr, 0);
        const test::Message m = message(static_cast<int>(kMsgJointNotAnalysed));
        EXPECT_EQ(m.kind, "Error");
        EXPECT_EQ(m.component, 117);
        EXPECT_EQ(m.value1, condition);
        EXPECT_EQ(m.value2, 2);
    }
};

// Type 3 has no outer knuckle (ro = lo = 0), so the plate's outer element is
// the outer cylinder; without one its wall is tc = 0. The analysis divides
// by the element's thickness (wb = (...)/(E2 t2), D2 = 0.0916 E2 t2^3), so
// it refuses the joint: reason 2 (thickness), in the new condition (2).
// Before, every stress and the spring rate stayed 0, N = 1e6 cycles, and no
// flag was set. Now the plate check (flag 2) and the fatigue check (flag 3)
// fail, no cycle life is stored, and Error 3951 (2, 2) says why.
TEST_F(RefusedJoint, NoOuterElementFailsWithItsMessage) {
    ExjdesArgs g = joint();
    g.type = 3;
    g.t_given = 0.25f;
    g.mode = 2;
    EXJDES_New(g);
    EXPECT_EQ(engine().records.read.word(432), 0);
    expect_refused(g, 2);
}

// A joint of type 1 with a given plate t = 0.25 in and a joint corrosion
// allowance cj = 0.25 in: new, the knuckles are ri = ro = 3 t = 0.75 in and
// the plate analyses (no load, so no stress and every check passes); the
// corroded plate is t' = t - cj = 0 in, the knuckle element of thickness t'
// has no wall, and the corroded condition (4) is refused for its thickness.
TEST_F(RefusedJoint, CorrodedPlateOfNoThicknessIsRefused) {
    ExjdesArgs g = joint();
    g.t_given = 0.25f;
    g.cj = 0.25f;
    g.mode = 2;
    EXJDES_New(g);
    EXPECT_EQ(g.flags_new[1], 0);
    EXPECT_EQ(g.flags_new[2], 0);
    EXPECT_GT(g.rate_new, 0);
    EXPECT_FALSE(has_message(static_cast<int>(kMsgJointNotAnalysed)));
    ASSERT_TRUE(open_results_file(path_.c_str()));  // reading closed it
    g.mode = 4;
    EXJDES_New(g);
    expect_refused(g, 4);
}

// The redesign after the tubesheets (a larger diameter three times, a
// thicker plate 24 times, then one joint more, up to 5 joints) on a joint
// of type 8 (ZTYP 98; like type 3 without an outer knuckle, ro = lo = 0)
// with no outer cylinder (input item 150 = 1): no
// diameter, plate or joint count gives the outer element a wall, so the
// redesign runs to its last bound, 5 joints, instead of taking the first
// evaluation (1 joint) as passing.
TEST_F(RefusedJoint, RedesignDoesNotAcceptIt) {
    ZTKS(125) = 1;
    ZTYP(117) = 98;
    ZMAT(117) = 1109;
    ZMAT(1) = 1109;
    ZOD(1) = 24.5f;
    ZTKS(1) = 0.25f;
    ZNO(124) = 300;
    X(150) = 1;
    X(1411) = 100;
    B_EXPANSION_JOINT();
    EXPECT_EQ(ZDIMJ(118), 5);
    EXPECT_EQ(message(static_cast<int>(kMsgJointNotAnalysed)).kind, "Error");
}

}  // namespace
}  // namespace hx
