#include "parts/shells/mawp_by_type.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/access.h"
#include "parts/shells/cylinder_thickness.h"
#include "parts/shells/heads.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

// S = 20000, E = 1, t = 0.5 on a 24 in inside (25 in outside) diameter:
// the inside and outside formulas describe the same part and agree.
float mawp(float type, float zod, float sidx, float k = 0, float c = 0, float lo = 0, float li = 0,
           float m = 0, float e = 1, float t = 0.5f) {
    float p = -1;
    MAWPCO(type, 20000, e, t, k, zod, sidx, c, lo, li, m, 0.125f, p);
    return p;
}

struct Case {
    const char* what;
    float type, k, c, lo, li, m;
    double inside, outside;  // hand calculations, D = 24 in and Do = 25 in
};

TEST(Mawpco, InsideAndOutsideFormulasByShape) {
    const double cos30 = std::cos(30.0 / 57.29578);
    const Case cases[] = {
        // UG-27(c)(1): S E t / (R + 0.6 t) = 10000 / (12 + 0.3); the same
        // wall on its outside radius: 10000 / (12.5 - 0.2)
        {"cylinder", 1, 0, 0, 0, 0, 0, 10000.0 / 12.3, 10000.0 / 12.3},
        // 1-4(c), K = 1: 20000 / (24 + 0.1); 20000 / (25 - 2 x 0.5 x 0.9)
        {"ellipsoidal", 2, 1, 0, 0, 0, 0, 20000.0 / 24.1, 20000.0 / 24.1},
        // 1-4(d), M = 1.54: 20000 / (24 x 1.54 + 0.1); 20000 / (24.5 x 1.54 - 0.5 x 1.34)
        {"torispherical", 3, 0, 0, 24.5f, 24, 1.54f, 20000.0 / 37.06, 20000.0 / 37.06},
        // UG-32(g), 30 deg: 2 S E t cos a / (D + 1.2 t cos a) and (Do - 0.8 t cos a)
        {"cone", 6, 0, 30, 0, 0, 0, 20000.0 * cos30 / (24 + 0.6 * cos30),
         20000.0 * cos30 / (25 - 0.4 * cos30)},
        // UG-32(f): 20000 / (12 + 0.1); 20000 / (12.5 - 0.4)
        {"hemispherical", 7, 0, 0, 0, 0, 0, 20000.0 / 12.1, 20000.0 / 12.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(mawp(c.type, 0, 24, c.k, c.c, c.lo, c.li, c.m), c.inside, 0.01);
        EXPECT_NEAR(mawp(c.type, 25, 0, c.k, c.c, c.lo, c.li, c.m), c.outside, 0.01);
    }
}

// UG-34: S E (t / d)^2 / C = 20000 (2 / 24)^2 / 0.3 = 462.96.
TEST(Mawpco, FlatCover) {
    EXPECT_NEAR(mawp(4, 0, 24, 0, 0.3f, 0, 0, 0, 1, 2), 20000.0 * (2.0 / 24) * (2.0 / 24) / 0.3,
                0.01);
}

// Appendix 1-6: 6 S t / (5 L) = 6 x 20000 x 0.5 / 120 = 500, without E or a
// diameter.
TEST(Mawpco, BoltedDishedCoverIgnoresEfficiencyAndDiameters) {
    EXPECT_FLOAT_EQ(mawp(5, 0, 0, 0, 0, 0, 24, 0, 0), 500.0f);
    EXPECT_FLOAT_EQ(mawp(5, 99, 7, 0, 0, 0, 24, 0, 0.5f), 500.0f);
}

TEST(Mawpco, TypesNotAboveOneAreCylinders) {
    EXPECT_NEAR(mawp(0, 0, 24), 10000.0 / 12.3, 0.01);
    EXPECT_NEAR(mawp(-3, 0, 24), 10000.0 / 12.3, 0.01);
}

TEST(Mawpco, UnknownTypesOrNoDiameterLeaveTheResult) {
    EXPECT_EQ(mawp(8, 0, 24), -1.0f);
    EXPECT_EQ(mawp(2.5f, 0, 24, 1), -1.0f);
    EXPECT_EQ(mawp(1, 0, 0), -1.0f);
    EXPECT_EQ(mawp(2, 0, 0, 1), -1.0f);
}

// Both diameters given: the inside formula wins (here they describe
// different parts on purpose).
TEST(Mawpco, InsideDiameterWinsWhenBothAreGiven) {
    EXPECT_NEAR(mawp(1, 40, 24), 10000.0 / 12.3, 0.01);
}

// A cone of half-angle 0 is the cylinder of Appendix 1-4 form.
TEST(Mawpco, ConeOfZeroAngleIsTheCylinder) {
    EXPECT_NEAR(mawp(6, 0, 24), 20000.0 / (24 + 0.6), 0.01);
    EXPECT_NEAR(mawp(6, 25, 0), 20000.0 / (25 - 0.4), 0.01);
}

TEST(Mawpco, ToleranceNeverChangesTheResult) {
    float a = 0, b = 0;
    MAWPCO(1, 20000, 1, 0.5f, 0, 0, 24, 0, 0, 0, 0, 0.0f, a);
    MAWPCO(1, 20000, 1, 0.5f, 0, 0, 24, 0, 0, 0, 0, 0.3f, b);
    EXPECT_EQ(a, b);
}

// A thickness that the shape cannot take (denominator zero or negative)
// rates nothing.
TEST(Mawpco, ImpossibleGeometryRatesNothing) {
    EXPECT_EQ(mawp(1, 1, 0, 0, 0, 0, 0, 0, 1, 2), -1.0f);     // 0.5 - 0.8 < 0
    EXPECT_EQ(mawp(7, 1.6f, 0, 0, 0, 0, 0, 0, 1, 1), -1.0f);  // 0.8 - 0.8 = 0
    EXPECT_EQ(mawp(4, 0, 24, 0, 0), -1.0f);                   // C = 0
    EXPECT_EQ(mawp(5, 0, 0), -1.0f);                          // no crown radius
}

// Thick walls, S E = 20000 psi, inside radius R = 12 in (D = 24 in); the
// same walls on their outside diameters D + 2 t give the same values.
//   Cylinder, t = 8 in > R/2, thin P = 160000 / (12 + 4.8) = 9523.8 psi >
//   0.385 S E: Appendix 1-2(a)(1), Z = (20/12)^2 = 25/9, P = S E (Z - 1) /
//   (Z + 1) = 20000 x 16/34 = 9411.76 psi.
//   Sphere, t = 6 in > 0.356 R, thin P = 240000 / (12 + 1.2) = 18181.8 psi >
//   0.665 S E: Appendix 1-3, Y = (18/12)^3 = 3.375, P = 2 S E (Y - 1) /
//   (Y + 2) = 40000 x 2.375 / 5.375 = 17674.42 psi.
// Within the thin range the thin formulas stand, also just past one limit:
//   cylinder t = 6 in = R/2: 120000 / (12 + 3.6) = 7692.31 psi;
//   cylinder t = 6.005 in > R/2, but P = 120100 / 15.603 = 7697.24 psi
//   = 0.38486 S E, not above 0.385 S E: still UG-27(c)(1);
//   sphere t = 4.272 in = 0.356 R: 170880 / 12.8544 = 13293.5 psi;
//   sphere t = 4 in: 160000 / 12.8 = 12500 psi.
TEST(Mawpco, ThickCylindersAndSpheresByAppendices12And13) {
    const struct {
        const char* what;
        float type, t;
        double p;
    } cases[] = {
        {"thick cylinder", 1, 8, 20000.0 * 16 / 34},
        {"thick sphere", 7, 6, 40000.0 * 2.375 / 5.375},
        {"cylinder at R/2", 1, 6, 120000.0 / 15.6},
        {"cylinder past R/2 within 0.385 S E", 1, 6.005f, 120100.0 / 15.603},
        {"sphere at 0.356 R", 7, 4.272f, 170880.0 / 12.8544},
        {"thin sphere", 7, 4, 12500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(mawp(c.type, 0, 24, 0, 0, 0, 0, 0, 1, c.t), c.p, c.p * 1e-6);
        EXPECT_NEAR(mawp(c.type, 24 + 2 * c.t, 0, 0, 0, 0, 0, 0, 1, c.t), c.p, c.p * 1e-6);
    }
    EXPECT_NEAR(mawp(1, 0, 24, 0, 0, 0, 0, 0, 1, 8), 9411.76, 0.01);
    EXPECT_NEAR(mawp(7, 0, 24, 0, 0, 0, 0, 0, 1, 6), 17674.42, 0.01);
}

// The thickness that the required-thickness side gives for P (UG-27, UG-32(f)
// or, beyond the thin range, Appendix 1-2 and 1-3) is rated back at P: the
// two sides are each other's inverse, on the inside and the outside radius.
// S E = 20000 psi, R = 12 in (Ro = 12 in on the outside radius); the
// pressures lie below, at and above 0.385 S E = 7700 psi and 0.665 S E =
// 13300 psi. Rated at P within single-precision rounding, and at or above P
// once the thickness is rounded up to the 1/16 in step.
class MawpcoRoundTrip : public test::ShellTest {};

TEST_F(MawpcoRoundTrip, RequiredThicknessIsRatedBackAtThePressure) {
    const auto step_up = [](float t) { return std::ceil(t / 0.0625f) * 0.0625f; };
    for (const bool outside : {false, true}) {
        for (const float p : {5000.0f, 7700.0f, 10000.0f, 18000.0f}) {
            SCOPED_TRACE(::testing::Message() << "cylinder P " << p << " outside " << outside);
            const float t =
                B_CYL_THICK(p, outside ? 12.0f : 0.0f, outside ? 0.0f : 12.0f, 20000, 1, 0, 0);
            const float zod = outside ? 24.0f : 0.0f, sidx = outside ? 0.0f : 24.0f;
            EXPECT_NEAR(mawp(1, zod, sidx, 0, 0, 0, 0, 0, 1, t), p, p * 2e-6);
            EXPECT_GE(mawp(1, zod, sidx, 0, 0, 0, 0, 0, 1, step_up(t)), p);
        }
        for (const float p : {8000.0f, 13300.0f, 15000.0f, 35000.0f}) {
            SCOPED_TRACE(::testing::Message() << "sphere P " << p << " outside " << outside);
            SemitkArgs a;
            a.type = 7;
            a.p = p;
            a.s = 20000;
            a.e = 1;
            (outside ? a.od : a.d) = 24;
            B_SEMITK(a);
            const float zod = outside ? 24.0f : 0.0f, sidx = outside ? 0.0f : 24.0f;
            EXPECT_NEAR(mawp(7, zod, sidx, 0, 0, 0, 0, 0, 1, a.t), p, p * 2e-6);
            EXPECT_GE(mawp(7, zod, sidx, 0, 0, 0, 0, 0, 1, step_up(a.t)), p);
        }
    }
}

// The Division 2 forms, the required-thickness rules of VIII-2 turned round,
// on a shell of S E = 20000 x 0.85 = 17000 psi, D = 24.25 in, t = 0.25 in:
//   cylinder (4.3.3.1)    17000 ln(1 + 0.5 / 24.25)          = 346.9508 psi
//   hemisphere (4.3.5.1)  2 x 17000 ln(1 + 0.5 / 24.25)      = 693.9016 psi
//   cone 30 deg (4.3.4.1) 17000 ln(1 + 0.5 cos 30 / 24.25)   = 300.8770 psi
// (at 346.9508 psi the thickness rule D/2 (exp(P / S E) - 1) gives back
// 0.25 in); shapes without a closed form and a wall of 0 rate nothing.
TEST(MawpDiv2, ClosedFormsOfVIII2) {
    EXPECT_NEAR(mawp_div2(1, 20000, 0.85f, 0.25f, 24.25f, 0), 346.9508f, 346.9508f * 1e-6f);
    EXPECT_NEAR(mawp_div2(7, 20000, 0.85f, 0.25f, 24.25f, 0), 693.9016f, 693.9016f * 1e-6f);
    EXPECT_NEAR(mawp_div2(6, 20000, 0.85f, 0.25f, 24.25f, 30), 300.8770f, 300.877f * 1e-6f);
    EXPECT_EQ(mawp_div2(2, 20000, 0.85f, 0.25f, 24.25f, 0), 0.0f);
    EXPECT_EQ(mawp_div2(1, 20000, 0.85f, 0.0f, 24.25f, 0), 0.0f);
    EXPECT_EQ(mawp_div2(1, 20000, 0.85f, 0.25f, 0.0f, 0), 0.0f);
}

TEST(Mawpco, RestoresTheRoutineTag) {
    reset_run_state(engine());
    engine().routine_tag.tag = "SEMI";
    mawp(1, 0, 24);
    EXPECT_TRUE(engine().routine_tag.tag.equals("SEMI"));
}

}  // namespace
}  // namespace hx
