// Volumes, flooded and operating weights, insulation and tube areas, by hand.
#include "parts/assembly/volumes.h"

#include <gtest/gtest.h>

#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

class Volumes : public test::ShellTest {
  protected:
    // The BEM job's shell and bundle: shell 24 in ID x 0.25 in, 192 in over
    // the tubesheets (1.5 in each), 192 tubes 0.75 x 0.065 in, 192 in long;
    // water 62.4 lb/ft3 = 0.0361111 lb/in3 on both sides; empty 600 lb.
    void SetUp() override {
        ShellTest::SetUp();
        ZTKS(125) = 1;
        X(203) = 1;
        ZMAT(1) = 1109;
        ZOD(1) = 24.5f;
        ZTKS(1) = 0.25f;
        ZDIMA(12) = 192;
        ZTKS(11) = 1.5f;
        ZTKS(12) = 1.5f;
        ZNO(38) = 192;
        ZOD(38) = 0.75f;
        ZTKS(38) = 0.065f;
        ZDIMB(38) = 192;
        const float water = 62.4f / 1728;
        A(30, 124) = water;
        A(30, 125) = water;
        A(30, 128) = water;
        ZNO(123) = 600;
        ZNO(124) = 300;
        ZNO(125) = 250;
    }
};

// Shell inside pi 12^2 (192) = 86 858.8 in3; tubes outside
// pi 0.375^2 (192)(192) = 16 286.0 in3, bores pi 0.31^2 (192)(192)
// = 11 129.5 in3.
//   shell side 86 858.8 - 16 286.0 = 70 572.7 in3, flooded with water
//   70 572.7 (0.0361111) = 2548.46 lb; tube side 11 129.5 in3, 401.90 lb;
//   full weight (70 572.7 + 11 129.5)(0.0361111) + 600 = 3550.36 lb.
TEST_F(Volumes, FloodedWeightOfTheBemShellSide) {
    B_VOLUMES();
    EXPECT_NEAR(A(16, 124), 70572.7f, 1.0f);
    EXPECT_NEAR(A(16, 125), 11129.5f, 0.5f);
    EXPECT_NEAR(A(18, 126), 2548.46f, 0.05f);
    EXPECT_NEAR(A(18, 127), 401.90f, 0.02f);
    EXPECT_NEAR(ZDIMA(123), 3550.36f, 0.1f);
    // Operating: empty plus both fluids (water here) = the full weight.
    EXPECT_NEAR(A(19, 124), 3550.36f, 0.1f);
    EXPECT_EQ(A(29, 124), 1.0f);  // no kettle: the shell side is full
    EXPECT_EQ(ZNO(123), 600.0f);  // not insulated
}

// Insulated shell side at 300 F: 2.5 in (300 is a bound: the next row);
// type 7 is not in the table: 8 lb/ft3.
//   surface pi (24.5)(192) = 14 778.05 in2;
//   weight 14 778.05 (2.5)(8/1728) = 171.04, whole: 172 lb; extra 0.8 (172)
//   = 137.6, whole: 138 lb. The tube side (switch unset) is insulated as
//   well, but has no outside surface here.
//   Empty 600 + 310 = 910 lb; full 3550.36 + 310 = 3860.36 lb.
TEST_F(Volumes, InsulationOfTheShellSide) {
    X(178) = 2;
    X(179) = 7;
    X(1790) = 1;
    X(1792) = 1;
    B_VOLUMES();
    EXPECT_EQ(A(26, 124), 2.5f);
    EXPECT_EQ(A(27, 124), 8.0f);
    EXPECT_NEAR(A(19, 126), 14778.05f, 0.5f);
    EXPECT_EQ(A(28, 124), 172.0f);
    EXPECT_EQ(A(24, 128), 138.0f);
    EXPECT_EQ(A(28, 125), 0.0f);  // no tube-side surface: no weight
    EXPECT_EQ(ZNO(123), 910.0f);
    EXPECT_NEAR(ZDIMA(123), 3860.36f, 0.1f);
    EXPECT_NEAR(A(19, 124), 3860.36f, 0.1f);
}

// A given full weight (item 1765) stays and becomes the operating weight.
TEST_F(Volumes, AGivenFullWeightStays) {
    X(1765) = 5000;
    ZDIMA(123) = 5000;
    B_VOLUMES();
    EXPECT_EQ(ZDIMA(123), 5000.0f);
    EXPECT_EQ(A(19, 124), 5000.0f);
}

// Insulation thickness by temperature: the first bound above wins.
TEST(InsulationTable, BoundsTakeTheNextRow) {
    const struct {
        float t, in;
    } rows[] = {{299, 2.0f}, {300, 2.5f}, {-201, 6.0f}, {-202, 6.5f},
                {18, 3.0f},  {39, 2.0f},  {800, 6.0f},  {1200, 6.0f}};
    for (const auto& r : rows) EXPECT_EQ(insulation_thickness(r.t), r.in) << r.t;
    EXPECT_EQ(insulation_density(2), 13.0f);
    EXPECT_EQ(insulation_density(0), 8.0f);
    EXPECT_EQ(insulation_density(7), 8.0f);
}

// Tube areas: c = n pi d = 192 (3.141593)(0.75) = 452.389 in2 per inch;
// inside the front tubesheet 1.5 c = 678.58; effective length
// 192 - 1.5 - 1.5 = 189 in: 85 501.5 in2.
TEST_F(Volumes, TubeAreas) {
    B_VOLUMES();
    EXPECT_NEAR(A(27, 130), 678.58f, 0.02f);
    EXPECT_NEAR(A(28, 130), 85501.5f, 1.0f);
    EXPECT_NEAR(A(30, 130), 678.58f, 0.02f);
    EXPECT_EQ(A(31, 130), 0.0f);
}

// A fixed double tubesheet (type 2) at each end: the tubes pass through the
// outer tubesheet (1.5 in), the gap (1 in) and the inner tubesheet
// (1.25 in), 3.75 in at each end: inside each 3.75 c = 1696.46 in2; the
// effective length 192 - 3.75 - 3.75 = 184.5 in: 83 465.8 in2.
TEST_F(Volumes, TubeAreasThroughADoubleTubesheet) {
    ZDIMI(126) = 2;
    ZTKS(13) = 1.25f;
    ZTKS(14) = 1.25f;
    A(21, 11) = 1;
    A(21, 12) = 1;
    B_VOLUMES();
    EXPECT_NEAR(A(27, 130), 1696.46f, 0.02f);
    EXPECT_NEAR(A(28, 130), 83465.8f, 1.0f);
    EXPECT_NEAR(A(30, 130), 1696.46f, 0.02f);
}

}  // namespace
}  // namespace hx
