// The body-flange joint tables and the gasket factor check.
#include "parts/flanges/body_flange_joint.h"

#include <gtest/gtest.h>

#include "parts/flanges/flange_fixture.h"
#include "parts/flanges/message_memory.h"

namespace hx::test {
namespace {

using BodyFlangeJoint = FlangeCalcTest;

// m implied by y: y = 180 (2m - 1)^2 psi, m = (sqrt(y/180) + 1)/2, rounded
// up to 0.25.
//   y 18000: sqrt(100) = 10, m = 5.5 -> 5.5; given 5.5: no note.
//   y 26000: sqrt(144.44) = 12.0185, m = 6.509 -> 6.75; given 6.5 is 0.25
//   away: no note; given 6.0 is 0.75 away: note 869 (6.75, 6.0).
//   y 10000 (below 10100 psi): never a note.
TEST_F(BodyFlangeJoint, GasketFactorAgainstSeatingStress) {
    B_FLG_PARTNER_CHECK(18000, 5.5f, 31);
    B_FLG_PARTNER_CHECK(26000, 6.5f, 31);
    B_FLG_PARTNER_CHECK(10000, 1.0f, 31);
    EXPECT_FALSE(emitted(869));
    B_FLG_PARTNER_CHECK(26000, 6.0f, 32);
    const Message m = message(869);
    EXPECT_EQ(m.component, 32);
    EXPECT_FLOAT_EQ(m.value1, 6.75f);
    EXPECT_FLOAT_EQ(m.value2, 6.0f);
}

// Equipment kind 5 reads the alternate rows (row 8 designs nothing); joint 7
// of the main table is the shell cover flange 23 against the shell rear
// flange 22, of the alternate table the rear head flange 18 against 22.
TEST_F(BodyFlangeJoint, JointTables) {
    EXPECT_EQ(flange_joint_row(5, false).mate, 21);
    EXPECT_EQ(flange_joint_row(5, false).kind, 4);
    EXPECT_EQ(flange_joint_row(8, true).flange, 0);
    EXPECT_EQ(flange_joint_row(7, false).flange, 23);
    EXPECT_EQ(flange_joint_row(7, true).flange, 18);
    EXPECT_EQ(flange_joint_row(7, true).gasket2, 36);
    EXPECT_EQ(flange_joint_row(11, false).flange, 0);
}

}  // namespace
}  // namespace hx::test
