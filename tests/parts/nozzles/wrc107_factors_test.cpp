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

// gamma = 50 (a curve of every figure) and beta = 0.097, between the grid
// points 0.06 and 0.12: each factor is the WRC 537 fit of the gamma = 50
// curve at beta itself, y = (a + c b + e b^2 + g b^3 + i b^4) / (1 + b b +
// d b^2 + f b^3 + h b^4 + j b^5), coefficients a..j as printed (Original):
//   3A: -5.9144597E-02, -1.9104552E+01, 1.3569504E+01, 1.2897476E+02,
//       -1.5938220E+02, -1.9732284E+02, 9.2937687E+01, -1.3873484E+03,
//       4.8019297E+03, 1.1603749E+04                       -> 1.701958
//   3B: -1.9480375E-01, -6.9719968E+00, 6.2794774E+01, -6.0866809E+01,
//       -4.5079079E+02, 1.5381919E+03, 1.4437528E+03, -8.0447508E+03,
//       7.1930553E+03, 2.1420935E+04                       -> 5.759721
//   4A: 6.9545543E-03, 2.1013063E+01, -1.2520239E+00, -1.2197355E+02,
//       1.1081457E+03, 3.6889967E+02, -6.9319584E+03, -1.5521239E+03,
//       1.2001421E+04, 3.3806300E+03                       -> 2.382301
//   4B: -2.6735231E-02, -1.4219882E+01, 1.2187518E+01, 1.5055382E+02,
//       -6.0333704E+01, -6.5931240E+02, 4.0952768E+02, 1.7325533E+03,
//       -4.5523270E+02, -1.4047016E+03                     -> 1.597112
// (Read log-linearly between the fits at 0.06 and 0.12 they would be 1.4865,
// 5.0612, 2.1848 and 1.4514: 8 to 13 % low.)
TEST_F(Wrc107Factors, CylinderFactorsAtTheNozzlesOwnBeta) {
    int64_t error = 9;
    const WrcFactors f = cylinder(50, 0.097f, error);
    EXPECT_EQ(error, 0);
    EXPECT_NEAR(f[2], 1.701958f, 1e-5f * 1.701958f);   // slot 3, 3A
    EXPECT_NEAR(f[4], 5.759721f, 1e-5f * 5.759721f);   // slot 5, 3B
    EXPECT_NEAR(f[11], 2.382301f, 1e-5f * 2.382301f);  // slot 12, 4A
    EXPECT_NEAR(f[13], 1.597112f, 1e-5f * 1.597112f);  // slot 14, 4B
    EXPECT_EQ(engine().wrc_subst.nozzle(3), 0);
}

// gamma = 29, beta = 0.305: inside the charts, next to the pole of the 2C
// fit of gamma = 25 at q = 0.308466 (the root of its denominator D), where
// its numerator N is nearly zero too, N(q) = -1.268886E-03: the fit is the
// curve (N(b) - N(q)) / D(b) plus a spike N(q) / D(b). No reading fails, no
// substitute is taken. By hand, each factor between the curves 25 and 35,
// linear in gamma and logarithmic in the factor (weight 0.4 on 35):
//   2C:   gamma 25: N(0.305) = 0.0070484, D(0.305) = 0.3751627,
//         (0.0070484 + 0.0012689) / 0.3751627 = 0.0221698; gamma 35: the
//         printed fit 0.0167036; exp(0.6 ln 0.0221698 + 0.4 ln 0.0167036)
//         = 0.0197962
//   2C-1: 0.0233256 and 0.0175076 -> 0.0207965
//   1C:   0.0458167 and 0.0380917 -> 0.0425546 (the substitute fits give
//         0.04769, 12 % higher)
TEST_F(Wrc107Factors, NearRemovablePoleIsNoHoleInTheChart) {
    int64_t error = 9;
    const WrcFactors f = cylinder(29, 0.305f, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(engine().wrc_subst.nozzle(3), 0);
    EXPECT_NEAR(f[16], 0.0197962f, 2e-5f * 0.0197962f);  // slot 17, 2C
    EXPECT_NEAR(f[1], 0.0207965f, 2e-5f * 0.0207965f);   // slot 2, 2C-1
    EXPECT_NEAR(f[7], 0.0425546f, 2e-5f * 0.0425546f);   // slot 8, 1C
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

// gamma = 5, rho = 1 (figure 2 alone) at U = 0.96, between the grid
// points 0.9 and 1.2: the WRC 537 fits of SP-2 and SM-2 at U itself,
// y = (a + c U + e U^2 + g U^3 + i U^4) / (1 + b U + d U^2 + f U^3 + h U^4 +
// j U^5), coefficients a..j as printed:
//   SP-2 Nx: 4.2439923, 2909.7533, 670.64837, 7883.0399, -1025.2729,
//            -15335.935, 482.89898, 6934.9360, -34.862622, 0 -> 0.042331
//   SP-2 Mx: 0.62106583, 21.627265, 2.9618619, 29.230883, 2.1842087,
//            86.140607, -0.38731112, 0, 0, 0               -> 0.041107
//   SM-2 Nx: 2.3257601, 7.2895751, -10.621217, 46.172276, 23.782398,
//            -198.22983, 18.276664, 767.11959, 0, 0        -> 0.057369
//   SM-2 My: 3.0505431, 18.715738, -13.822104, -19.097632, 24.613474,
//            -108.17593, -6.4013986, 373.44372, 0, 0       -> 0.030522
// (log-linear between 0.9 and 1.2 they read 0.6 to 0.9 % high).
TEST_F(Wrc107Sphere, FactorsAtTheNozzlesOwnU) {
    int64_t error = 9;
    const WrcFactors f = sphere(5, 0.96f, 1, error);
    EXPECT_EQ(error, 0);
    EXPECT_NEAR(f[0], 0.042331f, 2e-5f * 0.042331f);   // slot 1, SPNX
    EXPECT_NEAR(f[1], 0.041107f, 2e-5f * 0.041107f);   // slot 2, SPMX
    EXPECT_NEAR(f[2], 0.057369f, 2e-5f * 0.057369f);   // slot 3, SMNX
    EXPECT_NEAR(f[14], 0.030522f, 2e-5f * 0.030522f);  // slot 15, SMMY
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
