// The bolted flat cover of UG-34 and the tubesheet extension bolted as a
// ring flange, against hand calculations.
#include "parts/flanges/bolted_cover.h"

#include <gtest/gtest.h>

#include <cmath>

#include "material/mat_prop_hook.h"
#include "parts/flanges/designed_flange.h"
#include "parts/flanges/flange_fixture.h"
#include "parts/flanges/flange_messages.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/message_memory.h"
#include "parts/flanges/ts_extension.h"

namespace hx::test {
namespace {

// The cover of the table: G = 25 in, P = 150 psi, Wm1 = 100000 lbf,
// W = 200000 lbf, hG = 1 in, S = 17500 psi (design), Sa = 20000 psi
// (ambient), C = 0.3, E = 1, X = 1; bolting Ab = 10 in^2 at Sb = 25000 psi;
// Em = 27.0e6 psi given; cover component 5 without cladding.
BoltedCoverArgs table_cover() {
    BoltedCoverArgs a;
    a.p = 150;
    a.temp = 500;
    a.g = 25;
    a.wm1 = 100000;
    a.w = 200000;
    a.hg = 1;
    a.ab = 10;
    a.material = 9100;
    a.s_given = 17500;
    a.sa_given = 20000;
    a.e_given = 27.0f;
    a.sb = 25000;
    a.pass_flag = 1;
    return a;
}

struct CoverCase {
    const char* name;
    float shell_id;        // ZDIMH of the shell
    float pass_flag;       // 0: no deflection check
    float bolting_option;  // 4: no deflection check
    float x;               // multiplier under the root (limited to 1..2)
    double t_required;
    double deflection_need;  // 0 within the limit or unchecked
    double limit;            // 0 unchecked
};

// Hand calculation (UG-34 eq. (2), TEMA RCB-9.21 deflection):
//   operating ro = 1.9 Wm1 hG/(S E G^3) = 190000/(17500 x 15625)
//                = 6.948571e-4,
//   to = 25 sqrt(0.3 x 150/17500 + 6.948571e-4) = 25 sqrt(3.266286e-3)
//      = 1.428786 in;
//   seating rs = 1.9 W hG/(Sa E G^3) = 380000/(20000 x 15625) = 1.216e-3,
//   ts = 25 sqrt(1.216e-3) = 0.871780 in; t = to = 1.428786 in.
//   Deflection: N = 0.0435 x 150 x 25^3 + 0.5 x 1 x 10 x 25000
//      = 101953.1 + 125000 = 226953.1; delta = 25 N/(27.0e6 t^3)
//      = 5673828/(27.0e6 x 2.916733) = 0.0720462 in.
//   Shell 24 in: limit 0.03 in, td = t (delta/0.03)^(1/3)
//      = 1.428786 x 1.339154 = 1.913362 in.
//   Shell 30 in: limit 30/800 = 0.0375 in, td = 1.428786 x 1.243163
//      = 1.776208 in.
//   X = 3 acts as 2: to = 25 sqrt(2 x 3.266286e-3) = 2.020605 in; its
//      deflection 0.0720462 (1.428786/2.020605)^3 = 0.025474 in is within
//      the 0.03 in limit.
const CoverCase kCoverCases[] = {
    {"ShellAt24InTakes0p03", 24, 1, 0, 1, 1.913362, 1.913362, 0.03},
    {"LargerShellTakesIdOver800", 30, 1, 0, 1, 1.776208, 1.776208, 0.0375},
    {"NoPassesNoDeflection", 30, 0, 0, 1, 1.428786, 0, 0},
    {"BoltingOption4NoDeflection", 30, 1, 4, 1, 1.428786, 0, 0},
    {"MultiplierLimitedTo2", 24, 1, 0, 3, 2.020605, 0, 0.03},
};

class BoltedCoverTable : public FlangeCalcTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(BoltedCoverTable, RequiredThickness) {
    const CoverCase& c = GetParam();
    RC(10) = 5;
    ZDIMH(1) = c.shell_id;
    BoltedCoverArgs a = table_cover();
    a.pass_flag = c.pass_flag;
    a.bolting_option = c.bolting_option;
    a.x = c.x;
    B_FLG_BOLTED_COVER(a);
    EXPECT_PRED_FORMAT2(near3, a.t_operating, c.x > 2 ? 2.020605 : 1.428786);
    EXPECT_PRED_FORMAT2(near3, a.t_seating, c.x > 2 ? 1.232878 : 0.871780);
    EXPECT_PRED_FORMAT2(near3, a.t_required, c.t_required);
    if (c.deflection_need > 0)
        EXPECT_PRED_FORMAT2(near3, a.t_deflection_need, c.deflection_need);
    else
        EXPECT_EQ(a.t_deflection_need, 0.0f);
    EXPECT_FLOAT_EQ(a.deflection_limit, static_cast<float>(c.limit));
    EXPECT_FLOAT_EQ(a.x, std::min(c.x, 2.0f));
    EXPECT_FLOAT_EQ(a.c, 0.3f);
    EXPECT_FLOAT_EQ(a.e, 1.0f);
    // The operating and seating bolt-moment thicknesses of cover 5 (arrays
    // 23 and 24 of component 118): G sqrt(ro) = 0.659003, G sqrt(rs).
    EXPECT_PRED_FORMAT2(near3, A(23, 118), 0.659003);
    EXPECT_PRED_FORMAT2(near3, A(24, 118), 0.871780);
}

INSTANTIATE_TEST_SUITE_P(Ug34, BoltedCoverTable, ::testing::ValuesIn(kCoverCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Deflection of the shell-24 case at the cover's given net thickness
// (components 5 and 6): ZTKS 1.75 less the allowance 0.125 gives
// tn = 1.625 in, delta = 5673828/(27.0e6 x 1.625^3) = 0.0489717 in.
TEST_F(FlangeCalcTest, CoverDeflectionReportedAtGivenNetThickness) {
    RC(10) = 5;
    ZDIMH(1) = 24;
    ZTKS(5) = 1.75f;
    A(17, 5) = 0.125f;
    BoltedCoverArgs a = table_cover();
    B_FLG_BOLTED_COVER(a);
    EXPECT_PRED_FORMAT2(near3, a.deflection, 0.0489717);
    RC(10) = 7;  // component 7 reports the deflection at the required thickness
    a = table_cover();
    B_FLG_BOLTED_COVER(a);
    EXPECT_PRED_FORMAT2(near3, a.deflection, 0.0720462);
}

// Cladding 0.125 in whose allowable Sc = 14000 psi (the last fetch) falls
// short of S = 17500: J = 0.125 (1 - 14000/17500) = 0.025 in enters to and
// ts once. Array 25 of component 8 = 2 credits the cladding: J = 0.
TEST_F(FlangeCalcTest, CoverUncreditedCladding) {
    RC(10) = 5;
    ZDIMH(1) = 24;
    A(27, 5) = 0.125f;
    engine().flange_tables.cover_cladding_allowable = 14000;
    BoltedCoverArgs a = table_cover();
    a.pass_flag = 0;
    B_FLG_BOLTED_COVER(a);
    EXPECT_PRED_FORMAT2(near3, a.cladding, 0.025);
    EXPECT_PRED_FORMAT2(near3, a.t_operating, 1.453786);
    EXPECT_PRED_FORMAT2(near3, a.t_seating, 0.896780);
    A(25, 8) = 2;
    a = table_cover();
    B_FLG_BOLTED_COVER(a);
    EXPECT_EQ(a.cladding, 0.0f);
}

// Allowable pressure of a given 1.5 in cover: with Wm1/P = 100000/150 =
// 666.667 lbf/psi, P = S E t^2/(X G^2 (C + 1.9 (Wm1/P) hG/G^3))
//   = 17500 x 2.25/(625 x (0.3 + 1.9 x 666.667/15625))
//   = 63/0.381067 = 165.325 psi;
// check: at 165.325 psi, Wm1 = 110217 lbf and
// 25 sqrt(0.3 x 165.325/17500 + 1.9 x 110217/(17500 x 15625)) = 1.5 in.
// With C = 0.25 and E = 0.85: 17500 x 0.85 x 2.25/(625 x 0.331067)
//   = 161.75 psi.
TEST_F(FlangeCalcTest, CoverAllowablePressureOfGivenThickness) {
    RC(10) = 5;
    BoltedCoverArgs a = table_cover();
    a.given_thickness = 1.5f;
    B_FLG_BOLTED_COVER(a);
    EXPECT_PRED_FORMAT2(near3, a.mawp, 165.325);
    a = table_cover();
    a.given_thickness = 1.5f;
    a.c_given = 0.25f;
    a.efficiency_given = 0.85f;
    B_FLG_BOLTED_COVER(a);
    EXPECT_PRED_FORMAT2(near3, a.mawp, 161.75);
}

// A zero reaction diameter: an Error and no thickness (never a NaN).
TEST_F(FlangeCalcTest, CoverWithoutReactionDiameterGivesNoThickness) {
    RC(10) = 5;
    BoltedCoverArgs a = table_cover();
    a.g = 0;
    B_FLG_BOLTED_COVER(a);
    EXPECT_EQ(a.t_required, 0.0f);
    EXPECT_TRUE(emitted(kMsgFlangeZeroDivisor));
}

// A cover whose material gives no modulus (neither given nor fetched): the
// TEMA RCB-9.21 deflection G (0.0435 P G^3 + 0.5 hG Ab Sb)/(E t^3) has no
// value, so the deflection check is an Error 3911 (divisor code 10), never
// a cover within its limit. The UG-34 thickness stays 1.428786 in (hand
// calculation of the table above).
void no_modulus_fetch(int64_t, float, float&, float, float) {
    engine().material.result.fill(0.0f);
}

TEST_F(FlangeCalcTest, CoverWithoutModulusIsAnError) {
    set_mat_prop_fetch(&no_modulus_fetch);
    RC(10) = 5;
    ZDIMH(1) = 24;
    BoltedCoverArgs a = table_cover();
    a.e_given = 0;
    B_FLG_BOLTED_COVER(a);
    set_mat_prop_fetch(nullptr);
    EXPECT_TRUE(emitted(kMsgFlangeZeroDivisor));
    EXPECT_EQ(a.t_deflection_need, 0.0f);
    EXPECT_PRED_FORMAT2(near3, a.t_required, 1.428786);
    ASSERT_EQ(message_numbers(), (std::vector<int>{3911}));
    EXPECT_EQ(message(3911).kind, "Error");
    EXPECT_EQ(message(3911).value1, 10.0f);
}

// Materials of the extension tests: 9300 allows 17500 psi (20000 at
// ambient) with E = 27.0e6 psi, and calls for 9301 (15000 psi) above 3 in;
// 9302 and 9303 substitute each other at every thickness (a cycle).
void extension_fetch(int64_t kind, float code, float& temperature, float size, float) {
    Cells<float, 30>& w = engine().material.result;
    w.fill(0.0f);
    const int c = static_cast<int>(code);
    if (kind == 5) w(1) = c == 9301 ? 15000.0f : (temperature < 100 ? 20000.0f : 17500.0f);
    if (kind == 8) w(1) = 27.0f;
    if (kind == 11 || kind == 12) {
        w(1) = code;
        if (kind == 11 && c == 9300 && size > 3) w(1) = 9301;
        if (kind == 12 && c == 9302) w(1) = 9303;
        if (kind == 12 && c == 9303) w(1) = 9302;
    }
}

class TsExtension : public FlangeCalcTest {
  protected:
    void SetUp() override {
        FlangeCalcTest::SetUp();
        set_mat_prop_fetch(&extension_fetch);
        RC(10) = 24;
        XFL(xfl::ARM_HG) = 1.25f;
        XFL(xfl::MG_SCALED) = 150000;
        XFL(xfl::SPACING_CORRECTION) = 1;
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        FlangeCalcTest::TearDown();
    }
    // The bonnet side: neck 24 in outside with a 3/8 in weld, gasket 26.5 in
    // outside, bolt circle 28.5, extension outside diameter 30.5, governing
    // Wm1 = 180000 lbf, material 9300 at 500 F.
    static TsExtensionArgs bonnet_side(int mode) {
        TsExtensionArgs a;
        a.temp = 500;
        a.dn = 24;
        a.weld = 0.375f;
        a.gasket_od = 26.5f;
        a.c = 28.5f;
        a.a = 30.5f;
        a.wm1 = 180000;
        a.material = 9300;
        a.mode = mode;
        return a;
    }
};

// Hand calculation (loose ring flange of Appendix 2):
//   B' = 24 + 0.125 = 24.125; Gr = (0.75 + 26.5 + 24.125)/2 = 25.6875;
//   hG = (28.5 - 25.6875)/2 = 1.40625 in;
//   W = max(150000/1.25 = 120000, 180000) = 180000 lbf;
//   M = 180000 x 1.40625 x 1 = 253125 in-lbf; M/B' = 10492.23 lbf;
//   K = 30.5/24.125 = 1.264249;
//   Y = (5.7169 K^2 log10 K/(K^2 - 1) + 0.66845)/(K - 1) = 8.414838;
//   t = sqrt(10492.23 x 8.414838/17500) = 2.246145 -> 2.25 in.
// Rigidity (KL 0.2, E 27.0e6): J = 109.4 M/(ln K t^3 KL E) = 1.920 at
// 2.25 in; 1.0516 at 2.75; 0.98306 at 2.8125 in, which it takes.
TEST_F(TsExtension, RingFlangeThicknessAndRigidity) {
    TsExtensionArgs a = bonnet_side(1);
    B_FLG_TS_EXTENSION(a);
    EXPECT_FLOAT_EQ(a.hg, 1.40625f);
    EXPECT_FLOAT_EQ(XFL(xfl::TS_EXT_REACTION), 25.6875f);
    EXPECT_FLOAT_EQ(XFL(xfl::TS_EXT_LOAD), 180000.0f);
    EXPECT_PRED_FORMAT2(near3, a.m_over_b, 10492.23);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::TS_EXT_Y), 8.414838);
    EXPECT_PRED_FORMAT2(near3, a.t_raw, 2.246145);
    EXPECT_FLOAT_EQ(a.t, 2.25f);
    EXPECT_FLOAT_EQ(a.s, 17500.0f);
    EXPECT_FLOAT_EQ(a.s_ambient, 20000.0f);
    a = bonnet_side(0);
    B_FLG_TS_EXTENSION(a);
    EXPECT_FLOAT_EQ(a.t, 2.8125f);
    const TS_EXTENSION_RING& r = engine().flange_tables.ts_extension_rings[0];
    EXPECT_PRED_FORMAT2(near3, r.j, 0.983057);
    EXPECT_FLOAT_EQ(r.kl, 0.2f);
    EXPECT_FLOAT_EQ(r.e, 27.0e6f);
    EXPECT_FLOAT_EQ(r.moment, 253125.0f);
    EXPECT_FLOAT_EQ(r.thickness, 2.8125f);
    EXPECT_PRED_FORMAT2(near3, r.k, 1.264249);
    EXPECT_TRUE(r.rigidity_required);
    EXPECT_EQ(a.slot, 1);
    EXPECT_FALSE(emitted(824));
}

// A given 2 in extension allows M/B' = S t^2/Y = 17500 x 4/8.414838
// = 8318.64 lbf and, by its stress, the bolt load S t^2 B'/(Y hG) = 8318.64
// x 24.125/1.40625 = 142710.9 lbf. The rigidity that designs the ring
// allows, with J = 109.4 Wm1 hG/(E t^3 KL ln K) = 1, Wm1 = E t^3 KL ln K/
// (109.4 hG) = 27.0e6 x 8 x 0.2 x ln 1.264249/(109.4 x 1.40625) = 27.0e6 x
// 8 x 0.2 x 0.2344780/153.84375 = 65842.5 lbf, which governs. A fixed
// thickness (array 16 of component 24) keeps J above 1: message 824 with
// J = 1.920 at 2.25 in.
TEST_F(TsExtension, GivenThicknessGivesTheAllowableLoad) {
    TsExtensionArgs a = bonnet_side(1);
    a.t = 2;
    B_FLG_TS_EXTENSION(a);
    EXPECT_PRED_FORMAT2(near3, a.m_over_b, 8318.64);
    EXPECT_PRED_FORMAT2(near3, a.w_stress, 142710.9);
    EXPECT_PRED_FORMAT2(near3, a.w_rigidity, 65842.46);
    EXPECT_PRED_FORMAT2(near3, a.wm1, 65842.46);
    EXPECT_FLOAT_EQ(a.t, 2.0f);
    A(16, 24) = 2.25f;
    a = bonnet_side(0);
    B_FLG_TS_EXTENSION(a);
    EXPECT_TRUE(emitted(824));
    EXPECT_PRED_FORMAT2(near3, engine().flange_tables.ts_extension_rings[0].j, 1.920034);
}

// The rating of a given extension by both checks (the bonnet side at
// 500 F: S = 17500 psi, E = 27.0e6 psi, K = 1.264249, ln K = 0.2344780,
// Y = 8.414838, B' = 24.125, hG = 1.40625 in):
//   t = 3 in: stress S t^2 B'/(Y hG) = 17500 x 9 x 24.125/(8.414838 x
//     1.40625) = 321099.5 lbf; rigidity E t^3 KL ln K/(109.4 hG) = 27.0e6
//     x 27 x 0.2 x 0.2344780/153.84375 = 222218.3 lbf: rigidity governs;
//   the rigidity option 2 (input item 1105 = 2) asks no J <= 1: the ring
//     is rated by its stress alone, 321099.5 lbf; so is a ring with its
//     option item 1699 = 2.
// The slot is that of the component: 2 for component 25.
TEST_F(TsExtension, GivenRingIsRatedByStressAndRigidity) {
    TsExtensionArgs a = bonnet_side(2);
    a.t = 3;
    B_FLG_TS_EXTENSION(a);
    EXPECT_PRED_FORMAT2(near3, a.w_stress, 321099.5);
    EXPECT_PRED_FORMAT2(near3, a.w_rigidity, 222218.3);
    EXPECT_PRED_FORMAT2(near3, a.wm1, 222218.3);
    EXPECT_FLOAT_EQ(a.t, 3.0f);

    X(1105) = 2;
    a = bonnet_side(2);
    a.t = 3;
    B_FLG_TS_EXTENSION(a);
    EXPECT_EQ(a.w_rigidity, 0.0f);
    EXPECT_PRED_FORMAT2(near3, a.wm1, 321099.5);

    X(1105) = 0;
    X(1699) = 2;
    RC(10) = 25;
    a = bonnet_side(2);
    a.t = 3;
    B_FLG_TS_EXTENSION(a);
    EXPECT_EQ(a.slot, 2);
    EXPECT_EQ(a.w_rigidity, 0.0f);
    EXPECT_PRED_FORMAT2(near3, a.wm1, 321099.5);
}

// A thickness above 3 in calls for 9301 (kind 11, this call only): with
// W = 400000 lbf, M/B' = 400000 x 1.40625/24.125 = 23316.06, t = sqrt(23316.06
// x 8.414838/17500) = 3.348 -> 3.375 in; with 15000 psi t = sqrt(23316.06 x
// 8.414838/15000) = 3.6166 -> 3.625 in. The argument's material stays 9300.
// A cycle of substitutes ends at its bound with a Limit.
TEST_F(TsExtension, MaterialSubstitution) {
    TsExtensionArgs a = bonnet_side(1);
    a.wm1 = 400000;
    B_FLG_TS_EXTENSION(a);
    EXPECT_FLOAT_EQ(a.t, 3.625f);
    EXPECT_FLOAT_EQ(a.material, 9300.0f);
    EXPECT_FLOAT_EQ(XFL(xfl::TS_EXT_MATERIAL), 9301.0f);
    a = bonnet_side(1);
    a.material = 9302;
    B_FLG_TS_EXTENSION(a);
    EXPECT_TRUE(emitted(kMsgFlangeBound));
    EXPECT_GT(a.t, 0.0f);
}

}  // namespace
}  // namespace hx::test

namespace hx::test {
namespace {

// The given weld-neck layout of the path tests, design mode, one pass: A 32,
// C 29.5 in, 24 bolts of 7/8 in, gasket 26.5 x 0.75 in, flange 2 in.
void given_weld_neck_layout() {
    weld_neck_arguments(0);
    CA(55) = 32;
    CA(56) = 29.5f;
    CA(57) = 2;
    CA(95) = 0.875f;
    CA(96) = 24;
    CA(115) = 26.5f;
    CA(116) = 0.75f;
    CA(7) = 1;
}

// The cover call of the designed flange: the given weld-neck layout of the
// path tests (A 32, C 29.5, 24 bolts of 7/8 in, gasket 26.5 x 0.75 in,
// 300 psi, one pass) as front cover flange 19, closed by cover 5 with given
// allowables S = 17500 and Sa = 20000 psi.
//   b = 0.5 sqrt(0.375) = 0.306186, G = 26.5 - 2b = 25.887628 in,
//   hG = (29.5 - G)/2 = 1.806186 in; Hp = 2 pi b G m P = 41087.7,
//   H = 0.7854 G^2 P = 157905.3, Wm1 = 198993.0 lbf;
//   Ab = 24 x 0.419 = 10.056 in^2; Wm2 = pi b G y = pi x 0.306186 x
//   25.887628 x 3700 = 92136.0 lbf, so Am = max(Wm1/Sb, Wm2/Sa) =
//   198993.0/25000 = 7.959719 in^2; the flange design bolt load at the
//   design pressure W = (Am + Ab) Sa/2 = (7.959719 + 10.056) x 12500 =
//   225196.5 lbf (2-5(e));
//   to = G sqrt(0.3 x 300/17500 + 1.9 Wm1 hG/(17500 G^3)) = 2.225751 in,
//   ts = G sqrt(1.9 W hG/(20000 G^3)) = 1.221737 in; one pass: no
//   deflection check, t = to.
// (The given layout is rated for its MAWP; the record once kept the last
// trial of that search, where Am had grown to Ab and W = Ab Sa = 251400 lbf
// gave ts = 1.290861 in.)
TEST_F(FlangeCalcTest, CoverOfTheDesignedFlange) {
    given_weld_neck_layout();
    CA(70) = 19;
    RC(10) = 19;
    CA(151) = 9100;
    CA(152) = 17500;
    CA(153) = 20000;
    B_SPCFL();
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::COVER_G), 25.887628);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::COVER_T_OPERATING), 2.225751);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::COVER_T_SEATING), 1.221737);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::COVER_T_REQUIRED), 2.225751);
    EXPECT_FLOAT_EQ(XFL(xfl::COVER_S), 17500.0f);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::W), 225196.5);
    EXPECT_EQ(XFL(xfl::COVER_DEFLECTION_LIMIT), 0.0f);
    // The bolt-moment thicknesses of cover 5 (component 118).
    EXPECT_GT(A(24, 118), 0.0f);
}

}  // namespace
}  // namespace hx::test

namespace hx::test {
namespace {

// The tubesheet extension of the designed flange: the given weld-neck
// layout of channel flange 17 (A 32, C 29.5, gasket 26.5 in) bolted to the
// front tubesheet 24 (material 1109, allowable 17500 psi given), the shell
// across the joint 25 in outside, 24 in inside: g0' = 0.5,
// w0' = 0.7 x 0.5/0.707 = 0.495 -> 0.5 in.
//   B' = 25 + 0.125 = 25.125; Gr = (2 x 0.5 + 26.5 + 25.125)/2 = 26.3125;
//   hG = (29.5 - 26.3125)/2 = 1.59375 in; K = 32/25.125 = 1.273632,
//   Y = (5.7169 K^2 log10 K/(K^2 - 1) + 0.66845)/(K - 1) = 8.165118.
// The bolt load is at least the governing Wm1 = 198993 lbf (the cover test).
TEST_F(FlangeCalcTest, TubesheetExtensionOfTheDesignedFlange) {
    given_weld_neck_layout();
    CA(156) = 1109;
    CA(157) = 17500;
    CA(221) = 24;
    CA(225) = 25;
    B_SPCFL();
    EXPECT_FLOAT_EQ(XFL(xfl::TS_EXT_B), 25.125f);
    EXPECT_FLOAT_EQ(XFL(xfl::TS_EXT_REACTION), 26.3125f);
    EXPECT_FLOAT_EQ(XFL(xfl::TS_EXT_HG), 1.59375f);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::TS_EXT_K), 1.273632);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::TS_EXT_Y), 8.165118);
    EXPECT_GE(XFL(xfl::TS_EXT_LOAD), 198990.0f);
    EXPECT_FLOAT_EQ(XFL(xfl::TS_EXT_ALLOWABLE), 17500.0f);
    // t = sqrt((M/B') Y/S), rounded up to 1/16 in (or raised by the ring's
    // rigidity); the reaction diameter goes to column 18 of component 24.
    const float t_raw = std::sqrt(XFL(xfl::TS_EXT_M_OVER_B) * 8.165118f / 17500.0f);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::TS_EXT_THICKNESS_RAW), t_raw);
    EXPECT_GE(XFL(xfl::PARTNER_VALUE), XFL(xfl::TS_EXT_THICKNESS_RAW));
    EXPECT_FLOAT_EQ(A(18, 24), 26.3125f);
}

// The tubesheet of the joint above has a thickness of its own (column 16
// minus column 17 of component 24): 1 in is below the extension's raw
// required thickness sqrt((M/B') Y/S) (about 2.4 in here): warning 707, and
// XFL 5 holds the tubesheet's 1 in; a 3 in tubesheet (checked first) gives
// no warning.
TEST_F(FlangeCalcTest, TubesheetThinnerThanItsExtensionNeeds) {
    for (const float own : {3.0f, 1.0f}) {
        given_weld_neck_layout();
        CA(156) = 1109;
        CA(157) = 17500;
        CA(221) = 24;
        CA(225) = 25;
        A(16, 24) = own + 0.25f;
        A(17, 24) = 0.25f;
        B_SPCFL();
        const float t_raw = std::sqrt(XFL(xfl::TS_EXT_M_OVER_B) * 8.165118f / 17500.0f);
        EXPECT_FLOAT_EQ(XFL(xfl::PARTNER_VALUE), own);
        EXPECT_EQ(emitted(707), t_raw > own) << own;
        EXPECT_EQ(emitted(707), own == 1.0f) << t_raw;
    }
}

}  // namespace
}  // namespace hx::test
