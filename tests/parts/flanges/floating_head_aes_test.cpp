// The inside floating head of the AES sample job (examples/
// aes-floating-si.KMT, SI: mm, MPa) through the whole calculation section:
// the stored records of the floating-head flange 18 and the cover 6, worked
// by hand from the job's data.
#include <gtest/gtest.h>

#include "data/access.h"
#include "data/mawp_record.h"
#include "message_memory.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/floating_head_calc.h"
#include "parts/flanges/inside_floating_head.h"
#include "run/sample_job_fixture.h"

namespace hx {
namespace {

// A floating-head flange without a material or a given allowable stress gives
// no design: Error 235 for the flange and no result (the driver then writes
// nothing back and stores no record, never an all-zero design).
class AesFloatingHeadNoMaterial : public test::SampleJobRun {};

TEST_F(AesFloatingHeadNoMaterial, NoAllowableNoDesign) {
    run_calculation("aes-floating-si.KMT");
    Cells<float, 80> args = engine().float_head.args;
    args(ifh::FLANGE_MAT) = 0;
    args(ifh::SFO_GIVEN) = 0;
    args(ifh::SFA_GIVEN) = 0;
    args(ifh::PASS) = 0;
    clear_xfl();
    float od = -1;
    EXPECT_FALSE(
        B_SIFHF(args, od, IfhCoverRecord{engine().float_head.dish, engine().float_head.dish2}));
    EXPECT_TRUE(test::emitted(235));
    EXPECT_EQ(od, -1.0f);
    EXPECT_EQ(XFL(xfl::THICKNESS), 0.0f);
}

class AesFloatingHead : public test::SampleJobRun {
  protected:
    void SetUp() override {
        SampleJobRun::SetUp();
        run_calculation("aes-floating-si.KMT");
    }
    // The two rating passes of a component: at 150 C corroded and at 70 F =
    // 21.1 C new, each within 0.001 MPa of its hand value.
    static void expect_ratings(int component, float hot, float cold) {
        MAWP_RECORD& r = engine().mawp;
        EXPECT_FLOAT_EQ(r.value(1, component), 150.0f);
        EXPECT_NEAR(r.value(3, component), hot, 1e-3);
        EXPECT_NEAR(r.value(4, component), 21.1111, 1e-3);
        EXPECT_NEAR(r.value(6, component), cold, 1e-3);
    }
};

// Layout and Appendix 2 bolt loads of the floating-head joint, by hand.
//   Shell 600 mm ID x 10 mm: Do = 620 mm = 24.41 in > 24 in, radial
//   clearance e = 0.375 in = 9.525 mm; tubesheet OD Dt = 600 - 9.525 =
//   590.475, down to the 1 mm step: 590.
//   Gasket (split ring): OD = Dt = 590, N = 0.375 in = 9.525 mm; sketch 1a:
//   b0 = N/2 = 4.7625 <= 6.35 mm, so b = b0 and G = OD - N = 580.475.
//   Gasket 1320 (spiral wound, Table 2-5.1): m = 3, y = 10000 psi =
//   68.9476 MPa. Two passes: no rib. P = 1.6 MPa, Sb = Sa = 25 ksi =
//   172.369 MPa (bolting 1159).
//   H  = 0.7854 G^2 P = 0.7854 x 580.475^2 x 1.6 = 423 426
//   Hp = 2 pi b G m P = 6.2832 x 4.7625 x 580.475 x 3 x 1.6 = 83 375.5
//   Wm1 = H + Hp = 506 801
//   Wm2 = pi b G y = 598 810, but at least pi b y Gr on the ring face,
//     Gr = (Dt + ring ID)/2 = (590 + 576)/2 = 583 (bore 564 + 2 x 3 mm
//     allowance = 570, plus 2 x 3): 3.1416 x 4.7625 x 68.9476 x 583 =
//     601 418 -> Wm2 = 601 418
//   Am = max(Wm2, Wm1) / 172.369 = 3489.1 mm2
//   Bolts 5/8 in (the second row; no size asked): root 0.202 in2 =
//   130.322 mm2, E = 0.75 in; C = Dt + d + 12 mm clearance = 617.875 -> 618.
//   Estimated t = (sqrt(1.6/137.895) x 590/25.4 + 1)/2 = 1.75105 in,
//   Bmax = 6 t/(m + 0.5) + 2 d = 4.2518 in = 107.996 mm;
//   n = 4 int(pi 618/(4 x 107.996)) = 16, then by fours while Ab < Am:
//   28 x 130.322 = 3649.0 mm2 >= 3489.1.
//   A = C + 2 E + 2 x 3 = 662.1 -> 663.
//   W = (Am + Ab) Sa / 2 = (3489.1 + 3649.0)/2 x 172.369 = 615 196.
//   Nmin = Ab Sa / (2 pi y G) = 628 979 / (6.283 x 68.9476 x 580.475) = 2.501.
TEST_F(AesFloatingHead, BoltLoadsOfTheStoredJointByHand) {
    EXPECT_FLOAT_EQ(word(18, 6), 663.0f);
    EXPECT_FLOAT_EQ(word(18, 7), 618.0f);
    EXPECT_FLOAT_EQ(word(18, 8), 590.0f);
    EXPECT_FLOAT_EQ(word(18, 9), 28.0f);
    EXPECT_FLOAT_EQ(word(18, 10), 15.875f);
    EXPECT_FLOAT_EQ(word(18, 11), 9.525f);
    EXPECT_NEAR(word(18, 170), 580.475, 1e-3);
    EXPECT_NEAR(word(18, 92), 4.7625, 1e-5);
    EXPECT_FLOAT_EQ(word(18, 94), 3.0f);
    EXPECT_NEAR(word(18, 96), 68.9476, 1e-3);
    EXPECT_NEAR(word(18, 88), 506801, 3);     // Wm1
    EXPECT_NEAR(word(18, 90), 601418, 5);     // Wm2
    EXPECT_NEAR(word(18, 190), 3489.1, 0.1);  // Am
    EXPECT_NEAR(word(18, 191), 3649.0, 0.1);  // Ab
    EXPECT_NEAR(word(18, 192), 615196, 10);   // W
    EXPECT_NEAR(word(18, 98), 2.501, 1e-3);   // Nmin
    // The cells the named results and the flange report read.
    EXPECT_FLOAT_EQ(ZOD(18), 663.0f);
    EXPECT_FLOAT_EQ(ZDIMA(102), 618.0f);
    EXPECT_FLOAT_EQ(ZNO(102), 28.0f);
    EXPECT_FLOAT_EQ(ZOD(32), 590.0f);
}

// Dish of the cover by Appendix 1-6(g), t = 5 P L / (6 S) + ci + co, by hand:
//   B = 570 (bore 564 + 2 x 3), L = trunc(0.8 B) = 456, radius used
//   L + co = 459; S = 20 ksi = 137.895 MPa (SA-516 70 at 150 C);
//   ci = co = 3 mm: t = 5 x 1.6 x 459 / (6 x 137.895) + 6 = 4.43815 + 6 =
//   10.43815 mm; TEMA minimum for a 23.6 in shell, class R: 0.3125 +
//   0.0625 in = 9.525 mm; 11 mm (1 mm step) for the tube-side pressure.
//   The shell-side pressure P' = 1.0 MPa acts on the convex side and makes
//   it 12 mm (see ExternalPressureOnTheDishByHand).
// Ring flange F of Appendix 1-6 at the corroded A = 663 - 6 = 657:
//   F = P B sqrt(4 L^2 - B^2) / (8 Sfo (A - B))
//     = 1.6 x 570 x sqrt(4 x 459^2 - 570^2) / (8 x 137.895 x 87)
//     = 1.6 x 570 x 719.600 / 95 975.0 = 6.8380
TEST_F(AesFloatingHead, DishedCoverByAppendix1_6) {
    EXPECT_FLOAT_EQ(word(6, 18), 456.0f);
    EXPECT_NEAR(word(6, 24), 10.43815, 1e-4);
    // The required thickness is the larger of this and the external one.
    EXPECT_FLOAT_EQ(word(6, 3), word(6, 98));
    EXPECT_GT(word(6, 98), 11.0f);
    EXPECT_NEAR(word(6, 23), 9.525, 1e-5);
    EXPECT_FLOAT_EQ(word(6, 4), 12.0f);
    EXPECT_FLOAT_EQ(ZTKS(6), 12.0f);
    EXPECT_NEAR(word(18, 134), 6.8380, 1e-3);
}

// External pressure P' = 1.0 MPa = 145.04 psi on the convex side of the
// dish, UG-33(c) with Appendix 1-6: Ro = L + co + t - co, tn = t - ci - co,
// A = 0.125 / (Ro/tn), B from chart CS-2 (SA-516 70) read log-log between
// its points, linear between the 300 F and 500 F curves at 150 C = 302 F;
// Pa = B / (Ro/tn).
//   t = 11: tn = 5, Ro = 467, Ro/tn = 93.4, A = 0.0013383;
//     B(300 F) = 12300 (A/0.001)^(ln(15000/12300)/ln 2 = 0.28630) = 13370,
//     B(500 F) = 10000 (A/0.001)^(ln 1.2/ln 2.5 = 0.19898) = 10597,
//     B = 13370 - 0.01 x 2773 = 13342 psi; Pa = 142.85 psi < 145.04: too thin.
//   t = 12: tn = 6, Ro = 468, Ro/tn = 78.0, A = 0.0016026;
//     B(300 F) = 14078, B(500 F) = 10984, B = 14047 psi;
//     Pa = 180.09 psi = 1.2417 MPa >= 1.0: the dish is 12 mm.
// Ratings of the 12 mm dish (component 6), P = 6 S t / (5 L):
//   design, corroded: 6 x 137.895 x 6 / (5 x 459) = 2.1631 MPa;
//   new and cold (S = 137.895 at 20 C): 6 x 137.895 x 12 / (5 x 456) = 4.3546.
// External rating new and cold (pseudo-component 122): tn = 12, Ro = 468,
//   Ro/tn = 39, A = 0.0032051, B(300 F curve) = 16200 (A/0.003)^0.12642 =
//   16336 psi, Pa = 418.87 psi = 2.8880 MPa; at design 1.2417 MPa.
TEST_F(AesFloatingHead, ExternalPressureOnTheDishByHand) {
    EXPECT_FLOAT_EQ(word(6, 4), 12.0f);
    EXPECT_NEAR(word(6, 77), 1.2417, 2e-3);
    MAWP_RECORD& r = engine().mawp;
    EXPECT_NEAR(r.value(3, 6), 2.1631, 1e-3);
    EXPECT_NEAR(r.value(6, 6), 4.3546, 1e-3);
    EXPECT_NEAR(r.value(3, 122), 1.2417, 2e-3);
    EXPECT_NEAR(r.value(6, 122), 2.8880, 3e-3);
}

// The evaluations behind the cover's shell-side ratings, kept for its page
// (the values of ExternalPressureOnTheDishByHand): design, t = 12 - 3 - 3
// = 6 mm, Ro = 468 mm, Ro/t = 78, A = 0.125/78 = 0.0016026, B = 14 047 psi
// = 96.85 N/mm2, Pa = B/(Ro/t) = 1.2417 N/mm2 at 150 C; new and cold, t =
// 12 mm, Ro/t = 39, A = 0.0032051, B = 16 336 psi = 112.63 N/mm2, Pa =
// 2.8880 N/mm2; P' = 1.0 N/mm2 on the convex side.
TEST_F(AesFloatingHead, CoverRatingKeptForItsPage) {
    const FloatingCoverRating& r = engine().float_head.cover_rating;
    ASSERT_TRUE(r.evaluated);
    EXPECT_FLOAT_EQ(r.p_reversed, 1.0f);
    EXPECT_FLOAT_EQ(r.design.temperature, 150.0f);
    EXPECT_FLOAT_EQ(r.design.t, 6.0f);
    EXPECT_FLOAT_EQ(r.design.ro, 468.0f);
    EXPECT_NEAR(r.design.ro_t, 78.0f, 1e-4f);
    EXPECT_NEAR(r.design.factor_a, 0.0016026f, 1e-7f);
    EXPECT_NEAR(r.design.factor_b, 96.85f, 0.1f);
    EXPECT_NEAR(r.design.pa, 1.2417f, 2e-3f);
    EXPECT_FLOAT_EQ(r.ambient.t, 12.0f);
    EXPECT_NEAR(r.ambient.ro_t, 39.0f, 1e-4f);
    EXPECT_NEAR(r.ambient.factor_a, 0.0032051f, 1e-7f);
    EXPECT_NEAR(r.ambient.factor_b, 112.63f, 0.1f);
    EXPECT_NEAR(r.ambient.pa, 2.8880f, 3e-3f);
    // Both Pa are the MAWP the summary lists for the shell side.
    EXPECT_FLOAT_EQ(r.design.pa, engine().mawp.value(3, 122));
    EXPECT_FLOAT_EQ(r.ambient.pa, engine().mawp.value(6, 122));
}

// Backing ring (loose ring of Appendix 2) of the first trial, by hand:
//   Ao = 657, Bi = 570: K = 1.152632; Y = (0.66845 + 5.7169 K^2 log10 K /
//   (K^2 - 1)) / (K - 1) = 13.7231.
//   Gr = (590 + 570)/2 = 580, hD = (618 - 570)/2 = 24, hG = (618 - 580)/2 =
//   19. HD = 0.7854 x 1.6 x 570^2 = 408 282, H = 0.7854 x 1.6 x 580^2 =
//   422 734, HT = 14 452, Hp = 6.2832 x 4.7625 x 3 x 1.6 x 580 = 83 307.7.
//   Mo = 408 282 x 24 + 83 307.7 x 19 + 14 452 x 19 = 11 656 200.
//   Ms1 = W hG = 615 196 x 19 = 11 688 724; seating thickness
//   t1 = sqrt(2 Y Ms1 / (Sra Bi)) = sqrt(2 x 13.7231 x 11 688 724 /
//   (137.895 x 570)) = 63.89 -> 64 mm.
TEST_F(AesFloatingHead, BackingRingTrialByHand) {
    EXPECT_NEAR(word(18, 133), 13.7231, 2e-3);
    EXPECT_FLOAT_EQ(word(18, 144), 580.0f);
    EXPECT_NEAR(word(18, 111), 11656200, 40);
    EXPECT_NEAR(word(18, 105), 11688724, 200);
    EXPECT_FLOAT_EQ(word(18, 106), 64.0f);
    // The ring takes at least the seating thickness and its allowances.
    EXPECT_GE(word(18, 81), 64.0f);
    EXPECT_GE(ZTKS(25), word(18, 81) + 6.0f);
}

// A repeat of the pressure-part chain within the run (as the thickness test
// of a ring-code-4 head starts one) calls the floating head again. It starts
// from the given cells and designs the same joint as the hand values above:
// 28 bolts on C = 618, A = 663, bore 564 (B = 570, L = trunc(0.8 x 570) =
// 456), dish 12 mm, Wm1 = 506 801. Taken as given, the first design's flange
// bore ZDIMA(18) = the dish's outside diameter (a spherical dish, cover type
// 5) 570 + 2 x 12 = 594 would lie above the gasket inside diameter 590 - 2 x
// 9.525 = 570.95 (Warning 167), and the cover, ring and bolting would be
// designed around it.
TEST_F(AesFloatingHead, RepeatOfTheChainStartsFromTheGivenCells) {
    EXPECT_FLOAT_EQ(ZDIMA(18), 594.0f);
    const float ring = ZTKS(25), cylinder_od = ZOD(4), cylinder_id = ZDIMH(4);
    B_IFHFL();
    EXPECT_FALSE(test::emitted(167));
    EXPECT_FLOAT_EQ(word(18, 179), 564.0f);  // the flange's new bore
    EXPECT_FLOAT_EQ(ZDIMA(25), 564.0f);
    EXPECT_FLOAT_EQ(word(18, 6), 663.0f);
    EXPECT_FLOAT_EQ(word(18, 7), 618.0f);
    EXPECT_FLOAT_EQ(word(18, 9), 28.0f);
    EXPECT_NEAR(word(18, 88), 506801, 3);
    EXPECT_FLOAT_EQ(word(6, 18), 456.0f);
    EXPECT_FLOAT_EQ(word(6, 4), 12.0f);
    EXPECT_FLOAT_EQ(ZTKS(6), 12.0f);
    EXPECT_FLOAT_EQ(ZDIMA(18), 594.0f);
    EXPECT_FLOAT_EQ(ZTKS(25), ring);
    EXPECT_FLOAT_EQ(ZOD(4), cylinder_od);
    EXPECT_FLOAT_EQ(ZDIMH(4), cylinder_id);
}

// What the head keeps of its backing ring for the tubesheet totals (ring
// codes 3 and 4) and the flange report, slot 2 (component 25), by hand:
//   rigidity (Appendix 2-14, loose ring): K = 1.152632, ln K = 0.142048,
//   KL = 0.2, E = 193 688 MPa (TM-1 at 150 C). The single split ring is
//   designed for twice the moment (Appendix 2-13), M = 2 Ms1 = 2 x 615 196
//   x 19 = 23 377 448 N mm, and J = 109.4 M / (E t^3 ln K KL):
//   t = 77: 1.0181 > 1; t = 78: 0.9794 -> kept 78 mm (word 74), plus the
//   ring allowance 3 mm: word 84 = 81; minimum bolt spacing of 5/8 in
//   bolts 1.5 in = 38.1 mm (word 82); rigidity kind 1 (word 87); no given
//   thickness (word 90 = 0). (Counting f twice, 109.4 f (f Ms1), would ask
//   for 98 mm.)
//   Shear thickness of the ring, W / (Dt pi 0.8 Sr) = 622 933 / (590 x pi x
//   0.8 x 137.895) = 3.05 mm, rounded up to 4 mm (word 19), raised to the
//   25 mm minimum (word 20); the tubesheet's, x Sr / St = 1 (SA-516 70 at
//   150 C and at (150 + 120)/2 C, 137.895 MPa): 4 mm (word 37) and 25 mm
//   (word 39).
TEST_F(AesFloatingHead, RingDataKeptForTheTubesheetTotals) {
    const auto& fh = engine().float_head;
    EXPECT_NEAR(fh.word(72), 0.9794, 1e-3);
    EXPECT_FLOAT_EQ(fh.word(74), 78.0f);
    EXPECT_FLOAT_EQ(fh.word(84), 81.0f);
    EXPECT_NEAR(fh.word(82), 38.1, 1e-4);
    EXPECT_FLOAT_EQ(fh.word(87), 1.0f);
    EXPECT_FLOAT_EQ(fh.word(90), 0.0f);
    EXPECT_FLOAT_EQ(fh.word(19), 4.0f);
    EXPECT_FLOAT_EQ(fh.word(20), 25.0f);
    EXPECT_FLOAT_EQ(fh.word(37), 4.0f);
    EXPECT_FLOAT_EQ(fh.word(39), 25.0f);
    EXPECT_FLOAT_EQ(word(18, 81), 78.0f);
}

// A ring thickness given to the head (COMPONENT_ARRAYS 16 of 25, as the
// calculation section sets it from the floating tubesheet) is the one the
// rigidity check reads, less the ring allowance: 73 - 3 = 70 mm,
// J = 109.4 x 23 377 448 / (193 688 x 70^3 x 0.142048 x 0.2) = 1.3550 > 1.
// A given thickness is reported as it is with its first index (word 74 =
// 70, word 72 = 1.3550, word 90 = 70), and the thickness rigidity would ask
// for, 78 mm, goes to word 80.
TEST_F(AesFloatingHead, RigidityChecksTheGivenRingThickness) {
    A(16, 25) = 73;
    B_IFHFL();
    const auto& fh = engine().float_head;
    EXPECT_FLOAT_EQ(fh.word(74), 70.0f);
    EXPECT_NEAR(fh.word(72), 1.3550, 1e-3);
    EXPECT_FLOAT_EQ(fh.word(90), 70.0f);
    EXPECT_FLOAT_EQ(fh.word(80), 78.0f);
    EXPECT_FLOAT_EQ(fh.word(84), 73.0f);
}

// The floating-head flange (ring flange of the dish, Appendix 1-6) rated in
// the two rating passes at the thickness and on the bore it was designed
// with. Design: T = 46 mm by pressure, raised to 62 mm for rigidity; offset
// hr = hmax / 2 with hmax = 62/2 - 1 - 6/(2 cos 38.0889) = 26.1883: hr =
// 13.0942 (ZDIMF(6)); ZTKS(18) = 62 + facing 5 + allowance 3 = 70. The
// rating passes take the flange less its facing allowance, 65 mm, and the
// allowance 3 mm off once where corroded. Their bore is the designed bore
// 564 (570 corroded), not the flange cell ZDIMA(18) = 594 (the dish's
// outside diameter 570 + 2 x 12). P = 1.6 MPa, H = 0.7854 G^2 P = 423 426,
// HG = Hp = 83 376, G = 580.475, C = 618, hG = (C - G)/2 = 18.7625,
// S = 137.895 MPa both temperatures; hD = (C - B)/2, hT = (hD + hG)/2,
// HD = 0.7854 B^2 P, HT = H - HD, Mo = HD hD + HG hG + HT hT,
// F = P B sqrt(4 L^2 - B^2) / (8 S (A - B)), J = Mo / (S B) x (A + B)/(A - B),
// beta = asin(B / (2 L + tc)), Hr = HD cot beta, J(hr) = |Mo - Hr hr| / Mo x J,
// MAWP = P t^2 / (2 t F + J(hr)):
//   at 150 C, corroded: A = 657, B = 570, L + co = 459, tc = 6, t = 62:
//     F = 1.6 x 570 x sqrt(4 x 459^2 - 570^2) / (8 x 137.895 x 87) = 6.8380;
//     hD = 24, hT = 21.38125; HD = 408 282, HT = 15 144: Mo = 11 686 915;
//     J = 2097.02; beta = asin(570 / 924) = 38.0889 deg, Hr = 520 910;
//     J(hr) = |11 686 915 - 520 910 x 13.0942| / 11 686 915 x 2097.02 = 873.12;
//     MAWP = 1.6 x 62^2 / (2 x 62 x 6.8380 + 873.12) = 3.5737 MPa
//     (on bore 594, B = 600: 3.4759);
//   new and cold (21.1 C): A = 663, B = 564, L = 456, tc = 12, t = 65:
//     F = 1.6 x 564 x sqrt(4 x 456^2 - 564^2) / (8 x 137.895 x 99) = 5.9219;
//     hD = 27, hT = 22.88125; HD = 399 732, HT = 23 694: Mo = 12 899 263;
//     J = 2055.64; beta = asin(564 / 924) = 37.6177 deg, Hr = 518 732;
//     J(hr) = |12 899 263 - 518 732 x 13.0942| / 12 899 263 x 2055.64 = 973.20;
//     MAWP = 1.6 x 65^2 / (2 x 65 x 5.9219 + 973.20) = 3.8783 MPa
//     (on bore 594: 5.6387).
TEST_F(AesFloatingHead, FlangeRatedAtItsDesignedThickness) {
    EXPECT_FLOAT_EQ(word(18, 31), 62.0f);
    EXPECT_NEAR(ZDIMF(6), 13.0942, 1e-3);
    EXPECT_FLOAT_EQ(ZTKS(18), 70.0f);
    expect_ratings(18, 3.5737f, 3.8783f);
    EXPECT_FLOAT_EQ(A(16, 192), 564.0f);  // the bore the ratings used
}

// The backing ring (component 25) rated in the two rating passes, the loose
// ring of Appendix 2 at its thickness: MAWP = Sr (t/u)^2 / (Y f M / (Bi P)),
// f = 2, u = 1 (one split ring), M the largest of Mo, Mo' and the seating
// moments. ZTKS(25) = 78 + max(facing 5, A2/2 = 3) + A2/2 = 86. P = 1.6,
// Sr = 137.895 MPa both temperatures, C = 618, Dt = 590, b = 4.7625, m = 3,
// W = 615 196; Gr = (Dt + Bi)/2, hG = (C - Gr)/2, hD = (C - Bi)/2.
//   At 150 C, corroded, the ring less the allowance it carries, 86 - 8 = 78
//   mm, on Ao = 657, Bi = 570 (K = 1.152632, Y = 13.7228): Gr = 580,
//   hG = 19, Ms2 = 19 x 615 198 = 11 688 755 the largest:
//     MAWP = 137.895 x 78^2 / (13.7228 x 2 x 11 688 755 / (570 x 1.6))
//          = 2.3850 MPa (at the full 86 mm it was 2.8993).
//   New and cold (21.1 C), 86 mm on Ao = 663, Bi = 564 (K = 1.175532,
//   Y = 12.0857): Gr = 577, hG = 20.5, hD = 27, HD = 399 732, H = 418 372,
//   HT = 18 640, Hp = 82 877: Mo = 399 732 x 27 + (82 877 + 18 640) x 20.5
//   = 12 873 860 the largest:
//     MAWP = 137.895 x 86^2 / (12.0857 x 2 x 12 873 860 / (564 x 1.6))
//          = 2.9576 MPa.
TEST_F(AesFloatingHead, RingRatedLessItsAllowanceWhereCorroded) {
    EXPECT_FLOAT_EQ(ZTKS(25), 86.0f);
    expect_ratings(25, 2.3850f, 2.9576f);
}

}  // namespace
}  // namespace hx
