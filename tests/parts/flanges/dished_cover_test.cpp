// The dish-only floating-head cover by ASME VIII-1 Appendix 1-6: the dish
// thickness (1-6(g)) with the TEMA minimum and the examination-code steps,
// and the ring flange with the dish offset. Hand calculations in the test
// comments.
#include "parts/flanges/dished_cover.h"

#include "data/access.h"
#include "material/material_fake.h"
#include "parts/flanges/flange_fixture.h"

namespace hx::test {
namespace {

class DishedCover : public FlangeCalcTest {
  protected:
    // The ring of the hand calculations below (without offset, seating load
    // or given thickness).
    static DishedRingInput ring() {
        DishedRingInput in;
        in.a = 30;
        in.b = 24;
        in.c = 27.5f;
        in.g = 25.5f;
        in.p = 150;
        in.sfo = in.sfa = 20000;
        in.wm1 = 100000;
        in.w = 110000;
        in.radius = 19.125f;
        in.t = 0.5f;
        in.tc = 0.25f;
        in.step = 0.0625f;
        return in;
    }
};

// B = 24 in, no radius given: L = trunc(0.8 x 24) = 19 in; co = ci =
// 0.125 in, so the dish radius is 19.125 in. S = 20000 psi, joint factor 1.
//   P = 300 psi:  t1 = 5 P (L + co) / (6 S) + ci + co
//                    = 5 x 300 x 19.125 / 120000 + 0.25 = 0.2390625 + 0.25
//                    = 0.4890625 in
// Shell ID 30 in, carbon steel (class 1): TEMA minimum 0.375 in (> 29.5 in);
// TEMA class R (code 3) adds 1/16: 0.4375 in.
//   P = 100 psi:  t1 = 0.0796875 + 0.25 = 0.3296875 -> the minimum governs.
TEST_F(DishedCover, DishThicknessByAppendix16) {
    DishInput in;
    in.bore = 24;
    in.material_class = 1;
    in.shell_id = 30;
    in.tema_class = 1;
    in.s = 20000;
    in.p = 300;
    in.ci = in.co = 0.125f;
    Dish d = dish_only_cover(in);
    EXPECT_FLOAT_EQ(d.radius, 19.0f);
    EXPECT_FLOAT_EQ(d.minimum, 0.375f);
    EXPECT_NEAR(d.t1, 0.4890625f, 1e-6f);
    EXPECT_NEAR(d.t, 0.4890625f, 1e-6f);
    EXPECT_EQ(d.exam_code, 1.0f);
    in.p = 100;
    in.tema_class = 3;
    d = dish_only_cover(in);
    EXPECT_NEAR(d.t1, 0.3296875f, 1e-6f);
    EXPECT_FLOAT_EQ(d.minimum, 0.4375f);
    EXPECT_FLOAT_EQ(d.t, 0.4375f);
    // No TEMA minimum under class code 4.
    in.tema_class = 4;
    EXPECT_EQ(dish_only_cover(in).minimum, 0.0f);
}

// P = 1500 psi: 5 x 1500 x 19.125 / 120000 = 1.1953125; t1 = 1.4453125 in
// above 1.25 in: code 2 with e = 0.85 gives 1.1953125 / 0.85 + 0.25 =
// 1.65625 in, still above: code 3 with e = 1 gives 1.4453125 in, taken as
// it is (over the limit).
TEST_F(DishedCover, ExaminationCodeSteps) {
    DishInput in;
    in.bore = 24;
    in.shell_id = 30;
    in.s = 20000;
    in.p = 1500;
    in.ci = in.co = 0.125f;
    const Dish d = dish_only_cover(in);
    EXPECT_EQ(d.exam_code, 3.0f);
    EXPECT_FLOAT_EQ(d.e, 1.0f);
    EXPECT_NEAR(d.t, 1.4453125f, 1e-6f);
    EXPECT_TRUE(d.over_limit);
}

// Ring flange of the dish: A = 30, B = 24, C = 27.5, G = 25.5 in, P = 150
// psi, P' = 0, Sfo = Sfa = 20000 psi, Wm1 = 100000, W = 110000, Wm2 =
// 60000 lbf, Ab = 6 in2, Sa = 25000 psi; dish L = 19.125, t = 0.5, tc =
// 0.25, co = 0.125 in; step 1/16 in.
//   hD = 1.75, hG = 1.0, hT = 1.375
//   H = 0.7854 G^2 P = 76605.95, HD = 0.7854 B^2 P = 67858.56
//   HG = Wm1 - H = 23394.05, HT = H - HD = 8747.39
//   Mo = HD hD + HG hG + HT hT = 154174.2 in-lbf
//   F = P B sqrt(4 L^2 - B^2) / (8 Sfo (A - B)) = 0.1116885
//   J = Mo / (Sfo B) (A + B) / (A - B) = 2.890766
//   T = F + sqrt(F^2 + J) = 1.815578 in
//   Ts = sqrt(W hG / (Sfa B) x 9) = sqrt(2.0625) = 1.436141 in
//   Ts2 = sqrt(25000 (6 + 60000/25000) / 2 x 1.0 / (Sfa B) x 9) = 1.403122
//   beta = asin(B / (2 L + tc)) = asin(24 / 38.5) = 0.6730537 rad
//   Hr = HD cot(beta) = 67858.56 x 1.2543328 = 85117.22 lbf
// Given offset hr = 0.2 in:
//   Mo(hr) = Mo - Hr hr = 137150.7; J(hr) = Mo(hr) / Mo J = 2.571577
//   T(hr) = F + sqrt(F^2 + J(hr)) = 1.719187 in -> ring 1.75 in
//   dish offset = (1.75 - tc / cos b) / 2 + hr + co tan b - co / cos b
//               = 0.854929 in
//   hmax = T / 2 - 1/16 - tc / (2 cos b) = 0.685427 in
TEST_F(DishedCover, RingFlangeWithAGivenOffset) {
    DishedRingInput in = ring();
    in.wm2 = 60000;
    in.ab = 6;
    in.sa = 25000;
    in.co = 0.125f;
    in.given_offset = 0.2f;
    const DishedRing r = dished_cover_ring(in);
    ASSERT_TRUE(r.valid);
    EXPECT_NEAR(r.mo, 154174.2f, 0.5f);
    EXPECT_NEAR(r.f, 0.1116885f, 1e-6f);
    EXPECT_NEAR(r.j, 2.890766f, 1e-5f);
    EXPECT_NEAR(r.t_operating, 1.815578f, 1e-5f);
    EXPECT_NEAR(r.t_seating, 1.436141f, 1e-5f);
    EXPECT_NEAR(r.t_seating2, 1.403122f, 1e-5f);
    EXPECT_NEAR(r.beta, 0.6730537f, 1e-6f);
    EXPECT_NEAR(r.hr_force, 85117.22f, 0.5f);
    EXPECT_NEAR(r.hmax, 0.685427f, 1e-5f);
    EXPECT_NEAR(r.t_hr, 1.719187f, 1e-5f);
    EXPECT_EQ(r.t_hr_reversed, 0.0f);  // P' = 0: F' = J' = 0
    EXPECT_NEAR(r.required, 1.719187f, 1e-5f);
    EXPECT_FLOAT_EQ(r.thickness, 1.75f);
    EXPECT_NEAR(r.dish_offset, 0.854929f, 1e-5f);
    EXPECT_FALSE(emitted_any(276));
}

// Seating governs (W = 200000 lbf: Ts = sqrt(200000 / 480000 x 9) =
// 1.936492 in > T = 1.815578): the search stops at its first halving with
// hr = hmax / 2, hmax = 1.936492 / 2 - 0.0625 - 0.159862 = 0.745883 in.
// Without that, hmax = 0.685427 in gives int(ln(685.427) / 0.69314 + 1) =
// 10 halvings.
TEST_F(DishedCover, OffsetSearch) {
    DishedRingInput in = ring();
    in.w = 200000;
    DishedRing r = dished_cover_ring(in);
    EXPECT_NEAR(r.hmax, 0.745883f, 1e-5f);
    EXPECT_NEAR(r.hr, 0.3729416f, 1e-5f);
    EXPECT_NEAR(r.required, 1.936492f, 1e-5f);
    EXPECT_FLOAT_EQ(r.thickness, 1.9375f);
    in.w = 110000;
    r = dished_cover_ring(in);
    EXPECT_EQ(r.halvings, 10);
    // The operating moment stays positive up to hr = Mo / Hr = 1.811 in, so
    // the offset grows: the ring is thinner than at zero offset.
    EXPECT_GT(r.hr, 0.3427f);
    EXPECT_LT(r.t_hr, 1.815578f);
}

// A given offset beyond half the free ring (T(hr) - tc) / 2: Error 276; the
// formulas outside their range (A not above B) give no thickness.
TEST_F(DishedCover, GivenOffsetOutsideTheRingAndBadGeometry) {
    DishedRingInput in = ring();
    in.given_offset = 1.0f;
    EXPECT_TRUE(dished_cover_ring(in).valid);
    EXPECT_TRUE(emitted_any(276));
    in.a = 24;
    EXPECT_FALSE(dished_cover_ring(in).valid);
}

}  // namespace
}  // namespace hx::test
