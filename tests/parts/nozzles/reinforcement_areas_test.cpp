// Area replacement of UG-37 to UG-42, the UG-36(c)(3) exemption, the pad
// sizing, the weld-strength paths of UG-41 and the opening's MAWP, against
// hand calculations written out below.
#include "parts/nozzles/reinforcement_areas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hx {
namespace {

// NPS 16 standard-wall nozzle (Do = 16 in, tn = 0.375 in, SA-106 B,
// Sn = 17100 psi) in a 48 in ID shell, t = 0.5 in (SA-516 70, Sv = 20000
// psi), 250 psi, no corrosion allowance, seamless (E = 1), set in (fr1 = fr2),
// pad SA-516 70 (Sp = 20000 psi), no inward projection, L = d.
//   d   = 16 - 2 x 0.375 = 15.25 in
//   tr  = 250 x 24 / (20000 - 0.6 x 250)   = 6000 / 19850    = 0.302267 in
//   trn = 250 x 7.625 / (17100 - 0.6 x 250) = 1906.25 / 16950 = 0.112463 in
//   fr2 = fr1 = 17100 / 20000 = 0.855; fr4 = 1; fr3 = min(fr4, fr2) = 0.855
//   F = 1: A = (d + 2 tn (1 - fr1)) F tr = (15.25 + 0.10875) x 0.302267
//                                        = 15.35875 x 0.302267 = 4.642443 in2
//   A1 = max((d - 2 tn (1 - fr1)) (t - tr), (2 (t + tn) - 2 tn (1 - fr1)) (t - tr))
//      = 15.14125 x 0.197733 = 2.993925 in2
//   no pad: hl = min(2.5 t, 2.5 tn) = 0.9375;
//      A2 = min(5 (tn - trn) fr2 t, 5 (tn - trn) fr2 tn, 2 (tn - trn) hl fr2)
//         = min(0.561172, 0.420879, 0.420879) = 0.420879 in2
//   UW-16(d) minimum outer fillet: tmin = min(3/4, t, tn) = 0.375, throat
//      min(1/4, 0.7 x 0.375) = 0.25, leg 0.25 / 0.7 = 0.357143 in;
//      A41 = 0.357143^2 x 0.855 = 0.109056 in2
//   sum = 2.993925 + 0.420879 + 0.109056 = 3.523860 < A: a pad is needed.
OpeningInput nps16_in_48_shell() {
    OpeningInput in;
    in.d = 15.25f;
    in.Do = 16.0f;
    in.t = 0.5f;
    in.tn = 0.375f;
    in.tr = 6000.0f / 19850.0f;
    in.trn = 1906.25f / 16950.0f;
    in.Sv = 20000;
    in.Sn = 17100;
    in.Sp = 20000;
    in.L = 15.25f;
    in.w41 = 0.25f / 0.7f;
    return in;
}

TEST(OpeningAreas, Ug37WithoutPadHandCalculation) {
    const OpeningAreas a = opening_areas(nps16_in_48_shell());
    EXPECT_NEAR(a.fr1, 0.855, 1e-6);
    EXPECT_NEAR(a.fr2, 0.855, 1e-6);
    EXPECT_NEAR(a.fr4, 1.0, 1e-6);
    EXPECT_NEAR(a.hl, 0.9375, 1e-6);
    EXPECT_NEAR(a.A, 4.642443, 2e-5);
    EXPECT_NEAR(a.A1, 2.993925, 2e-5);
    EXPECT_NEAR(a.A2, 0.420879, 2e-5);
    EXPECT_NEAR(a.A41, 0.109056, 2e-6);
    EXPECT_EQ(a.A42, 0.0f);
    EXPECT_EQ(a.A5, 0.0f);
    EXPECT_NEAR(a.sum, 3.523860, 5e-5);
    EXPECT_FALSE(a.adequate());
}

// With the pad te = 0.5 in, Dp = 17.75 in and the outer pad fillet leg
// w42 = 0.5 min(3/4, te, t) / 0.7 = 0.357143 in:
//   hl = min(2.5 t, 2.5 tn + te) = min(1.25, 1.4375) = 1.25
//   A2 = min(5 (tn - trn) fr2 t, 2 (tn - trn)(2.5 tn + te) fr2, 2 (tn - trn) hl fr2)
//      = min(0.561172, 0.645355, 0.561172) = 0.561172 in2
//   te + w41 = 0.857 <= hl: A41 = fr3 w41^2 = 0.109056 in2
//   A42 = fr4 w42^2 = 0.127551 in2
//   A5 = (Dp - d - 2 tn) te fr4 = (17.75 - 15.25 - 0.75) x 0.5 = 0.875 in2
//   sum = 2.993925 + 0.561172 + 0.109056 + 0.127551 + 0.875 = 4.666704 >= A
// UG-41 loads (Sv = 20000 psi):
//   W   = (A - A1 + 2 tn fr1 (t - tr)) Sv = (1.648518 + 0.126796) x 20000 = 35506.3 lbf
//   W11 = (A2 + A5 + A41 + A42) Sv = 1.672779 x 20000 = 33455.6 lbf
//   W22 = (A2 + A41 + 2 tn t fr1) Sv = (0.561172 + 0.109056 + 0.320625) x 20000 = 19817.1 lbf
//   W33 = (A2 + A5 + A41 + A42 + 2 tn t fr1) Sv = 1.993404 x 20000 = 39868.1 lbf
// strengths, pi/2 taken as 1.57, each rounded up to a whole lbf:
//   neck-to-pad fillet shear 1.57 x 0.49 x 17100 x 0.357143 x 16      = 75171.6 -> 75172
//   neck wall shear          1.57 x 0.7 x 17100 x 0.375 x (16 - 0.375) = 110114.6 -> 110115
//   groove weld tension      1.57 x 0.74 x 17100 x 0.5 x 16           = 158934.2 -> 158935
//   outer pad fillet shear   1.57 x 0.49 x 20000 x 0.357143 x 17.75   = 97536.3 -> 97537
//   P11 = 110115 + 97537 = 207652; P22 = 75172 + 158935 = 234107;
//   P33 = 158935 + 97537 = 256472: every path holds.
TEST(OpeningAreas, Ug37WithPadAndUg41LoadPaths) {
    OpeningInput in = nps16_in_48_shell();
    in.te = 0.5f;
    in.Dp = 17.75f;
    in.w42 = 0.25f / 0.7f;
    const OpeningAreas a = opening_areas(in);
    EXPECT_NEAR(a.hl, 1.25, 1e-6);
    EXPECT_NEAR(a.A2, 0.561172, 2e-5);
    EXPECT_NEAR(a.A41, 0.109056, 2e-6);
    EXPECT_NEAR(a.A42, 0.127551, 2e-6);
    EXPECT_NEAR(a.A5, 0.875, 1e-6);
    EXPECT_NEAR(a.sum, 4.666704, 5e-5);
    EXPECT_TRUE(a.adequate());

    const WeldStrength w = ug41_weld_strength(in, a);
    EXPECT_NEAR(w.W, 35506.3, 1.0);
    EXPECT_NEAR(w.W11, 33455.6, 1.0);
    EXPECT_NEAR(w.W22, 19817.1, 1.0);
    EXPECT_NEAR(w.W33, 39868.1, 1.0);
    EXPECT_NEAR(w.fillet, 75172, 1.0);
    EXPECT_NEAR(w.neck_shear, 110115, 1.0);
    EXPECT_NEAR(w.groove, 158935, 1.0);
    EXPECT_NEAR(w.pad_weld, 97537, 1.0);
    EXPECT_NEAR(w.P11, 207652, 2.0);
    EXPECT_NEAR(w.P22, 234107, 2.0);
    EXPECT_NEAR(w.P33, 256472, 2.0);
    EXPECT_TRUE(w.adequate());
}

// A thin host (t = 0.05 in, no pressure share: tr = 0) without a pad: the
// normal limit hl = min(2.5 t, 2.5 tn) = 0.125 in cuts the neck and its
// weld.
//   A2 = min(5 x 0.262537 x 0.855 x 0.05, 5 x 0.262537 x 0.855 x 0.375,
//            2 x 0.262537 x 0.125 x 0.855) = 0.056117 in2
//   A41 = (w41^2 - (w41 - hl)^2) fr2 = (0.127551 - 0.053890) x 0.855 = 0.062980 in2
//   groove weld tension with the fillet leg: 1.57 x 0.74 x 17100 x 0.357143 x 16
//       = 113524.5 -> 113525 lbf
//   W22 = (A2 + A41 + 2 tn t fr1) Sv = (0.056117 + 0.062980 + 0.0320625) x 20000
//       = 3023.2 lbf
TEST(OpeningAreas, WeldAreaWithinNormalLimit) {
    OpeningInput in = nps16_in_48_shell();
    in.t = 0.05f;
    in.tr = 0.0f;
    const OpeningAreas a = opening_areas(in);
    EXPECT_NEAR(a.hl, 0.125, 1e-6);
    EXPECT_NEAR(a.A2, 0.056117, 2e-6);
    EXPECT_NEAR(a.A41, 0.062980, 2e-6);
    const WeldStrength w = ug41_weld_strength(in, a);
    EXPECT_NEAR(w.groove, 113525, 1.0);
    EXPECT_NEAR(w.W22, 3023.2, 0.5);
}

// Pad sizing from te = 0.5 in in 1/16 in steps: the sum without A5 at
// te = 0.5 is 2.993925 + 0.561172 + 0.109056 + 0.127551 = 3.791704, short
// by 4.642443 - 3.791704 = 0.850739 in2; width 0.850739 / (fr4 te) = 1.701478
// in, Dp = d + width + 2 tn = 17.701478, up to the 1/16 in grid: 17.75 in
// (17.6875 in gives A5 = 0.84375, sum 4.635454 < A). With a minimum pad
// width of 2 in: Dp = 15.25 + 2 + 0.75 = 18.0 in.
TEST(OpeningAreas, PadSizedToTheShortfall) {
    OpeningInput in = nps16_in_48_shell();
    in.w42 = 0.25f / 0.7f;
    const PadSizing narrow = size_pad(in, 0.5f, 0.0625f, 0.0f, 100.0f);
    ASSERT_TRUE(narrow.found);
    EXPECT_FLOAT_EQ(narrow.te, 0.5f);
    EXPECT_FLOAT_EQ(narrow.Dp, 17.75f);
    const PadSizing wide = size_pad(in, 0.5f, 0.0625f, 2.0f, 100.0f);
    ASSERT_TRUE(wide.found);
    EXPECT_FLOAT_EQ(wide.Dp, 18.0f);
    // A pad material without an allowable stress carries nothing: no pad
    // closes the shortfall, the search stops at its bound (te beyond
    // hl = 2.5 t = 1.25 in) and says so.
    in.Sp = 0;
    const PadSizing none = size_pad(in, 0.5f, 0.0625f, 0.0f, 100.0f);
    EXPECT_FALSE(none.found);
    EXPECT_TRUE(none.limited);
    EXPECT_LE(none.steps, 200);
}

// A pad of zero allowable stress contributes no area (A5 = A42 = 0).
TEST(OpeningAreas, PadWithoutAllowableStressCountsNothing) {
    OpeningInput in = nps16_in_48_shell();
    in.te = 0.5f;
    in.Dp = 17.75f;
    in.w42 = 0.25f / 0.7f;
    in.Sp = 0;
    const OpeningAreas a = opening_areas(in);
    EXPECT_EQ(a.fr4, 0.0f);
    EXPECT_EQ(a.A5, 0.0f);
    EXPECT_EQ(a.A42, 0.0f);
    EXPECT_EQ(a.A41, 0.0f);  // fr3 = min(fr4, fr2) = 0
}

// UG-36(c)(3)(a) in inches: 3.5 in in a 0.375 in wall is exempt, in a
// 0.376 in wall not (the limit is then 2 3/8 in); 2.375 in is exempt in any
// wall.
TEST(OpeningAreas, SmallOpeningExemption) {
    struct Case {
        float size, tav;
        bool exempt;
    };
    for (const Case& c :
         {Case{3.5f, 0.375f, true}, Case{3.5f, 0.376f, false}, Case{2.375f, 0.376f, true},
          Case{3.6f, 0.25f, false}, Case{2.4f, 1.0f, false}}) {
        SCOPED_TRACE(c.size);
        SCOPED_TRACE(c.tav);
        EXPECT_EQ(small_opening_exempt(c.size, c.tav, 1.0f, false), c.exempt);
    }
    // Millimetre jobs: 88.9 mm in a 10 mm wall, 60.3 mm in a 12 mm wall.
    EXPECT_TRUE(small_opening_exempt(88.9f, 10.0f, 25.4f, true));
    EXPECT_FALSE(small_opening_exempt(88.9f, 12.0f, 25.4f, true));
    EXPECT_TRUE(small_opening_exempt(60.3f, 12.0f, 25.4f, true));
}

float cylinder_at(float p, const void* context) {
    const float* r = static_cast<const float*>(context);  // radius, stress
    return p * r[0] / (r[1] - 0.6f * p);
}

// The opening's MAWP with the pad of the second case: at pressure P
//   tr(P) = 24 P / (20000 - 0.6 P), trn(P) = 7.625 P / (17100 - 0.6 P)
//   A(P) = 15.35875 tr; A1 = 15.14125 (0.5 - tr); A2 = 2.1375 (0.375 - trn)
//   (5 t fr2 (tn - trn), the smallest term); welds and pad 1.111607 in2.
//   Balance: 9.483795 = 30.5 tr + 2.1375 trn.
//   P = 250: 9.219144 + 0.240390 = 9.459534 (holds);
//   P = 251: tr = 0.303485, trn = 0.112917: 9.256293 + 0.241360 = 9.497653.
//   Linear between: P = 250 + 0.024261 / 0.038119 = 250.64 psi.
// The same opening without the pad balances far below the design pressure
// and the MAWP is reported as it is, not raised to 250 psi:
//   A1 + A2 + A41 = 15.14125 (0.5 - tr) + min(2.1375, 1.603125)(0.375 - trn)
//   + 0.109056; balance 8.280853 = 30.5 tr + 1.603125 trn:
//   P = 220: tr = 0.265731, trn = 0.098862, 8.104796 + 0.158488 = 8.263284;
//   P = 221: tr = 0.266957, trn = 0.099318, 8.142189 + 0.159219 = 8.301408;
//   P = 220 + 0.017569 / 0.038124 = 220.46 psi.
TEST(OpeningAreas, MawpWhereTheAreasBalance) {
    OpeningInput in = nps16_in_48_shell();
    in.te = 0.5f;
    in.Dp = 17.75f;
    in.w42 = 0.25f / 0.7f;
    const float host[2] = {24.0f, 20000.0f};
    const float neck[2] = {7.625f, 17100.0f};
    EXPECT_NEAR(opening_mawp(in, cylinder_at, host, cylinder_at, neck, 250.0f, 0.01f), 250.64,
                0.03);
    in.te = 0;
    in.Dp = 0;
    EXPECT_NEAR(opening_mawp(in, cylinder_at, host, cylinder_at, neck, 250.0f, 0.01f), 220.46,
                0.03);
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// Weld in place of a pad for the NPS 16 nozzle above (no pad):
//   r = A - A1 - A2 - A3 = 4.642443 - 2.993925 - 0.420879 = 1.227639 in2
//   g = sqrt(r / fr2) = sqrt(1.435835) = 1.198263 >= hl = 0.9375, so the leg
//   counts within hl: g = (r / fr2 - hl^2) / (2 hl) + hl
//     = (1.435835 - 0.878906) / 1.875 + 0.9375 = 1.234529, rounded up to
//   1/16 in: 1.25 in. With it A41 = (1.25^2 - (1.25 - 0.9375)^2) fr2 = 1.252441
//   and the sum 2.993925 + 0.420879 + 1.252441 = 4.667245 >= A: adequate.
// A shortfall of 0.2 in2 with an inner weld (n = 2), fr2 = 1, hl = 1:
//   g = sqrt(0.2 / 2) = 0.316228, rounded up to 1/16 in: 0.375 in.
TEST(OpeningAreas, WeldInPlaceOfPad) {
    OpeningInput in = nps16_in_48_shell();
    const OpeningAreas a = opening_areas(in);
    EXPECT_FLOAT_EQ(weld_instead_of_pad(a, 0.0625f, 0), 1.25f);
    EXPECT_NEAR(weld_instead_of_pad(a, 0, 0), 1.234529, 2e-5);
    in.w41 = 1.25f;
    const OpeningAreas welded = opening_areas(in);
    EXPECT_NEAR(welded.A41, 1.252441, 2e-5);
    EXPECT_TRUE(welded.adequate());
    OpeningAreas b;
    b.A = 1;
    b.A1 = 0.5f;
    b.A2 = 0.2f;
    b.A3 = 0.1f;
    b.A43 = 0.01f;
    b.fr2 = 1;
    b.hl = 1;
    EXPECT_FLOAT_EQ(weld_instead_of_pad(b, 0.0625f, 0), 0.375f);
    b.A1 = 0.8f;  // no shortfall
    EXPECT_EQ(weld_instead_of_pad(b, 0.0625f, 0), 0.0f);
}

// UG-41 weld enlargement: a thin NPS 4 neck (Do = 4.5 in, tn = 0.1 in, d =
// 4.3 in, Sn = 17100 psi) in the 48 in shell (t = 0.5 in, Sv = 20000 psi) at
// 375 psi, pad 0.5 x 8 in (Sp = 20000 psi), L = 4.3 in, neck fillet 0.1 in,
// outer pad fillet 0.1 in:
//   tr = 375 x 24 / (20000 - 225) = 0.455120; trn = 375 x 2.15 / 16875 = 0.047778
//   A = (4.3 + 2 x 0.1 x 0.145) tr = 1.970215; A1 = (2 (t + tn) - 0.029) (t - tr) = 0.191682
//   W = (A - A1 + 2 tn fr1 (t - tr)) Sv = 35724.15 lbf
//   A2 = 0.066975, A5 = (8 - 0.2 - 4.3) x 0.5 = 1.75, A41 = 0.855 x 0.01 = 0.00855,
//   A42 = 0.01: W11 = (A2 + A5 + A41 + A42) Sv = 36710.5
//   neck shear = 1.57 x 0.7 x 17100 x 0.1 x 4.4 = 8269 (rounded up);
//   outer pad weld = 1.57 x 0.49 x 20000 x 0.1 x 8 = 12309: P11 = 20578 < W:
//   w42 = 0.1 x (W - P11 + 12309) / 12309 = 0.223049 (outer weld 27455,
//   P11 = 35724 just below W: one more step, factor 1.0000053).
//   Pad strength Sp (Dp - Do) te = 20000 x 3.5 x 0.5 = 35000 >= the outer weld:
//   w42 grows to the pad's strength, 35000 / (1.57 x 0.49 x 20000 x 8 = 123088)
//   = 0.284350 in (within one rounding unit of the weld strength).
TEST(OpeningAreas, WeldsEnlargedAlongTheLoadPaths) {
    OpeningInput in;
    in.d = 4.3f;
    in.Do = 4.5f;
    in.t = 0.5f;
    in.tn = 0.1f;
    in.tr = 9000.0f / 19775.0f;
    in.trn = 806.25f / 16875.0f;
    in.Sv = 20000;
    in.Sn = 17100;
    in.Sp = 20000;
    in.L = 4.3f;
    in.te = 0.5f;
    in.Dp = 8;
    in.w41 = 0.1f;
    in.w42 = 0.1f;
    OpeningAreas a = opening_areas(in);
    const WeldStrength before = ug41_weld_strength(in, a);
    EXPECT_NEAR(before.W, 35724.15, 1.0);
    EXPECT_NEAR(before.W11, 36710.5, 1.0);
    EXPECT_FLOAT_EQ(before.neck_shear, 8269);
    EXPECT_FLOAT_EQ(before.pad_weld, 12309);
    EXPECT_FALSE(before.path11);
    const WeldEnlargement e = enlarge_welds(in, a, 0, false, false, false);
    EXPECT_GE(e.steps11, 1);
    EXPECT_LE(e.steps11, 3);
    EXPECT_EQ(e.steps22, 0);
    EXPECT_FLOAT_EQ(e.pad_strength, 35000);
    EXPECT_GE(e.pad_steps, 1);
    EXPECT_NEAR(in.w42, 0.284350, 2e-5);
    EXPECT_TRUE(e.w.path11);
    EXPECT_FALSE(e.leg_beyond_pad);
    EXPECT_NEAR(a.A42, 0.284350 * 0.284350, 2e-5);
    // A given outer weld is not enlarged to the pad's strength: message 305.
    in.w42 = 0.25f;
    a = opening_areas(in);
    const WeldEnlargement given = enlarge_welds(in, a, 0, true, false, false);
    EXPECT_TRUE(given.outer_weaker_than_pad);
    EXPECT_EQ(given.pad_steps, 0);
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// Hillside opening: NPS 4 Sch 80 neck (Do = 4.5 in, tn = 0.337 in) 8 in off
// the centre line of a 24 in OD shell (t = 0.5 in), no corrosion, Sv = Sn =
// 20000 psi, 150 psi:
//   tr = 150 x 11.5 / (20000 - 90) = 0.086640; trn = 150 x 1.913 / 19910 = 0.014412
//   d = 3.826 = L; hl = min(2.5 t, 2.5 tn) = 0.8425; UW-16 neck fillet: throat
//   min(1/4, 0.7 x 0.337) = 0.2359, leg 0.337 in: A41 = 0.337^2 = 0.113569
//   rn = Do/2 - tn = 1.913; R = 12 - 0.5 = 11.5; Re = R + tr/2 = 11.543320
//   theta1 = acos((e + rn)/Re) = 0.537942; theta2 = acos((e - rn)/Re) = 1.015355
//   theta3 = acos((e - rn)/(R + tn)) = 1.030681, sin = 0.857649
//   chord = 2 Re sin((theta2 - theta1)/2) = 5.458751
//   F' = 0.5 (cylinder, no pad): Ah = chord F' tr = 0.236473
//   A1h = max(chord, 2 (t + tn)) (t - F' tr) = 5.458751 x 0.456680 = 2.492903
//   A2 = min(5 (tn - trn) t, 5 (tn - trn) tn, 2 (tn - trn) hl) = 0.543560;
//   A2h = A2 / sin(theta3) = 0.633779
//   sum_h = A1h + A2h + A41 = 3.240251 >= Ah.
// In the plane of the axis: A = d tr = 0.331484, A1 = (2L - d)(t - tr) = 1.581516.
TEST(OpeningAreas, HillsideOpeningInACylinder) {
    const HillsideCut c = hillside_cut(0, 8, 23, 24, 0, 4.5f, 0.337f, 0.5f, 0.086640f, 0.0625f);
    ASSERT_TRUE(c.cut);
    EXPECT_NEAR(c.theta1, 0.537942, 2e-6);
    EXPECT_NEAR(c.theta2, 1.015355, 2e-6);
    EXPECT_NEAR(c.theta3, 1.030681, 2e-6);
    EXPECT_NEAR(c.sin3, 0.857649, 2e-6);
    EXPECT_NEAR(c.chord, 5.458751, 2e-5);
    OpeningInput in;
    in.d = 3.826f;
    in.Do = 4.5f;
    in.t = 0.5f;
    in.tn = 0.337f;
    in.tr = 0.086640f;
    in.trn = 0.014412f;
    in.Sv = in.Sn = 20000;
    in.L = 3.826f;
    in.w41 = 0.337f;
    in.chord = c.chord;
    in.sin3 = c.sin3;
    const OpeningAreas a = opening_areas(in);
    EXPECT_NEAR(a.A, 0.331484, 2e-5);
    EXPECT_NEAR(a.A1, 1.581516, 2e-5);
    EXPECT_NEAR(a.A2, 0.543560, 2e-5);
    EXPECT_NEAR(a.A41, 0.113569, 2e-5);
    ASSERT_TRUE(a.hillside);
    EXPECT_FLOAT_EQ(a.Fh, 0.5f);
    EXPECT_NEAR(a.Ah, 0.236473, 2e-5);
    EXPECT_NEAR(a.A1h, 2.492903, 5e-5);
    EXPECT_NEAR(a.A2h, 0.633779, 2e-5);
    EXPECT_NEAR(a.sum_h, 3.240251, 5e-5);
    EXPECT_TRUE(a.adequate());
    // An offset beyond the shell is brought back in plate increments until
    // rn + e < Re (11.543320 - 1.913 = 9.630320): 12 in becomes 9.625 in.
    EXPECT_NEAR(hillside_cut(0, 12, 23, 24, 0, 4.5f, 0.337f, 0.5f, 0.086640f, 0.0625f).e, 9.625,
                1e-5);
}

// In an ellipsoidal head the chord is 2 rc / cos(phi): NPS 8 neck (Do =
// 8.625 in, tn' = 0.375 in, rc = 3.9375 in), head ID 48.25 in, depth 12.0625
// in, e = 10 in: phi = atan(10 x 0.5 / sqrt(24.125^2 - 100)) = 0.2239209,
// chord = 2 x 3.9375 / cos(phi) = 8.076639 in.
TEST(OpeningAreas, HillsideChordInAnEllipsoidalHead) {
    const HillsideCut c = hillside_cut(2, 10, 48.25f, 49.25f, 12.0625f, 8.625f, 0.375f, 0.5f, 0, 0);
    ASSERT_TRUE(c.cut);
    EXPECT_NEAR(c.phi, 0.2239209, 1e-6);
    EXPECT_NEAR(c.chord, 8.076639, 2e-5);
    EXPECT_FALSE(hillside_cut(1, 10, 48.25f, 49.25f, 0, 8.625f, 0.375f, 0.5f, 0, 0).cut);
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// "(g)" hub: tna = 0.5 in, hub end tb = 0.25 in.
//   taper (tna - tb) tan 30 = 0.25 x 0.577350 = 0.144338 in
//   hub 1 in long (< 2.5 tna = 1.25 in): the taper is a pad of te =
//   (tna - tb) / tan 30 = 0.433013 in, reach 1 in; a hub of 2 in (or none
//   given) reaches 2.5 tna: the neck is thickened instead.
// The NPS 16 nozzle above as a "(g)" neck with te = 0.433013 and Dp = Do:
//   hl = min(2.5 t, 2.5 tn + te) = min(1.25, 1.370513) = 1.25; A2 = min(5 (tn - trn) fr2 t,
//   2 (tn - trn)(2.5 tn + te) fr2, 2 (tn - trn) hl fr2) = min(0.420879 x 4/3 = 0.561172,
//   0.615275, 0.561172) = 0.561172; A41 = fr3 w41^2 unreduced = 0.855 x 0.127551 = 0.109056
//   (fr3 = min(fr4, fr2) with the neck's own stress, Sp = Sn); no A42, no A5 (Dp = Do).
TEST(OpeningAreas, HubNeckCountsItsTaper) {
    const HubNeck h = hub_neck(0.5f, 0.25f, 1.0f);
    EXPECT_NEAR(h.taper, 0.144338, 1e-6);
    EXPECT_FLOAT_EQ(h.reach, 1.0f);
    EXPECT_FALSE(h.thicken);
    EXPECT_NEAR(h.te, 0.433013, 1e-6);
    const HubNeck longer = hub_neck(0.5f, 0.25f, 2.0f);
    EXPECT_TRUE(longer.thicken);
    EXPECT_FLOAT_EQ(longer.reach, 1.25f);
    EXPECT_EQ(longer.te, 0.0f);
    EXPECT_TRUE(hub_neck(0.5f, 0.25f, 0).thicken);

    OpeningInput in = nps16_in_48_shell();
    in.sketch = 16;
    in.te = 0.433013f;
    in.Dp = in.Do;
    in.Sp = in.Sn;
    in.w42 = 0.25f;  // no outer pad weld on a hub: not counted
    const OpeningAreas a = opening_areas(in);
    EXPECT_FLOAT_EQ(a.hl, 1.25f);
    EXPECT_NEAR(a.A2, 0.561172, 2e-5);
    EXPECT_NEAR(a.A41, 0.109056, 2e-6);
    EXPECT_EQ(a.A42, 0.0f);
    EXPECT_EQ(a.A5, 0.0f);
}

// Two-weld sketches, tmin = 0.375 in, cn = 0.125 in:
//   tw = min(1/4, 0.7 x 0.375) = 0.25; legs tw / 0.7 = 0.357143
//   "(i)": throat1 = 0.25; throat2 = 0.7 x 0.357143 - 0.125 = 0.125 < tw: it
//   becomes 0.25 with the leg (0.125 + 0.25) / 0.7 = 0.535714; sum 0.5 >=
//   1.25 tmin = 0.46875.
//   A given second leg of 0.3 in: throat2 = 0.21 - 0.125 = 0.085 < tw: short.
//   "(j)": the second leg starts at tw = 0.25 and is its own throat.
TEST(OpeningAreas, TwoWeldSketchThroats) {
    const TwoWelds i = two_weld_throats(11, 0.375f, 0.125f, 1, 0, 0, 0);
    EXPECT_FLOAT_EQ(i.tw, 0.25f);
    EXPECT_NEAR(i.leg1, 0.357143, 1e-6);
    EXPECT_NEAR(i.throat1, 0.25, 1e-6);
    EXPECT_FLOAT_EQ(i.throat2, 0.25f);
    EXPECT_NEAR(i.leg2, 0.535714, 1e-6);
    EXPECT_FLOAT_EQ(i.required, 0.46875f);
    EXPECT_NEAR(i.sum, 0.5, 1e-6);
    EXPECT_FALSE(i.short_weld);
    const TwoWelds given = two_weld_throats(11, 0.375f, 0.125f, 1, 0, 0, 0.3f);
    EXPECT_NEAR(given.throat2, 0.085, 1e-6);
    EXPECT_TRUE(given.short_weld);
    const TwoWelds j = two_weld_throats(12, 0.375f, 0.125f, 1, 0, 0, 0);
    EXPECT_FLOAT_EQ(j.leg2, 0.25f);
    EXPECT_FLOAT_EQ(j.throat2, 0.25f);
    EXPECT_FALSE(j.short_weld);
}

// "(i)" carries path 2-2 by two fillets: P22 = 2 x 75172 = 150344 for the
// NPS 16 pad case (fillet 1.57 x 0.49 x 17100 x 0.357143 x 16 = 75172).
// "(k)" counts the neck's first A2 term over 2.5 t: 2.5 (tn - trn) fr2 t =
// 0.280586 < 0.420879, and fr1 = 1 (no (1 - fr1) share in A).
TEST(OpeningAreas, SketchRulesOfTwoWeldNecks) {
    OpeningInput in = nps16_in_48_shell();
    in.te = 0.5f;
    in.Dp = 17.75f;
    in.w42 = 0.25f / 0.7f;
    in.sketch = 11;
    const OpeningAreas a = opening_areas(in);
    const WeldStrength w = ug41_weld_strength(in, a);
    EXPECT_NEAR(w.fillet, 75172, 1.0);
    EXPECT_NEAR(w.P22, 150344, 2.0);
    OpeningInput k = nps16_in_48_shell();
    k.sketch = 13;
    const OpeningAreas ak = opening_areas(k);
    EXPECT_FLOAT_EQ(ak.fr1, 1.0f);
    EXPECT_NEAR(ak.A2, 0.280586, 2e-5);
    EXPECT_NEAR(ak.A, 15.25 * 6000.0 / 19850.0, 2e-5);
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// A 4 in opening (d = 4 in, tn = 0.3 in, cn = 0, trn = 0.05 in) in a pipe
// shell of nominal t = 0.5 in with the 12.5 % mill under-tolerance and
// c = 0.0625 in, tr = 0.2 in, fr1 = fr2 = 1, E1 = F = 1, L = d = 4 in:
//   t available = 0.875 x 0.5 - 0.0625 = 0.375 in (UG-37: nominal less
//     under-tolerance less corrosion)
//   A  = d tr = 4 x 0.2 = 0.8 in2
//   A1 = max((2L - d)(tav - tr), 2 (tav + tn)(tav - tr))
//      = max(4 x 0.175, 1.35 x 0.175) = 0.7 in2 (t - c = 0.4375 would give 0.95)
//   hl = min(2.5 x 0.375, 2.5 x 0.3) = 0.75 in
//   A2 = min(5 x 0.25 x 0.375, 5 x 0.25 x 0.3, 2 x 0.25 x 0.75) = 0.375 in2
// A neck that projects only 0.5 in outward counts no farther:
//   hl = 0.5 in, A2 = min(0.46875, 0.375, 2 x 0.25 x 0.5) = 0.25 in2.
TEST(OpeningAreas, PipeHostCountsWithoutItsUnderTolerance) {
    OpeningInput in;
    in.d = 4;
    in.Do = 4.6f;
    in.t = 0.5f;
    in.tol = 0.125f * 0.5f;
    in.c = 0.0625f;
    in.tn = 0.3f;
    in.tr = 0.2f;
    in.trn = 0.05f;
    in.Sv = in.Sn = 20000;
    in.L = 4;
    const OpeningAreas a = opening_areas(in);
    EXPECT_FLOAT_EQ(a.tav, 0.375f);
    EXPECT_FLOAT_EQ(a.A, 0.8f);
    EXPECT_NEAR(a.A1, 0.7f, 1e-6);
    EXPECT_FLOAT_EQ(a.hl, 0.75f);
    EXPECT_NEAR(a.A2, 0.375f, 1e-6);
    in.reach = 0.5f;
    const OpeningAreas short_neck = opening_areas(in);
    EXPECT_FLOAT_EQ(short_neck.hl, 0.5f);
    EXPECT_NEAR(short_neck.A2, 0.25f, 1e-6);
}

// The part of a head an opening lies in, head OD 48.5 in:
//   ellipsoidal (type 2): inside 0.8 x 48.5 / 2 = 19.4 in; offset 12 in +
//     limit 6 in = 18 in inside, 14 + 6 = 20 in outside; offset 0 with limit
//     19.5 in outside; code option 3 always inside;
//   torispherical (type 3), knuckle 3 in: inside 3 / 1.414 + 24.25 - 3
//     = 23.3716 in; 15 + 8 = 23 in inside, 15 + 8.5 = 23.5 in outside;
//   dished cover (type 5): always the crown;
//   a shell opening (location 3) is in no head portion.
TEST(OpeningAreas, HeadPortionOfAnOpening) {
    struct Case {
        float location, type, offset, usable, option;
        bool ellipsoidal, crown;
    };
    const Case cases[] = {
        {1, 2, 12, 6, 0, true, false},     {9, 2, 14, 6, 0, false, false},
        {1, 2, 0, 19.5f, 0, false, false}, {1, 2, 14, 6, 3, true, false},
        {1, 3, 15, 8, 0, false, true},     {9, 3, 15, 8.5f, 0, false, false},
        {1, 5, 30, 8, 0, false, true},     {3, 2, 0, 6, 3, false, false},
    };
    for (const Case& c : cases) {
        const HeadPortion h =
            head_portion(c.location, c.type, c.offset, c.usable, 48.5f, 3, c.option);
        EXPECT_EQ(h.ellipsoidal, c.ellipsoidal) << c.type << " " << c.offset << " " << c.usable;
        EXPECT_EQ(h.crown, c.crown) << c.type << " " << c.offset << " " << c.usable;
    }
}

float outside_form_at(float p, const void* context) {
    const float* r = static_cast<const float*>(context);  // outside radius, stress
    return p * r[0] / (r[1] + 0.4f * p);
}

// The shell inlet S1 of bem-fixed-us new and cold (UG-37 with no corrosion
// allowance, 70 F): NPS 6 Sch 80 neck, d = 6.625 - 2 x 0.432 = 5.761 in,
// tn = 0.432 in, SA-106 B Sn = 17100 psi, in the 24 in ID shell, t = 0.375
// in, R = 12 in, SA-516 70 Sv = 20000 psi; fr = 0.855; L = max(d, Rn + tn +
// t) = 5.761 in (UG-40 on the new walls); hl = min(2.5 t, 2.5 tn) = 0.9375
// in; neck fillet 0.25 / 0.7 = 0.357143 in (UW-16(c) on the nominal walls).
//   tr(P) = 12 P / (20000 - 0.6 P) (UG-27(c)(1)); trn(P) = 3.3125 P / (17100
//   + 0.4 P) (Appendix 1-1, the neck's outside radius)
//   A = (d + 2 tn (1 - fr)) tr = 5.886280 tr; A1 = (2L - d - 2 tn (1 - fr))
//   (t - tr) = 5.635720 (0.375 - tr); A2 = 5 (tn - trn) fr t (= 2 (tn - trn)
//   hl fr); A41 = 0.357143^2 x 0.855 = 0.109056 in2
//   P = 399.0: tr = 0.242300, trn = 0.076577: A = 1.426248, A1 = 0.747858,
//     A2 = 0.569788: available - required = +0.000454 (holds)
//   P = 399.1: tr = 0.242362, trn = 0.076596: A = 1.426609, A1 = 0.747512,
//     A2 = 0.569757: -0.000284 (short)
//   The balance lies between: MAWP 399.0 psi to the printed 0.1 psi.
// With the fillet of 0.25 in the sample had before (A41 = 0.053438):
//   P = 391.5: +0.000223; P = 391.6: -0.000515: 391.5 psi, the issue's
//   value (400.4 psi had been printed, which left the areas 0.065 in2 short).
TEST(OpeningAreas, MawpIsTheBalanceToThePrintedStepNeverAbove) {
    OpeningInput in;
    in.d = 5.761f;
    in.Do = 6.625f;
    in.t = 0.375f;
    in.tn = 0.432f;
    in.Sv = 20000;
    in.Sn = 17100;
    in.L = 5.761f;
    in.w41 = 0.25f / 0.7f;
    const float host[2] = {12.0f, 20000.0f};
    const float neck[2] = {3.3125f, 17100.0f};
    EXPECT_FLOAT_EQ(opening_mawp(in, cylinder_at, host, outside_form_at, neck, 150.0f, 0.1f),
                    399.0f);
    in.w41 = 0.25f;
    EXPECT_FLOAT_EQ(opening_mawp(in, cylinder_at, host, outside_form_at, neck, 150.0f, 0.1f),
                    391.5f);
    // Whatever pressure the search starts from.
    EXPECT_FLOAT_EQ(opening_mawp(in, cylinder_at, host, outside_form_at, neck, 600.0f, 0.1f),
                    391.5f);
}

// A large opening also keeps two-thirds of its required area within L'
// (Appendix 1-7(a)): the balance is the smaller excess. The NPS 16 nozzle
// above with L' = 8 in:
//   A1 within L' = max((2 x 8 - 15.25 - 0.10875), 2 (0.5 + 0.375) - 0.10875)
//                  x (0.5 - tr) = 1.64125 x 0.197733 = 0.324529 in2
//   within L': 0.324529 + A2 0.420879 + A41 0.109056 = 0.854464 in2
//   A23 = 2/3 x 4.642443 = 3.094962 in2: excess -2.240498 in2
//   over the whole limit: 3.523860 - 4.642443 = -1.118583 in2
//   balance = -2.240498 in2 (the two-thirds rule governs).
TEST(OpeningAreas, BalanceOfALargeOpeningKeepsTheTwoThirdsRule) {
    OpeningInput in = nps16_in_48_shell();
    EXPECT_NEAR(opening_areas(in).balance(), -1.118583, 2e-5);
    in.large_limit = 8;
    const OpeningAreas a = opening_areas(in);
    EXPECT_NEAR(a.A1l, 0.324529, 2e-5);
    EXPECT_NEAR(a.sum_l, 0.854464, 3e-5);
    EXPECT_NEAR(a.A23, 3.094962, 3e-5);
    EXPECT_NEAR(a.balance(), -2.240498, 4e-5);
}

}  // namespace
}  // namespace hx
