// The WRC 107 computation sheet for a nozzle on a cylindrical shell, by
// hand from the bulletin's formulas (section 3.4 sheet) and the factors
// read off the figures.
#include "parts/nozzles/wrc107_stress.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/run_control.h"

namespace hx {
namespace {

// Shell Rm = 25 in, T = 0.5 in: gamma = Rm/T = 50. Nozzle r0 = 8.5714 in:
// beta = 0.875 r0/Rm = 0.300. Kn = Kb = 1, no pressure.
// Loads P = 10000 lbf, VC = 2000 lbf, VL = 3000 lbf, MC = 200000 in-lbf,
// ML = 300000 in-lbf, MT = 100000 in-lbf.
// Factors at gamma = 50, beta = 0.3 (WRC 537 fits of the figures):
//   4C 5.3741 (N_phi/(P/Rm) at A,B; N_x/(P/Rm) at C,D), 3C 2.4401
//   (N_phi at C,D; N_x at A,B), 2C-1 0.013609, 1C 0.037477, 1C-1 0.033076,
//   2C 0.0099197, 3A 1.6788, 1A 0.061366, 4A 4.8790, 2A 0.024498,
//   3B 3.4467, 1B 0.010122, 4B 1.7950, 2B 0.015426 (1B-1 0.013237 and
//   2B-1 0.023058 give the second magnitudes only).
// Unit stresses: P/(Rm T) = 800, 6P/T^2 = 240000, MC/(Rm^2 beta T) =
// 2133.33, 6MC/(Rm beta T^2) = 640000, ML/(Rm^2 beta T) = 3200,
// 6ML/(Rm beta T^2) = 960000 psi.
// Rows (magnitude = factor x unit stress):
//   1  N_phi(P):  A,B 4299.3  C,D 1952.1     2  M_phi(P): A,B 3266.2  C,D 8994.5
//   3  N_x(P):    A,B 1952.1  C,D 4299.3     4  M_x(P):   A,B 7938.3  C,D 2380.7
//   5  N_phi(MC) 3581.5  6 M_phi(MC) 39274  7 N_x(MC) 10408  8 M_x(MC) 15679
//   9  N_phi(ML) 11029  10 M_phi(ML) 9716.8 11 N_x(ML) 5744   12 M_x(ML) 14809
//   13 MT/(2 pi r0^2 T) 433.26, 14 VC/(pi r0 T) 148.54, 15 VL/(pi r0 T) 222.82
// With the signs of the sheet, at Au: sigma_phi = -4299.3 - 3266.2 - 11029
// - 9716.8 = -28312, sigma_x = -1952.1 - 7938.3 - 5744 - 14809 = -30444,
// tau = 433.26 + 148.54 = 581.80; Delta = sqrt((sx - sphi)^2 + 4 tau^2) =
// sqrt(2132^2 + 4 x 581.8^2) = 2428.9; S = max(|(sphi + sx +- Delta)/2|,
// Delta) = |(-58756 - 2428.9)/2| = 30592. The other points likewise below.
TEST(Wrc107Sheet, CylinderHandCalculation) {
    WrcGeometry g;
    g.shell_kind = 1;
    g.t = 0.5f;
    g.rm = 25.0f;
    g.beta = 0.3f;
    g.ro = 0.3f * 25.0f / 0.875f;
    g.kn = g.kb = 1.0f;
    const WrcFactors f = {5.37409735f,   0.0136092175f, 1.6788342f,    0.0613659173f, 3.44671726f,
                          0.0101216743f, 2.44009304f,   0.0374768861f, 0.013236504f,  2.44009304f,
                          0.0330763161f, 4.87897539f,   0.0244983342f, 1.79500008f,   0.0154262511f,
                          5.37409735f,   0.0099197207f, 0.0230575539f};
    const std::array<float, 6> loads = {10000, 2000, 3000, 200000, 300000, 100000};
    const WrcSheet s = wrc107_sheet(g, f, loads, 0, 0);
    struct Point {
        const char* name;
        float sphi, sx, tau, intensity;
    };
    // Hand results per point (sigma_phi, sigma_x, tau, S), psi.
    const Point points[8] = {
        {"Au", -28312, -30444, 581.80f, 30592}, {"Al", -2345.8f, 15051, 581.80f, 17436},
        {"Bu", 13181, 10663, 284.71f, 13213},   {"Bl", 279.62f, -3079.0f, 284.71f, 3406.5f},
        {"Cu", -53802, -32767, 210.44f, 53804}, {"Cl", 42735, 3351.9f, 210.44f, 42736},
        {"Du", 31909, 19407, 656.07f, 31944},   {"Dl", -28650, -7189.0f, 656.07f, 28670},
    };
    for (int q = 0; q < 8; ++q) {
        const Point& p = points[q];
        const auto k = static_cast<std::size_t>(q);
        EXPECT_NEAR(s.sphi[k], p.sphi, 5e-4f * std::fabs(p.sphi)) << p.name;
        EXPECT_NEAR(s.sx[k], p.sx, 5e-4f * std::fabs(p.sx)) << p.name;
        EXPECT_NEAR(s.tau[k], p.tau, 5e-4f * p.tau) << p.name;
        EXPECT_NEAR(s.intensity[k], p.intensity, 5e-4f * p.intensity) << p.name;
    }
    EXPECT_EQ(s.k_max, 4);  // Cu
    // Row 6 at Cu: -K_b x 1A x 6MC/(Rm beta T^2) = -0.061366 x 640000.
    EXPECT_NEAR(s.rows[5][4], -39274.0f, 5.0f);
    // Row 10's second magnitude from 1B-1: 0.013237 x 960000 = 12707.
    EXPECT_NEAR(s.rows[9][9], 12707.0f, 2.0f);
}

// Pressure stresses with Ro = 25.25, tc = 0.5, p = 100, E = 1:
// cylinder sigma_phi = p (Ro - 0.4 tc)/(E tc) = 100 x 25.05/0.5 = 5010,
// sigma_x = p (Ro - 1.4 tc)/(2 E tc) = 100 x 24.55/1 = 2455;
// code option 2: 100 x 25.0/0.5 = 5000 and 2500;
// sphere: p (Ro - 0.8 tc)/(2 E tc) = 100 x 24.85/1 = 2485.
TEST(Wrc107Sheet, PressureStresses) {
    auto c = wrc107_pressure_stresses(1, 1, 100, 25.25f, 0.5f, 1);
    EXPECT_NEAR(c[0], 5010.0f, 0.05f);
    EXPECT_NEAR(c[1], 2455.0f, 0.05f);
    c = wrc107_pressure_stresses(1, 2, 100, 25.25f, 0.5f, 1);
    EXPECT_NEAR(c[0], 5000.0f, 0.05f);
    EXPECT_NEAR(c[1], 2500.0f, 0.05f);
    c = wrc107_pressure_stresses(2, 1, 100, 25.25f, 0.5f, 1);
    EXPECT_NEAR(c[0], 2485.0f, 0.05f);
    EXPECT_NEAR(c[1], 2485.0f, 0.05f);
    c = wrc107_pressure_stresses(1, 1, 100, 25.25f, 0.0f, 1);  // no wall left
    EXPECT_EQ(c[0], 0.0f);
}

// Defaults Kn = 1.51, Kb = 1.24: rho_f = max(2/(5.6 x 0.51^1.538462),
// 2/(10.74 x 0.24^1.176471)) = max(1.0063, 0.9980) = 1.0063.
// Kn = 0.9 becomes 1.0001 and the fillet ratio 0.
TEST(Wrc107Sheet, ConcentrationDefaults) {
    WrcConcentration k = wrc107_concentration(0, 0);
    EXPECT_FLOAT_EQ(k.kn, 1.51f);
    EXPECT_FLOAT_EQ(k.kb, 1.24f);
    EXPECT_NEAR(k.fillet_ratio, 1.0063f, 5e-4f);
    k = wrc107_concentration(0.9f, 0);
    EXPECT_FLOAT_EQ(k.kn, 1.0001f);
    EXPECT_EQ(k.fillet_ratio, 0.0f);
}

// Sphere, radial load only: rows 1 to 4 take their first slot's magnitude
// at all eight points; T = 0.5, P = 1000: N_x T/P = 0.1 gives
// 0.1 x 1000/0.25 = 400 psi at every point.
TEST(Wrc107Sheet, SphereRadialLoadActsAlikeAtAllPoints) {
    WrcGeometry g;
    g.shell_kind = 2;
    g.t = 0.5f;
    g.rm = 30;
    g.ro = 4;
    g.kn = g.kb = 1;
    WrcFactors f;
    f.fill(1);
    f[0] = 0.1f;
    const WrcSheet s = wrc107_sheet(g, f, {1000, 0, 0, 0, 0, 0}, 0, 0);
    for (int q = 0; q < 8; ++q) EXPECT_NEAR(s.rows[0][static_cast<std::size_t>(q)], -400.0f, 1e-3f);
    EXPECT_EQ(s.rows[0][9], 0.0f);
}

// Sphere, shear forces: the sheet of WRC 107 for spheres (WRC 537 Table
// 3) puts the shear of V1 at C and D, with the moment M1, and that of V2
// at A and B. T = 0.5, ro = 4, V1 = 100, V2 = 200: V/(pi ro T) = 100 /
// (3.14159 x 4 x 0.5) = 15.9155 and 31.8310 psi.
TEST(Wrc107Sheet, SphereShearOfV1AtCAndDAndOfV2AtAAndB) {
    WrcGeometry g;
    g.shell_kind = 2;
    g.t = 0.5f;
    g.rm = 30;
    g.ro = 4;
    WrcFactors f;
    f.fill(1);
    const WrcSheet s = wrc107_sheet(g, f, {0, 100, 200, 0, 0, 0}, 0, 0);
    // Au, Al, Bu, Bl, Cu, Cl, Du, Dl.
    const float v1[8] = {0, 0, 0, 0, -15.9155f, -15.9155f, 15.9155f, 15.9155f};
    const float v2[8] = {31.8310f, 31.8310f, -31.8310f, -31.8310f, 0, 0, 0, 0};
    for (std::size_t q = 0; q < 8; ++q) {
        EXPECT_NEAR(s.rows[13][q], v1[q], 1e-3f) << q;
        EXPECT_NEAR(s.rows[14][q], v2[q], 1e-3f) << q;
        EXPECT_NEAR(s.tau[q], v1[q] + v2[q], 1e-3f) << q;
    }
    // A cylinder keeps VC at A and B, VL at C and D.
    g.shell_kind = 1;
    g.beta = 0.1f;
    const WrcSheet c = wrc107_sheet(g, f, {0, 100, 200, 0, 0, 0}, 0, 0);
    EXPECT_NEAR(c.rows[13][0], 15.9155f, 1e-3f);
    EXPECT_NEAR(c.rows[13][4], 0.0f, 1e-6f);
    EXPECT_NEAR(c.rows[14][4], -31.8310f, 1e-3f);
}

}  // namespace
}  // namespace hx
