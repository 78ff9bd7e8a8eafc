#include "material/pipe_sizes.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "material_fake.h"

namespace hx {
namespace {

using test::emitted;

class PipeSizeMatch : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        RC(rc::ICOMP) = 1;
        us();
    }
    void TearDown() override { reset_run_state(engine()); }
    static void us() {
        RC(rc::REPORT_UNITS) = 1;
        RC(rc::LENGTH_FACTOR) = 1;
    }
    static void si() {
        RC(rc::REPORT_UNITS) = 2;
        RC(rc::LENGTH_FACTOR) = 25.4f;
    }
    float od = -1;
    int64_t row = -1;
};

// ASME B36.10M outside diameters of the table's sizes.
TEST(PipeSizes, OutsideDiametersAreThoseOfB3610M) {
    EXPECT_EQ(pipe_nominal_size(17), 10.0f);
    EXPECT_EQ(pipe_outside_diameter(17), 10.75f);  // NPS 10
    EXPECT_EQ(pipe_nominal_size(9), 2.0f);
    EXPECT_EQ(pipe_outside_diameter(9), 2.375f);   // NPS 2
    EXPECT_EQ(pipe_outside_diameter(14), 5.563f);  // NPS 5
    EXPECT_EQ(pipe_outside_diameter(1), 0.405f);   // NPS 1/8
    EXPECT_EQ(pipe_outside_diameter(31), 42.0f);   // NPS 42
    EXPECT_EQ(pipe_outside_diameter(0), 0.0f);
    EXPECT_EQ(pipe_outside_diameter(32), 0.0f);
}

TEST_F(PipeSizeMatch, OutsideDiameterOrNominalSizeFindsNps10) {
    B_MATCH_PIPE_SIZE(10.75f, 1, od, row);
    EXPECT_EQ(row, 17);
    EXPECT_EQ(od, 10.75f);
    B_MATCH_PIPE_SIZE(10.0f, 0, od, row);  // nominal size 10
    EXPECT_EQ(row, 17);
    EXPECT_EQ(od, 10.75f);
}

// 273 mm in SI units: no millimetre size (254 +- 1.5), but 273 / 25.4 =
// 10.748 in lies within 0.01 in of 10.75.
TEST_F(PipeSizeMatch, MillimetreDiameterMatchesByOutsideDiameter) {
    si();
    B_MATCH_PIPE_SIZE(273.0f, 0, od, row);
    EXPECT_EQ(row, 17);
    EXPECT_FLOAT_EQ(od, 273.05f);
    B_MATCH_PIPE_SIZE(254.0f, 0, od, row);  // the millimetre size DN 254
    EXPECT_EQ(row, 17);
}

// 11.5 in matches nothing: the diameter itself, the next larger size NPS 12,
// and warning 278 for a pipe material (class 1 or 25) only.
TEST_F(PipeSizeMatch, NoMatchGivesTheNextLargerSizeAndWarnsForPipe) {
    engine().material.result(4) = 51;  // plate
    B_MATCH_PIPE_SIZE(11.5f, 1, od, row);
    EXPECT_EQ(row, 18);
    EXPECT_EQ(od, 11.5f);
    EXPECT_FALSE(emitted(1, 278));
    engine().material.result(4) = 25;
    B_MATCH_PIPE_SIZE(11.5f, 1, od, row);
    EXPECT_TRUE(emitted(1, 278));
}

TEST_F(PipeSizeMatch, AboveTheLargestSizeTheRowIsZero) {
    B_MATCH_PIPE_SIZE(50.0f, 1, od, row);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(od, 50.0f);
}

// The nominal tolerance is the larger of 0.02 in and 0.2 % of D.
TEST_F(PipeSizeMatch, NominalToleranceGrowsWithTheDiameter) {
    B_MATCH_PIPE_SIZE(36.07f, 0, od, row);  // 0.2 % of 36.07 = 0.072
    EXPECT_EQ(row, 30);
    EXPECT_EQ(od, 36.0f);
    B_MATCH_PIPE_SIZE(2.03f, 0, od, row);  // beyond 0.02: no nominal match
    EXPECT_EQ(row, 9);                     // next larger outside diameter: 2.375
    EXPECT_EQ(od, 2.03f);
}

}  // namespace
}  // namespace hx
