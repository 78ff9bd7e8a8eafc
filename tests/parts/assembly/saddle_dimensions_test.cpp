// Saddle dimensions, the standard saddle table and the helpers of the saddle
// sizing. Expected values are hand calculations by the rules written at each
// case.
#include "parts/assembly/saddle_dimensions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "material/bolt_series.h"
#include "parts/assembly/saddle_sizing.h"
#include "parts/assembly/support_common.h"
#include "parts/shells/shells_fixture.h"
#include "run/record_store.h"

namespace hx {
namespace {

class SaddleDimensions : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        RC(2) = 0.125f;
        ZMAT(47) = 1109;
        ZMAT(48) = 1109;
    }
};

TEST_F(SaddleDimensions, BemVesselByTheDiameterRules) {
    // D = Do = 24.75 in > 24: three ribs, rib thickness 0.5 in; bolt holes
    // 0.875 in (D >= 14), second dimension 1.875; base plate depth
    // max(4, 2 (0.5) + 4 (0.875)) = 4.5 in, edge distance 4.5 - 1.75 = 2.75.
    // theta 120: B = sin 60 (24.75) = 21.4352 -> 21.4375 (1/16 up); bolt
    // centres 0.666 B = 14.2758 -> 14.3125. Height Do/2 + 6 = 18.375 in.
    // Base plate thickness 0.5 in (24 < Dv <= 48).
    ZOD(1) = 24.75f;
    ZDIMJ(2) = 120;
    B_SUPDIM();
    EXPECT_FLOAT_EQ(ZDIMB(121), 3);
    EXPECT_FLOAT_EQ(A(19, 47), 3);
    EXPECT_FLOAT_EQ(ZDIMC(121), 0.5f);
    EXPECT_FLOAT_EQ(ZDIMD(121), 0.875f);
    EXPECT_FLOAT_EQ(ZDIME(121), 1.875f);
    EXPECT_FLOAT_EQ(ZNO(121), 4.5f);
    EXPECT_FLOAT_EQ(ZDIMA(121), 2.75f);
    EXPECT_FLOAT_EQ(ZOD(121), 21.4375f);
    EXPECT_FLOAT_EQ(ZTKS(121), 14.3125f);
    EXPECT_FLOAT_EQ(ZMAT(121), 18.375f);
    EXPECT_FLOAT_EQ(ZTKS(47), 0.5f);
    EXPECT_FLOAT_EQ(ZTKS(48), 0.5f);
    EXPECT_FLOAT_EQ(ZDIME(47), 18.375f);
}

TEST_F(SaddleDimensions, TwentyFourInchVesselTakesOneRibOfThreeEighths) {
    ZOD(1) = 24.0f;
    B_SUPDIM();
    EXPECT_FLOAT_EQ(ZDIMB(121), 1);
    EXPECT_FLOAT_EQ(ZDIMC(121), 0.375f);
    EXPECT_FLOAT_EQ(ZDIMJ(2), 120.0f);  // not given: 120 deg
}

TEST_F(SaddleDimensions, NarrowBasePlateGrowsToAHundredDegrees) {
    // B = 15 in on Do = 24.75 in gives 2 asin(15/24.75) = 74.6 deg; the width
    // grows by 1/16 in until 2 asin(B/24.75) >= 100 deg, B >= 24.75 sin 50 =
    // 18.9597: B = 19.0 in, theta = 2 asin(19/24.75) = 100.29 deg.
    ZOD(1) = 24.75f;
    ZOD(121) = 15.0f;
    B_SUPDIM();
    EXPECT_FLOAT_EQ(ZOD(121), 19.0f);
    EXPECT_NEAR(ZDIMJ(2), 100.29f, 0.01f);
}

TEST_F(SaddleDimensions, GivenValuesStay) {
    ZOD(1) = 24.75f;
    ZNO(121) = 8.0f;
    ZDIMC(121) = 0.75f;
    ZTKS(47) = 1.0f;
    B_SUPDIM();
    EXPECT_FLOAT_EQ(ZNO(121), 8.0f);
    EXPECT_FLOAT_EQ(ZDIMC(121), 0.75f);
    EXPECT_FLOAT_EQ(ZTKS(47), 1.0f);
}

TEST_F(SaddleDimensions, StandardSaddleTableRows) {
    struct Case {
        float D, width, ribs;
    };
    // OD + 1 not below D: 509 mm still takes the 508 row (one rib, 420 mm),
    // 510 the 600 row (two ribs, 500 mm), 2001 the 2000 row without a
    // message (2002 takes it with message 125, the next case).
    const Case cases[] = {{509, 420, 1}, {510, 500, 2}, {2001, 1450, 2}};
    for (const Case& c : cases) {
        const SupportTableRow r = B_SUPPORT_TABLE(c.D);
        EXPECT_FLOAT_EQ(r.width, c.width) << c.D;
        EXPECT_FLOAT_EQ(r.ribs, c.ribs) << c.D;
    }
    EXPECT_FALSE(has_message(125));
}

TEST_F(SaddleDimensions, StandardSaddleBeyondTheTable) {
    const SupportTableRow beyond = B_SUPPORT_TABLE(2002);
    EXPECT_FLOAT_EQ(beyond.width, 1450);
    EXPECT_TRUE(has_message(125));
}

TEST_F(SaddleDimensions, StandardSaddleRowValues) {
    // The 600 mm row: bolt centres 350, depth 120, edge 60, rib 8, hole 24,
    // base plate 8.
    const SupportTableRow r = B_SUPPORT_TABLE(600);
    EXPECT_FLOAT_EQ(r.bolt_centres, 350);
    EXPECT_FLOAT_EQ(r.edge, 60);
    EXPECT_FLOAT_EQ(r.hole, 24);
    EXPECT_FLOAT_EQ(r.base_thickness, 8);
}

TEST_F(SaddleDimensions, SaddleSizingOfTheBemSaddleByHand) {
    // The BEM saddle of the dimension rules: B = 21.4375, Lb = bw = 4.5,
    // h = 18.375, three ribs and web tg = 0.5, base plate tb = 0.5 in; shell
    // Ro = 12.375, ts = 0.375 - 0.125 = 0.25, Rm = (24 + 0.25)/2 = 12.125;
    // Qm = 2000 lb, beta = 120 deg, alpha = 1.98968; saddle SA-516 70 at
    // 100 F: Sy = 38 000 psi; no wind (item 97 = 2), friction 0.10:
    // Fh = 200 lb; no wear plate.
    use_scratch_folder();
    ZOD(121) = 21.4375f;
    ZNO(121) = 4.5f;
    ZMAT(121) = 18.375f;
    ZDIMB(121) = 3;
    ZDIMC(121) = 0.5f;
    ZTKS(47) = 0.5f;
    ZDIMD(121) = 0.875f;
    ZTKS(121) = 14.3125f;
    ZOD(1) = 24.75f;
    ZTKS(1) = 0.375f;
    A(17, 1) = 0.125f;
    ZDIMH(1) = 24.0f;
    ZNO(124) = 100;
    ZTKS(125) = 1;
    A(22, 129) = A(23, 129) = 2000;
    A(16, 47) = 1.98968f;
    A(17, 47) = 120;
    X(97) = 2;
    X(1197) = 1159;
    int64_t missing = 0;
    DSKIO(2, 1, 3, 47, missing);
    float start = 0;
    B_SADDLE_SIZE(start);
    EXPECT_FLOAT_EQ(start, 4.5f);
    EXPECT_FLOAT_EQ(ZNO(121), 4.5f);  // settled: the web needs far less
    auto r2 = [](int n) { return engine().records.read.word(100 + n); };
    auto r3 = [](int n) { return engine().records.read.word(200 + n); };
    // K = (1 + cos b - 0.5 sin^2 b)/(pi - b + sin b cos b) = 0.20352;
    // Fs = K Qm = 407.04 lb. Areas: web tg (h - Ro - ts - tb) = 0.5 (5.25)
    // = 2.625, base 0.5 (4.5) = 2.25: sigma_s = 407.04/4.875 = 83.50 psi.
    EXPECT_NEAR(r2(76), 0.20352f, 1e-5f);
    EXPECT_NEAR(r2(84), 83.495f, 0.01f);
    // Section with the shell strip ts 1.56 sqrt(Ro ts) = 0.68597 at
    // y = 5.875, web at 2.875, base at 0.25: ybar = 2.18298; I = 25.0943;
    // c = 6 - ybar = 3.81702; sigma_b = ybar Fs c/I = 135.16 psi.
    EXPECT_NEAR(r2(85), 2.18298f, 1e-4f);
    EXPECT_NEAR(r2(86), 25.0943f, 1e-3f);
    EXPECT_NEAR(r2(89), 135.156f, 0.02f);
    // Base plate: strip method S = 3 bw - tg = 13; q1 = 2000/33.4375;
    // l1 = 4.5 - 2 = 2.5; pb = q1/3.25 = 18.404; sigma1 = 6 (l1^2 pb/6)/tb^2
    // = 460.10 psi; beam method (Qm Lb/8)/(B tb^2/6) = 1259.48 psi.
    EXPECT_NEAR(r2(68), 460.10f, 0.02f);
    EXPECT_NEAR(r2(73), 1259.48f, 0.05f);
    // Required web width sqrt(Fh 5.012/(tg (n - 1) 2/3 Sy) ((B/1.96)(1 -
    // sin a) + h - Ro)) = 0.52424 in.
    EXPECT_NEAR(r2(91), 0.52424f, 1e-4f);
    // Ribs: s = B/2 = 10.71875, q = Qm/(B Lb) = 20.7321; inner rib area
    // s tg + tg Lr = 7.609375, load 1000 lb, I = 0.5 (4.5^3)/12 = 3.796875,
    // r = 0.70638, kl/r = 2 (6)/r = 16.988; Fa by AISC with the saddle's
    // Fy = Sy = 38 ksi: Cc = sqrt(2 pi^2 29 000/38) = 122.736, kl/r/Cc =
    // 0.138411, Fa = (1 - 0.009579) 38/(1.666667 + 0.051904 - 0.000331) =
    // 21.904 ksi; moment s hi Fh/(2B) = 300, fb = 300 (2.25)/I = 177.78:
    // 131.417/21 904 + 177.78/25 333 = 0.013017. Outer rib: area 4.9296875,
    // load 500, ho = 17.875 - 12.375 cos(asin(0.86616)) = 11.69042,
    // kl/r = 26.641 (/Cc = 0.217062), Fa = 21.242 ksi; fb = 173.19:
    // 101.426/21 242 + 173.19/25 333 = 0.011611.
    EXPECT_NEAR(r3(30), 21903.8f, 1.0f);
    EXPECT_NEAR(r3(42), 21241.7f, 1.0f);
    EXPECT_NEAR(r3(32), 0.0130173f, 1e-6f);
    EXPECT_NEAR(r3(43), 0.0116114f, 1e-6f);
    // Anchor bolts of SA-193 B7 (1159), 0.75 in (the 0.875 in hole less
    // 1/8 in): the root area of the inch series, 0.302 in2 (not the shank's
    // pi/4 0.75^2 = 0.4418); shear capacity 0.4 Sy Ar = 0.4 (105 000)
    // (0.302) = 12 684 lbf.
    EXPECT_FLOAT_EQ(r3(46), 0.75f);
    EXPECT_FLOAT_EQ(r3(56), 0.302f);
    EXPECT_NEAR(r3(48), 12684.0f, 0.5f);
    // Summary for the end-of-run checks: sigma_s against 0.6 Sy, sigma_b
    // against 2/3 Sy.
    const SADDLE_SUMMARY& sum = engine().saddle_summary;
    EXPECT_NEAR(sum.word(7), 83.495f, 0.01f);
    EXPECT_NEAR(sum.word(8), 22800.0f, 0.01f);
    EXPECT_NEAR(sum.word(10), 25333.33f, 0.01f);
}

// The saddle anchor bolts: a material code in item 1197 is taken as it is;
// a bolting class (1 to 99) is the material the default-material file gives
// the class (A21(48)), never material "1"; without either, the code
// option's default (1287; 2600 under option 2).
TEST_F(SaddleDimensions, AnchorBoltMaterialOfAClassIsTheClassMaterial) {
    X(1197) = 1159;
    EXPECT_FLOAT_EQ(saddle_anchor_bolt_material(), 1159.0f);
    X(1197) = 1;
    A(21, 48) = 1159;
    EXPECT_FLOAT_EQ(saddle_anchor_bolt_material(), 1159.0f);
    A(21, 48) = 0;
    EXPECT_FLOAT_EQ(saddle_anchor_bolt_material(), 1287.0f);
    RC(rc::CODE_OPTION) = 2;
    EXPECT_FLOAT_EQ(saddle_anchor_bolt_material(), 2600.0f);
}

TEST(SaddleSizing, RibColumnStressByTheAiscFormulaWithTheSaddleYield) {
    // AISC ASD: Fa = (1 - (kl/r)^2/(2 Cc^2)) Fy / (5/3 + 3 (kl/r)/(8 Cc) -
    // (kl/r)^3/(8 Cc^3)), Cc = sqrt(2 pi^2 E/Fy), E = 29 000 ksi; beyond Cc
    // Fa = 12 pi^2 E/(23 (kl/r)^2).
    // Fy = 36 ksi: Cc = 126.1; kl/r 21 -> 20.538 ksi, 60 -> 17.430, 120 ->
    // 10.282 (the published table: 20.54, 17.43, 10.28).
    EXPECT_NEAR(saddle_column_stress(21, 36000, 1), 20538.0f, 1.0f);
    EXPECT_NEAR(saddle_column_stress(60, 36000, 1), 17429.7f, 1.0f);
    EXPECT_NEAR(saddle_column_stress(120, 36000, 1), 10282.5f, 1.0f);
    // Fy = Sy of SA-516 70 at 300 F, 33 670 psi: Cc = sqrt(2 pi^2 29000/
    // 33.67) = 130.39; kl/r = 49.9: r = 0.38270, Fa = (1 - 0.07323) 33.67/
    // (1.66667 + 0.14351 - 0.00701) = 17.305 ksi; kl/r = 53.1: 17.051 ksi.
    EXPECT_NEAR(saddle_column_stress(49.9f, 33670, 1), 17305.3f, 1.0f);
    EXPECT_NEAR(saddle_column_stress(53.1f, 33670, 1), 17050.8f, 1.0f);
    // The same in SI: Sy = 33 670 x 0.006895 = 232.16 N/mm2 gives 119.32.
    EXPECT_NEAR(saddle_column_stress(49.9f, 33670 * 0.006895f, 0.006895f), 119.32f, 0.01f);
    // Beyond Cc, Euler: kl/r = 200: 12 pi^2 29000/(23 x 40000) = 3.733 ksi
    // whatever the yield.
    EXPECT_NEAR(saddle_column_stress(200, 33670, 1), 3733.3f, 1.0f);
    EXPECT_NEAR(saddle_column_stress(200, 36000, 1), 3733.3f, 1.0f);
    // No yield strength: no allowable.
    EXPECT_FLOAT_EQ(saddle_column_stress(50, 0, 1), 0.0f);
}

// The root area of an anchor bolt from the bolt table of the inch series:
// a size of the table takes its own row (0.75 in: 0.302 in2, 1 in: 0.551);
// a size between rows the next smaller row's root area scaled with the
// square of the diameter (0.8 in: 0.302 (0.8/0.75)^2 = 0.343609 in2); in
// millimetres 0.75 in = 19.05 mm: 0.302 x 645.16 = 194.838 mm2.
TEST_F(SaddleDimensions, AnchorBoltRootAreaFromTheBoltTable) {
    B_SET_BOLT_TABLE(engine().bolt_table, 0, 0, 1);
    struct Case {
        float d, lf, area;
    };
    for (const Case c : {Case{0.75f, 1, 0.302f}, Case{1.0f, 1, 0.551f}, Case{0.8f, 1, 0.343609f},
                         Case{19.05f, 25.4f, 194.838f}})
        EXPECT_NEAR(anchor_bolt_root_area(c.d, c.lf), c.area, c.area * 1e-5f) << c.d;
    EXPECT_FLOAT_EQ(anchor_bolt_root_area(0, 1), 0.0f);
}

TEST(SaddleSizing, FrictionByBearingSurface) {
    EXPECT_FLOAT_EQ(saddle_friction(1, 0), 0.45f);
    EXPECT_FLOAT_EQ(saddle_friction(3, 0), 0.15f);
    EXPECT_FLOAT_EQ(saddle_friction(0, 0), 0.10f);
    EXPECT_FLOAT_EQ(saddle_friction(3, 0.3f), 0.3f);
}

}  // namespace
}  // namespace hx
