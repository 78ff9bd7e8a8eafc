// DIN nozzle flanges: the PN by the (derated) design pressure, the files'
// ceilings, a given PN, the weld-neck flange of the carried PN 16 rows and
// the slip-on flange of the carried PN 6 rows.
#include "parts/flanges/din_flanges.h"

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "material/material_fake.h"
#include "parts/flanges/flange_fixture.h"

namespace hx::test {
namespace {

// Material 9010 has half the allowable stress of the reference materials
// 3003 and 3670; every other material the same (20000).
void din_fetch(int64_t kind, float code, float&, float, float) {
    auto& r = engine().material.result;
    r.fill(0.0f);
    if (kind == 5) r(1) = static_cast<int>(code) == 9010 ? 10000.0f : 20000.0f;
}

class DinFlanges : public FlangeCalcTest {
  protected:
    void SetUp() override {
        FlangeCalcTest::SetUp();
        set_mat_prop_fetch(&din_fetch);
        RC(rc::UNIT_SYSTEM) = 2;  // SI: MPa and millimetres
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        FlangeCalcTest::TearDown();
    }
};

// 1.2 MPa is above the slip-on file's 1.0 MPa: 682 at once. The weld-neck
// file takes PN 16 (1.0 < 1.2 <= 1.6) and finds DN 100 by its pipe diameter
// 114.3 mm. EN 1092-1 type 11 PN 16 DN 100 (reference table
// en1092_1_flanges_pn10_pn16_partial.csv): D 220, C2 20, K 180, 8 x M16,
// H2 52, N1 131, S 3.6, d1 158; bore = 114.3 - 2 x 3.6 = 107.1, gasket
// width = (158 - 107.1) / 2 = 25.45.
TEST_F(DinFlanges, WeldNeckPn16ByPressure) {
    DinFlange d;
    EXPECT_FALSE(B_DIN_FLANGE_SO(0, 114.3f, 1.2f, 100, 9000, d));
    EXPECT_TRUE(emitted_any(682));
    ASSERT_TRUE(B_DIN_FLANGE_DM(0, 114.3f, 1.2f, 100, 9000, d));
    EXPECT_EQ(d.pn, 16.0f);
    EXPECT_FLOAT_EQ(d.outside_diameter, 220);
    EXPECT_FLOAT_EQ(d.thickness, 20);
    EXPECT_FLOAT_EQ(d.bolt_circle, 180);
    EXPECT_FLOAT_EQ(d.bolt_count, 8);
    EXPECT_FLOAT_EQ(d.bolt_diameter, 16);
    EXPECT_FLOAT_EQ(d.length_through_hub, 52);
    EXPECT_FLOAT_EQ(d.bore, 107.1f);
    EXPECT_FLOAT_EQ(d.gasket_width, 25.45f);
}

// US units: a 4.5 in pipe is searched as 114.3 mm and the flange comes back
// in inches (D = 220 / 25.4 = 8.66142 in); 174 psi x 0.006895 = 1.19973 MPa.
TEST_F(DinFlanges, UsUnitsSearchInMillimetres) {
    RC(rc::UNIT_SYSTEM) = 1;
    DinFlange d;
    ASSERT_TRUE(B_DIN_FLANGE_DM(0, 4.5f, 174, 100, 9000, d));
    EXPECT_NEAR(d.outside_diameter, 8.66142f, 1e-4f);
    EXPECT_EQ(d.pn, 16.0f);
}

// A material of half the reference strength doubles the pressure: 0.7 MPa
// is taken as 1.4 MPa, PN 16. A given PN 16 with 0.5 MPa stays PN 16 without
// a message; a given PN 6 with 0.8 MPa is kept with message 56, and finds
// no PN 6 row (not carried): 680 with the diameter in mm.
TEST_F(DinFlanges, DeratingAndGivenPn) {
    DinFlange d;
    ASSERT_TRUE(B_DIN_FLANGE_DM(0, 114.3f, 0.7f, 100, 9010, d));
    EXPECT_EQ(d.pn, 16.0f);
    ASSERT_TRUE(B_DIN_FLANGE_DM(16, 114.3f, 0.5f, 100, 9000, d));
    EXPECT_EQ(d.pn, 16.0f);
    EXPECT_FALSE(emitted_any(56));
    EXPECT_FALSE(B_DIN_FLANGE_DM(6, 114.3f, 0.8f, 100, 9000, d));
    EXPECT_TRUE(emitted_any(56));
    EXPECT_TRUE(emitted_any(680));
    EXPECT_EQ(d.pn, 0.0f);
    EXPECT_EQ(d.outside_diameter, 0.0f);
}

// The 5 % window: 114.3 mm matches a pipe of 110 (114.3 <= 115.5) but not
// one of 108 (113.4 < 114.3); checked here on the carried DN 100 row from
// the other side: 120 mm (<= 1.05 x 114.3 = 120.015) matches, 121 does not.
TEST_F(DinFlanges, DiameterWindow) {
    DinFlange d;
    EXPECT_TRUE(B_DIN_FLANGE_DM(0, 120.0f, 1.2f, 100, 9000, d));
    EXPECT_FALSE(B_DIN_FLANGE_DM(0, 121.0f, 1.2f, 100, 9000, d));
    EXPECT_TRUE(emitted_any(680));
}

// 0.5 MPa lies in the PN 6 band (up to 0.6 MPa): the slip-on file takes PN 6
// and finds DN 100 by its pipe diameter 114.3 mm. DIN 2573 PN 6 DN 100
// (reference table din2573_pn6_plate_flange_dimensions.csv): D 210, b 16,
// K 170, 4 x M16. The file carries no bore, hub, neck or gasket: 0. In US
// units the 4.5 in pipe is searched as 114.3 mm and D comes back as
// 210 / 25.4 = 8.26772 in, b as 16 / 25.4 = 0.629921 in; 72.5 psi x
// 0.006895 = 0.49989 MPa is PN 6.
TEST_F(DinFlanges, SlipOnPn6ByPressure) {
    DinFlange d;
    ASSERT_TRUE(B_DIN_FLANGE_SO(0, 114.3f, 0.5f, 100, 9000, d));
    EXPECT_EQ(d.pn, 6.0f);
    EXPECT_FLOAT_EQ(d.outside_diameter, 210);
    EXPECT_FLOAT_EQ(d.thickness, 16);
    EXPECT_FLOAT_EQ(d.bolt_circle, 170);
    EXPECT_FLOAT_EQ(d.bolt_count, 4);
    EXPECT_FLOAT_EQ(d.bolt_diameter, 16);
    EXPECT_EQ(d.bore, 0.0f);
    EXPECT_EQ(d.length_through_hub, 0.0f);
    EXPECT_EQ(d.neck_diameter, 0.0f);
    EXPECT_EQ(d.gasket_od, 0.0f);
    EXPECT_EQ(d.gasket_width, 0.0f);
    RC(rc::UNIT_SYSTEM) = 1;
    ASSERT_TRUE(B_DIN_FLANGE_SO(0, 4.5f, 72.5f, 100, 9000, d));
    EXPECT_EQ(d.pn, 6.0f);
    EXPECT_NEAR(d.outside_diameter, 8.26772f, 1e-4f);
    EXPECT_NEAR(d.thickness, 0.629921f, 1e-5f);
    EXPECT_TRUE(messages().empty());
}

// The PN 6 sizes at both ends of the block, DIN 2573: DN 20 (pipe 26.9 mm)
// D 90, b 14, K 65, 4 x M10; DN 600 (pipe 610 mm) D 755, b 24, K 705,
// 20 x M24. DN 15 (21.3 mm) is not in the block: 680 with the diameter.
// A PN 10 slip-on flange is not carried: a material of half the reference
// strength takes 0.4 MPa as 0.8 MPa, PN 10, and finds nothing (680).
TEST_F(DinFlanges, SlipOnPn6BlockEndsAndGaps) {
    const struct {
        float pipe, d, b, k, n, bolt;
    } cases[] = {{26.9f, 90, 14, 65, 4, 10}, {610, 755, 24, 705, 20, 24}};
    for (const auto& c : cases) {
        DinFlange d;
        ASSERT_TRUE(B_DIN_FLANGE_SO(0, c.pipe, 0.3f, 100, 9000, d)) << c.pipe;
        EXPECT_EQ(d.pn, 6.0f);
        EXPECT_FLOAT_EQ(d.outside_diameter, c.d);
        EXPECT_FLOAT_EQ(d.thickness, c.b);
        EXPECT_FLOAT_EQ(d.bolt_circle, c.k);
        EXPECT_FLOAT_EQ(d.bolt_count, c.n);
        EXPECT_FLOAT_EQ(d.bolt_diameter, c.bolt);
    }
    EXPECT_FALSE(emitted_any(680));
    DinFlange d;
    EXPECT_FALSE(B_DIN_FLANGE_SO(0, 21.3f, 0.3f, 100, 9000, d));
    EXPECT_TRUE(emitted_any(680));
    RC(10) = 18;
    EXPECT_FALSE(B_DIN_FLANGE_SO(0, 114.3f, 0.4f, 100, 9010, d));
    EXPECT_TRUE(emitted(18, 680));
}

// Above 16 MPa the weld-neck file has no PN: 681 and no flange.
TEST_F(DinFlanges, PressureAboveTheFiles) {
    DinFlange d;
    EXPECT_FALSE(B_DIN_FLANGE_DM(0, 114.3f, 17, 100, 9000, d));
    EXPECT_TRUE(emitted_any(681));
}

}  // namespace
}  // namespace hx::test
