// The designed-flange chain of ASME VIII-1 Appendix 2, from the gasket
// seating width to the rigidity index, for an integral weld-neck flange and
// a loose ring flange. No published worked example was at hand: each case
// is a complete hand calculation from the Appendix 2 formulas and Table
// 2-7.1, written out below.
#include <cmath>

#include "data/access.h"
#include "parts/flanges/bolt_loads.h"
#include "parts/flanges/flange_fixture.h"
#include "parts/flanges/flange_loads.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/gasket_seat_width.h"

namespace hx::test {
namespace {

using FlangeChain = FlangeCalcTest;

// Bolting of both cases: 24 bolts of 7/8 in, root area 0.419 in^2 each,
// Ab = 24 x 0.419 = 10.056 in^2; Sb = Sa = 25000 psi. Flange Sfo = 17500,
// Sfa = 20000 psi; E = 27.1e6 (design), 29.4e6 (ambient) psi. Gasket
// m = 2.75, y = 3700 psi, sketch 1a, column II. A = 32, C = 29.5 in.
struct Layout {
    float p, gasket_od, n_width, bore, sod, welod, g0, hub, avan, type;
};

struct Chain {
    float b0 = 0, b = 0, g = 0;
    GasketLoads loads;
    float ab = 0, w = 0;
    FlloadArgs f;
};

Chain run_chain(const Layout& l) {
    Chain c;
    int64_t sketch = 1, column = 2;
    float w = 0;
    B_GASKET_SEAT_WIDTH(l.n_width, sketch, column, w, 0, 0, c.b0, c.b);
    c.g = c.b0 > 0.25f ? l.gasket_od - 2.0f * c.b : l.gasket_od - l.n_width;
    GasketLoadInput in;
    in.g = c.g;
    in.b = c.b;
    in.m = 2.75f;
    in.y = 3700;
    in.p = l.p;
    in.sb = 25000;
    in.sa = 25000;
    c.loads = gasket_bolt_loads(in);
    c.ab = 24 * 0.419f;
    c.w = flange_design_bolt_load(c.loads.am, c.ab, 25000, false);
    XFL(xfl::AB) = c.ab;
    XFL(xfl::W) = c.w;
    c.f = common_flange_args();
    FlloadArgs& f = c.f;
    f.HGPXI = c.loads.hp;
    f.GMX = c.g;
    f.SIDX = l.bore;
    f.DPRES = l.p;
    f.SODX = l.sod;
    f.AVAN = l.avan;
    f.WELODX = l.welod;
    f.HYDXI = c.loads.h;
    f.HVALX = l.hub;
    f.HGYXI = c.loads.wm2;
    f.WOPX = c.loads.wm1;
    f.ATKZ = l.g0;
    f.TFLTY = l.type;
    B_FLLOAD(f);
    return c;
}

// Integral weld-neck flange (type 41, family 3), P = 300 psi:
//  B = 24, g0 = 0.5, g1 = (26 - 24)/2 = 1.0, h = 3; gasket OD 25.75, N = 0.625.
//  b0 = N/2 = 0.3125 > 1/4 -> b = 0.5 sqrt(0.3125) = 0.27951
//  G = 25.75 - 2 b = 25.1910
//  H = pi/4 G^2 P = 149521; Hp = 2 b pi G m P = 36498; Wm1 = H + Hp = 186019
//  Wm2 = pi b G y = 81845; Am = max(186019/25000, 81845/25000) = 7.4408
//  W = (Am + Ab) Sa / 2 = (7.4408 + 10.056) 12500 = 218710
//  R = (C - (B + 2 g1))/2 = (29.5 - 26)/2 = 1.75; hD = R + g1/2 = 2.25
//  hG = (C - G)/2 = 2.15451; hT = (R + g1 + hG)/2 = 2.45225
//  HD = pi/4 B^2 P = 135717; HT = H - HD = 13804; HG = Wm1 - H = 36498
//  MD = 305363, MT = 33851, MG = 78636, Mo = 417850
//  Mg = W hG = 471212; M = max(Mo, Mg Sfo/Sfa = 412310) = 417850
//  K = 32/24 = 1.33333: T = 1.7831, U = 7.5859, Y = 6.9032, Z = 3.5714
//  h0 = sqrt(24 x 0.5) = 3.4641; h/h0 = 0.86603; g1/g0 = 2:
//  Table 2-7.1: F = 0.75762, V = 0.16442, f = 1
//  e = F/h0 = 0.21871; d = U h0 g0^2/V = 39.956
//  Trial thicknesses by 1/16 in; at t = 1.5 in:
//  L = (t e + 1)/T + t^3/d = 0.82927
//  SH = f M/(L g1^2 B) = 20995 <= 1.5 Sfo = 26250
//  SR = (1.333 t e + 1) M/(L t^2 B) = 13411; ST = Y M/(t^2 B) - Z SR = 5518.0
//  (SH + SR)/2 = 17203 <= 17500; at t = 1.4375 (SH + SR)/2 exceeds Sfo, so
//  t = 1.5 in.
//  Bolt spacing pi C/n = 3.8615 <= 2 d + 6 t/(m + 0.5) = 4.5192: no factor.
//  Appendix 2-14, KI = 0.3:
//  J = 52.14 V Mo/(L E g0^2 KI h0) = 0.6135 (operating), 0.6377 (seating, Mg, 29.4e6)
TEST_F(FlangeChain, IntegralWeldNeckFlangeByHand) {
    const Chain c = run_chain({300, 25.75f, 0.625f, 24, 25, 26, 0.5f, 3, 3, 41});
    EXPECT_PRED_FORMAT2(near3, c.b0, 0.3125);
    EXPECT_PRED_FORMAT2(near3, c.b, 0.27951);
    EXPECT_PRED_FORMAT2(near3, c.g, 25.1910);
    EXPECT_PRED_FORMAT2(near3, c.loads.wm1, 186019);
    EXPECT_PRED_FORMAT2(near3, c.loads.wm2, 81845);
    EXPECT_PRED_FORMAT2(near3, c.loads.am, 7.4408);
    EXPECT_PRED_FORMAT2(near3, c.ab, 10.056);
    EXPECT_PRED_FORMAT2(near3, c.w, 218710);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::HD), 135717);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::HT), 13804);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::HG), 36498);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::ARM_HD), 2.25);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::ARM_HT), 2.45225);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::ARM_HG), 2.15451);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::MD), 305363);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::MT), 33851);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::MG), 78636);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::MO), 417850);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::MG_SEAT), 471212);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::M_DESIGN), 417850);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::K), 1.33333);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::T), 1.7831);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::U), 7.5859);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::Y), 6.9032);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::Z), 3.5714);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::H0), 3.4641);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::F), 0.75762);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::V), 0.16442);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::SMALL_F), 1.0);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::E), 0.21871);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::D_FACTOR), 39.956);
    EXPECT_FLOAT_EQ(c.f.THACT, 1.5f);
    EXPECT_FLOAT_EQ(c.f.TKAS, 1.5f);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::LAMBDA), 0.82927);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::SH), 20995);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::SR), 13411);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::ST), 5518.0);
    EXPECT_FLOAT_EQ(XFL(xfl::SPACING_CORRECTION), 1.0f);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::RIG_J_OPERATING), 0.6135);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::RIG_J_SEATING), 0.6377);
    EXPECT_EQ(c.f.not_designed, 0);
    EXPECT_TRUE(messages().empty());
}

// The lap-joint flag that input processing keeps for a body flange 17-23
// in array 24 of component + 7 (a lap joint with hub data, worked as a
// hubbed flange) puts the gasket moment arm on the lap's load diameter
// GL: hG = (C - GL)/2. The integral weld-neck flange of the chain test with
// GL = 26 in given and the flag 1 in the cell of component + 7:
//  body flange 17 (flag of component 24): hG = (29.5 - 26)/2 = 1.75 in;
//  nozzle flange 81: component 88 is nozzle flange 8, whose array 24 holds
//  its rigidity index (here 1); nozzle flange 84: component 91 is the pad
//  of nozzle 1. Neither cell is a lap-joint flag: hG = (C - G)/2 with
//  G = 25.75 - 2 x 0.5 sqrt(0.3125) = 25.190983, hG = 2.154508 in.
TEST_F(FlangeChain, LapJointFlagIsABodyFlangeCell) {
    struct Case {
        float component;
        int flag_cell;
        double arm_hg;
    };
    for (const Case k : {Case{17, 24, 1.75}, Case{81, 88, 2.154508}, Case{84, 91, 2.154508}}) {
        clear_xfl();
        A(24, k.flag_cell) = 1;
        RC(10) = k.component;
        FlloadArgs f = weld_neck_args();
        f.GMX = 25.190983f;
        f.GLAPX = 26;
        B_FLLOAD(f);
        EXPECT_NEAR(XFL(xfl::ARM_HG), k.arm_hg, 1e-5 * k.arm_hg) << k.component;
        A(24, k.flag_cell) = 0;
    }
}

// Loose ring flange (type 16: a plain ring slipped over the shell, loose
// type), P = 150 psi, shell OD 25, gasket OD 27, N = 0.75:
//  b0 = 0.375 -> b = 0.5 sqrt(0.375) = 0.30619; G = 27 - 2 b = 26.3876
//  H = pi/4 G^2 P = 82032; Hp = 2 b pi G m P = 20941; Wm1 = 102972
//  Wm2 = pi b G y = 93916; Am = max(4.1189, 3.7566) = 4.1189
//  W = (4.1189 + 10.056) 12500 = 177186
//  B' = 25 + 1/8 = 25.125 (bore over the shell with the diameter allowance)
//  hG = (C - G)/2 = 1.55619; HG = Hp = 20941; MG = 32588
//  HD' = pi/4 B'^2 P = 74369; hD' = (C - B')/2 = 2.1875; HT' = H - HD' = 7662.5
//  hT' = (hG + hD')/2 = 1.87184; Mo' = MG + HD' hD' + HT' hT' = 209613
//  Mg = W hG = 275735; M' = max(Mg Sfo/Sfa = 241268, Mo') = 241268
//  K' = 32/25.125 = 1.27363; Y' = 8.1651
//  t = sqrt(Y' M'/(B' Sfo)) = 2.1167 -> 2.125 in (spacing 3.8615 below
//  2 d + 6 t/(m + 0.5) = 5.658: no factor)
//  Appendix 2-14 loose form, KL = 0.2: J = 109.4 M/(E t^3 KL ln K)
//  at 2.125: 1.823 (operating, Mo', 27.1e6), 2.210 (seating, Mg, 29.4e6)
//  raised by 1/16 in steps until both are <= 1: t = 2.8125 in, where
//  J = 0.7863 (operating) and 0.9534 (seating);
//  ST = Y' M'/(t^2 B') at 2.8125 = 9912.2
TEST_F(FlangeChain, LooseRingFlangeByHand) {
    const Chain c = run_chain({150, 27, 0.75f, 24, 25, 25, 0.5f, 0, 1, 16});
    EXPECT_PRED_FORMAT2(near3, c.b, 0.30619);
    EXPECT_PRED_FORMAT2(near3, c.g, 26.3876);
    EXPECT_PRED_FORMAT2(near3, c.loads.wm1, 102972);
    EXPECT_PRED_FORMAT2(near3, c.loads.wm2, 93916);
    EXPECT_PRED_FORMAT2(near3, c.loads.am, 4.1189);
    EXPECT_PRED_FORMAT2(near3, c.w, 177186);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::BORE_LOOSE), 25.125);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::ARM_HG), 1.55619);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::MG), 32588);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::HD_LOOSE), 74369);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::ARM_HD_LOOSE), 2.1875);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::HT_LOOSE), 7662.5);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::ARM_HT_LOOSE), 1.87184);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::MO_LOOSE), 209613);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::MG_SEAT), 275735);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::M_DESIGN_LOOSE), 241268);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::K_LOOSE), 1.27363);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::Y_LOOSE), 8.1651);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::LOOSE_T_UNROUNDED), 2.1167);
    EXPECT_FLOAT_EQ(c.f.THACT, 2.8125f);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::RIG_J_OPERATING), 0.7863);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::RIG_J_SEATING), 0.9534);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::LOOSE_STRESS), 9912.2);
    EXPECT_EQ(XFL(xfl::RIG_G0), 0.0f);  // the loose form has no hub
    EXPECT_EQ(c.f.not_designed, 0);
}

// Rigidity in the check-only option (item 142 = 1) never changes the
// thickness: the loose ring stays at 2.125 in with J above 1.
TEST_F(FlangeChain, CheckOnlyRigidityKeepsTheThickness) {
    X(142) = 1;
    const Chain c = run_chain({150, 27, 0.75f, 24, 25, 25, 0.5f, 0, 1, 16});
    EXPECT_FLOAT_EQ(c.f.THACT, 2.125f);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::RIG_J_SEATING), 2.2104);
}

// Zero divisors stop the flange with a clear message: a flange allowable of
// 0 (error 3911, divisor code 2) leaves no thickness and marks the flange
// not designed.
TEST_F(FlangeChain, ZeroAllowableIsAClearErrorNotADivision) {
    XFL(xfl::AB) = 10;
    XFL(xfl::W) = 1000;
    FlloadArgs f;
    f.DPRES = 100;
    f.XSTFOP = 0;
    f.XSTFAT = 20000;
    f.GMX = 20;
    f.BCZ = 24;
    f.FDZ = 26;
    B_FLLOAD(f);
    EXPECT_EQ(f.not_designed, 1);
    EXPECT_EQ(f.THACT, 0);
    ASSERT_EQ(message_numbers(), (std::vector<int>{3911}));
    EXPECT_EQ(message(3911).value1, 2);
    EXPECT_EQ(message(3911).kind, "Error");
}

// Divisors the input can make zero stop the flange with Error 3911 (the
// divisor code in value 1), in the design and in the MAWP mode, never a
// pass:
//  - a loose ring (type 16) whose outside diameter A = 25 in is not beyond
//    B' = 25 + 1/8 = 25.125 in: K' = A/B' < 1 has no Y' (code 9), where a
//    loose thickness sqrt(Y' M'/(B' Sfo)) = 0 would pass;
//  - a modulus of 0 at the design or the ambient temperature (code 10):
//    the rigidity index J = 52.14 V M/(L E g0^2 KI h0) would be 0.
TEST_F(FlangeChain, ZeroDivisorsOfTheThicknessChecks) {
    struct Case {
        const char* name;
        float outside, e_design, e_ambient, mawp;
        int code;
    };
    const Case cases[] = {
        {"loose ring inside its bore", 25, 27.1e6f, 29.4e6f, 0, 9},
        {"loose ring inside its bore, MAWP", 25, 27.1e6f, 29.4e6f, 1, 9},
        {"no modulus at design temperature", 32, 0, 29.4e6f, 0, 10},
        {"no modulus at ambient, MAWP", 32, 27.1e6f, 0, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        FlloadArgs f = weld_neck_args();
        if (c.code == 9) {
            f.AVAN = 1;
            f.TFLTY = 16;
        }
        f.FDZ = c.outside;
        f.EMODDES = c.e_design;
        f.EMODRMTEMP = c.e_ambient;
        if (c.mawp > 0) {
            f.XMAWP = 1;
            f.TKSF = 1.5f;
        }
        B_FLLOAD(f);
        EXPECT_EQ(f.not_designed, 1);
        EXPECT_EQ(f.DMAWP, 0.0f);
        ASSERT_EQ(message_numbers(), (std::vector<int>{3911}));
        EXPECT_EQ(message(3911).kind, "Error");
        EXPECT_EQ(message(3911).value1, static_cast<float>(c.code));
    }
}

// The thickness steps are bounded: a flange of Sfo = 5 psi started at
// 1/16 in needs some sqrt(M Y/(B Sfo)) = sqrt(17410 x 6.9/5) = 155 in, far
// beyond 1000 steps of 1/16 in (62.5 in). The design stops at the bound
// with Limit 202 and the flange is marked not designed, never passed.
TEST_F(FlangeChain, ThicknessStepsStopAtTheirBound) {
    FlloadArgs f = weld_neck_args();
    f.XSTFOP = 5;
    f.TKGES = 0.0625f;
    B_FLLOAD(f);
    EXPECT_EQ(f.not_designed, 1);
    const std::vector<Message> m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].number, 202);
    EXPECT_EQ(m[0].kind, "Limit");
    EXPECT_EQ(m[0].value2, 1000.0f);
}

// Pressure-side code 2: no bore load. HD = HD' = 0, so HT = H = 149521 and
// the operating moment is H hT + HG hG = 149521 x 2.45225 + 36498 x 2.15451
// = 366663 + 78636 = 445299.
TEST_F(FlangeChain, NoBoreLoadOnPressureSideCode2) {
    FlloadArgs f = weld_neck_args();
    f.IFLG = 2;
    B_FLLOAD(f);
    EXPECT_EQ(XFL(xfl::HD), 0.0f);
    EXPECT_EQ(XFL(xfl::HD_LOOSE), 0.0f);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::HT), 149521);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::MO), 445299);
}

// Family 4 takes the no-taper factors F = 0.9089, V = 0.5501, f = 1
// without the hub-factor routines (a hub of g1/g0 = 2 would give F 0.758).
TEST_F(FlangeChain, Family4UsesTheNoTaperFactors) {
    FlloadArgs f = weld_neck_args();
    f.AVAN = 4;
    f.TFLTY = 42;
    B_FLLOAD(f);
    EXPECT_FLOAT_EQ(XFL(xfl::F), 0.9089f);
    EXPECT_FLOAT_EQ(XFL(xfl::V), 0.5501f);
    EXPECT_FLOAT_EQ(XFL(xfl::SMALL_F), 1.0f);
}

// B exactly 20 g1 (B = 20, g0 = 0.5, g1 = (22 - 20)/2 = 1, h = 3): the hub
// is short, so HUBLG is set and B1 is computed. h/h0 = 3/sqrt(10) = 0.949,
// g1/g0 = 2: Table 2-7.1 gives f = C36/(1 + A) = 0.2485 before the floor of
// 1, so B1 = B + g1 = 21. SH keeps B (the B1 rule needs B < 20 g1):
// SH = f (M/B)/(L g1^2) with f = 1.
TEST_F(FlangeChain, BoreOfExactlyTwentyHubThicknesses) {
    FlloadArgs f = weld_neck_args();
    f.SIDX = 20;
    f.SODX = 21;
    f.WELODX = 22;
    B_FLLOAD(f);
    EXPECT_EQ(f.HUBLG, 1.0f);
    EXPECT_FLOAT_EQ(XFL(xfl::B1), 21.0f);
    EXPECT_FLOAT_EQ(XFL(xfl::SMALL_F), 1.0f);
    EXPECT_NEAR(XFL(xfl::SH), XFL(xfl::M_PER_B) / XFL(xfl::LAMBDA), 1e-3f * XFL(xfl::SH));
}

// An optional flange (type 11: kind 0, loose and integral both) within the
// limits of Appendix 2-4(a) (g0 = 0.5 <= 5/8 in, (25 + 1/8)/0.5 = 50.25 <=
// 300, 500 F <= 700 F) gets both thicknesses at 300 psi; just above
// 300.01 psi it is analysed as integral only (no loose thickness).
TEST_F(FlangeChain, OptionalFlangeAtThePressureLimit) {
    FlloadArgs f = weld_neck_args();
    f.AVAN = 1;
    f.TFLTY = 11;
    B_FLLOAD(f);
    EXPECT_GT(f.TKAS, 0.0f);
    EXPECT_GT(f.OTKAS, 0.0f);
    FlloadArgs g = weld_neck_args();
    g.AVAN = 1;
    g.TFLTY = 11;
    g.DPRES = 300.02f;
    B_FLLOAD(g);
    EXPECT_GT(g.TKAS, 0.0f);
    EXPECT_EQ(g.OTKAS, 0.0f);
}

// Item 291 = 2 selects the spacing limit 2 d + t (flag of array 17,
// component 26) even with item 131 not 2: at the final t the factor is
// sqrt(Bs/(2 d + t)) with Bs = pi C/n = 3.1416 x 29.5/24 = 3.8616.
TEST_F(FlangeChain, SecondSpacingFormulaByItem291) {
    X(291) = 2;
    FlloadArgs f = weld_neck_args();
    B_FLLOAD(f);
    const float t = f.TKAS;
    ASSERT_GT(t, 0.0f);
    EXPECT_EQ(A(17, 26), 1.0f);
    const float limit = 2 * 0.875f + t;
    const float expected = 3.8616f > limit ? std::sqrt(3.8616f / limit) : 1.0f;
    EXPECT_NEAR(XFL(xfl::SPACING_CORRECTION), expected, 1e-4f);
    EXPECT_NEAR(f.CFL, expected, 1e-4f);
}

}  // namespace
}  // namespace hx::test

namespace hx::test {
namespace {

// Bolt loads of one gasket with a pass-partition rib and the Division 2
// axial term, by hand: G = 20, b = 0.25, m = 3, y = 10000, rib Lr = 20,
// br = 0.2 (the ring's m and y), P = 100, Fa = 5000, Sb = 20000, Sa = 25000:
//  Wm2 = y Lr br + pi b G y = 40000 + 157080 = 197080
//  Hp/P = 2 pi b G m + 2 Lr m br = 94.248 + 24 = 118.248; Hp = 11824.8
//  H = pi/4 G^2 P = 31416; Wm1 = Hp + H = 43240.7
//  Am1 = (Wm1 + Fa)/Sb = 2.41204; Am2 = Wm2/Sa = 7.8832; Am = 7.8832
TEST_F(FlangeChain, BoltLoadsWithRibAndAxialLoad) {
    GasketLoadInput in;
    in.g = 20;
    in.b = 0.25f;
    in.m = 3;
    in.y = 10000;
    in.rib_length = 20;
    in.rib_width = 0.2f;
    in.p = 100;
    in.axial = 5000;
    in.sb = 20000;
    in.sa = 25000;
    const GasketLoads l = gasket_bolt_loads(in);
    EXPECT_PRED_FORMAT2(near3, l.wm2, 197080);
    EXPECT_PRED_FORMAT2(near3, l.hp, 11824.8);
    EXPECT_PRED_FORMAT2(near3, l.h, 31416);
    EXPECT_PRED_FORMAT2(near3, l.wm1, 43240.7);
    EXPECT_PRED_FORMAT2(near3, l.am1, 2.41204);
    EXPECT_PRED_FORMAT2(near3, l.am, 7.8832);
    // W = (Am + Ab) Sa/2 with Ab = 10: 17.8832 x 12500 = 223540; Ab Sa = 250000
    EXPECT_PRED_FORMAT2(near3, flange_design_bolt_load(l.am, 10, 25000, false), 223540);
    EXPECT_PRED_FORMAT2(near3, flange_design_bolt_load(l.am, 10, 25000, true), 250000);
}

}  // namespace
}  // namespace hx::test
