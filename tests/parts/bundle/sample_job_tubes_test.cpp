// The BEM sample job's tubes through the whole calculation section: the
// tube wall, the tubesheet tube holes, the bundle's TEMA standard values
// and, with a strength-welded joint, the UW-20 weld and the projections.
#include <gtest/gtest.h>

#include <string>

#include "data/access.h"
#include "data/tube_joint_data.h"
#include "run/sample_job_fixture.h"

namespace hx {
namespace {

class SampleJobTubes : public test::SampleJobRun {};

// 3/4 in x 0.065 in SA-179 tubes (S = 13400 psi at 250 F, ASME II-D Table
// 1A; seamless, E = 1), 150 psi tube side, no tube allowance:
//   Appendix 1-1(a)(1): t = P Ro / (S E + 0.4 P) = 150 x 0.375 / (13400 +
//                       60) = 56.25 / 13460 = 0.0041791 in (word 44);
//   the wall is an average wall: the 10 % mill under-tolerance of the
//   0.065 in wall, 0.0065 in, is added: tr = 0.0106791 in (word 3).
// TEMA RCB-7.21: the 3/4 in hole of standard fit is 0.760 in.
// Bundle (24 in shell of 0.375 in wall, class R, 24 in bonnet channels):
//   baffle clearance 3/16 in: baffles of 24 - 0.1875 = 23.8125 in;
//   RCB-4.71: six tie rods of 3/8 in;
//   OTL: the head-side limit 24 - 0.5 = 23.5 in is below the shell-side
//   limit 24 - 0.25 - 0.1875 = 23.5625 in.
TEST_F(SampleJobTubes, TubeWallHolesAndBundle) {
    run_calculation("bem-fixed-us.KMT");
    EXPECT_NEAR(word(38, 44), 56.25 / 13460.0, 1e-7);
    EXPECT_NEAR(word(38, 3), 56.25 / 13460.0 + 0.0065, 1e-7);
    EXPECT_FLOAT_EQ(word(38, 6), 13400.0f);
    EXPECT_FLOAT_EQ(A(19, 39), 0.76f);
    EXPECT_FLOAT_EQ(ZOD(39), 23.8125f);
    EXPECT_EQ(ZNO(40), 6.0f);
    EXPECT_FLOAT_EQ(ZOD(40), 0.375f);
    EXPECT_FLOAT_EQ(ZDIMI(38), 23.5f);
}

// The same job with strength-welded joints (type 5), no weld sizes given:
// the fillet of UW-20 grows from 1.4 t = 0.091 in to 0.10075 in, the first
// step of 0.05 t at least ar = sqrt(0.5625^2 + 2.73 x 0.065 x 0.685) -
// 0.5625 = 0.099285 in (Sw = St = 13400 psi, the SA-105 tubesheet's 20000
// psi is higher; fw = fd = 1). Ft = pi x 13400 x 0.065 x 0.685 = 1874.38
// lb. The weld of 0.75 + 2 x 0.10075 = 0.9515 in exceeds the given 0.9375
// in pitch: warning 801, the pitch stays. The front tube projection becomes
// the fillet leg; the rear keeps the 0.125 in the input defaults gave it.
TEST_F(SampleJobTubes, StrengthWeldedJoint) {
    run_calculation("bem-fixed-us.KMT", [](std::string& text) {
        const std::string from = "'TubeJointType','1',1012,3";
        text.replace(text.find(from), from.size(), "'TubeJointType','1',1012,5");
    });
    ASSERT_EQ(ZDIMD(38), 5.0f);
    EXPECT_NEAR(ZDIMG(37), 0.10075f, 1e-6);
    EXPECT_FLOAT_EQ(ZDIMI(37), 0.125f);
    EXPECT_NEAR(word(38, 127), 0.10075f, 1e-6);
    EXPECT_NEAR(word(38, 135), 0.099285f, 2e-6);
    EXPECT_NEAR(word(38, 132), 1874.384f, 0.01f);
    EXPECT_NEAR(engine().tube_joint.word(TUBE_JOINT_DATA::WELD_TUBE_STRENGTH), 1874.384f, 0.01f);
    EXPECT_FLOAT_EQ(ZDIMA(38), 0.9375f);
}

}  // namespace
}  // namespace hx
