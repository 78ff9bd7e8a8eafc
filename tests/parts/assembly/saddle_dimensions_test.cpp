// Saddle dimensions, the standard saddle table and the helpers of the saddle
// sizing. Expected values are hand calculations by the rules written at each
// case.
#include "parts/assembly/saddle_dimensions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "parts/assembly/saddle_sizing.h"
#include "parts/shells/shells_fixture.h"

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

TEST(SaddleSizing, RibColumnStressByTheAiscFormula) {
    // Fa = (1 - (kl/r)^2 / (2 Cc^2)) Fy / (5/3 + 3 (kl/r)/(8 Cc) - (kl/r)^3/(8 Cc^3)),
    // Cc = sqrt(2 pi^2 E / Fy) = 126.1 for Fy = 36 ksi, E = 29 000 ksi:
    // kl/r 21 -> 20.54 ksi, 60 -> 17.43, 120 -> 10.28; at or below 21 the 21
    // entry, above 120 the 120 entry, between the next whole kl/r.
    EXPECT_FLOAT_EQ(saddle_column_stress(21, 1), 20540);
    EXPECT_FLOAT_EQ(saddle_column_stress(60, 1), 17430);
    EXPECT_FLOAT_EQ(saddle_column_stress(120, 1), 10280);
    EXPECT_FLOAT_EQ(saddle_column_stress(5, 1), 20540);
    EXPECT_FLOAT_EQ(saddle_column_stress(300, 1), 10280);
    EXPECT_FLOAT_EQ(saddle_column_stress(59.2f, 1), 17430);
    EXPECT_NEAR(saddle_column_stress(60, 0.006895f), 120.18f, 0.01f);
}

TEST(SaddleSizing, FrictionByBearingSurface) {
    EXPECT_FLOAT_EQ(saddle_friction(1, 0), 0.45f);
    EXPECT_FLOAT_EQ(saddle_friction(3, 0), 0.15f);
    EXPECT_FLOAT_EQ(saddle_friction(0, 0), 0.10f);
    EXPECT_FLOAT_EQ(saddle_friction(3, 0.3f), 0.3f);
}

}  // namespace
}  // namespace hx
