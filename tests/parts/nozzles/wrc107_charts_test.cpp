// The WRC 107 chart tables generated at build time from the WRC 537 curve
// fits, checked against ordinates read off the bulletin's charts at the
// charts' grids (the telling rows below). The charts are read to about 3 %;
// the fits reproduce them to that precision except where noted.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "parts/nozzles/wrc107_chart_data.h"

namespace hx {
namespace {

using namespace wrc107;

struct ChartRow {
    int figure;
    int curve;                // gamma curve index
    std::vector<float> read;  // chart ordinates at the beta grid
};

// Figure 3C (N_phi/(P/Rm)), gamma = 5 and 300; 4C (N_x/(P/Rm)), gamma = 5;
// 1C (M_phi/P), gamma = 5 (no curve at beta = 0.01).
TEST(Wrc107Charts, CylinderOrdinatesMatchTheCharts) {
    const ChartRow rows[] = {
        {FIG_3C, 0, {1.05f, 1.04f, 1.03f, 0.99f, 0.93f, 0.88f, 0.81f, 0.74f, 0.68f, 0.62f, 0.6f}},
        {FIG_3C, 4, {62.0f, 48.0f, 33.5f, 15.5f, 7.7f, 4.5f, 3.0f, 2.15f, 1.61f, 1.28f, 1.2f}},
        {FIG_4C, 0, {1.05f, 1.05f, 1.05f, 1.01f, 0.97f, 0.92f, 0.88f, 0.84f, 0.8f, 0.77f, 0.76f}},
        {FIG_1C,
         0,
         {0, 0.34f, 0.274f, 0.2f, 0.156f, 0.126f, 0.105f, 0.087f, 0.0735f, 0.0615f, 0.058f}},
    };
    for (const ChartRow& r : rows)
        for (int p = 0; p < kCylPoints; ++p) {
            const float want = r.read[static_cast<std::size_t>(p)];
            const float got = kCylOrdinates[r.figure][r.curve][p];
            if (want == 0)
                EXPECT_EQ(got, 0.0f)
                    << kCylFigureNames[static_cast<std::size_t>(r.figure)] << " point " << p;
            else
                EXPECT_NEAR(got, want, 0.03f * want)
                    << kCylFigureNames[static_cast<std::size_t>(r.figure)] << " point " << p;
        }
}

TEST(Wrc107Charts, CylinderCurvesHaveNoValueWhereTheChartsDrawNone) {
    for (int fig : {FIG_1A, FIG_1B, FIG_1B1, FIG_1C, FIG_1C1, FIG_2A, FIG_2B, FIG_2B1})
        for (int c = 0; c < cyl_curves(fig); ++c) EXPECT_EQ(kCylOrdinates[fig][c][0], 0.0f);
    for (int fig : {FIG_2C1, FIG_1C1})
        for (int c = 9; c < 12; ++c)
            for (int p = 8; p < 11; ++p) EXPECT_EQ(kCylOrdinates[fig][c][p], 0.0f);
    // Every other ordinate of the membrane figure 4C is a value.
    for (int c = 0; c < 12; ++c)
        for (int p = 0; p < kCylPoints; ++p) EXPECT_GT(kCylOrdinates[FIG_4C][c][p], 0.0f);
}

// A pole of a fit next to a grid point is no hole in the chart. The 2C fit
// of gamma = 25 (Original) has its denominator's root at q = 0.308466,
// where its numerator is nearly zero too, N(q) = -1.268886E-03: the curve
// is (N(b) - N(q)) / D(b). At beta = 0.3: N = 0.0184265, D = 0.8566731,
// (0.0184265 + 0.0012689) / 0.8566731 = 0.0229906 (the printed fit, 0.0215094,
// carries the spike N(q)/D(b)).
TEST(Wrc107Charts, NearRemovablePoleDividedOut) {
    EXPECT_NEAR(kCylOrdinates[FIG_2C][4][6], 0.0229906f, 2e-5f * 0.0229906f);
    EXPECT_NEAR(rational_fit(kCylChartFits[FIG_2C][4], 0.3), 0.0229906, 2e-5 * 0.0229906);
    // Elsewhere the chart fit is the printed (Original) one: 4C, gamma = 5,
    // a..j = 1.071409, 15.777386, 17.904195, -24.523177, -45.034971,
    // -18.674439, 12.509478, 0, 0, 0: f(0.3) = 0.902498.
    EXPECT_NEAR(rational_fit(kCylChartFits[FIG_4C][0], 0.3), 0.902498, 1e-5 * 0.902498);
}

// The substitute rows are the WRC 537 coefficients as printed (here to six
// or more significant digits): 2A, gamma = 5 (f(0.12) = 0.0646) and 4C,
// gamma = 5 (f(0.3) = 0.9025).
TEST(Wrc107Charts, SubstituteFitsAreThePrintedCoefficients) {
    const double fit_2a[10] = {0.065551,  -25.993561, -1.717418, 252.43438, 17.115228,
                               98.640306, 4.430542,   249.44027, -8.547106, -286.10241};
    const double fit_4c[10] = {1.071409,   15.777386, 17.904195, -24.523177, -45.034971,
                               -18.674439, 12.509478, 0,         0,          0};
    for (int k = 0; k < 10; ++k) {
        EXPECT_NEAR(kCylFits[FIG_2A][0][k], fit_2a[k], 1e-5 * std::fabs(fit_2a[k]) + 1e-9);
        EXPECT_NEAR(kCylFits[FIG_4C][0][k], fit_4c[k], 1e-5 * std::fabs(fit_4c[k]) + 1e-9);
    }
    EXPECT_NEAR(rational_fit(kCylFits[FIG_2A][0], 0.12), 0.0646, 5e-5);
    EXPECT_NEAR(rational_fit(kCylFits[FIG_4C][0], 0.3), 0.9025, 5e-5);
}

struct SphereRow {
    int figure, component;
    std::vector<float> read;
    double tolerance;
};

// SP-1 N_x T/P, SM-1 N_y T sqrt(Rm T)/M, SP-8 N_x T/P and SM-3 N_y as read
// off the charts (0 where the chart has no curve).
TEST(Wrc107Charts, SphereOrdinatesMatchTheCharts) {
    const SphereRow rows[] = {
        {1,
         0,
         {0.175f, 0.14f, 0.105f, 0.067f, 0.046f, 0.0338f, 0.0255f, 0.0204f, 0.0163f, 0.015f},
         0.04},
        {1,
         6,
         {0, 0.04f, 0.11f, 0.105f, 0.096f, 0.07f, 0.048f, 0.033f, 0.023f, 0.0168f, 0.015f},
         0.09},
        {8,
         0,
         {0.032f, 0.028f, 0.026f, 0.0275f, 0.034f, 0.054f, 0.057f, 0.0545f, 0, 0, 0, 0},
         0.03},
        {3, 6, {0, 0, 0.06f, 0.165f, 0.18f, 0.1353f, 0.059f, 0.027f, 0.0055f, 0, 0, 0}, 0.09},
    };
    for (const SphereRow& r : rows) {
        const UGrid& g = sph_grid(r.figure, r.component);
        ASSERT_EQ(static_cast<std::size_t>(g.points), r.read.size());
        for (int p = 0; p < g.points; ++p) {
            const float want = r.read[static_cast<std::size_t>(p)];
            const float got = kSphOrdinates[r.figure - 1][r.component][p];
            // Where the WRC 537 fit leaves the curve, the point has no value:
            // SM-1 N_y at U = 0.15 (a pole of the fit at U = 0.127) and SM-3
            // N_y at U = 1.5 (fit 0.0034 against 0.0055 at the curve's end).
            const bool fit_leaves_curve = (r.figure == 1 && r.component == 6 && p == 1);
            if (want == 0 || fit_leaves_curve) {
                EXPECT_EQ(got, 0.0f) << "figure " << r.figure << " point " << p;
            } else if (r.figure == 3 && p == 8) {
                EXPECT_NEAR(got, 0.0034f, 0.0002f);
            } else {
                EXPECT_NEAR(got, want, r.tolerance * want)
                    << "figure " << r.figure << " point " << p;
            }
        }
    }
}

// The fitted functions: figure 1 SPNX, y(0.5) = 0.0776.
TEST(Wrc107Charts, SphereFitOfFigure1) {
    EXPECT_NEAR(rational_fit(kSphFits[0][0], 0.5f), 0.0776f, 5e-5f);
    EXPECT_FLOAT_EQ(kSphFits[0][3][0], 1.9182958f);  // SPMY a0
}

}  // namespace
}  // namespace hx
