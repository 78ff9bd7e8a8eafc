#include "parts/shells/thickness_rounding.h"

#include "data/access.h"
#include "material/material_fake.h"

namespace hx {
namespace {

using test::set_material;

class ThicknessRounding : public test::MaterialTest {
  protected:
    void SetUp() override {
        MaterialTest::SetUp();
        RC(1) = 0.0625f;  // 1/16 in
        RC(31) = 1;
        RC(rc::REPORT_UNITS) = 1;
        set_material(900, {});                   // no material group
        set_material(1109, {{4, 51}, {5, 1}});   // group 1 plate
        set_material(1500, {{4, 101}, {5, 1}});  // group 1, pipe class 101
        set_material(1600, {{4, 51}, {5, 25}});  // a group beyond the table
        // Group 1: minimum 3/16 in; 1/16 up to 1 in, 1/8 up to 2 in, 1/4 above;
        // metric 1, 2 and 5 mm.
        RC(501) = 0.1875f;
        RC(341) = 1;
        RC(361) = 2;
        RC(381) = 0.0625f;
        RC(401) = 0.125f;
        RC(421) = 0.25f;
        RC(441) = 1;
        RC(461) = 2;
        RC(481) = 5;
    }
};

// The run's 1/16 in step: 0.30 rounds up to 0.3125 and down to 0.25; an
// exact multiple stays in both directions.
TEST_F(ThicknessRounding, RunStepWithoutAMaterialGroup) {
    EXPECT_EQ(B_ROUND_THICKNESS(0.30f, 1, 900), 0.3125f);
    EXPECT_EQ(B_ROUND_THICKNESS(0.30f, -1, 900), 0.25f);
    EXPECT_EQ(B_ROUND_THICKNESS(0.3125f, 1, 900), 0.3125f);
    EXPECT_EQ(B_ROUND_THICKNESS(0.3125f, -1, 900), 0.3125f);
}

TEST_F(ThicknessRounding, PlateIncrementsOfTheGroup) {
    EXPECT_EQ(B_ROUND_THICKNESS(0.1f, 1, 1109), 0.1875f);  // raised to the minimum
    EXPECT_EQ(B_ROUND_THICKNESS(0.9f, 1, 1109), 0.9375f);
    EXPECT_EQ(B_ROUND_THICKNESS(1.01f, 1, 1109), 1.125f);
    EXPECT_EQ(B_ROUND_THICKNESS(2.1f, 1, 1109), 2.25f);
    EXPECT_EQ(B_ROUND_THICKNESS(2.1f, -1, 1109), 2.0f);
}

// Metric increments; the thresholds are in inches (cell 31 = 25.4).
TEST_F(ThicknessRounding, MetricIncrements) {
    RC(rc::REPORT_UNITS) = 2;
    RC(31) = 25.4f;
    RC(1) = 1;
    EXPECT_EQ(B_ROUND_THICKNESS(10.3f, 1, 1109), 11.0f);
    EXPECT_EQ(B_ROUND_THICKNESS(10.0f, 1, 1109), 10.0f);
    EXPECT_EQ(B_ROUND_THICKNESS(31.0f, 1, 1109), 32.0f);
    EXPECT_EQ(B_ROUND_THICKNESS(61.0f, 1, 1109), 65.0f);
    EXPECT_EQ(B_ROUND_THICKNESS(2.0f, 1, 1109), 5.0f);  // minimum 3/16 in = 4.76 mm
}

// The pipe class 101 takes the run's step even where its group has plate
// increments; so does a group beyond the table.
TEST_F(ThicknessRounding, PipeClassAndUnknownGroupsTakeTheRunStep) {
    EXPECT_EQ(B_ROUND_THICKNESS(1.01f, 1, 1500), 1.0625f);
    EXPECT_EQ(B_ROUND_THICKNESS(1.01f, 1, 1600), 1.0625f);
}

TEST_F(ThicknessRounding, WithoutAnyStepTheThicknessStays) {
    RC(1) = 0;
    EXPECT_NEAR(B_ROUND_THICKNESS(0.3f, 1, 900), 0.3f, 1e-6);
}

}  // namespace
}  // namespace hx
