// Double tubesheets: the total thicknesses of the four tubesheets, the gap
// from the differential radial expansion and the connecting element sized
// for its shear, axial and bending stresses. Hand calculations in the
// comments.
#include "parts/tubesheets/double_tubesheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "data/access.h"
#include "data/engine_state.h"
#include "material/mat_prop_hook.h"
#include "parts/shells/shells_fixture.h"
#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

using test::expect_hand_value;

struct Props {
    float s, sy, alpha, e;  // allowable, yield, alpha (1e-6/F), E (1e6 psi)
};

// Stand-in materials, the same at every temperature:
//   1109 outer tubesheet / element: S 20 000, alpha 6.5e-6, E 29e6;
//   1200 inner tubesheet:           S 17 500, alpha 8.0e-6, E 28e6;
//   2001 tubes:                     S 9 000, Sy 30 000, alpha 7.0e-6, E 28.3e6;
//   2002 tubes of a higher allowable: S 20 000, otherwise as 2001;
//   4321 an element material without allowable stress.
void fetch(int64_t kind, float code, float&, float, float) {
    static const std::map<int, Props> props = {{1109, {20000, 38000, 6.5f, 29.0f}},
                                               {1200, {17500, 35000, 8.0f, 28.0f}},
                                               {2001, {9000, 30000, 7.0f, 28.3f}},
                                               {2002, {20000, 30000, 7.0f, 28.3f}},
                                               {4321, {0, 0, 6.5f, 29.0f}}};
    auto& r = engine().material.result;
    r.fill(0.0f);
    const auto it = props.find(static_cast<int>(code));
    if (it == props.end()) return;
    const Props& p = it->second;
    if (kind == 1) r(5) = 1;  // carbon steel category
    if (kind == 5) r(1) = p.s;
    if (kind == 6) r(1) = p.sy;
    if (kind == 7) r(1) = p.alpha;
    if (kind == 8) r(1) = p.e;
}

class DoubleTubesheet : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        set_mat_prop_fetch(&fetch);
        RC(14) = 2;
        RC(16) = 0.5f;
        RC(21) = 0.5f;
        RC(38) = 1;
        RC(70) = 150;
        RC(71) = 100;
        ZDIMI(123) = 3;
        ZMAT(11) = 1109;
        ZMAT(13) = 1200;
        ZMAT(38) = 2001;
        ZOD(38) = 0.75f;
        ZTKS(38) = 0.065f;
        ZNO(38) = 500;
        ZDIMI(38) = 30;  // bundle diameter
        A(27, 11) = 31;  // pressure diameter
        ZNO(124) = 300;
        ZNO(125) = 400;
        ZOD(1) = 32.75f;
        ZTKS(1) = 0.375f;
        ZDIMC(11) = 0.1875f;  // groove
        ZDIMA(130) = 0.125f;  // tube-side allowance, outer
        ZDIMA(129) = 0.125f;  // shell-side allowance, inner
        ZDIMB(129) = 0.125f;
        X(1052) = 400;  // outer tubesheet temperature
        X(1053) = 200;  // inner tubesheet temperature
        X(6) = 400;
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        ShellTest::TearDown();
    }
    static float w(int n) { return engine().dbl_tsheet.word(n); }
};

// Type 4, U-tube bundle (independent tubesheets): only the gap is sized.
// Outer 1109 (alpha_o = 6.5e-6), inner 2001 (alpha_i = 7.0e-6), both at
// 200 F: dT = 200 - 70 = 130 F each.
//   w49 = |30/2 (7.0e-6 x 130 - 6.5e-6 x 130)| = 15 x 6.5e-5 = 9.75e-4 in
//   m = (300 + 400)/2 = 350 F, E_t = 28.3e6, Sy = 30 000:
//   w50 = sqrt(9.75e-4 x 0.75 x 28.3e6 / (0.27 x 30 000)) = 1.59839 in,
//   rounded up to 1/16: 1.625 = gap (> 1 in default).
// Thicknesses (method 3, TEMA and ASME both count): outer front
//   q = up(max(1.2, 0.9, 0.75, 0.8, ASME 1.1)) = 1.25, + g = max(0.1875,
//   0.125) -> 1.4375; inner front takes the outer's TEMA values: 1.25 +
//   shell-side allowance 0.125 = 1.375. No rear tubesheets for U-tubes.
TEST_F(DoubleTubesheet, IndependentTubesheetsGapOnly) {
    ZDIMI(126) = 4;
    X(202) = 7;
    ZTKS(125) = 2;
    X(1052) = 200;
    ZMAT(13) = 2001;
    A(24, 11) = 1.2f;
    A(25, 11) = 0.9f;
    A(16, 11) = 0.75f;
    A(17, 11) = 0.8f;
    ZDIMF(15) = 1.1f;
    ZTKS(1) = 0.5f;
    B_DBL_TSHEET_DESIGN();
    expect_hand_value(w(49), 9.75e-4);
    expect_hand_value(w(50), 1.59839);
    EXPECT_EQ(w(51), 1.625f);
    EXPECT_EQ(w(27), 1.625f);
    EXPECT_EQ(A(21, 11), 1.625f);
    EXPECT_EQ(A(21, 12), 1.625f);
    EXPECT_EQ(w(21), 0.0f);
    EXPECT_EQ(w(25), 0.0f);
    EXPECT_EQ(A(18, 11), 1.4375f);
    EXPECT_EQ(ZTKS(11), 1.4375f);
    EXPECT_EQ(A(18, 13), 1.375f);
    EXPECT_EQ(ZTKS(13), 1.375f);
    EXPECT_EQ(A(18, 12), 0.0f);
    EXPECT_EQ(A(18, 14), 0.0f);
    EXPECT_EQ(ZTKS(12), 0.0f);
    EXPECT_EQ(ZTKS(14), 0.0f);
    EXPECT_EQ(RC(rc::ICOMP), 211.0f);
    EXPECT_TRUE(messages().empty());
}

// ASME method (ZDIMI(123) = 1): the TEMA values count as 0, the outer front
// is up(1.1) = 1.125 + 0.1875 = 1.3125. A gap of 3/8 in entered: message 24
// (below 1/2 in); the required 1.625 in still governs.
TEST_F(DoubleTubesheet, AsmeMethodAndSmallEnteredGap) {
    ZDIMI(126) = 4;
    ZDIMI(123) = 1;
    X(202) = 7;
    X(1052) = 200;
    ZMAT(13) = 2001;
    A(24, 11) = 1.2f;
    ZDIMF(15) = 1.1f;
    X(125) = 0.375f;
    B_DBL_TSHEET_DESIGN();
    EXPECT_EQ(A(18, 11), 1.3125f);
    EXPECT_TRUE(has_message(24));
    EXPECT_EQ(w(27), 1.625f);
}

// Type 2, fixed exchanger: the connecting element (material 1109).
// Tubesheets: outer front 1.5 in given (item 1032), inner front 1.25 in
// (item 1055): t_o = 1.5 - 0.1875 = 1.3125, t_i = 1.25 - 0.125 = 1.125.
//   alpha_o dT_o = 6.5e-6 x 330 = 2.145e-3, alpha_i dT_i = 8e-6 x 130 = 1.04e-3;
//   E_o t_o = 38.0625e6, E_i t_i = 31.5e6:
//   w20 = 1.105e-3 x 38.0625e6 x 31.5e6 / 69.5625e6 = 19 045.6 lb/in.
// Allowable: min(20 000, 17 500) = 17 500, shear 0.8 x 17 500 = 14 000.
// Shear: t >= 19 045.6 / 14 000 = 1.36040 -> from 0.375 in steps of 1/16:
//   1.375 (tau = 13 851.4).
// Element: ID = max(30 + 2, 31) = 32, OD = 32 + 2 t.
//   Tubes: A_t = 500 x 0.7854 (0.75^2 - 0.62^2) = 69.9399 in2;
//   m = 350 F: alpha_t dT_t = 7e-6 x 280 = 1.96e-3; element at (400+200)/2
//   = 300 F: alpha_c dT_c = 6.5e-6 x 230 = 1.495e-3.
//   t = 1.375: A_c = 0.7854 (34.75^2 - 32^2) = 144.170,
//     F = 4.65e-4 x 28.3e6 x 29e6 A_t A_c / (28.3e6 A_t + 29e6 A_c) = 624 655,
//     sigma_a = 4332.8; M = 19 045.6 x 1 / 2 = 9522.8, sigma_b = 6 M/t^2
//     = 30 221.1; sum 34 553.9 > 1.5 x 20 000 = 30 000: grow.
//   t = 1.4375: 4197.7 + 27 650.3 = 31 848.0 > 30 000: grow.
//   t = 1.5: A_c = 157.865, F = 642 566, sigma_a = 4070.34,
//     sigma_b = 25 394.2, sum 29 464.5 <= 30 000: element 1.5 in, OD 35.
// Tubes: pressure 150 x 3.1416 (31^2 - 500 x 0.75^2) / (4 x 69.9399)
//   = 1145.00, axial 642 566 / 69.9399 = 9187.41, sum 10 332.4 > 9000:
//   message 32 on the tubes (component 38).
// Rear (fixed): outer up(max(A24 1.0, A16 1.3)) = 1.3125 + 0.1875 = 1.5;
//   inner up(max(A24 copied 1.0, A16(14) 1.1)) = 1.125 + 0.125 = 1.25.
TEST_F(DoubleTubesheet, ConnectingElementSizedForShearAndBending) {
    ZDIMI(126) = 2;
    ZTKS(125) = 1;
    X(1032) = 1.5f;
    X(1055) = 1.25f;
    A(24, 12) = 1.0f;
    A(16, 12) = 1.3f;
    A(16, 14) = 1.1f;
    B_DBL_TSHEET_DESIGN();
    expect_hand_value(w(20), 19045.6);
    EXPECT_EQ(w(23), 17500.0f);
    EXPECT_EQ(w(24), 14000.0f);
    EXPECT_EQ(w(21), 1.5f);
    EXPECT_EQ(w(54), 32.0f);
    EXPECT_EQ(w(53), 35.0f);
    expect_hand_value(w(35), 69.9399);
    expect_hand_value(w(36), 157.865);
    expect_hand_value(w(37), 642566);
    expect_hand_value(w(38), 4070.34);
    expect_hand_value(w(40), 25394.2);
    expect_hand_value(w(41), 29464.5);
    expect_hand_value(w(46), 1145.00);
    expect_hand_value(w(48), 10332.4);
    const test::Message m32 = message(32);
    EXPECT_EQ(m32.component, 38);
    EXPECT_FALSE(has_message(38));
    EXPECT_FALSE(has_message(40));
    EXPECT_EQ(A(18, 11), 1.5f);
    EXPECT_EQ(A(18, 13), 1.25f);
    EXPECT_EQ(A(18, 12), 1.5f);
    EXPECT_EQ(A(18, 14), 1.25f);
    EXPECT_EQ(ZTKS(12), 1.5f);
    EXPECT_EQ(ZTKS(14), 1.25f);
    EXPECT_EQ(ZOD(13), 32.75f);
    EXPECT_EQ(ZOD(14), 32.75f);
    EXPECT_EQ(w(27), 1.0f);  // type 2 keeps the entered or default gap
}

// The tubes' compressive stress is held against their buckling allowable
// across the gap (TEMA RCB-7.24), not against the tensile St. Tubes 2002
// (St = 20 000 psi, Sy = 30 000 psi, E = 28.3e6), element 1.5 in given (item
// 124) and at 500 F (item 127), so it expands more than the tubes:
//   alpha_t dT_t - alpha_c dT_c = 7e-6 x 280 - 6.5e-6 x 430 = -8.35e-4;
//   A_t = 69.9399, A_c = 157.865 in2 (as above):
//   F = -8.35e-4 x 28.3e6 x 29e6 A_t A_c / (28.3e6 A_t + 29e6 A_c)
//     = -1 153 855 lb, F/A_t = -16 497.8, with the pressure term 1145.00 the
//     tube stress is -15 352.8 psi.
// Column across the default gap g = 1 in, k l = 0.6 in:
//   r = 0.25 sqrt(0.75^2 + 0.62^2) = 0.243272, kl/r = 2.46638;
//   Cc = sqrt(2 pi^2 x 28.3e6 / 30 000) = 136.458 (kl/r below it);
//   Sc0 = 30 000 (1 - 2.46638 / 272.915) = 29 728.9, Sc = Sc0 / Fs with
//   Fs = 2.0: 14 864.4 psi, below St = 20 000.
// |-15 352.8| passes St but not Sc: message 32 with the stress and Sc.
TEST_F(DoubleTubesheet, CompressiveTubeStressAgainstTheBucklingAllowable) {
    ZDIMI(126) = 2;
    ZTKS(125) = 1;
    ZMAT(38) = 2002;
    X(1032) = 1.5f;
    X(1055) = 1.25f;
    X(124) = 1.5f;
    X(127) = 500;
    B_DBL_TSHEET_DESIGN();
    expect_hand_value(w(37), -1153855);
    expect_hand_value(w(48), -15352.8);
    EXPECT_EQ(w(44), 20000.0f);
    expect_hand_value(dbl_tube_compressive_allowable(engine().dbl_tsheet, w(27)), 14864.4);
    const test::Message m32 = message(32);
    EXPECT_EQ(m32.component, 38);
    expect_hand_value(m32.value1, -15352.8);
    expect_hand_value(m32.value2, 14864.4);
}

// The tensile tube stress of the element test above (10 332.4 psi) stays
// against St: Sc = min(St, Sc0 / 2) = min(9000, 14 864.4) = 9000, and
// message 32 carries St.
TEST_F(DoubleTubesheet, TensileTubeStressAgainstSt) {
    ZDIMI(126) = 2;
    ZTKS(125) = 1;
    X(1032) = 1.5f;
    X(1055) = 1.25f;
    B_DBL_TSHEET_DESIGN();
    expect_hand_value(w(48), 10332.4);
    EXPECT_EQ(dbl_tube_compressive_allowable(engine().dbl_tsheet, w(27)), 9000.0f);
    EXPECT_EQ(message(32).value2, 9000.0f);
}

// A specified element thickness (item 124 = 0.5 in) is never changed: the
// shear check fails (19 045.6 / 0.5 = 38 091 > 14 000, message 38) and the
// combined check fails too (message 40); the design goes on.
TEST_F(DoubleTubesheet, SpecifiedElementThicknessKept) {
    ZDIMI(126) = 2;
    ZTKS(125) = 1;
    X(1032) = 1.5f;
    X(1055) = 1.25f;
    X(124) = 0.5f;
    B_DBL_TSHEET_DESIGN();
    EXPECT_EQ(w(21), 0.5f);
    expect_hand_value(w(22), 38091.2);
    EXPECT_TRUE(has_message(38));
    EXPECT_TRUE(has_message(40));
}

// Type 3, fixed exchanger: the tubesheets joined through the shell (ring
// material ZMAT(1) = 1109, S = 20 000 psi); both tubesheets at 200 F.
// Gap: w49 = |15 (8e-6 x 130 - 6.5e-6 x 130)| = 2.925e-3 in,
//   w50 = sqrt(2.925e-3 x 0.75 x 28.3e6 / 8100) = 2.76850 -> 2.8125 in.
// Ring: OD = ZOD(1) = 32.75 in, ID = 32.75 - 2 t; element at 200 F:
//   alpha_t dT_t - alpha_c dT_c = 7e-6 x 280 - 6.5e-6 x 130 = 1.115e-3.
//   t = 0.375: A_c = 0.7854 (32.75^2 - 32^2) = 38.1410,
//     F = 1.115e-3 x 28.3e6 x 29e6 A_t A_c / (28.3e6 A_t + 29e6 A_c)
//     = 791 164, sigma = 20 743.1 > 20 000: gap kept, ring grows;
//   t = 0.4375: ID 31.875, A_c = 44.4119, F = 869 966, sigma = 19 588.6.
// Tubes: 1145.00 + 869 966 / 69.9399 = 13 583.8 > 9000: message 32.
// Item 201 = 4 with item 202 = 3: the tubesheet diameters become the ring's
// OD (32.75) except the front outer one, entered (item 1031).
TEST_F(DoubleTubesheet, RingThroughTheShellSizedForAxialStress) {
    ZDIMI(126) = 3;
    ZTKS(125) = 1;
    ZMAT(1) = 1109;
    X(1052) = 200;
    X(1032) = 1.5f;
    X(1055) = 1.25f;
    X(201) = 4;
    X(202) = 3;
    X(1031) = 33.5f;
    ZOD(11) = 33.5f;
    ZOD(12) = 40;
    B_DBL_TSHEET_DESIGN();
    EXPECT_EQ(w(25), 1109.0f);
    expect_hand_value(w(49), 2.925e-3);
    expect_hand_value(w(50), 2.76850);
    EXPECT_EQ(w(27), 2.8125f);
    EXPECT_EQ(A(21, 11), 2.8125f);
    EXPECT_EQ(w(21), 0.4375f);
    EXPECT_EQ(w(54), 31.875f);
    EXPECT_EQ(w(53), 32.75f);
    expect_hand_value(w(36), 44.4119);
    expect_hand_value(w(37), 869966);
    expect_hand_value(w(38), 19588.6);
    expect_hand_value(w(48), 13583.8);
    EXPECT_TRUE(has_message(32));
    EXPECT_FALSE(has_message(55));
    EXPECT_EQ(ZOD(11), 33.5f);
    EXPECT_EQ(ZOD(12), 32.75f);
    EXPECT_EQ(ZOD(13), 32.75f);
    EXPECT_EQ(ZOD(14), 32.75f);
}

// A zero allowable (element material without data) can never be met: the
// loops stop with the check's message instead of growing without end.
TEST_F(DoubleTubesheet, ZeroAllowableStopsTheElementLoop) {
    ZDIMI(126) = 3;
    ZTKS(125) = 1;
    X(126) = 4321;  // element material without an allowable: S = 0
    X(1032) = 1.5f;
    X(1055) = 1.25f;
    B_DBL_TSHEET_DESIGN();
    EXPECT_TRUE(has_message(55));
    EXPECT_EQ(w(21), 0.375f);
    EXPECT_TRUE(std::isfinite(w(38)));
}

}  // namespace
}  // namespace hx
