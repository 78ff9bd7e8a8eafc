// The Division 2 buckling allowable under external pressure (ASME VIII-2,
// 4.4), worked by hand.
#include "parts/shells/div2_buckling.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/access.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

class Div2Buckling : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        RC(rc::UNIT_SYSTEM) = 1;
        RC(5) = 0.03125f;
        record.assign(600, 0.0f);
        record[57] = -15;                                // word 58: the external pressure, psi
        MatlRecord& m = engine().main_matl.cylinder[1];  // component 2
        m(14) = 29.0e6f;
        m(11) = 38000;
    }
    void TearDown() override { reset_run_state(engine()); }
    float rec3(int w) const { return record[static_cast<std::size_t>(199 + w)]; }
    std::vector<float> record;
};

// Cylinder Do = 48 in, t = 0.5 in, L = 48 in, E = 29.0e6 psi, Sy = 38000 psi:
//   Ro = 24, Mx = 48 / sqrt(24 x 0.5) = 13.86, 2 (Do/t)^0.94 = 146.0, so
//   13 < Mx < 146: Ch = 1.12 Mx^-1.058 = 0.06939;
//   Fhe = 1.6 Ch E t / Do = 33540 psi; Fhe / Sy = 0.8826:
//   Fic = 0.7 Sy (Fhe/Sy)^0.4 = 25300 psi; Fic / Sy = 0.6659:
//   FS = 2.407 - 0.741 x 0.6659 = 1.914; Fha = Fic / FS = 13220 psi;
//   Pa = 2 Fha t / Do = 275.5 psi.
TEST_F(Div2Buckling, CylinderByParagraph445) {
    X(1109) = 2;
    float od = 48, t = 0.5f, length = 48, radius = 0;
    B_EP_DIV2(od, t, length, radius, record, 2);
    EXPECT_NEAR(rec3(51), 13.856f, 0.01f);
    EXPECT_NEAR(rec3(53), 0.06939f, 0.0001f);
    EXPECT_NEAR(rec3(54), 33540.0f, 35.0f);
    EXPECT_NEAR(rec3(57), 25300.0f, 30.0f);
    EXPECT_NEAR(rec3(58), 1.914f, 0.002f);
    EXPECT_NEAR(rec3(59), 13220.0f, 15.0f);
    EXPECT_NEAR(record[76], 275.5f, 0.3f);  // word 77: Pa
    EXPECT_EQ(A(21, 28), rec3(59));         // Fha of component 2
    // The thickness that carries 15 psi is far below 0.5 in.
    EXPECT_GT(t, 0.0f);
    EXPECT_LT(t, 0.5f);
}

// Without Division 2 the component's record words 77 and 98 stay.
TEST_F(Div2Buckling, OnlyDivisionTwoChangesTheAllowableAndThickness) {
    record[3] = 0.5f;
    float od = 48, t = 0.5f, length = 48, radius = 0;
    B_EP_DIV2(od, t, length, radius, record, 2);
    EXPECT_EQ(record[76], 0.0f);
    EXPECT_EQ(record[97], 0.0f);
    EXPECT_EQ(record[3], 0.5f);
    EXPECT_GT(rec3(59), 0.0f);
}

// A short cylinder (Mx <= 1.5) has Ch = 1; FS stays within 1.667..2.0.
TEST_F(Div2Buckling, ShortCylinderAndTheDesignFactorBounds) {
    float od = 48, t = 0.5f, length = 5, radius = 0;
    B_EP_DIV2(od, t, length, radius, record, 2);
    EXPECT_EQ(rec3(53), 1.0f);
    EXPECT_GE(rec3(58), 1.667f);
    EXPECT_LE(rec3(58), 2.0f);
}

// An ellipsoidal head of ratio D/2h = 1.8 (record word 64, as B_EPCAL
// leaves the head's ratio there) is a sphere of radius Ko Do (4.4.7.2) with
//   Ko = 0.25346 + 0.13995 x 1.8 + 0.12238 x 1.8^2 - 0.015297 x 1.8^3
//      = 0.25346 + 0.25191 + 0.396511 - 0.0892123 = 0.812669,
// not the 0.900504 of a 2:1 head. Do = 24.75 in: Ro = 20.11356 in; t = 0.25
// in, SA-516 70 at 250 F: Ey = 28.55e6 psi (Table TM-1), Sy = 34170 psi
// (Table Y-1): Fhe = 0.075 Ey t / Ro = 26614.51 psi, Fhe/Sy = 0.778885,
// Fic = 0.45 Sy + 0.18 Fhe = 20167.11 psi, FS = 2.407 - 0.741 x 0.590199 =
// 1.969662, Fha = 10238.87 psi, Pa = 2 Fha t / Ro = 254.5265 psi.
TEST_F(Div2Buckling, EllipsoidalHeadByItsOwnRatio) {
    X(1109) = 2;
    ZTYP(5) = 2;
    HeadMatlRecord& m = engine().main_matl.head[0];
    m(18) = 34170;
    m(21) = 28.55e6f;
    record[63] = 1.8f;  // word 64: D/2h
    float od = 24.75f, t = 0.25f, length = 0, radius = 0;
    B_EP_DIV2(od, t, length, radius, record, 5);
    EXPECT_NEAR(rec3(85), 0.812669f, 1e-6f);
    EXPECT_NEAR(radius, 20.11356f, 20.11356f * 1e-6f);
    EXPECT_NEAR(record[79], 26614.51f, 26614.51f * 1e-5f);  // word 80: Fhe
    EXPECT_NEAR(record[81], 20167.11f, 20167.11f * 1e-5f);  // word 82: Fic
    EXPECT_NEAR(record[82], 1.969662f, 1.969662f * 1e-5f);  // word 83: FS
    EXPECT_NEAR(record[76], 254.5265f, 254.5265f * 1e-5f);  // word 77: Pa
}

class Div2BucklingSearch : public test::ShellTest {};

// A tube of absurd outside diameter (1e9 in, as a job can give it) under
// 150 psi: the thickness search would have to climb to the radius 5e8 in
// by steps of 0.01 in (5e10 steps; in single precision it stops growing at
// 262 144 in, where 0.01 is below half a unit of the last place). It ends
// with the search-bound Limit (message 981) instead of running for ever.
TEST_F(Div2BucklingSearch, AnAbsurdDiameterEndsTheThicknessSearch) {
    RC(rc::UNIT_SYSTEM) = 1;
    X(1998) = 2;
    std::vector<float> record(600, 0.0f);
    record[57] = -150;                         // word 58: the external pressure, psi
    MatlRecord& m = engine().main_matl.tubes;  // SA-179 at 300 F
    m(14) = 28.3e6f;
    m(11) = 22940;
    float od = 1e9f, t = 0.065f, length = 192, radius = 0;
    B_EP_DIV2(od, t, length, radius, record, 38);
    EXPECT_TRUE(has_message(981));
}

}  // namespace
}  // namespace hx
