// The standard body flanges dimensioned from the B16.5 table of the built
// program folder; expected values read from the published tables.
#include "parts/flanges/standard_body_flanges.h"

#include <cmath>

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "parts/flanges/flange_fixture.h"

namespace hx::test {
namespace {

// Gasket material 9301: 0.125 in thick, gasket kind 1. Any material 9100
// has the companion stub material 9200 in header word 7.
void fetch(int64_t kind, float code, float&, float, float) {
    engine().material.result.fill(0.0f);
    if (kind == 2 && static_cast<int>(code) == 9301) {
        engine().material.result(3) = 0.125f;
        engine().material.result(6) = 1;
    }
    if (kind == 1 && static_cast<int>(code) == 9100) engine().material.result(7) = 9200;
}

class StandardBodyFlanges : public FlangeCalcTest {
  protected:
    void SetUp() override {
        FlangeCalcTest::SetUp();
        set_mat_prop_fetch(&fetch);
        ZTKS(125) = 1;  // fixed tubesheets
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        FlangeCalcTest::TearDown();
    }
    // Flange f of type `type` and class `cls` with material, bolting and
    // gasket materials given.
    void flange(int f, float type, float cls, int bolting, int gasket) {
        ZMAT(f) = 9100;
        ZTYP(f) = type;
        A(17, f + 14) = cls;
        if (bolting > 0) ZMAT(bolting) = 9150;
        ZMAT(gasket) = 9301;
    }
    bool written[7] = {false, false, false, false, false, false, false};
};

// Front head flange 17, welding neck (type 54), class 150, on the front
// cylinder of NPS 24 pipe, 24 in outside, 0.375 in wall. B16.5 class 150
// NPS 24: O = 32, tf = 1.81, Y = 5.94, X = 26.12, W = 29.5, 20 bolts of
// 1 1/4 in in 1 3/8 in holes, raised face R = 27 1/4 in; the table carries
// no bore (B16.5 leaves the welding-neck bore above NPS 12 to the
// purchaser):
//   hub length  h = Y - tf = 5.94 - 1.81 = 4.13 in,
//   hub slope   ((X - D)/2)/h = ((26.12 - 24)/2)/4.13 = 1.06/4.13 = 0.256659,
//   bore        the cylinder's inside diameter 24 - 2 x 0.375 = 23.25 in,
//   hub wall    g1 = (X - B)/2 = (26.12 - 23.25)/2 = 1.435 in (ZDIME, the
//               hub the joint hands to the standard flange's moments).
// Gasket 31: thickness 0.125 in of its material; the table carries no gasket
// width, so the given 0.75 in stays; N = 0.75 > 1/4 in:
//   b = 0.5 sqrt(0.75/2) = 0.306186, G = 27.25 - 2 x 0.306186 = 26.637628 in.
TEST_F(StandardBodyFlanges, WeldingNeckOnAnNps24Cylinder) {
    ZMAT(2) = 1;
    ZOD(2) = 24;
    ZTKS(2) = 0.375f;
    flange(17, 54, 150, 101, 31);
    ZDIMA(31) = 0.75f;
    standard_body_flange_dimensions(written);
    EXPECT_TRUE(written[0]);
    EXPECT_FLOAT_EQ(ZOD(17), 32.0f);
    EXPECT_FLOAT_EQ(ZTKS(17), 1.81f);
    EXPECT_NEAR(ZDIMC(17), 4.13, 1e-5);
    EXPECT_NEAR(ZDIMG(17), 0.256659, 1e-5 * 0.256659);
    EXPECT_FLOAT_EQ(ZDIMA(17), 23.25f);
    EXPECT_NEAR(ZDIME(17), 1.435, 1e-5);
    EXPECT_EQ(ZNO(101), 20.0f);
    EXPECT_FLOAT_EQ(ZDIMA(101), 29.5f);
    EXPECT_FLOAT_EQ(ZDIMB(101), 1.375f);
    EXPECT_FLOAT_EQ(ZOD(101), 1.25f);
    EXPECT_FLOAT_EQ(ZOD(31), 27.25f);
    EXPECT_FLOAT_EQ(ZTKS(31), 0.125f);
    EXPECT_FLOAT_EQ(ZDIMA(31), 0.75f);
    EXPECT_NEAR(ZDIMD(31), 26.637628, 1e-5 * 26.637628);
}

// Rear head flange 18, welding neck, class 150 NPS 4, on a 4.5 in cylinder
// of 0.337 in wall: bored to the cylinder, 4.5 - 2 x 0.337 = 3.826 in. A
// gasket 0.25 in wide: R = 6 3/16 in (B16.5 facing table), G = R - N =
// 6.1875 - 0.25 = 5.9375 in. Hub slope
// ((5.31 - 4.5)/2)/(2.94 - 0.88) = 0.405/2.06 = 0.196602; 8 bolts.
TEST_F(StandardBodyFlanges, NarrowGasketAndSmallWeldingNeck) {
    ZMAT(3) = 1;
    ZOD(3) = 4.5f;
    ZTKS(3) = 0.337f;
    flange(18, 54, 150, 102, 32);
    ZDIMA(32) = 0.25f;
    standard_body_flange_dimensions(written);
    EXPECT_TRUE(written[1]);
    EXPECT_NEAR(ZDIMA(18), 3.826, 1e-5 * 3.826);
    EXPECT_NEAR(ZDIMG(18), 0.196602, 1e-5 * 0.196602);
    EXPECT_FLOAT_EQ(ZOD(32), 6.1875f);
    EXPECT_NEAR(ZDIMD(32), 5.9375, 1e-5 * 5.9375);
    EXPECT_EQ(ZNO(102), 8.0f);
}

// Shell front flange 21, slip-on (type 51), class 300, on an NPS 8 shell
// (8.625 in outside, 0.5 in wall): O = 15, tf = 1.56, X = 10.25; bore the
// shell's inside diameter 7.625 in; hub thickness (X - bore)/2 = (10.25 -
// 7.625)/2 = 1.3125 in, its hub wall g1 (ZDIME). Its face diameter (ZDIMD)
// is not the hub thickness: a given 11.5 in stays, and none given stays 0
// for the joint to size from the gasket. Flange 21 has no bolting of its own
// (its joint's is the front head flange's) unless the front head is of type
// 31: then it is bolting 101, 12 bolts of 7/8 in on a 13 in circle.
TEST_F(StandardBodyFlanges, SlipOnShellFlangeAndItsBolting) {
    ZMAT(1) = 1;
    ZOD(1) = 8.625f;
    ZTKS(1) = 0.5f;
    flange(21, 51, 300, 101, 35);
    standard_body_flange_dimensions(written);
    EXPECT_TRUE(written[4]);
    EXPECT_FLOAT_EQ(ZOD(21), 15.0f);
    EXPECT_FLOAT_EQ(ZTKS(21), 1.56f);
    EXPECT_FLOAT_EQ(ZDIMA(21), 7.625f);
    EXPECT_EQ(ZDIMD(21), 0.0f);
    EXPECT_NEAR(ZDIME(21), 1.3125, 1e-5);
    ZDIMD(21) = 11.5f;
    standard_body_flange_dimensions(written);
    EXPECT_EQ(ZDIMD(21), 11.5f);
    EXPECT_EQ(ZNO(101), 0.0f);
    ZTYP(2) = 31;
    standard_body_flange_dimensions(written);
    EXPECT_EQ(ZNO(101), 12.0f);
    EXPECT_FLOAT_EQ(ZDIMA(101), 13.0f);
    EXPECT_FLOAT_EQ(ZOD(101), 0.875f);
}

// A hub wall given by change code wins over the table's (X - B)/2: FWLB
// (item 666, ZDIME of 17) = 1.5 in on the welding neck of the NPS 24 case
// above (table g1 1.435 in), FWLC (item 816, ZDIME of 21) = 1.0 in on the
// slip-on shell flange (table 1.3125 in); flange 18 with nothing given keeps
// its table value, (X - B)/2 = (26.12 - 23.25)/2 = 1.435 in, on every pass.
TEST_F(StandardBodyFlanges, GivenHubWallWinsOverTheTable) {
    ZMAT(1) = 1;
    ZOD(1) = 8.625f;
    ZTKS(1) = 0.5f;
    for (int c : {2, 3}) {
        ZMAT(c) = 1;
        ZOD(c) = 24;
        ZTKS(c) = 0.375f;
    }
    flange(17, 54, 150, 101, 31);
    flange(18, 54, 150, 102, 32);
    flange(21, 51, 300, 0, 35);
    X(666) = 1.5f;
    ZDIME(17) = 1.5f;
    X(816) = 1.0f;
    ZDIME(21) = 1.0f;
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        standard_body_flange_dimensions(written);
        EXPECT_EQ(ZDIME(17), 1.5f);
        EXPECT_EQ(ZDIME(21), 1.0f);
        EXPECT_NEAR(ZDIME(18), 1.435, 1e-5);
    }
}

// Lap-joint flange 17 (type 53), class 150 NPS 8, on a front cylinder of
// 8.625 in and 0.3 in wall: bored to the cylinder, 8.025 in; the stub ring
// 107 takes the gasket's outside diameter R = 10 5/8 = 10.625 in (B16.5 facing table), the
// cylinder's companion stub material 9200, its inside diameter 8.625 - 0.6 = 8.025 in and its wall
// rounded up to 1/16 in: 0.3125 in.
TEST_F(StandardBodyFlanges, LapJointStubRing) {
    ZMAT(2) = 9100;
    ZOD(2) = 8.625f;
    ZTKS(2) = 0.3f;
    flange(17, 53, 150, 101, 31);
    standard_body_flange_dimensions(written);
    EXPECT_NEAR(ZDIMA(17), 8.025, 1e-5 * 8.025);
    EXPECT_FLOAT_EQ(ZOD(107), 10.625f);
    EXPECT_EQ(ZMAT(107), 9200.0f);
    EXPECT_NEAR(ZDIMA(107), 8.025, 1e-5);
    EXPECT_FLOAT_EQ(ZTKS(107), 0.3125f);
}

// Without a standard type or a material a flange is not touched.
TEST_F(StandardBodyFlanges, DesignedAndEmptyFlangesAreLeftAlone) {
    ZMAT(2) = 1;
    ZOD(2) = 24;
    ZTKS(2) = 0.375f;
    flange(17, 41, 150, 101, 31);
    ZOD(17) = 33;
    ZTYP(18) = 54;
    standard_body_flange_dimensions(written);
    EXPECT_EQ(ZOD(17), 33.0f);
    EXPECT_EQ(ZOD(18), 0.0f);
    EXPECT_FALSE(written[0]);
    EXPECT_FALSE(written[1]);
}

}  // namespace
}  // namespace hx::test
