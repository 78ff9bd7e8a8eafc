#include "parts/tubesheets/utube_tubesheet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

// A U-tube tubesheet integral with shell and channel (configuration "a"),
// US units: Do = 30 in, A = 36 in, Ds = Dc = 31 in, ts = tc = 0.5 in,
// Es = Ec = E = 27.9e6 psi, nu_s = nu_c = 0.3, E*/E = 0.35, nu* = 0.32,
// h = 3 in, hg' = 0.1 in, mu = 0.25, mu* = 0.3, Ps = 150 psi, Pt = 300 psi,
// S = 20000 psi (bending limit 2 S = 40000 psi).
Uhx12Input integral_case() {
    Uhx12Input in;
    in.ps = 150;
    in.pt = 300;
    in.otl = 30;
    in.outside = 36;
    in.shell = {true, 31, 0.5f, 27.9e6f, 0.3f, false};
    in.channel = {true, 31, 0.5f, 27.9e6f, 0.3f, false};
    in.config = 3;
    in.e = 27.9e6f;
    in.e_ratio = 0.35f;
    in.nu_star = 0.32f;
    in.h = 3;
    in.hg_eff = 0.1f;
    in.mu = 0.25f;
    in.mu_star = 0.3f;
    return in;
}

using test::expect_hand_value;

// Hand calculation by UHX-12.5:
//   rho_s = rho_c = 31/30 = 1.033333
//   MTS = 30^2/16 [(0.033333)(2.067778) 150 - (0.033333)(2.067778) 300]
//       = -581.563 in-lb/in
//   beta_s = (12 x 0.91)^0.25 / sqrt(31.5 x 0.5) = 1.818200/3.968627
//          = 0.458053 /in
//   k_s = 0.458053 x 27.9e6 x 0.125 / (6 x 0.91) = 292575 lb
//   lambda_s = 6 x 31/27 x 292575 (1 + 1.374159 + 0.944156) = 6.68811e6 psi
//   delta_s = 31^2/(4 x 27.9e6 x 0.5)(0.85) = 1.46389e-5 in^3/lb
//   omega_s = omega_c = 1.033333 x 292575 x 0.458053 x 1.46389e-5
//             x (1 + 1.374159) = 4.81294 in^2
//   E* = 0.35 x 27.9e6 = 9.765e6 psi; K = 36/30 = 1.2
//   F = (1 - 0.32)/9.765e6 (2 x 6.68811e6 + 27.9e6 ln 1.2) = 1.28570
//   M* = MTS + omega_c Pt - omega_s Ps = -581.563 + 4.81294 x 150 = 140.379
//   Mp = (140.379 - 900/32 x 1.28570 x (-150))/(2.28570) = 2434.45
//   Mo = 2434.45 + 900/64 x 3.32 x (-150) = -4568.68; M = 4568.68
//   sigma = 6 x 4568.68 / (0.3 x 2.9^2) = 10864.9 psi
//   h_req = 0.1 + sqrt(6 x 4568.68/(0.3 x 40000)) = 1.61140 in
//   tau = 150 x 30/(4 x 0.25 x 3) = 1500 psi
//   sigma_s,m = 150 x 961/(4 x 0.5 x 31.5) = 2288.10 psi
//   sigma_s,b = 6/0.25 x 292575 (0.458053 x 1.46389e-5 x 150
//               + 4.64244e-7 (1.687080)(2434.45 - 4218.75)), where
//               6 (1 - nu*)/E* Do/h^3 = 6 x 0.68/9.765e6 x 30/27 = 4.64244e-7,
//             = -2750.32 psi; sigma_s = 5038.41 psi
//   sigma_c,m = 300 x 961/(2 x 31.5) = 4576.19 psi
//   sigma_c,b = 24 x 292575 (0.458053 x 1.46389e-5 x 300 + 4.64244e-7 x
//               1.687080 x 1784.30) = 23938.0 psi; sigma_c = 28514.2 psi
TEST(Uhx12Case, IntegralShellAndChannelByHand) {
    const Uhx12Result r = uhx12_case(integral_case(), false, 40000);
    expect_hand_value(r.mts, -581.563, "MTS");
    expect_hand_value(r.shell.beta, 0.458053, "beta_s");
    expect_hand_value(r.shell.k, 292575, "k_s");
    expect_hand_value(r.shell.lambda, 6.68811e6, "lambda_s");
    expect_hand_value(r.shell.delta, 1.46389e-5, "delta_s");
    expect_hand_value(r.shell.omega, 4.81294, "omega_s");
    expect_hand_value(r.channel.omega, 4.81294, "omega_c");
    expect_hand_value(r.f, 1.28570, "F");
    expect_hand_value(r.m_star, 140.379, "M*");
    expect_hand_value(r.mp, 2434.45, "Mp");
    expect_hand_value(r.mo, -4568.68, "Mo");
    expect_hand_value(r.m, 4568.68, "M");
    expect_hand_value(r.sigma, 10864.9, "sigma");
    expect_hand_value(r.h_req, 1.61140, "h_req");
    expect_hand_value(r.tau, 1500, "tau");
    expect_hand_value(r.sigma_sm, 2288.10, "sigma_s,m");
    expect_hand_value(r.sigma_sb, -2750.32, "sigma_s,b");
    expect_hand_value(r.sigma_s, 5038.41, "sigma_s");
    expect_hand_value(r.sigma_cm, 4576.19, "sigma_c,m");
    expect_hand_value(r.sigma_cb, 23938.0, "sigma_c,b");
    expect_hand_value(r.sigma_c, 28514.2, "sigma_c");
}

// The same shell at a type-96 joint with a 25 % reduction: D' = 0.75 x 31 =
// 23.25 in, sigma_s,m = Ps Ds^2/(4 ts (D' + ts)) = 150 x 961/(4 x 0.5 x
// 23.75) = 3034.74 psi (2288.10 on Ds); the bending stress does not change
// (-2750.32), sigma_s = 3034.74 + 2750.32 = 5785.06 psi.
TEST(Uhx12Case, TypeNinetySixJointTakesTheReducedDiameter) {
    Uhx12Input in = integral_case();
    in.j96_diameter = 23.25f;
    const Uhx12Result r = uhx12_case(in, false, 40000);
    expect_hand_value(r.sigma_sm, 3034.74, "sigma_s,m");
    expect_hand_value(r.sigma_sb, -2750.32, "sigma_s,b");
    expect_hand_value(r.sigma_s, 5785.06, "sigma_s");
    expect_hand_value(r.sigma_cm, 4576.19, "sigma_c,m");
}

// Configuration "d" (gasketed both sides), Gs = 32, Gc = 32.5, W* = 400000 lb:
//   the gasketed sides take their gasket diameters in the ratios
//   (UHX-12.5.2): rho_s = 32/30 = 1.066667, rho_c = 32.5/30 = 1.083333;
//   MTS = 900/16 [0.066667 x 2.137778 x 150 - 0.083333 x 2.173611 x 300]
//       = 56.25 (21.3778 - 54.3403) = -1854.14 in-lb/in;
//   no shell or channel coefficients: F = 0.68/9.765e6 x 27.9e6 ln 1.2
//   = 0.354225; M* = MTS + (Gc - Gs) W*/(2 pi Do) = -1854.14 + 0.5 x
//   400000/188.4956 = -793.11; Mp = (-793.11 + 28.125 x 0.354225 x 150)
//   / 1.354225 = 517.84; Mo = 517.84 + 14.0625 x 3.32 x (-150)
//   = 517.84 - 7003.13 = -6485.29; sigma = 6 x 6485.29/(0.3 x 8.41)
//   = 15422.8 psi.
TEST(Uhx12Case, GasketedBothSidesCarriesTheFlangeMoment) {
    Uhx12Input in = integral_case();
    in.config = 0;
    in.shell.integral = false;
    in.channel.integral = false;
    in.gs = 32;
    in.gc = 32.5f;
    in.flange_load = 400000;
    const Uhx12Result r = uhx12_case(in, false, 40000);
    expect_hand_value(r.rho_s, 1.066667, "rho_s");
    expect_hand_value(r.rho_c, 1.083333, "rho_c");
    expect_hand_value(r.mts, -1854.14, "MTS");
    expect_hand_value(r.f, 0.354225, "F");
    expect_hand_value(r.m_star, -793.11, "M*");
    expect_hand_value(r.mp, 517.84, "Mp");
    expect_hand_value(r.mo, -6485.29, "Mo");
    expect_hand_value(r.sigma, 15422.8, "sigma");
    EXPECT_EQ(r.sigma_s, 0.0f);
    EXPECT_EQ(r.sigma_c, 0.0f);
}

// The elastic-plastic re-run takes M = |Mo| alone: here |Mo| governs
// anyway, so M stays 4568.68; with Ps = Pt the differential terms vanish
// and Mo = Mp = M*/(1 + F).
TEST(Uhx12Case, EqualPressuresLeaveOnlyTheRimMoment) {
    Uhx12Input in = integral_case();
    in.ps = 300;
    const Uhx12Result r = uhx12_case(in, true, 40000);
    EXPECT_FLOAT_EQ(r.mp, r.mo);
    EXPECT_NEAR(r.mp, r.m_star / (1 + r.f), 1e-3f * std::abs(r.mp));
    EXPECT_EQ(r.tau, 0.0f);
}

TEST(Uhx12Case, NoThicknessGivesNoNumbers) {
    Uhx12Input in = integral_case();
    in.h = 0;
    const Uhx12Result r = uhx12_case(in, false, 40000);
    EXPECT_EQ(r.sigma, 0.0f);
    EXPECT_EQ(r.m, 0.0f);
}

// Configuration "a" with a conical channel (front head of type 25 without
// a cylinder), half-apex angle 30 deg, Dc = 31, tc = 0.5 in, Ec = 27.9e6
// psi; the cone terms of the channel (beta_c, k_c, delta_c as above):
//   s = sqrt(sin 30) = 0.707107, c = cos 30 = 0.866025, t = tan 30 = 0.577350
//   g1 = 3 - 2 s/(Dc beta_c) = 2.900405; gC = t/g1 = 0.199059;
//   gE = t^2/(s g1) = 0.162531; gW = (2 s/(Dc beta_c) - 1) t/g1 = -0.179233;
//   gY = s/g1 = 0.243796; gB = (3 t/(4 tc Ec c) - 1/(4 beta_c k_c))
//   (Dc + tc/c) = -5.77747e-5
//   lambda_c = 6 Dc/h^3 k_c ((h beta_c gE + gC + gW) beta_c h/2 + gY)
//            = 828118 psi
//   omega_c = ((h gE beta_c + gC) delta_c - (gW h/2 + gY/beta_c) gB)
//             k_c rho_c beta_c = 2.96365 in^2
//   F = 0.68/9.765e6 (6.68811e6 + 828118 + 27.9e6 ln 1.2) = 0.877628
//   M* = MTS + omega_c Pt - omega_s Ps = -581.563 + 889.095 - 721.941
//      = -414.408
//   Mp = (-414.408 + 28.125 x 0.877628 x 150)/1.877628 = 1751.19
//   Mo = Mp + 900/64 x 3.32 x (-150) = 1751.19 - 7003.13
//      = -5251.93; M = 5251.93
//   sigma = 6 x 5251.93/(0.3 x 2.9^2) = 12489.7 psi
//   h_req = 0.1 + sqrt(6 x 5251.93/(0.3 x 40000)) = 1.72048 in
//   sigma_c,m = 300 x 961/(4 x 0.5 x 31.5)/cos 30 = 5284.13 psi
//   sigma_c,b = 6/tc^2 k_c ((beta_c gC delta_c - gB gY) Pt - 4.64244e-7
//               (gC h beta_c/2 + gY)(Mp + 28.125 (Ps - Pt)))
//             = 24 x 292575 (0.00462600 + 4.64244e-7 x 0.380565 x 2467.56)
//             = 35544.0 psi
TEST(Uhx12Case, ConicalChannelByHand) {
    Uhx12Input in = integral_case();
    in.cone_alpha = 30;
    in.cone_ec = 27.9e6f;
    const Uhx12Result r = uhx12_case(in, false, 40000);
    expect_hand_value(r.cone_g1, 2.900405, "g1");
    expect_hand_value(r.cone_gb, -5.77747e-5, "gB");
    expect_hand_value(r.shell.lambda, 6.68811e6, "lambda_s");
    expect_hand_value(r.channel.lambda, 828118, "lambda_c");
    expect_hand_value(r.channel.omega, 2.96365, "omega_c");
    expect_hand_value(r.shell.omega, 4.81294, "omega_s");
    expect_hand_value(r.f, 0.877628, "F");
    expect_hand_value(r.m_star, -414.408, "M*");
    expect_hand_value(r.mp, 1751.19, "Mp");
    expect_hand_value(r.mo, -5251.93, "Mo");
    expect_hand_value(r.sigma, 12489.7, "sigma");
    expect_hand_value(r.h_req, 1.72048, "h_req");
    expect_hand_value(r.sigma_cm, 5284.13, "sigma_c,m");
    expect_hand_value(r.sigma_cb, 35544.0, "sigma_c,b");
    // The shell side is that of the cylinder case.
    expect_hand_value(r.sigma_sm, 2288.10, "sigma_s,m");
}

}  // namespace
}  // namespace hx
