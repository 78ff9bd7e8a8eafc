// The backing ring of a split-ring floating head as a loose flange, its
// rigidity index and its pressure rating, by hand calculation.
#include "parts/flanges/backing_ring.h"

#include "data/access.h"
#include "material/material_fake.h"
#include "parts/flanges/flange_fixture.h"

namespace hx::test {
namespace {

class BackingRing : public FlangeCalcTest {
  protected:
    // Ao = 32, Bi = 24.5, C = 30 in, tubesheet 26 in: Gr = (26 + 24.5) / 2 =
    // 25.25 in; b = 0.25 in, m = 3; P = 150, P' = 75 psi; W = 150000, Wm2 =
    // 80000 lbf, Ab = 8 in2, Sa = 25000 psi; Sr = Sra = Sfa = 20000 psi.
    BackingRingInput ring() {
        BackingRingInput in;
        in.ao = 32;
        in.bi = 24.5f;
        in.c = 30;
        in.gr = 25.25f;
        in.b = 0.25f;
        in.m = 3;
        in.p = 150;
        in.p_reversed = 75;
        in.w = 150000;
        in.wm2 = 80000;
        in.ab = 8;
        in.sa = 25000;
        in.sr = in.sra = in.sfa = 20000;
        in.step = 0.0625f;
        return in;
    }
};

//   K = 32 / 24.5 = 1.306122
//   Y = (0.66845 + 5.7169 K^2 log10 K / (K^2 - 1)) / (K - 1) = 7.417840
//   Hp = 2 pi b m P Gr = 17848.21, H = 0.7854 P Gr^2 = 75111.24,
//   HD = 0.7854 P Bi^2 = 70715.45, HT = H - HD = 4395.79, Wm1 = 92959.45
//   hD = (C - Bi) / 2 = 2.75, hG = (C - Gr) / 2 = 2.375
//   Mo = HD hD + Hp hG + HT hG = 247297.0 in-lbf
//   Mo' = 0.7854 P' Bi^2 (hD - hG) = 13259.15
//   Ms1 = W hG = 356250, Ms2 = hG Sa (Wm2 / Sa + Ab) / 2 = 332500
//   f = 2, u = 1:
//   t1 = sqrt(f Y Ms1 / (Sra Bi)) = 3.284227 -> 3.3125 in
//   t2 = sqrt(f Y Mo / (Bi Sr))   = 2.736309 -> 2.75
//   t3 = sqrt(f Y Mo' / (Bi Sr))  = 0.633598 -> 0.6875
//   t4 = sqrt(f Y Ms2 / (Bi Sfa)) = 3.172864 -> 3.1875
//   ring 3.3125 in, design load max(Wm1, W, 25000 x 11.2 / 2) = 150000 lbf
//   rating = Sr t^2 / (Y (f M / Bi) / P), M = 356250: 152.5938 psi
TEST_F(BackingRing, LooseRingTrialByHand) {
    const BackingRingInput in = ring();
    const BackingRingTrial r = loose_ring_trial(in);
    ASSERT_TRUE(r.valid);
    EXPECT_NEAR(r.k, 1.306122f, 1e-6f);
    EXPECT_NEAR(r.y, 7.417840f, 1e-4f);
    EXPECT_NEAR(r.hp, 17848.21f, 0.05f);
    EXPECT_NEAR(r.wm1, 92959.45f, 0.1f);
    EXPECT_NEAR(r.mo, 247297.0f, 1.0f);
    EXPECT_NEAR(r.mo_reversed, 13259.15f, 0.05f);
    EXPECT_FLOAT_EQ(r.ms1, 356250);
    EXPECT_FLOAT_EQ(r.ms2, 332500);
    EXPECT_FLOAT_EQ(r.t1, 3.3125f);
    EXPECT_FLOAT_EQ(r.t2, 2.75f);
    EXPECT_FLOAT_EQ(r.t3, 0.6875f);
    EXPECT_FLOAT_EQ(r.t4, 3.1875f);
    EXPECT_FLOAT_EQ(r.t, 3.3125f);
    EXPECT_FLOAT_EQ(r.design_load, 150000);
    EXPECT_NEAR(backing_ring_rating(r, in, r.t), 152.5938f, 1e-3f);
}

// Ring form 2: f = 0.75, u = 2: t1 = 2 sqrt(0.75 Y Ms1 / (Sra Bi)) =
// 2 x 2.011170 = 4.022340 -> 4.0625 in.
TEST_F(BackingRing, RingFormTwo) {
    BackingRingInput in = ring();
    in.form = 2;
    const BackingRingTrial r = loose_ring_trial(in);
    EXPECT_FLOAT_EQ(r.f, 0.75f);
    EXPECT_FLOAT_EQ(r.t1, 4.0625f);
}

// Rigidity with E = 27.0e6 psi, KL = 0.2, K = 1.306122 of a single split
// ring (Appendix 2-13: twice the moment, M = 2 x 356250 = 712500):
//   J = 109.4 M / (E t^3 ln K KL) at t = 3.3125: 1.487056 > 1
//   the thickness grows by 1/16 in eight times to 3.8125 in: J = 0.975361.
// A thickness of 0 is not rigid and grows from 0; a ring without width
// (K = 1) has no index.
TEST_F(BackingRing, RigidityIndexRaisesTheRing) {
    RingRigidity g = ring_rigidity(712500, 27.0e6f, 3.3125f, 32.0f / 24.5f, 0.2f, 0.0625f);
    ASSERT_TRUE(g.valid);
    EXPECT_NEAR(g.j_first, 1.487056f, 1e-4f);
    EXPECT_FLOAT_EQ(g.t_raised, 3.8125f);
    EXPECT_NEAR(g.j_raised, 0.975361f, 1e-4f);
    g = ring_rigidity(712500, 27.0e6f, 0, 32.0f / 24.5f, 0.2f, 0.0625f);
    EXPECT_FLOAT_EQ(g.t_raised, 3.8125f);
    EXPECT_FALSE(ring_rigidity(712500, 27.0e6f, 1, 1.0f, 0.2f, 0.0625f).valid);
    BackingRingInput flat = ring();
    flat.ao = flat.bi;
    EXPECT_FALSE(loose_ring_trial(flat).valid);
}

// Sizing for W = 150000 lbf over B = 24.5 in, outside 32 in, C = 30 in,
// Dt = 26 in, Sr = 20000, St = 15000 psi, ring kind 1 (factor 2), 1/8 in
// corrosion:
//   arm = (C - B) / 2 = 2.75, Y = 7.417840 (K = 1.306122)
//   tb = sqrt(2 W arm Y / (B Sr)) = 3.534009 -> 3.5625; + c: 3.6875
//   ts = W / (Dt pi 0.8 Sr) = 0.114775 -> 0.125, raised to the 1 in minimum;
//   tubesheet: ts Sr / St = 0.153034 -> 0.1875, raised to 1 in as well
//   Wa = B Sr t^2 / (2 arm Y) at t = 3.3125: 131785.5 lbf
//   ring pressure = Wa / ((G / 4 + 2 b m) G pi), G = 25.25, b = 0.25, m = 3:
//   212.6505 psi
TEST_F(BackingRing, BendingAndShearSizing) {
    RingSizingInput in;
    in.w = 150000;
    in.c = 30;
    in.bore = 24.5f;
    in.outside = 32;
    in.dt = 26;
    in.sr = 20000;
    in.st = 15000;
    in.kind = 1;
    in.corrosion = 0.125f;
    in.t = 3.3125f;
    in.g = 25.25f;
    in.b = 0.25f;
    in.m = 3;
    in.step = 0.0625f;
    const RingSizing r = backing_ring_size(in);
    ASSERT_TRUE(r.valid);
    EXPECT_FLOAT_EQ(r.bending, 3.5625f);
    EXPECT_FLOAT_EQ(r.bending_with_corrosion, 3.6875f);
    EXPECT_FLOAT_EQ(r.shear_rounded, 0.125f);
    EXPECT_FLOAT_EQ(r.shear, 1.0f);
    EXPECT_FLOAT_EQ(r.tubesheet_shear_rounded, 0.1875f);
    EXPECT_FLOAT_EQ(r.tubesheet_shear, 1.0f);
    EXPECT_NEAR(r.allowable_load, 131785.5f, 0.5f);
    EXPECT_NEAR(r.pressure, 212.6505f, 1e-3f);
    // Ring kind 5: the 1/2 in minimum.
    in.kind = 5;
    EXPECT_FLOAT_EQ(backing_ring_size(in).shear, 0.5f);
}

}  // namespace
}  // namespace hx::test
