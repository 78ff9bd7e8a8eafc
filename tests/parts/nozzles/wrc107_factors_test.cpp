// WRC 107 factor look-ups for cylinders (B_WRC_CYL) and spheres
// (B_WRC_SPH_NOZZLE): ranges, substitutes and the interpolation between
// the bracketing figures.
#include <gtest/gtest.h>

#include <cmath>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/run_control.h"
#include "parts/nozzles/wrc107_chart_data.h"
#include "parts/nozzles/wrc107_cylinder.h"
#include "parts/nozzles/wrc107_sphere.h"

namespace hx {
namespace {

using namespace wrc107;

class Wrc107Factors : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        RC(rc::ICOMP) = 63;
    }
    void TearDown() override { reset_run_state(engine()); }
    WrcFactors cylinder(float gamma, float beta, int64_t& error) {
        WrcBetas b;
        b.fill(beta);
        WrcFactors f;
        f.fill(-1);
        B_WRC_CYL(2, gamma, beta, error, b, 0, 0, f);
        return f;
    }
};

// beta = 0.3 is a grid point and gamma = 50 a curve of every figure: each
// slot is its figure's ordinate there (3C 2.440, 4C 5.374 from the WRC 537
// fits; the charts read 2.4 and 5.22).
TEST_F(Wrc107Factors, CylinderReadingOnAGridPoint) {
    int64_t error = 9;
    const WrcFactors f = cylinder(50, 0.3f, error);
    EXPECT_EQ(error, 0);
    EXPECT_FLOAT_EQ(f[6], kCylOrdinates[FIG_3C][2][6]);
    EXPECT_FLOAT_EQ(f[0], kCylOrdinates[FIG_4C][6][6]);
    EXPECT_NEAR(f[6], 2.4f, 0.03f * 2.4f);
    EXPECT_NEAR(f[0], 5.22f, 0.03f * 5.22f);
    EXPECT_EQ(engine().wrc_subst.nozzle(3), 0);
}

// beta = 0.02 lies between the no-value point 0.01 and 0.03 of the bending
// figures: the readings fail and every slot takes its substitute.
TEST_F(Wrc107Factors, FailedReadingTakesTheSubstitutes) {
    int64_t error = 0;
    const WrcFactors f = cylinder(50, 0.02f, error);
    EXPECT_EQ(error, 1);
    const std::array<float, 16> s = B_WRC_CYL_CURVES(0.02f, 50);
    EXPECT_FLOAT_EQ(f[0], s[FIG_4C]);
    EXPECT_FLOAT_EQ(f[3], s[FIG_1A]);
    EXPECT_FLOAT_EQ(f[17], s[FIG_2B1]);
    EXPECT_EQ(engine().wrc_subst.nozzle(3), 1);
}

// Above the last curve (gamma 300) the substitutes come from that curve,
// never zero; below the first from the first.
TEST_F(Wrc107Factors, GammaOutsideTheChartsReadsTheEndCurves) {
    int64_t error = 0;
    const WrcFactors above = cylinder(400, 0.3f, error);
    EXPECT_EQ(error, 1);
    const float last_4c =
        static_cast<float>(rational_fit(kCylFits[FIG_4C][11], 0.3));  // 4C, gamma = 300
    EXPECT_NEAR(above[0], last_4c, 1e-4f * last_4c);
    for (float v : above) EXPECT_NE(v, 0.0f);
    const WrcFactors below = cylinder(4, 0.3f, error);
    EXPECT_EQ(error, 1);
    const float first_4c = static_cast<float>(rational_fit(kCylFits[FIG_4C][0], 0.3));
    EXPECT_NEAR(below[0], first_4c, 1e-4f * first_4c);
}

TEST_F(Wrc107Factors, LoadMethodCode6TakesSubstitutesWithoutError) {
    A(20, 130) = 1;
    int64_t error = 9;
    const WrcFactors f = cylinder(50, 0.3f, error);
    EXPECT_EQ(error, 0);
    EXPECT_FLOAT_EQ(f[6], B_WRC_CYL_CURVES(0.3f, 50)[FIG_3C]);
    EXPECT_EQ(engine().wrc_subst.nozzle(3), 0);
}

// Substitutes between two gamma curves: linear in gamma, logarithmic in the
// value. gamma = 10 lies on a curve of 4C; gamma = 8.75 halfway between 7.5
// and 10: sqrt(f(7.5) f(10)).
TEST_F(Wrc107Factors, SubstituteInterpolationInGamma) {
    const double f75 = rational_fit(kCylFits[FIG_4C][1], 0.2);
    const double f10 = rational_fit(kCylFits[FIG_4C][2], 0.2);
    EXPECT_NEAR(B_WRC_CYL_CURVES(0.2f, 10)[FIG_4C], f10, 1e-4 * f10);
    EXPECT_NEAR(B_WRC_CYL_CURVES(0.2f, 8.75f)[FIG_4C], std::sqrt(f75 * f10), 1e-4 * f10);
}

class Wrc107Sphere : public Wrc107Factors {
  protected:
    WrcFactors sphere(float gamma, float u, float rho, int64_t& error) {
        WrcFactors f;
        f.fill(-1);
        B_WRC_SPH_NOZZLE(gamma, u, rho, error, f);
        return f;
    }
    SphComponents figure(int n, float u) {
        std::array<int64_t, 8> flags{};
        SphComponents v{};
        B_WRC_SP_CURVES_1(n, u, flags, v);
        B_WRC_SP_CURVES_2(n, u, flags, v);
        return v;
    }
};

TEST_F(Wrc107Sphere, RangeBoundsAreInclusive) {
    int64_t error = 0;
    WrcFactors f = sphere(5, 2.2f, 0.25f, error);
    EXPECT_EQ(error, 0);
    for (float bad : {0.2499f}) {
        f = sphere(5, 1, bad, error);
        EXPECT_EQ(error, 1);
        EXPECT_EQ(f[0], -1.0f);  // nothing written
    }
    f = sphere(50.01f, 1, 1, error);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(f[0], -1.0f);
    f = sphere(10, 0.0099f, 1, error);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(f[0], -1.0f);
}

// gamma = 5, rho = 1: figure 2 alone. gamma = 10, rho = 2: the mean of
// figures 3 (gamma 5) and 6 (gamma 15). gamma = 15, rho = 0.5: figure 5.
TEST_F(Wrc107Sphere, BracketingFigures) {
    int64_t error = 0;
    const float u = 0.9f;
    WrcFactors f = sphere(5, u, 1, error);
    EXPECT_EQ(error, 0);
    const SphComponents f2 = figure(2, u), f3 = figure(3, u), f5 = figure(5, u), f6 = figure(6, u);
    EXPECT_NEAR(f[0], f2[0], 1e-6f * f2[0]);
    EXPECT_NEAR(f[12], f2[7], 1e-6f * f2[7]);
    EXPECT_NEAR(f[14], f2[7], 1e-6f * f2[7]);
    EXPECT_FLOAT_EQ(f[6], 1.0f);
    f = sphere(10, u, 2, error);
    EXPECT_EQ(error, 0);
    EXPECT_NEAR(f[1], 0.5f * (f3[1] + f6[1]), 1e-6f);
    EXPECT_NEAR(f[9], 0.5f * (f3[2] + f6[2]), 1e-6f);
    f = sphere(15, u, 0.5f, error);
    EXPECT_NEAR(f[0], f5[0], 1e-6f);
}

// U = 0.1, gamma = 5, rho = 1: SMNY of figures 1 and 2 has no value there;
// slots 12 and 14 are 0 and the flag is set, the other slots interpolated.
TEST_F(Wrc107Sphere, ComponentWithoutValue) {
    int64_t error = 0;
    const WrcFactors f = sphere(5, 0.1f, 1, error);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(f[11], 0.0f);
    EXPECT_EQ(f[13], 0.0f);
    EXPECT_GT(f[0], 0.0f);
}

}  // namespace
}  // namespace hx
