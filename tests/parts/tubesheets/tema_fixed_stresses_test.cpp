#include "parts/tubesheets/tema_fixed_stresses.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

// Fq = 3.352821: Fs = 3.25 - 1.6764105 = 1.5735895; running minimum 2.0;
// Sc0 = 14864.79: Sc0/Fs = 9446.422 <= S_t = 17500.
TEST(TemaFixedTubeBuckling, SafetyFactorAndAllowableHandCalculation) {
    const TemaTubeBuckling b = tema_tube_buckling(3.352821f, 2.0f, 14864.79f, 17500.0f);
    EXPECT_NEAR(b.fs, 1.5735895f, 1e-6f);
    EXPECT_FLOAT_EQ(b.fs_used, b.fs);
    EXPECT_NEAR(b.allowable, 9446.422f, 0.01f);
    EXPECT_NEAR(b.by_step, 9446.422f, 0.01f);
    // Limits: Fq = 1 gives 2.75 -> 2.0; Fq = 5 gives 0.75 -> 1.25.
    EXPECT_FLOAT_EQ(tema_tube_buckling(1.0f, 2.0f, 1000, 17500).fs, 2.0f);
    EXPECT_FLOAT_EQ(tema_tube_buckling(5.0f, 2.0f, 1000, 17500).fs, 1.25f);
    // A lower running minimum is used; the step's own Fs still gives by_step.
    const TemaTubeBuckling m = tema_tube_buckling(1.0f, 1.5f, 3000, 17500);
    EXPECT_FLOAT_EQ(m.fs_used, 1.5f);
    EXPECT_FLOAT_EQ(m.allowable, 2000.0f);
    EXPECT_FLOAT_EQ(m.by_step, 1500.0f);
    // Capped by the tube allowable.
    EXPECT_FLOAT_EQ(tema_tube_buckling(1.0f, 2.0f, 40000, 17500).allowable, 17500.0f);
}

TEST(TemaFixedGoverningPressure, ThermalCombinationsCountAtHalf) {
    // +10 thermal (third) against +6 mechanical (first): P+ = 6.
    TemaGoverningPressure p = tema_governing_pressure({6, 0, 10, 0, 0, 0, 0});
    EXPECT_FLOAT_EQ(p.positive, 6.0f);
    EXPECT_FLOAT_EQ(p.negative, 0.0f);
    // All negative: P+ = 0, P- the most negative, not halved.
    p = tema_governing_pressure({-1, -2, -30, -4, -5, -6, -7});
    EXPECT_FLOAT_EQ(p.positive, 0.0f);
    EXPECT_FLOAT_EQ(p.negative, -30.0f);
}

// Condition 1 of the thickness hand calculation at T = 1.5:
// Pt = 100, P't = 53.04687, Ps = 150, P's = 56.5564, Pd = -707.7739,
// Fq = 3.352821, ft = 0.7330556, fs = 0.609375, G = 24, Do = 24.75,
// ts = 0.375, tubes 0.75 x 0.065, N = 400.
// Shell combinations: 46.95313, 56.5564, 707.7739, 103.5095, 754.7270,
// 764.3303, 811.2834; P+ = 811.2834/2 = 405.6417, P- = 0;
//   (Do - ts)/(4 ts) = 24.375/1.5 = 16.25; governing = 6591.678, compressive 0.
// Tubes: c1 = 53.04687 - 0.7330556/3.352821 x 100 = 31.18302
//   c2 = -(56.5564 - 0.609375/3.352821 x 150) = -29.29391
//   combinations 31.18302, -29.29391, -707.7739, 1.889115, -676.5909,
//   -737.0678, -705.8848; P+ = 31.18302, P- = -737.0678
//   Fq G^2/(4 N tt (do - tt)) = 3.352821 x 576/(4 x 400 x 0.065 x 0.685)
//     = 1931.225/71.24 = 27.10872
//   compressive = -19980.96, tensile = 845.3317
// Joint: P_j = 31.18302; W_j = 3.352821 x 3.1416 x 576 x 31.18302/1600
//   = 118.2448
TEST(TemaFixedLongitudinalStresses, ShellTubeAndJointHandCalculation) {
    TemaStressInput in;
    in.pt = 100;
    in.pt_eff = 53.04687f;
    in.ps = 150;
    in.ps_eff = 56.5564f;
    in.pd = -707.7739f;
    in.fq = 3.352821f;
    in.ft = 0.7330556f;
    in.fs = 0.609375f;
    in.g = 24;
    in.shell_od = 24.75f;
    in.ts = 0.375f;
    in.tube_od = 0.75f;
    in.tube_wall = 0.065f;
    in.tube_count = 400;
    const TemaStresses s = tema_longitudinal_stresses(in);
    ASSERT_TRUE(s.valid);
    EXPECT_NEAR(s.shell_governing, 6591.678f, 0.05f);
    EXPECT_FLOAT_EQ(s.shell_compressive, 0.0f);
    EXPECT_NEAR(s.c1, 31.18302f, 1e-3f);
    EXPECT_NEAR(s.c2, -29.29391f, 1e-3f);
    EXPECT_NEAR(s.tube_compressive, -19980.96f, 0.5f);
    EXPECT_NEAR(s.tube_tensile, 845.3317f, 0.05f);
    EXPECT_NEAR(s.joint_pressure, 31.18302f, 1e-3f);
    EXPECT_NEAR(s.joint_load, 118.2448f, 0.01f);
}

TEST(TemaFixedLongitudinalStresses, NoTubesIsNoStress) {
    TemaStressInput in;
    in.ts = 0.375f;
    in.fq = 1;
    in.tube_od = 0.75f;
    in.tube_wall = 0.065f;
    EXPECT_FALSE(tema_longitudinal_stresses(in).valid);
}

}  // namespace
}  // namespace hx
