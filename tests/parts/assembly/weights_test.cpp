// Metal weights, bundle and end weights and the centre of gravity of a
// vessel, by hand from the parts' dimensions and densities.
#include "parts/assembly/weights.h"

#include <gtest/gtest.h>

#include <cmath>

#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

constexpr float kSteel = 1109;  // SA-516 70, 0.28 lb/in3 (Table PRD)
constexpr float kNoData = 5;    // a material code without a data record

class Weights : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Shell 24 in ID x 0.25 in, 100 in long (arm L/2 = 50 in).
        cylinder(1, 24.5f, 0.25f, 100.0f);
    }
    void cylinder(int64_t i, float D, float t, float L) {
        ZMAT(i) = kSteel;
        ZOD(i) = D;
        ZTKS(i) = t;
        ZDIMA(i) = L;
    }
    // Front 2:1 head, 8 in overall with a depth cell of 6 in: arm
    // -(8 - 6/2) = -5 in.
    void front_head() {
        ZMAT(5) = kSteel;
        ZTYP(5) = 2;
        ZOD(5) = 24.5f;
        ZTKS(5) = 0.25f;
        ZDIMA(5) = 8;
        ZDIMB(5) = 6;
    }
    // Two saddles on a base plate 20 in wide and 4.5 in deep, 30 in high,
    // three ribs.
    void saddles(float material) {
        ZMAT(121) = 30;
        ZOD(121) = 20;
        ZNO(121) = 4.5f;
        ZDIMB(121) = 3;
        for (int64_t i : {47, 48}) ZMAT(i) = material;
        ZDIMA(47) = 20;
        ZDIMA(48) = 80;
    }
};

// Cylinder: pi rho L (D - t) t = 3.141593 (0.28)(100)(24.25)(0.25)
//   = 533.285 lb.
// 2:1 head (type 2, f = 1.09, blank allowance 4 in):
//   rho t f (D + 4)^2 = 0.28 (0.25)(1.09)(28.5^2) = 61.9747 lb.
// Centre of gravity (533.285 (50) - 61.9747 (5)) / 595.260 = 44.274 in,
// rounded up to the 0.5 in bolt-length step: 44.5 in.
TEST_F(Weights, CylinderAndTwoToOneHeadByHand) {
    front_head();
    const VesselWeights v = vessel_weights();
    EXPECT_NEAR(v.part(1), 533.285f, 0.01f);
    EXPECT_NEAR(v.part(5), 61.9747f, 0.01f);
    EXPECT_NEAR(v.W, 595.260f, 0.02f);
    EXPECT_NEAR(v.front, 61.9747f, 0.01f);  // the front head is front-end weight
    EXPECT_EQ(v.rear, 0.0f);
    EXPECT_EQ(v.bundle, 0.0f);  // a bonnet (front code not 31) stays on

    B_MASS2();
    EXPECT_NEAR(ZDIMJ(1), 595.260f, 0.02f);
    EXPECT_NEAR(ZNO(123), 595.260f, 0.02f);
    EXPECT_EQ(ZDIMH(129), 44.5f);
    EXPECT_NEAR(ZDIMB(8), 61.9747f, 0.01f);
    EXPECT_NEAR(ZDIMB(9), ZNO(123), 1e-3f);
}

// A given empty weight stays; the metal weight is always the computed one.
TEST_F(Weights, AGivenEmptyWeightStays) {
    ZNO(123) = 1000;
    ZDIMB(123) = 300;
    B_MASS2();
    EXPECT_EQ(ZNO(123), 1000.0f);
    EXPECT_EQ(ZDIMB(123), 300.0f);
    EXPECT_NEAR(ZDIMJ(1), 533.285f, 0.01f);
}

// A material without a density takes steel's: 0.283 lb/in3 in US units,
// 7.698495e-5 N/mm3 in SI units.
//   US: 3.141593 (0.283)(100)(24.25)(0.25) = 538.999 lb.
//   SI: shell 600 mm ID x 6 mm, 2000 mm long:
//   3.141593 (7.698495e-5)(2000)(606)(6) = 1758.77 N.
TEST_F(Weights, MissingDensityTakesTheSteelDefault) {
    ZMAT(1) = kNoData;
    EXPECT_NEAR(vessel_weights().part(1), 538.999f, 0.01f);

    ZTKS(124) = 2;
    RC(rc::LENGTH_FACTOR) = 25.4f;
    ZOD(1) = 612;
    ZTKS(1) = 6;
    ZDIMA(1) = 2000;
    EXPECT_NEAR(vessel_weights().part(1), 1758.77f, 0.05f);
}

// U-tubes: half the holes are tubes, each 2 legs plus the mean bend length.
//   n = 20/2 = 10, Lt = 2 (100) + 60/10 = 206 in;
//   rho pi Lt n (Do - tw) tw = 0.28 (3.141593)(206)(10)(0.685)(0.065)
//   = 80.6825 lb, all of it bundle weight.
TEST_F(Weights, UTubesHalveTheCountAndAddTheBends) {
    ZMAT(38) = kSteel;
    ZTYP(3) = 70;
    ZOD(38) = 0.75f;
    ZTKS(38) = 0.065f;
    ZNO(38) = 20;
    ZDIMB(38) = 100;
    ZDIME(38) = 60;
    const VesselWeights v = vessel_weights();
    EXPECT_NEAR(v.part(38), 80.6825f, 0.01f);
    EXPECT_NEAR(v.bundle, 80.6825f, 0.01f);
}

// A body flange of thickness 0 weighs nothing, hub or not; one of 1 in:
//   1.1 pi rho t ((D/2)^2 - (B/2)^2) + pi rho h tc (tc + B)
//   = 1.1 (3.141593)(0.28)(1)(16^2 - 12.25^2) + 3.141593 (0.28)(2)(0.25)(24.75)
//   = 102.506 + 10.8856 = 113.392 lb.
TEST_F(Weights, BodyFlangeWithAndWithoutThickness) {
    ZMAT(21) = kSteel;
    ZOD(21) = 32;
    ZDIMA(21) = 24.5f;
    ZDIMC(21) = 2;
    EXPECT_EQ(vessel_weights().part(21), 0.0f);
    ZTKS(21) = 1;
    EXPECT_NEAR(vessel_weights().part(21), 113.392f, 0.02f);
}

// Saddles: tp = 0.5 in (24 < Do = 24.5 <= 48); M1 = 30 - sqrt(24.5^2 - 20^2)/2
// = 22.9245; N = (4.5 + 22.9245)(20) + 3 (22.9245)(4.5) = 857.97 in2;
// of the shell material: 0.5 (857.97)(0.28) = 120.116 lb each;
// of another material: the same plates at the shell's density plus a wear
// plate 20 x 4.5 x 0.25 in: 120.116 + 22.5 (0.28) = 120.116 + 6.3 = 126.416 lb.
TEST_F(Weights, SaddlesAndTheirWearPlates) {
    saddles(kSteel);
    VesselWeights v = vessel_weights();
    EXPECT_NEAR(v.part(47), 120.116f, 0.02f);
    EXPECT_NEAR(v.part(48), 120.116f, 0.02f);
    saddles(kNoData);
    v = vessel_weights();
    EXPECT_NEAR(v.part(47), 126.416f, 0.02f);
}

// Accessories count only with both a distance and a weight.
//   W = 533.285 + 100 = 633.285 lb; M = 533.285 (50) + 100 (150) = 41 664.3;
//   x = 65.791 in, rounded up: 66 in.
TEST_F(Weights, AccessoriesNeedBothDistanceAndWeight) {
    X(3035) = 150;  // accessory 1: 100 lb at 150 in
    X(3045) = 100;
    X(3036) = 40;  // accessory 2: a distance without a weight
    X(3047) = 25;  // accessory 3: a weight without a distance
    const VesselWeights v = vessel_weights();
    EXPECT_NEAR(v.W, 633.285f, 0.02f);
    EXPECT_EQ(v.accessory_weight[0], 100.0f);
    EXPECT_EQ(v.accessory_distance[1], 0.0f);
    EXPECT_EQ(v.accessory_weight[2], 0.0f);
    B_MASS2();
    EXPECT_EQ(ZDIMH(129), 66.0f);
}

// Nothing weighed: no centre of gravity, no division by zero.
TEST_F(Weights, NothingWeighedLeavesNoCentreOfGravity) {
    ZMAT(1) = 0;
    B_MASS2();
    EXPECT_EQ(ZDIMJ(1), 0.0f);
    EXPECT_EQ(ZDIMH(129), 0.0f);
    EXPECT_TRUE(std::isfinite(ZDIMA(123)));
}

// A flat head keeps its weight in its own cell: 0.7854 rho t D^2 =
// 0.7854 (0.28)(1)(26^2) = 148.661 lb.
TEST_F(Weights, FlatHeadWeightInItsCell) {
    ZMAT(7) = kSteel;
    ZTYP(7) = 1;
    ZOD(7) = 26;
    ZTKS(7) = 1;
    vessel_weights();
    EXPECT_NEAR(ZDIMG(7), 148.661f, 0.02f);
}

}  // namespace
}  // namespace hx
