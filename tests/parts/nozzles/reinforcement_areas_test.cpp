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
