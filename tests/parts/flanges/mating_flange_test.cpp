// B_SPCFL on a joint of two flanges: the weld-neck channel flange of the
// chain test (component 17, 300 psi) bolted to a like shell flange
// (component 21, type 41, 150 psi on its side), joint kind 3 (two gaskets
// on one inside diameter).
#include <cmath>

#include "data/access.h"
#include "parts/flanges/designed_flange.h"
#include "parts/flanges/flange_fixture.h"
#include "parts/flanges/flange_record.h"

namespace hx::test {
namespace {

using MatingFlange = FlangeCalcTest;

// The mating flange block (words 71-90) and the body cylinder (221-228):
// type 41, material 1109 (its moduli), Sfo 17500, Sfa 20000, 24 in bore,
// g0 = 0.5, hub 3 in at 1/6; the mating side at 150 psi, 500 F.
void joint_arguments(float mode) {
    weld_neck_arguments(mode);
    CA(1) = 150;
    CA(11) = 3;
    CA(17) = 20000;
    CA(71) = 41;
    CA(72) = 1109;
    CA(73) = 17500;
    CA(74) = 20000;
    CA(78) = 3;
    CA(79) = 1.0f / 6.0f;
    CA(90) = 21;
    CA(221) = 24;
    CA(224) = 0.5f;
    CA(225) = 25;
    CA(226) = 17500;
}

// A given layout in mode 2: A = 32, C = 29.5, 24 bolts of 7/8 in, both
// gaskets 26.5 x 0.75 in, t = t' = 2 in. The mating gasket (word 132 = 0)
// is the flange gasket's material: b' = b = 0.306186, G' = G = 25.887628.
//   Hp'/P = 2 pi b G m = 136.960;  Ah = 0.7854 G^2 = 526.351 in2
//   Wm1' = (136.960 + 526.351) 150 = 99496.5 lbf;  Wm2' = pi b G y = 92136
//   Am'  = 99496.5 / 25000 = 3.97986 in2
//   Wm1  = (136.960 + 526.351) 300 = 198993 lbf, Am = 7.95972 in2 governs:
//   Ab/Am = 24 (0.419) / 7.95972 = 1.26336.
// (In this mode the load block holds the MAWP passes' loads.)
TEST_F(MatingFlange, BothGasketsAndBothFlangesOfAGivenLayout) {
    joint_arguments(2);
    CA(55) = CA(75) = 32;
    CA(56) = CA(76) = 29.5f;
    CA(57) = CA(77) = 2;
    CA(95) = 0.875f;
    CA(96) = 24;
    CA(115) = CA(135) = 26.5f;
    CA(116) = CA(136) = 0.75f;
    B_SPCFL();
    EXPECT_FALSE(has_message(3916));
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::G_MATING), 25.8876);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::WM1_MATING), 99496.5);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::WM2_MATING), 92136.2);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::AM_GASKET_MATING), 3.97986);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::WM1), 198993);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::AB_OVER_AM), 10.056 / 7.95972);
    EXPECT_EQ(XFL(xfl::TYPE_CODE_MATING), 41.0f);
    EXPECT_GT(XFL(xfl::THICKNESS_MATING), 0.0f);
    // At 150 psi the mating flange rates above its side's pressure, and the
    // flange above 300 psi, with t = t' = 2 in.
    EXPECT_GT(XFL(xfl::MAWP_MATING), 150.0f);
    EXPECT_GT(XFL(xfl::MAWP), 300.0f);
}

// Design, then the check of the stored design with both flanges written
// back: the check confirms both thicknesses (no message 264) and the
// mating flange, at half the pressure, is not thicker than the flange.
// Loads of each flange by its own pressure, whatever the layout: HD =
// 0.7854 B^2 P = 0.7854 (576) 300 = 135717 lbf for the flange, kept in its
// own block (word 195) while the mating flange is evaluated, and 0.7854
// (576) 150 = 67858.6 lbf for the mating flange (word 115).
TEST_F(MatingFlange, DesignThenCheckOfTheJoint) {
    joint_arguments(0);
    B_SPCFL();
    ASSERT_FALSE(has_message(3916));
    const float a = XFL(xfl::OUTSIDE_DIAMETER), c = XFL(xfl::BOLT_CIRCLE);
    const float t = XFL(xfl::THICKNESS), tm = XFL(xfl::THICKNESS_MATING);
    const float g8 = XFL(xfl::GASKET_OD), w = XFL(xfl::GASKET_WIDTH);
    const float g8m = XFL(xfl::GASKET_OD_MATING), wm = XFL(xfl::GASKET_WIDTH_MATING);
    const float d = XFL(xfl::BOLT_DIAMETER), n = XFL(xfl::BOLT_COUNT);
    ASSERT_GT(t, 0.0f);
    ASSERT_GT(tm, 0.0f);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::HD + xfl::OWN_BLOCK_OFFSET), 135717);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::HD), 67858.6);
    EXPECT_LE(tm, t);
    // Kind 3: one inside diameter for both gaskets.
    EXPECT_FLOAT_EQ(g8 - 2 * w, g8m - 2 * wm);
    EXPECT_GE(XFL(xfl::AB), XFL(xfl::AM));
    joint_arguments(2);
    CA(55) = a;
    CA(56) = c;
    CA(57) = t;
    CA(77) = tm;
    CA(95) = d;
    CA(96) = n;
    CA(115) = g8;
    CA(116) = w;
    CA(135) = g8m;
    CA(136) = wm;
    B_SPCFL();
    EXPECT_FALSE(has_message(264));
    EXPECT_FLOAT_EQ(XFL(xfl::THICKNESS), t);
    EXPECT_FLOAT_EQ(XFL(xfl::THICKNESS_MATING), tm);
    EXPECT_GE(XFL(xfl::MAWP), 300.0f);
    EXPECT_GE(XFL(xfl::MAWP_MATING), 150.0f);
}

// The integral mating flange (type 41, component 21, which exists) gets the
// attached-cylinder check on the shell side: 150 psi, no corrosion, inside
// radius 12 in, S = 17500 psi, E = 0.7 (no radiography, no efficiency):
//   t_r = P R/(S E - 0.6 P) = 1800/(12250 - 90) = 0.148026 in.
// A provided wall of 0.125 in is short: warning 803 (0.125, 0.148026) for
// component 21; the net 0.125 in becomes g0' (word 27) and column 22, the
// provided wall column 30, column 18 of component 35 the larger, t_r.
TEST_F(MatingFlange, AttachedCylinderOfTheMatingRing) {
    joint_arguments(0);
    ZMAT(21) = 1109;
    A(23, 21) = 0.125f;
    B_SPCFL();
    EXPECT_NEAR(XFL(403), 0.148026f, 1e-5f);
    EXPECT_NEAR(XFL(404), 0.148026f, 1e-5f);
    EXPECT_FLOAT_EQ(XFL(409), 150.0f);
    EXPECT_FLOAT_EQ(XFL(410), 17500.0f);
    EXPECT_FLOAT_EQ(XFL(419), 12.0f);
    EXPECT_FLOAT_EQ(XFL(420), 0.7f);
    EXPECT_FLOAT_EQ(XFL(xfl::NECK_G0_MATING), 0.125f);
    EXPECT_FLOAT_EQ(A(22, 21), 0.125f);
    EXPECT_FLOAT_EQ(A(30, 21), 0.125f);
    EXPECT_NEAR(A(18, 35), 0.148026f, 1e-5f);
    const Message m = message(803);
    EXPECT_EQ(m.component, 21);
    EXPECT_FLOAT_EQ(m.value1, 0.125f);
    EXPECT_NEAR(m.value2, 0.148026f, 1e-5f);
}

// Joint kind 2 with the partner part of item 201 = 3 sizes the weld of the
// mating neck by the attachment-weld rule: weld type 3 (item 1107 and
// tubesheet type not given), the front head cylinder's wall tw = 0.5 in
// (ZTKS of 2, no corrosion), groove input = cell 19 = 3/16 in:
//   depth = 2 tw - x = 1 - 0.1875 = 0.8125 in; no fillet (type below 9)
//   required = tw - x = 0.3125 in (on the 1/16 in step)
//   w0' = 0.7 x 0.5/0.707 = 0.495 -> 0.5 in; cap = min(0.5, 3/16) = 0.1875,
//   not above the required size: weld 0.3125 in (ZDIMI of 9).
TEST_F(MatingFlange, AttachmentWeldOfThePartnerPart) {
    joint_arguments(0);
    CA(11) = 2;
    X(201) = 3;
    ZTKS(2) = 0.5f;
    B_SPCFL();
    EXPECT_EQ(A(17, 114), 3.0f);
    EXPECT_FLOAT_EQ(ZDIMI(9), 0.3125f);
    EXPECT_FLOAT_EQ(A(16, 8), 0.8125f);
    EXPECT_FLOAT_EQ(A(16, 9), 0.1875f);
    EXPECT_FLOAT_EQ(A(16, 10), 0.0f);
}

// The shell wall given at the flange (item 86 = 0.625 in) on a 24 in shell
// bore (ZDIMH of 1) with a 1/8 in shell corrosion allowance makes the mating
// neck: g0' = 0.625 - 0.125 = 0.5 in, Dn' = 2 x 0.625 + 24 = 25.25 in, and
// the hub base of the type 41 mating ring Dh' = 25.25 + 2 x 3 x 1/6 = 26.25
// in (25 + 1 = 26 in from the body cylinder's words without it).
TEST_F(MatingFlange, ShellWallGivenAtTheFlange) {
    for (const float wall : {0.0f, 0.625f}) {
        joint_arguments(0);
        CA(233) = 0.125f;
        X(86) = wall;
        ZDIMH(1) = 24;
        B_SPCFL();
        EXPECT_FLOAT_EQ(XFL(xfl::DH_MATING), wall > 0 ? 26.25f : 26.0f) << wall;
        if (wall > 0) {
            EXPECT_FLOAT_EQ(XFL(xfl::NECK_G0_MATING), 0.5f);
        }
    }
}

// A full-face gasket (item 961 = 1) on the given layout of the weld-neck
// flange (A = 32, C = 29.5, B = 24 in), no mating flange:
//   h'G = (A - C)(2A + C)/(6 (A + C)) = 2.5 (93.5)/369 = 0.633469
//   hG  = (C - B)(2B + C)/(6 (B + C)) = 5.5 (77.5)/321 = 1.327882
//   e = hG/h'G = 2.096207; G = C - 2 hG = 26.844237; b = (C - B)/4 = 1.375
//   Wm2 = pi b G y = 429048 lbf, kept as Wm2 (1 + e) = 1328423 lbf
//   Hp = 2 pi b G m P = 191332; H = 0.7854 G^2 P = 169791
//   Wm1 = Hp (1 + e) + H = 762196 lbf
TEST_F(MatingFlange, FullFaceGasketArms) {
    weld_neck_arguments(2);
    X(961) = 1;
    CA(55) = 32;
    CA(56) = 29.5f;
    CA(57) = 2;
    CA(95) = 0.875f;
    CA(96) = 24;
    B_SPCFL();
    EXPECT_FALSE(has_message(3916));
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::G_REACTION), 26.8442);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::FF_A + 2), 1.327882);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::WM2), 1328423);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::WM1), 762196);
    EXPECT_FLOAT_EQ(XFL(xfl::GASKET_OD), 32.0f);    // out to A
    EXPECT_FLOAT_EQ(XFL(xfl::GASKET_WIDTH), 4.0f);  // (A - B)/2
}

}  // namespace
}  // namespace hx::test
