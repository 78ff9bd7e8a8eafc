// B_SPCFL on a lap-joint flange (type 30, a loose ring on the stub of the
// chain test's neck: 24 in bore, 25 in outside, g0 = 0.5 in) with a given
// layout: A = 32, C = 29.5, 24 bolts of 7/8 in, gasket 27.75 x 0.75 in.
#include "data/access.h"
#include "parts/flanges/designed_flange.h"
#include "parts/flanges/flange_fixture.h"
#include "parts/flanges/flange_record.h"

namespace hx::test {
namespace {

using LapJoint = FlangeCalcTest;

// Lap ring weld w0 = 0.7 (0.5)/0.707 = 0.495 -> 0.5 in; stub 25 + 1/8 =
// 25.125 in; lap width s = max(N = 0.75, 1/2) = 0.75. The outside diameter
// is given, so the lap outside diameter is the gasket's, 27.75 in:
//   DL = (2 w0 + ds + 27.75)/2 = (1 + 25.125 + 27.75)/2 = 26.9375 in
//   b = 0.5 sqrt(0.375) = 0.306186, G = 27.75 - 2b = 27.137628
//   H = 0.7854 DL^2 P = 0.7854 (725.6289) 300 = 170972.7 lbf
//   Hp = 2 pi b G m P = 43071.7;  Wm1 = 214044.4 lbf
//   hG = (C - DL)/2 = (29.5 - 26.9375)/2 = 1.28125 in
//   stub shear Wm1 / (pi ds ts) = 214044.4 / (3.1416 x 25.125 x 0.5)
//     = 5423.5 psi (ts the 1/2 in neck), also in ZDIMC/ZDIMD of 107.
TEST_F(LapJoint, LoadDiameterAndStubShear) {
    weld_neck_arguments(0);
    CA(51) = 30;
    CA(58) = 0;
    CA(59) = 0;
    CA(55) = 32;
    CA(56) = 29.5f;
    CA(57) = 2.5f;
    CA(95) = 0.875f;
    CA(96) = 24;
    CA(115) = 27.75f;
    CA(116) = 0.75f;
    B_SPCFL();
    EXPECT_FALSE(has_message(3916));
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::LAP_OD), 27.75);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::LAP_LOAD_DIAMETER), 26.9375);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::G_REACTION), 27.1376);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::WM1), 214044.4);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::ARM_HG), 1.28125);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::STUB_SHEAR), 5423.5);
    EXPECT_PRED_FORMAT2(near3, ZDIMC(107), 214044.4);
    EXPECT_PRED_FORMAT2(near3, ZDIMD(107), 5423.5);
    EXPECT_GT(XFL(xfl::THICKNESS), 0.0f);
}

// Lap rings of types 31 and 32 carry no corrosion allowance (XFL 271 is 0
// with the neck's 1/8 in given); type 30 keeps it.
TEST_F(LapJoint, RingsWithoutCorrosionAllowance) {
    for (const float type : {30.0f, 31.0f, 32.0f}) {
        weld_neck_arguments(0);
        CA(51) = type;
        CA(58) = 0;
        CA(59) = 0;
        CA(183) = 0.125f;
        B_SPCFL();
        EXPECT_EQ(XFL(xfl::CORROSION), type == 30 ? 0.125f : 0.0f) << type;
    }
}

}  // namespace
}  // namespace hx::test
