// The B16.5 look-ups in job units over the carried tables: outside
// diameters (B16.5 Table C) and the ratings of groups 1.1, 1.2 (Table
// F2-1.2) and 2.2.
#include "parts/flanges/b16_5_lookups.h"

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "material/material_fake.h"
#include "parts/flanges/flange_fixture.h"

namespace hx::test {
namespace {

// Material 9001 is of B16.5 group 1.2 (record 2, header word 28), 9003 of
// group 2.2 (record 22, as SA-182 F316); 9002 has no group.
void group_fetch(int64_t kind, float code, float&, float, float) {
    engine().material.result.fill(0.0f);
    if (kind == 1 && static_cast<int>(code) == 9001) engine().material.result(28) = 2;
    if (kind == 1 && static_cast<int>(code) == 9003) engine().material.result(28) = 22;
}

class B16Lookups : public FlangeCalcTest {
  protected:
    void SetUp() override {
        FlangeCalcTest::SetUp();
        set_mat_prop_fetch(&group_fetch);
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        FlangeCalcTest::TearDown();
    }
};

// An NPS 6 neck (6.625 in): a type-57 flange takes the diameter of the
// built-in table, class 300 O = 12.5 in. A 6.5 in neck is within 2 % of
// 6.625 (6.49..6.76), 6.4 is not: no size, zero dimensions.
TEST_F(B16Lookups, DimensionsByNeckDiameter) {
    AnsiFlangeDims d;
    B_ANSI_DIMENSIONS(300, 6.625f, 57, d);
    EXPECT_FLOAT_EQ(d.hub_diameter, 12.5f);
    B_ANSI_DIMENSIONS(150, 6.5f, 57, d);
    EXPECT_FLOAT_EQ(d.hub_diameter, 11.0f);
    B_ANSI_DIMENSIONS(150, 6.4f, 57, d);
    EXPECT_EQ(d.hub_diameter, 0.0f);
    EXPECT_EQ(d.outside_diameter, 0.0f);
    // Metric: NPS 24 is 609.6 mm; class 150 O = 32 in = 812.8 mm.
    RC(100) = 25.4f;
    B_ANSI_DIMENSIONS(150, 609.6f, 57, d);
    EXPECT_NEAR(d.hub_diameter, 812.8f, 0.01f);
}

// Class 150 at 100 F: 290 psi. In SI (cell 11 = 2) 37.78 C is 100 F and the
// rating comes back as 290 x 0.006895 = 1.99955 (job pressure).
TEST_F(B16Lookups, RatingOfAClassInJobUnits) {
    float p = 0, cls = 150;
    B_ANSI_RATING(100, p, 9001, cls);
    EXPECT_FLOAT_EQ(p, 290.0f);
    p = 0;
    cls = 2;  // index 2: class 300, 750 psi
    B_ANSI_RATING(100, p, 9001, cls);
    EXPECT_FLOAT_EQ(p, 750.0f);
    RC(11) = 2;
    p = 0;
    cls = 150;
    B_ANSI_RATING(37.7778f, p, 9001, cls);
    EXPECT_NEAR(p, 290.0f * 0.006895f, 1e-4f);
}

// Code option 3 works in bar, but a US customary job stays in psi (factor
// 1). B16.5 Table F2-1.2 (group 1.2), -20 to 100 F: class 150 290 psig,
// class 300 750 psig.
//   US, option 3: class 150 at 100 F -> 290 psi; 150 psi at 100 F is held
//   by class 150 (290 >= 150).
//   SI, option 3 (bar): 37.78 C = 100 F; class 150 -> 290 x 0.06895 =
//   19.9955 bar; 19.9 bar = 19.9 / 0.06895 = 288.6 psi -> class 150;
//   20.1 bar = 291.5 psi -> class 300.
TEST_F(B16Lookups, CodeOptionThreeKeepsPsiInUsJobs) {
    RC(24) = 3;
    struct Case {
        float units, temperature, pressure, cls;  // cls 0: find the class
        float expected_pressure, expected_class;
    };
    const Case cases[] = {
        {1, 100, 0, 150, 290, 150},            // rating, psi
        {1, 100, 150, 0, 150, 150},            // class search, psi
        {2, 37.7778f, 0, 150, 19.9955f, 150},  // rating, bar
        {2, 37.7778f, 19.9f, 0, 19.9f, 150},   // class search, bar
        {2, 37.7778f, 20.1f, 0, 20.1f, 300},
    };
    for (const Case& c : cases) {
        RC(11) = c.units;
        float p = c.pressure, cls = c.cls;
        B_ANSI_RATING(c.temperature, p, 9001, cls);
        EXPECT_NEAR(p, c.expected_pressure, 1e-3f) << c.units << " " << c.pressure;
        EXPECT_EQ(cls, c.expected_class) << c.units << " " << c.pressure;
    }
}

// Lowest class: 700 psi at 100 F is held by class 300 (750); 900 psi by
// class 400 (1000), given as 600 while run-control cell 142 is 0.
TEST_F(B16Lookups, LowestClassHoldingAPressure) {
    float p = 700, cls = 0;
    B_ANSI_RATING(100, p, 9001, cls);
    EXPECT_EQ(cls, 300.0f);
    p = 900;
    cls = 0;
    B_ANSI_RATING(100, p, 9001, cls);
    EXPECT_EQ(cls, 600.0f);
    RC(142) = 1;
    cls = 0;
    B_ANSI_RATING(100, p, 9001, cls);
    EXPECT_EQ(cls, 400.0f);
}

// No group: no rating unless item 20 is 4 or the code option 3 or 4, which
// take group 1 (1.1): class 150 at -20 to 100 F is 285 psig.
TEST_F(B16Lookups, MaterialWithoutGroup) {
    float p = 123, cls = 150;
    B_ANSI_RATING(100, p, 9002, cls);
    EXPECT_EQ(p, 123.0f);
    X(20) = 4;
    B_ANSI_RATING(100, p, 9002, cls);
    EXPECT_EQ(p, 285.0f);
    EXPECT_TRUE(messages().empty());
}

// Group 2.2 (SA-182 F316) in an SI job: 260 C = 1.8 x 260 + 32 = 500 F;
// class 300 at 500 F is 480 psig, returned as 480 x 0.006895 = 3.3096 MPa.
// 3.5 MPa = 507.6 psi is above 480, so the class search passes over 300
// (and 400, not carried) to class 600 (955 psig at 500 F).
TEST_F(B16Lookups, GroupTwoTwoInSiUnits) {
    RC(11) = 2;
    float p = 0, cls = 300;
    B_ANSI_RATING(260, p, 9003, cls);
    EXPECT_NEAR(p, 3.3096f, 1e-4f);
    p = 3.5f;
    cls = 0;
    B_ANSI_RATING(260, p, 9003, cls);
    EXPECT_EQ(cls, 600.0f);
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace hx::test
