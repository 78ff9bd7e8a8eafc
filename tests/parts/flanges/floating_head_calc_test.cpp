// The calculation of the inside floating head on the AES sample job
// (examples/aes-floating-si.KMT, SI: mm, MPa) with one input changed at a
// time, worked by hand: a hemispherical cover welded into the flange (the
// cover by UG-32(f) and UG-33(c), its fillet-weld attachment, the bolt circle
// it pushes out, the flange as an Appendix 2 integral flange whose hub is the
// cover), a dish position asked, a material resolved again by thickness, a
// wound gasket's guide ring, a full-face gasket and the gasket seated at y.
#include "parts/flanges/floating_head_calc.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "data/mawp_record.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "message_memory.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/inside_floating_head.h"
#include "parts/flanges/welded_cover.h"
#include "run/sample_job_fixture.h"

namespace hx {
namespace {

class AesFloatingHeadCalc : public test::SampleJobRun {
  protected:
    // The AES job run, and the argument block of its floating head for a
    // design pass with nothing of the layout given.
    void start() {
        run_calculation("aes-floating-si.KMT");
        args = engine().float_head.args;
        for (int w : {24, 25, 26, 27, 28, 29, 42, 45, 46, 52}) args(w) = 0;
        args(ifh::FLANGE_TYPE) = 15;  // an integral flange of Appendix 2
        args(ifh::PASS) = 0;
        clear_xfl();
    }
    // That design pass with cover type `type`.
    bool design(float type) {
        start();
        args(ifh::COVER_TYPE) = type;
        od = 0;
        return B_SIFHF(args, od, IfhCoverRecord{part1, part2});
    }
    Cells<float, 80> args;
    Cells<float, 50> part1;
    Cells<float, 70> part2;
    float od = 0;
};

// The cover (hemispherical, SA-516 70 at 150 C, S = 137.895 MPa, spot
// examination: E = 0.85; P = 1.6 MPa inside, P' = 1.0 MPa outside;
// ci = co = 3 mm; bore 564, corroded 570):
//   UG-32(f): t = P L / (2 S E - 0.2 P) + ci + co, L = 570 / 2 = 285:
//     1.6 x 285 / (2 x 137.895 x 0.85 - 0.32) + 6 = 1.94787 + 6 = 7.94787.
//   UG-33(c), Ro = (564 + 2 t)/2, tn = t - 6, A = 0.125 / (Ro/tn), B from
//   chart CS-2 (300 F: 12300 (A/0.001)^0.28630; 500 F: 10000
//   (A/0.001)^0.19898; 150 C = 302 F takes 1 % of the way), Pa = B tn / Ro:
//     t = 9: Ro 291, tn 3, A 0.0012887, B 13199 psi, Pa 136.07 psi =
//       0.93820 MPa < 1.0: too thin;
//     t = 10: Ro 292, tn 4, A 0.0017123, B 14315.5 psi, Pa 196.10 psi =
//       1.35208 MPa >= 1.0: the cover is 10 mm.
//   Ratings (UG-27(d), P = 2 S E t / (R + 0.2 t)): corroded, t = 4,
//     R = 285: 2 x 137.895 x 0.85 x 4 / 285.8 = 3.2809 MPa; new, t = 10,
//     R = 282: 2 x 137.895 x 0.85 x 10 / 284 = 8.2543 MPa.
TEST_F(AesFloatingHeadCalc, HemisphericalCoverByHand) {
    ASSERT_TRUE(design(7));
    EXPECT_NEAR(part1(24), 7.94787, 1e-4);
    EXPECT_FLOAT_EQ(part1(4), 10.0f);
    EXPECT_FLOAT_EQ(part1(5), 584.0f);
    EXPECT_NEAR(part2(27), 1.35208, 2e-3);
    MAWP_RECORD& r = engine().mawp;
    EXPECT_NEAR(r.value(3, 6), 3.2809, 1e-3);
    EXPECT_NEAR(r.value(6, 6), 8.2543, 1e-3);
    EXPECT_NEAR(r.value(3, 122), 1.35208, 2e-3);
    // No dish offset for a welded cover.
    EXPECT_EQ(XFL(72), 0.0f);
    EXPECT_EQ(A(20, 25), 0.0f);
}

// The flange working record keeps the design temperature of each side as
// it keeps the pressures: the floating-head flange's own side is the tube
// side (P = 1.6 MPa, the AES job's tube-side design temperature 120 C), its
// mating side the shell side (P' = 1.0 MPa, 150 C).
TEST_F(AesFloatingHeadCalc, FlangeSideTemperaturesFollowThePressures) {
    ASSERT_TRUE(design(7));
    EXPECT_FLOAT_EQ(XFL(xfl::PRESSURE), 1.6f);
    EXPECT_FLOAT_EQ(XFL(xfl::PRESSURE_MATING), 1.0f);
    EXPECT_FLOAT_EQ(XFL(xfl::TEMPERATURE), 120.0f);
    EXPECT_FLOAT_EQ(XFL(xfl::TEMPERATURE_MATING), 150.0f);
}

// The fillet weld and the bolts it must clear (flange type 15):
//   net cover t = 10 - 3 - 3 = 4; weld size (ci + 4) / 0.7 = 10;
//   leg max(0.25 in, 0.25 x 4) = 6.35; hub 570 + 2 x 4 + 2 x 6.35 = 590.7.
//   On the dish layout (C 618, 5/8 in bolts, E = 0.75 in = 19.05) the free
//   diameter 618 - 2 (19.05 + 10) - 2 x 6.35 + 2 x 3 = 553.2 is 16.8 short
//   of B = 570: C = 590 + 15.875 + 12 + 16.8 = 634.675 -> 635;
//   n = 4 int(pi 635 / (4 x 107.996)) = 16, by fours to 28 (Ab 28 x 130.322
//   = 3649.0 >= Am 3489.1); A = 635 + 2 x 19.05 + 2 x 3 = 679.1 -> 680.
//   Again: 635 - 58.1 - 12.7 + 6 = 570.2 >= 570.
TEST_F(AesFloatingHeadCalc, AttachmentPushesTheBoltCircleOut) {
    ASSERT_TRUE(design(7));
    EXPECT_FLOAT_EQ(XFL(28), 4.0f);
    EXPECT_NEAR(XFL(30), 6.35, 1e-5);
    EXPECT_NEAR(ZDIME(18), 10.0, 1e-5);
    EXPECT_NEAR(XFL(185), 590.7, 1e-3);  // hub diameter, before the ring stores
    EXPECT_FLOAT_EQ(XFL(xfl::BOLT_CIRCLE), 635.0f);
    EXPECT_FLOAT_EQ(XFL(xfl::BOLT_COUNT), 28.0f);
    EXPECT_FLOAT_EQ(XFL(xfl::OUTSIDE_DIAMETER), 680.0f);
    EXPECT_FLOAT_EQ(od, 680.0f);
    const CoverAttachment a = cover_attachment(10, 0, 3, 3, 0, 15, 570, 635, 19.05f, 3);
    EXPECT_EQ(a.shortfall, 0.0f);
    EXPECT_NEAR(cover_attachment(10, 0, 3, 3, 0, 15, 570, 618, 19.05f, 3).shortfall, 16.8, 1e-3);
}

// The flange, Appendix 2 integral (type 15) with g0 = 4, g1 = 4 + 6.35 =
// 10.35, h = 6.35, B = 570, A = 680 - 6 = 674, C = 635, G = 580.475:
//   R = (635 - 590.7)/2 = 22.15; hD = R + g1/2 = 27.325; hG = (635 -
//   580.475)/2 = 27.2625; hT = (R + g1 + hG)/2 = 29.88125.
//   HD = 0.7854 x 570^2 x 1.6 = 408 282; H = 423 426; HT = 15 144;
//   HG = Hp = 83 375.9. Mo = 11 156 315 + 2 273 036 + 452 523 = 13 881 874.
//   Seating W = Sa (Ab + Wm2/Sa)/2 = (172.369 x 3649.025 + 601 414)/2 =
//   615 198; Mg = W hG = 16 771 790 (Sfo = Sfa): M = 16 771 790.
//   K = 674/570 = 1.182456: T 1.84598, U 12.8256, Y 11.6714, Z 6.02257.
//   h0 = sqrt(570 x 4) = 47.7493; g1/g0 = 2.5875, h/h0 = 0.132986: by the
//   equations of Table 2-7.1 F = 0.90124, V = 0.38897, f = 5.12977;
//   e = F/h0 = 0.0188744, d = U h0 g0^2 / V = 25 192.
//   At t: lambda = (t e + 1)/T + t^3/d, SH = f M / (lambda g1^2 B),
//   SR = (1.333 t e + 1) M / (lambda t^2 B), ST = Y M / (t^2 B) - Z SR:
//     t = 55: lambda 7.7084, SH 182.79, SR 3.008, ST 95.41,
//       (SH + ST)/2 = 139.10 > Sfo = 137.895: fails;
//     t = 56: lambda 8.0855, SH 174.27 <= 1.5 S = 206.84, SR 2.795,
//       ST 92.67, (SH + ST)/2 = 133.47: passes. The flange is 56 mm.
//   Rigidity (Appendix 2-14, KI = 0.3; E of TM-1 at 302 F 28.092e6 psi =
//   193 688 MPa, at 70 F 29.2e6 psi = 201 327 MPa):
//     J = 52.14 V M / (lambda E g0^2 KI h0): operating 0.78435, seating
//     0.91168 <= 1.
//   MAWP: every load grows with P, so at t = 56 the governing (SH + ST)/2
//   reaches Sfo when Mo = 137.895 / 133.470 x 16 771 790 = 17 327 850,
//   P = 1.6 x 17 327 850 / 13 881 874 = 1.9971 MPa. The bolting carries
//   Sb Ab P / (Hp + H) = 172.369 x 3649.025 x 1.6 / 506 802 = 1.98571.
TEST_F(AesFloatingHeadCalc, Appendix2FlangeByHand) {
    ASSERT_TRUE(design(7));
    EXPECT_NEAR(XFL(198), 27.325, 1e-3);
    EXPECT_NEAR(XFL(199), 27.2625, 1e-4);
    EXPECT_NEAR(XFL(200), 29.88125, 1e-3);
    EXPECT_NEAR(XFL(204), 13881874, 50);
    EXPECT_NEAR(XFL(205), 16771790, 200);
    EXPECT_NEAR(XFL(210), 1.182456, 1e-5);
    EXPECT_NEAR(XFL(213), 11.6714, 1e-3);
    EXPECT_NEAR(XFL(219), 0.90124, 2e-4);
    EXPECT_NEAR(XFL(220), 0.38897, 2e-4);
    EXPECT_NEAR(XFL(221), 5.12977, 2e-3);
    EXPECT_FLOAT_EQ(XFL(xfl::THICKNESS), 56.0f);
    EXPECT_FLOAT_EQ(XFL(305), 56.0f);
    EXPECT_FLOAT_EQ(XFL(xfl::FLANGE_FAMILY), 6.0f);
    EXPECT_FLOAT_EQ(XFL(xfl::TYPE_CODE), 15.0f);
    EXPECT_NEAR(XFL(321), 0.78435, 1e-3);
    EXPECT_NEAR(XFL(320), 0.91168, 1e-3);
    EXPECT_NEAR(XFL(xfl::MAWP), 1.9971, 2e-3);
    EXPECT_NEAR(XFL(xfl::BOLT_MAWP), 1.98571, 1e-4);
    // The reversed pressure P' = 1.0 MPa: H2 = 423 426 / 1.6 = 264 641.5 and
    // HD2 = 255 176.5 are kept for the report.
    EXPECT_NEAR(XFL(109), 264641.5, 1);
    EXPECT_NEAR(XFL(115), 255176.5, 1);
    EXPECT_FALSE(test::emitted(3919));
}

// A dish position asked by item 237 (20 mm) on the AES dish, layout not
// given: the ring keeps the thickness the offset search gives it before the
// rigidity step (the same design without item 237), here T = 46 mm, and takes
// the lever arm that puts the dish there. B = 570, L + co = 459, tc = 12 - 3
// - 3 = 6:
//   beta = asin(570 / (2 x 459 + 6)) = 38.0889 deg, cos 0.787055,
//   tan 0.783787;
//   hr = (tc / cos - T)/2 - co tan + co / cos + 20
//      = (7.62334 - 46)/2 - 2.35136 + 3.81166 + 20 = 2.2720;
//   and back: (46 - 7.62334)/2 + hr + co tan - co / cos = 20.
TEST_F(AesFloatingHeadCalc, DishPositionFromItem237) {
    start();
    X(1665) = 2;  // no rigidity step: the search's thickness as it is
    Cells<float, 80> plain = args;
    clear_xfl();
    ASSERT_TRUE(B_SIFHF(plain, od, IfhCoverRecord{part1, part2}));
    const float searched = XFL(xfl::THICKNESS);
    X(1665) = 0;
    X(237) = 20;
    clear_xfl();
    ASSERT_TRUE(B_SIFHF(args, od, IfhCoverRecord{part1, part2}));
    EXPECT_FLOAT_EQ(searched, 46.0f);
    EXPECT_FLOAT_EQ(XFL(xfl::THICKNESS), 46.0f);
    EXPECT_NEAR(XFL(162) * 6.283 / 360, 0.66478, 1e-4);  // beta, radians
    EXPECT_NEAR(XFL(140), 2.2720, 1e-3);
    EXPECT_NEAR(args(ifh::GIVEN_OFFSET), 2.2720, 1e-3);
    EXPECT_NEAR(ZDIMF(6), 2.2720, 1e-3);
    EXPECT_NEAR(XFL(72), 20.0, 1e-4);
    EXPECT_FALSE(test::emitted(276));
}

// A flange and ring material whose grade changes above 50 mm (a
// stand-in for the size rule of the material data: 1105 maps to 1109 above
// 50 mm): the 59 mm ring flange and the backing ring send the calculation
// round again with 1109, which the argument block keeps for the rating
// passes. SA-516 70 (1109) at 150 C = 302 F: S = 20.0 ksi = 137.895 MPa.
void substitute_above_60(int64_t kind, float code, float& temperature, float size_a, float size_b) {
    B_GET_MAT_PROP(kind, code, temperature, size_a, size_b);
    if (kind == 11 && code == 1105 && size_a > 50) engine().material.result(1) = 1109;
}

TEST_F(AesFloatingHeadCalc, MaterialResolvedAgainForTheThicknessFound) {
    run_calculation("aes-floating-si.KMT");
    args = engine().float_head.args;
    args(ifh::PASS) = 0;
    ASSERT_EQ(args(ifh::FLANGE_MAT), 1105.0f);
    set_mat_prop_fetch(&substitute_above_60);
    clear_xfl();
    const bool ok = B_SIFHF(args, od, IfhCoverRecord{part1, part2});
    set_mat_prop_fetch(nullptr);
    ASSERT_TRUE(ok);
    EXPECT_EQ(args(ifh::FLANGE_MAT), 1109.0f);
    EXPECT_EQ(args(ifh::RING_MAT), 1109.0f);
    EXPECT_EQ(XFL(xfl::FLANGE_MATERIAL), 1109.0f);
    EXPECT_EQ(XFL(299), 1109.0f);
    EXPECT_NEAR(XFL(xfl::SFO), 137.895, 1e-3);
}

// The guide ring of a spiral-wound gasket (1383, with the job's m = 3 and
// y = 10 000 psi given): gasket outside diameter 590 mm = 23.23 in, above
// 10 in and not above 24 in: 0.4375 in = 11.1125 mm wide, outside diameter
// 590 + 2 x 11.1125 = 612.225.
TEST_F(AesFloatingHeadCalc, WoundGasketGuideRing) {
    run_calculation("aes-floating-si.KMT");
    args = engine().float_head.args;
    args(ifh::PASS) = 0;
    args(ifh::GASKET_MAT) = 1383;
    args(ifh::GASKET_M) = 3;
    args(ifh::GASKET_Y) = 68.9476f;
    clear_xfl();
    ASSERT_TRUE(B_SIFHF(args, od, IfhCoverRecord{part1, part2}));
    EXPECT_FLOAT_EQ(XFL(xfl::GASKET_OD), 590.0f);
    EXPECT_NEAR(XFL(302), 11.1125, 1e-4);
    EXPECT_NEAR(XFL(301), 612.225, 1e-3);
}

// A full-face gasket (item 961 = 1) on the AES floating head, by hand. The
// gasket reaction outside the bolt circle adds r H to Wm1, which 5/8, 3/4
// and 7/8 in bolts cannot carry within their spacing (Am / root area above
// the largest count 4 int(pi C / (4 Bmin))): 1 in bolts, root 0.551 in2 =
// 355.483 mm2, E = 1.0625 in, C = 590 + 25.4 + 12 = 627.4 -> 628,
// A = 628 + 2 x 26.9875 + 6 = 687.975 -> 688, B = 570:
//   hG = (C - B)(2B + C) / (6 (B + C)) = 58 x 1768 / 7188 = 14.2660;
//   h'G = (A - C)(2A + C) / (6 (A + C)) = 60 x 2004 / 7896 = 15.2280;
//   r = hG / h'G = 0.93683; G = C - 2 hG = 599.468; b = (C - B)/4 = 14.5.
//   H = 0.7854 x 599.468^2 x 1.6 = 451 588; Hp = 6.2832 x 14.5 x 599.468 x
//   3 x 1.6 = 262 154; Wm1 = Hp + H + r H = 1 136 804.
//   Wm2 = pi b G y = 3.1416 x 14.5 x 599.468 x 68.9476 = 1 882 799 (above
//   pi b y Gr = 1 831 077 with Gr 583); reported Wm2 (1 + r) = 3 646 661.
//   Am = 1 882 799 / 172.369 = 10 923.1; n = 32: Ab = 11 375.5 >= Am
//   (largest count 4 int(pi 628 / (4 x 57.15)) = 32).
TEST_F(AesFloatingHeadCalc, FullFaceGasketByHand) {
    start();
    X(961) = 1;
    clear_xfl();
    ASSERT_TRUE(B_SIFHF(args, od, IfhCoverRecord{part1, part2}));
    EXPECT_FLOAT_EQ(XFL(xfl::BOLT_DIAMETER), 25.4f);
    EXPECT_FLOAT_EQ(XFL(xfl::BOLT_CIRCLE), 628.0f);
    EXPECT_FLOAT_EQ(XFL(xfl::OUTSIDE_DIAMETER), 688.0f);
    EXPECT_FLOAT_EQ(XFL(xfl::BOLT_COUNT), 32.0f);
    EXPECT_NEAR(XFL(170), 599.468, 1e-3);
    EXPECT_NEAR(XFL(92), 14.5, 1e-5);
    EXPECT_NEAR(XFL(189), 451588, 2);      // H
    EXPECT_NEAR(XFL(188), 262154, 2);      // Hp
    EXPECT_NEAR(XFL(88), 1136804, 10);     // Wm1 with r H
    EXPECT_NEAR(XFL(90), 3646661, 40);     // Wm2 (1 + r)
    EXPECT_NEAR(XFL(190), 10923.1, 0.2);   // Am
    EXPECT_NEAR(XFL(191), 11375.46, 0.1);  // Ab
}

// Item 171 = 2: the bolts must also hold the gasket at its seating stress y
// under Ab Sa. Gasket 590 x 9.525: area pi/4 (590^2 - 570.95^2) = 17 370.0
// mm2, so Ab >= 68.9476 x 17 370.0 / 172.369 = 6948.0 mm2: 54 bolts of
// 5/8 in, above their largest count 48; 3/4 in (root 0.302 in2 = 194.838
// mm2, Bmin 1.75 in, E 0.8125 in): C = 590 + 19.05 + 12 = 621.05 -> 622,
// largest count 4 int(pi 622 / 177.8) = 40, from 16 by fours to 36 bolts:
// Ab = 7014.2, gasket stress 7014.2 x 172.369 / 17 370.0 = 69.60 >= 68.95.
// A = 622 + 2 x 20.6375 + 6 = 669.275 -> 670.
TEST_F(AesFloatingHeadCalc, BoltsSeatTheGasketAtY) {
    start();
    X(171) = 2;
    clear_xfl();
    ASSERT_TRUE(B_SIFHF(args, od, IfhCoverRecord{part1, part2}));
    EXPECT_FLOAT_EQ(XFL(xfl::BOLT_DIAMETER), 19.05f);
    EXPECT_FLOAT_EQ(XFL(xfl::BOLT_CIRCLE), 622.0f);
    EXPECT_FLOAT_EQ(XFL(xfl::BOLT_COUNT), 36.0f);
    EXPECT_FLOAT_EQ(XFL(xfl::OUTSIDE_DIAMETER), 670.0f);
    EXPECT_NEAR(XFL(303), 69.60, 0.01);
}

// The whole floating-head driver with the hemispherical cover (design pass
// and both rating passes): the cover cells and the cover's ratings stay as
// worked by hand in HemisphericalCoverByHand (the rating passes run the head
// routine again and must not replace them): t = 10, Do = 564 + 20 = 584,
// depth of a hemisphere Do / 2 = 292; 3.2809 MPa corroded at 150 C and
// 8.2543 MPa new and cold.
// The flange: ZTKS(18) = t + facing 5 + allowance 3. The rating pass at
// design temperature takes it less the facing and the allowance once, t on
// the designed layout, and records its rating at 150 C. Taken at t - 3, the
// allowance twice, the flange failed its check (Warning 264) and got no
// rating at design temperature.
TEST_F(AesFloatingHeadCalc, DriverWithAWeldedCover) {
    run_calculation("aes-floating-si.KMT");
    // The job's own head was a dish: take the welded cover as the job's
    // given cells, not as a repeat of the chain to be put back.
    engine().float_head.given = GIVEN_CELLS{};
    ZTYP(6) = 7;
    for (float* cell : {&ZTKS(6), &ZOD(6), &ZOD(18), &ZDIMA(102), &ZNO(102), &ZOD(102), &ZOD(32),
                        &ZDIMA(32), &ZDIMA(18), &ZTKS(18), &ZDIMF(25)})
        *cell = 0;
    B_IFHFL();
    EXPECT_FLOAT_EQ(ZTKS(6), 10.0f);
    EXPECT_FLOAT_EQ(ZOD(6), 584.0f);
    EXPECT_FLOAT_EQ(ZDIMB(6), 292.0f);
    MAWP_RECORD& r = engine().mawp;
    EXPECT_NEAR(r.value(3, 6), 3.2809, 1e-3);
    EXPECT_NEAR(r.value(6, 6), 8.2543, 1e-3);
    EXPECT_FALSE(test::emitted(3919));
    EXPECT_FLOAT_EQ(ZTKS(18), word(18, 31) + 8);
    EXPECT_FLOAT_EQ(r.value(1, 18), 150.0f);
    EXPECT_FALSE(test::emitted(264));
    // The rating passes rate the flange as the type it was designed as,
    // ZTYP(18) = 11: corroded at design temperature on its designed
    // thickness the rating repeats the design check, so the recorded rating
    // is the design pass's MAWP, and a flange designed for the tube-side
    // 1.6 MPa rates at least that (rated as type 15 the two differed). The
    // flange's own numbers are worked by hand in Appendix2FlangeByHand.
    EXPECT_FLOAT_EQ(ZTYP(18), 11.0f);
    EXPECT_FLOAT_EQ(word(18, xfl::TYPE_CODE), 11.0f);
    EXPECT_GE(word(18, xfl::MAWP), 1.6f);
    EXPECT_NEAR(r.value(3, 18), word(18, xfl::MAWP), 1e-5);
}

// A tapered ring of kind 4: its rigidity check starts from the rounded
// bending thickness. Bending sizing: bore B = gasket OD 590 + 2 x 1 = 592,
// outside 657, K = 1.109797, Y = 18.6131, arm (618 - 592)/2 = 13, factor 1,
// W = 615 196: tb = sqrt(615 196 x 13 x 18.6131 / (592 x 137.895)) = 42.70
// -> 43 mm. Rigidity (Appendix 2-14 loose form, K = 657/570 of the ring
// trial, ln K = 0.142048, KL = 0.2, E = 193 688 MPa, M = 2 x 11 688 724):
// J = 109.4 x 23 377 448 / (193 688 x 43^3 x 0.142048 x 0.2) = 5.8458 > 1.
// Kind 4 reports the unraised thickness with its first index (words 74 and
// 72); the thickness rigidity asks for, 78 mm, goes to word 80. Started from
// 0 the index had no finite value (1e30 kept).
TEST_F(AesFloatingHeadCalc, TaperedRingRigidityFromTheBendingThickness) {
    start();
    ZNO(25) = 4;
    ASSERT_TRUE(B_SIFHF(args, od, IfhCoverRecord{part1, part2}));
    const auto& fh = engine().float_head;
    EXPECT_FLOAT_EQ(fh.word(23), 592.0f);
    EXPECT_NEAR(fh.word(16), 18.6131, 2e-3);
    EXPECT_FLOAT_EQ(fh.word(12), 43.0f);
    EXPECT_FLOAT_EQ(fh.word(74), 43.0f);
    EXPECT_NEAR(fh.word(72), 5.8458, 2e-3);
    EXPECT_FLOAT_EQ(fh.word(80), 78.0f);
}

}  // namespace
}  // namespace hx
