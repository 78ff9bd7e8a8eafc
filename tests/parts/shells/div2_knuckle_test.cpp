// The Division 2 toriconical knuckle at the kettle reducer's large end.
// Expected values are a hand calculation written beside the case.
#include <gtest/gtest.h>

#include "parts/shells/div2_cone_junctions.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

using Div2Knuckle = test::ShellTest;

// Large end R_L = 18 in (ZDIMH(126) = 36 in, no allowance), cone and kettle
// walls 0.5 in, alpha = 30 deg, knuckle radius 1.5 in, P = 150 psi, no
// axial load (P_e = P):
//   alpha_r = 0.5235988; a = R_L - r_k = 16.5 in;
//   R_m = a sqrt(tan(alpha_r) / alpha_r) + r_k = 16.5 x 1.0500751 + 1.5
//       = 18.82624 in; 1.4 sqrt(t R_m) = 4.29531 in > r_k alpha_r =
//       0.78540 in: one section (short knuckle);
//   R_e = a / cos(alpha_r) + r_k = 20.55256 in;
//   hoop = [0.7 P (R_e sqrt(R_e t_C) + R_L sqrt(R_L t_L)) + alpha_r (P r_k
//          R_m - P_e R_m^2 / 2)] / [0.7 (t_C sqrt(R_e t_C) + t_L sqrt(R_L
//          t_L)) + r_k t alpha_r] = 887.4685 / 2.5646814 = 346.03 psi;
//   meridional = P_e R_m / (2 t) = 150 x 18.82624 / 1.0 = 2823.94 psi.
TEST_F(Div2Knuckle, ShortKnuckleMembraneStresses) {
    ZDIMH(126) = 36.0f;
    ZDIMD(126) = 24.0f;
    ZTKS(126) = 0.5f;
    ZTKS(127) = 0.5f;
    ZDIMG(126) = 30.0f;
    X(1620) = 1.5f;
    RC(rc::SHELL_DESIGN_PRESSURE) = 150.0f;
    B_DIV2_CONE_JUNCTION(FixedText<3>(""), FixedText<24>(""), 1);
    const DIV2_KNUCKLE& k = engine().div2_knuckle;
    ASSERT_TRUE(k.computed);
    EXPECT_FALSE(k.long_knuckle);
    EXPECT_NEAR(k.rm, 18.82624f, 1e-4);
    EXPECT_NEAR(k.effective_length, 4.29531f, 1e-4);
    EXPECT_NEAR(k.re, 20.55256f, 1e-4);
    EXPECT_NEAR(k.pe[0][0], 150.0f, 1e-4);
    EXPECT_NEAR(k.hoop[0][0], 346.03f, 0.02f);
    EXPECT_NEAR(k.meridional[0][0], 2823.94f, 0.05f);
    EXPECT_FLOAT_EQ(k.hoop[0][1], k.hoop[0][0]);  // no load: both signs alike
}

// Without a knuckle radius the fitted-factor procedure would need the
// coefficient tables, which are not carried: nothing is computed.
TEST_F(Div2Knuckle, WithoutKnuckleNothingIsComputed) {
    ZDIMH(126) = 36.0f;
    B_DIV2_CONE_JUNCTION(FixedText<3>(""), FixedText<24>(""), 1);
    EXPECT_FALSE(engine().div2_knuckle.computed);
}

}  // namespace
}  // namespace hx
