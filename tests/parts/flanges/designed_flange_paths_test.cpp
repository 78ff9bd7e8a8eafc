// B_SPCFL paths beyond the plain ring gasket, on the weld-neck flange of the
// chain test (P = 300 psi, B = 24, g0 = 0.5, hub 3 in at 1/6, m = 2.75,
// y = 3700 psi, Sb = Sa = 25000 psi): pass-partition ribs, the bolt-stress
// mode, the wrench clearance, the bolt-circle growth, ring gaskets and the
// thickness-dependent material substitution.
#include <cmath>

#include "data/access.h"
#include "material/bolt_series.h"
#include "material/mat_prop_hook.h"
#include "material/material_fake.h"
#include "parts/flanges/designed_flange.h"
#include "parts/flanges/flange_fixture.h"
#include "parts/flanges/flange_record.h"

namespace hx::test {
namespace {

using DesignedFlangePaths = FlangeCalcTest;

// A given layout checked in mode 2: A = 32, C = 29.5, 7/8 in bolts, gasket
// 26.5 x 0.75 in (inside 25 in), t = 2 in.
void given_layout(float bolts) {
    weld_neck_arguments(2);
    CA(55) = 32;
    CA(56) = 29.5f;
    CA(57) = 2;
    CA(95) = 0.875f;
    CA(96) = bolts;
    CA(115) = 26.5f;
    CA(116) = 0.75f;
}

// Two passes on channel flange 17, rib code 0: f_r = (2 + 2)/4 = 1; bore
// 25 - 2 (0.5) = 24 > 23.5 in: wr = 3/8, br = wr/2 = 0.1875 in; Lr = 1 x
// (26.5 - 2 x 0.75) = 25 in.
// Sketch 1a, column II: b0 = N/2 = 0.375 > 1/4, b = 0.5 sqrt(0.375) =
// 0.306186; G = 26.5 - 2b = 25.887628.
//   Wm2 = pi b G y + Lr br y = 92136.0 + 17343.8 = 109479.8 lbf
//   Hp  = (2 pi b G m + 2 Lr m br) P = (136.960 + 25.781) 300 = 48822.2
//   H   = 0.7854 G^2 P = 157905.3;  Wm1 = Hp + H = 206727.4 lbf
//   gasket and rib stress Ab Sa / (pi N G + 2 br Lr), the rib at the
//     contact width 2 br of its Hp: 24 (0.419) 25000 / (60.9945 + 9.375)
//     = 251400 / 70.3695 = 3572.6 psi (3827.4 with br alone)
TEST_F(DesignedFlangePaths, PassPartitionRibLoads) {
    given_layout(24);
    CA(7) = 2;
    B_SPCFL();
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::RIB_LENGTH), 25.0);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::RIB_WIDTH), 0.1875);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::RIB_GASKET_WIDTH), 0.375);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::G_REACTION), 25.8876);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::WM2), 109479.8);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::WM1), 206727.4);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::GASKET_STRESS), 3572.6);
    // One pass: no rib (f_r = 0), Wm2 = pi b G y = 92136.0.
    given_layout(24);
    CA(7) = 1;
    B_SPCFL();
    EXPECT_EQ(XFL(xfl::RIB_LENGTH), 0.0f);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::WM2), 92136.0);
}

// Bolt-stress mode (item 1105 = 2) with 8 bolts of 7/8 in, no rib:
//   Ab = 8 (0.419) = 3.352 in2; Wm1 = 41087.8 + 157905.3 = 198993.1 lbf,
//   Wm2 = 92136.0; Am = Wm1 / Sb = 7.95972 in2 > Ab, Ab/Am = 0.42112;
//   bolt stress = Wm1 / Ab = 59365.5 psi in place of Sb and Sa (note 730);
//   the pressure the bolting carries at that stress, Sb Ab / (Hp + Ah) per
//   psi = 198993.1 / (198993.1 / 300) = 300 psi, the design pressure.
TEST_F(DesignedFlangePaths, BoltStressModeReportsTheStress) {
    given_layout(8);
    CA(110) = 101;
    A(21, 101) = 94500;
    X(1105) = 2;
    B_SPCFL();
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::AB_OVER_AM), 3.352 / 7.95972);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::SB), 59365.5);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::SA), 59365.5);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::BOLT_MAWP), 300);
    const Message m = message(730);
    EXPECT_EQ(m.kind, "Note");
    EXPECT_PRED_FORMAT2(near3, m.value1, 59365.5);
    EXPECT_EQ(m.value2, 94500.0f);
}

// Wrench clearance (item 1245 = 2) on a slip-on ring (type 12) with a
// 0.01 in weld: Dh = 25.02; 7/8 in bolts. The given 26.5 in gasket needs
// C >= 0.5 + 26.5 + 0.875 = 27.875 (more than Dh + 2R = 25.02 + 2.75 with
// the alternative radial distance R = 1.375 in); (27.875 - 25)/2 = 1.4375
// is below the 1.5 in wrench clearance: C = 25 + 2 (1.5) = 28.0. A given
// 27.9 in circle gets warning 863 (27.9, 28.0). Without item 1245 the
// circle needs 27.875 < 27.9: no message.
TEST_F(DesignedFlangePaths, WrenchClearanceOfTheBoltCircle) {
    given_layout(24);
    CA(51) = 12;
    CA(56) = 27.9f;
    CA(60) = 0.01f;
    B_SPCFL();
    // (The message memory: reading the results file would close it.)
    EXPECT_FALSE(emitted(17, 232));
    EXPECT_FALSE(emitted(17, 863));
    X(1245) = 2;
    B_SET_BOLT_TABLE(engine().bolt_table, 0, 0, 0);
    given_layout(24);
    CA(51) = 12;
    CA(56) = 27.9f;
    CA(60) = 0.01f;
    B_SPCFL();
    const Message m = message(863);
    EXPECT_EQ(m.kind, "Warning");
    EXPECT_FLOAT_EQ(m.value1, 27.9f);
    EXPECT_NEAR(m.value2, 28.0f, 1e-4f);
}

// A given gasket outside diameter of 24.5 in with the default 3/8 in width
// leaves 23.75 in inside, below the 24 in bore: the bolt circle grows by
// the thickness step, warning 261 at the 16th growth, and after the 50th
// the layout is evaluated; the design still completes. Soft gaskets (y
// below 1000 psi) are taken as they are with warning 277 instead.
TEST_F(DesignedFlangePaths, BoltCircleGrowthIsBounded) {
    weld_neck_arguments(0);
    CA(115) = 24.5f;
    B_SPCFL();
    EXPECT_TRUE(emitted(17, 261));
    EXPECT_FALSE(emitted(17, 277));
    EXPECT_GT(XFL(xfl::THICKNESS), 0.0f);
    EXPECT_TRUE(std::isfinite(XFL(xfl::THICKNESS)));
    RC(10) = 18;
    weld_neck_arguments(0);
    CA(70) = 18;
    CA(115) = 24.5f;
    CA(113) = 500;
    B_SPCFL();
    EXPECT_TRUE(emitted(18, 277));
    EXPECT_FALSE(emitted(18, 261));
}

// Gasket 1389 has both rings. Inner ring by the 24 in bore (> 10 in):
// 3/8 in, the sealing element from 24.75 in. Outer ring by the 26.5 in
// element (> 24 in): 1/2 in, ring outside diameter 27.5 in.
TEST_F(DesignedFlangePaths, RingGasketWidths) {
    given_layout(24);
    CA(112) = 1389;
    B_SPCFL();
    EXPECT_FLOAT_EQ(XFL(xfl::INNER_RING_WIDTH), 0.375f);
    EXPECT_FLOAT_EQ(XFL(xfl::INNER_RING_DIAMETER), 24.75f);
    EXPECT_FLOAT_EQ(XFL(xfl::RETAINED_RING_WIDTH), 0.5f);
    EXPECT_FLOAT_EQ(XFL(xfl::RETAINED_RING_OD), 27.5f);
    EXPECT_FLOAT_EQ(XFL(xfl::BOLT_CIRCLE), 29.5f);  // the given circle stays
}

// Materials of the substitution test: 9100 allows 17500 psi and calls for
// 9101 (15000 psi) above 2 in of thickness plus hub; 9102 calls for 9103
// above 2 in, and 9103 back for 9102 below 10 in (an alternation).
void substitution_fetch(int64_t kind, float code, float&, float size, float) {
    Cells<float, 30>& w = engine().material.result;
    w.fill(0.0f);
    const int c = static_cast<int>(code);
    if (kind == 5) w(1) = (c == 9101 || c == 9103) ? 15000.0f : 17500.0f;
    if (kind == 8) w(1) = 27.1f;
    if (kind == 1 && c == 9200) w(20) = 105000;  // the bolting's strength value
    if (kind == 11 || kind == 12) {
        w(1) = code;
        if (kind == 11 && (c == 9100 || c == 9102) && size > 2) w(1) = code + 1;
        if (kind == 11 && c == 9103 && size < 10) w(1) = 9102;
    }
}

class MaterialSubstitution : public FlangeCalcTest {
  protected:
    void SetUp() override {
        FlangeCalcTest::SetUp();
        set_mat_prop_fetch(&substitution_fetch);
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        FlangeCalcTest::TearDown();
    }
};

// The flange designs to t plus the 3 in hub, above 2 in: 9100 gives way to
// 9101 and the flange is designed again with Sfo = 15000 psi, thicker than
// with 17500; the substitute is listed for component 17.
TEST_F(MaterialSubstitution, ThicknessCallsForTheSubstitute) {
    weld_neck_arguments(0);
    CA(52) = 9100;
    CA(53) = 0;
    CA(54) = 0;
    B_SPCFL();
    const float t_substitute = XFL(xfl::THICKNESS);
    EXPECT_EQ(XFL(xfl::FLANGE_MATERIAL), 9101.0f);
    EXPECT_EQ(XFL(xfl::SFO), 15000.0f);
    EXPECT_EQ(engine().flange_tables.material_substitutes(17), 9101.0f);
    weld_neck_arguments(0);
    CA(52) = 9100;
    CA(53) = 17500;
    CA(54) = 17500;
    B_SPCFL();
    EXPECT_GT(t_substitute, XFL(xfl::THICKNESS));
}

// Bolting 9200 without given allowables (Sb = Sa = 17500 psi fetched) on
// bolting component 101: array 17 takes its strength value 105000 psi and
// array 21 the test limit at item 1117 = 80 %: 84000 psi.
TEST_F(MaterialSubstitution, BoltingStrengthAndTestLimit) {
    weld_neck_arguments(0);
    CA(92) = 9200;
    CA(93) = 0;
    CA(94) = 0;
    CA(110) = 101;
    X(1117) = 80;
    B_SPCFL();
    EXPECT_EQ(XFL(xfl::SB), 17500.0f);
    EXPECT_EQ(A(17, 101), 105000.0f);
    EXPECT_EQ(A(21, 101), 84000.0f);
    EXPECT_EQ(engine().flange_tables.material_substitutes(101), 9200.0f);
}

// A second joint with the same bolting 9200 keeps the fetched allowables,
// yet its bolting component (102) gets its columns too; a bolting of the
// nozzle flanges (131) gets them at set-up. Item 1117 not given: the test
// limit is 90 % of 105000 psi, 94500 psi.
TEST_F(MaterialSubstitution, BoltingColumnsOfEachBolting) {
    for (const int bolting : {101, 102, 131}) {
        weld_neck_arguments(0);
        CA(92) = 9200;
        CA(93) = 0;
        CA(94) = 0;
        CA(110) = static_cast<float>(bolting);
        B_SPCFL();
        EXPECT_EQ(XFL(xfl::SB), 17500.0f) << bolting;
        EXPECT_EQ(A(17, bolting), 105000.0f) << bolting;
        EXPECT_EQ(A(21, bolting), 94500.0f) << bolting;
    }
}

// 9102 -> 9103 (thicker than 2 in) -> 9102 (thinner than 10 in): on the
// third check the material is the first one again and the alternation
// ends with 9102.
TEST_F(MaterialSubstitution, AlternationEndsOnTheThirdCheck) {
    weld_neck_arguments(0);
    CA(52) = 9102;
    CA(53) = 0;
    CA(54) = 0;
    B_SPCFL();
    EXPECT_EQ(XFL(xfl::FLANGE_MATERIAL), 9102.0f);
    EXPECT_FALSE(has_message(202));
}

// A standard flange (type 51, family 7) on the given layout of the
// weld-neck flange, its hub of wall g = 0.5 in on the bore B1 = 24 in: only
// its moments, no thickness design.
//   Dh = B1 + 2g = 25; R = (C - Dh)/2 = 2.25; hD = R + g = 2.75
//   HD = 0.7854 B1^2 P = 135717.1; H = 157905.3; Wm1 = 198993.1
//   HG = Wm1 - H = 41087.8; HT = H - HD = 22188.2
//   hG = (C - G)/2 = (29.5 - 25.887628)/2 = 1.806186
//   hT = (R + g + hG)/2 = 2.278093
//   MD = 373222; MG = 74212.2; MT = 50546.7; Mo = 497981 lbf-in
//   W = (Am + Ab)/2 Sa = (7.95972 + 10.056)/2 x 25000 = 225196.5;
//   seating moment W hG = 406747 lbf-in
TEST_F(DesignedFlangePaths, StandardFlangeMoments) {
    given_layout(24);
    CA(51) = 51;
    CA(159) = 0.5f;
    CA(160) = 24;
    B_SPCFL();
    EXPECT_FALSE(has_message(3916));
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::HD), 135717.1);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::ARM_HD), 2.75);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::HT), 22188.2);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::ARM_HT), 2.278093);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::MO), 497981);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::MG_SEAT), 406747);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::MO + xfl::OWN_BLOCK_OFFSET), 497981);
    EXPECT_EQ(XFL(xfl::THICKNESS), 0.0f);
}

// External loads from the component cells (item 1670 = 1: the larger of
// both cases): moments 1000 and 2000 ft-lbf (ZDIMI, ZDIMJ of 122), forces
// 500 and 300 lbf (arrays 16, 17 of 129): M = 2000 x 12 = 24000 in-lbf,
// F = 500 lbf. On G = 25.887628 (the given layout):
//   Pe = 16 M/(pi G^3) + 4 F/(pi G^2) = 7.04536 + 0.94994 = 7.99530 psi,
// also left in array 17 of component 9. A typed moment (item 1668) wins.
TEST_F(DesignedFlangePaths, ExternalLoadsFromTheComponentCells) {
    given_layout(24);
    X(1670) = 1;
    ZDIMI(122) = 1000;
    ZDIMJ(122) = 2000;
    A(16, 129) = 500;
    A(17, 129) = 300;
    B_SPCFL();
    EXPECT_FLOAT_EQ(XFL(xfl::EXT_MOMENT), 24000.0f);
    EXPECT_FLOAT_EQ(XFL(xfl::EXT_FORCE), 500.0f);
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::PE), 7.99530);
    EXPECT_PRED_FORMAT2(near3, A(17, 9), 7.99530);
    X(1668) = 12000;
    given_layout(24);
    B_SPCFL();
    EXPECT_FLOAT_EQ(XFL(xfl::EXT_MOMENT), 12000.0f);
}

// Item 171 = 2: the design adds bolts until Ab Sa seats the gasket at its
// y (here raised to 12000 psi). The gasket stress under Ab Sa of the
// result, Sa Ab / (pi/4 (OD^2 - ID^2)), is then at least y; without the
// item the same design stops below it.
TEST_F(DesignedFlangePaths, BoltsGrownToSeatTheGasket) {
    weld_neck_arguments(0);
    CA(113) = 12000;
    B_SPCFL();
    const float plain = XFL(xfl::GASKET_STRESS_AB_SA);
    ASSERT_LT(plain, 12000.0f);
    X(171) = 2;
    weld_neck_arguments(0);
    CA(113) = 12000;
    B_SPCFL();
    const float od = XFL(xfl::GASKET_OD), id = od - 2 * XFL(xfl::GASKET_WIDTH);
    const float stress = 25000 * XFL(xfl::AB) / (0.7854f * (od * od - id * id));
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::GASKET_STRESS_AB_SA), stress);
    EXPECT_GE(XFL(xfl::GASKET_STRESS_AB_SA), 12000.0f);
}

// A neck of 1e9 in (a diameter typed three orders of magnitude wrong): the
// bolt count grows by 4 towards an area it can never reach, below the
// largest count by spacing, and ends after 1000 steps with Limit 202
// (values: the last trial count, the bound); the flange is not designed and
// no other bolt size is tried.
//   Dh = 1e9 + 2 (3)(1/6) = 1e9 in single precision; first size 1/2 in
//   (root 0.126 in2, spacing 1 1/4, radial distance 13/16 for the hub):
//   C = Dh + 2 (13/16) = 1e9.
//   peq = P = 300 psi (the gasket term y N / (Dh/4 + N m) is nil), k = 1
//   (P >= 50 psi); te = (1e9 sqrt(300/17500) + 1)/2 = 6.54655e7;
//   Bmax = 2 (0.5) + 6 te/(2.75 + 0.5) = 1.208594e8 in;
//   ns = 4 floor(3.1416e9 / (4 x 1.208594e8)) = 4 floor(6.4985) = 24.
//   nmax = 4 floor(3.1416e9 / 5) = 2.513e9; Am ~ 0.785 G^2 P / Sb ~ 9e15
//   in2, far beyond n x 0.126.
//   Last trial after 1000 steps: 24 + 4 x 1000 = 4024.
// With run-control cell 176 = 2^27 = 134217728 the count starts where
// floats lie 16 apart: adding 4 leaves it at 134217728, the count that once
// never reached its end; the bound ends it with that count.
class HugeNeck : public FlangeCalcTest {
  protected:
    // Designs the flange on the 1e9 in neck and checks the one Limit 202.
    void design_and_expect_bound(float cell176, float last_count) {
        RC(176) = cell176;
        weld_neck_arguments(0);
        CA(171) = 1e9f;
        CA(175) = 1e9f;
        B_SPCFL();
        int bounds = 0;
        for (const Message& m : messages()) {
            if (m.number != 202) continue;
            ++bounds;
            EXPECT_EQ(m.kind, "Limit");
            EXPECT_EQ(m.value1, last_count);
            EXPECT_EQ(m.value2, 1000.0f);
        }
        EXPECT_EQ(bounds, 1) << ::testing::PrintToString(messages());
        EXPECT_EQ(XFL(xfl::THICKNESS), 0.0f);
        EXPECT_FALSE(has_message(936));
        EXPECT_FALSE(has_message(1));
    }
};

TEST_F(HugeNeck, BoltCountGrowthEndsAtItsStepBound) {
    design_and_expect_bound(0, 4024);
}

TEST_F(HugeNeck, FloatCountThatNoLongerGrowsEndsAtTheBound) {
    design_and_expect_bound(134217728.0f, 134217728.0f);
}

}  // namespace
}  // namespace hx::test
