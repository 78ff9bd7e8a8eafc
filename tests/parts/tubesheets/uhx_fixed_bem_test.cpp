// The BEM sample job's governing UHX-13 case worked by hand: load case 5 of
// the new condition (pass 2) of its fixed tubesheets, configuration b (shell
// integral, channel gasketed, no flange load), US units.
#include <gtest/gtest.h>

#include <cmath>

#include "parts/tubesheets/uhx_fixed_case.h"
#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

using test::expect_hand_value;

// The job's values (examples/bem-fixed-us.KMT with the carried material
// data): Nt = 192 tubes 0.75 x 0.065 in on 0.9375 in,
// Do = 23.5 in (ao = 11.75), A = 23.5 in (K = 1), L = 188 in, h = 1.875 in,
// shell Ds = 24 in, ts = 0.375 in, Es = 28.86e6 psi, nu = 0.3, as = 12 in,
// channel gasket Gc = 25.375 in (ac = 12.6875), tubesheet E = 28.66e6 psi,
// tube Et = 29.22e6 psi (operating), E*/E = 0.311272 and nu* = 0.339668
// (UHX-11.5.2 fits at mu* = 0.322882, h/p = 2), mu = 0.2, case 5: Ps = 0,
// Pt = 150 psi, gamma = -0.0767040 in, no expansion joint (J = 1).
//
// By hand (UHX-13.5):
//   xs = 1 - 192 (0.75/23.5)^2 = 0.804436; xt = 1 - 192 (0.62/23.5)^2 = 0.866356
//   E* = 0.311272 x 28.66e6 = 8.92105e6
//   Xa = (24 (1 - nu*^2) Nt Et tt (dt - tt) ao^2 / (E* L h^3))^0.25
//      = (7.32204e11 / 1.105552e10)^0.25 = 2.852749
//   Kelvin series at Xa: ber = -0.00523192, bei = 1.803022,
//   ber' = -1.368165, bei' = 0.942808
//   psi1 = bei + (1 - nu*)/Xa ber' = 1.486330; psi2 = ber - (1 - nu*)/Xa bei'
//   = -0.223466; Za = bei' psi2 - ber' psi1 = 1.822860;
//   Zd = (psi2 ber + psi1 bei)/(Za Xa^3) = 0.0633522;
//   Zv = (psi2 ber' + psi1 bei')/(Za Xa^2) = 0.115072;
//   Zm = (ber'^2 + bei'^2)/(Xa Za) = 0.530899; Zw = 0.115072
//   Ks = pi 0.375 (24.375) 28.86e6/188 = 4.40823e6; Kt = pi 0.065 (0.685)
//   29.22e6/188 = 21740.83; Ks,t = Ks/(Nt Kt) = 1.056056
//   beta = (12 x 0.91)^0.25/sqrt(24.375 x 0.375) = 0.601267;
//   ks = beta Es ts^3/(6 x 0.91) = 167596.6; lambda_s = 6 Ds/h^3 ks (1 + h beta
//   + (h beta)^2/2) = 1.011541e7; delta_s = Ds^2/(4 Es ts)(1 - nu/2) = 1.130977e-5
//   omega_s = ks delta_s rho_s beta (1 + h beta) = 2.476136 (rho_s = 12/11.75);
//   omega_s* = (rho_s^2 - 1)(rho_s - 1) ao^2/4 - omega_s = -2.444553;
//   omega_c* = ((rho_c^2 + 1)(rho_c - 1)/4 - (rho_s - 1)/2) ao^2 = 4.496047
//   F = (1 - nu*)/E* (lambda_s + E ln 1) = 0.748738; Phi = (1 + nu*) F = 1.003061
//   Q1 = (rho_s - 1 - Phi Zv)/(1 + Phi Zm) = -0.0614329; QZ1 = (Zd + Q1 Zw)
//   Xa^4/2 = 1.863811; QZ2 = (Zv + Q1 Zm) Xa^4/2 = 2.730565;
//   U = (Zw + (rho_s - 1) Zm) Xa^4/(1 + Phi Zm) = 5.461130
//   P_omega = -(U/ao^2)(omega_s* Ps - omega_c* Pt) = 26.67650;
//   P_gamma = Nt Kt gamma/(pi ao^2) = -738.1928; P't = (xt + 2 (1 - xt) nu
//   + 1/Ks,t) Pt = 284.0193; P's = 0
//   Pe = Ks,t/(1 + Ks,t (QZ1 + (rho_s - 1) QZ2)) (P's - P't + P_gamma + P_omega)
//      = 0.348574 (-995.5356) = -347.0183 psi
//   Q2 = (omega_s* Ps - omega_c* Pt)/(1 + Phi Zm) = -440.0629;
//   Q3 = Q1 + 2 Q2/(Pe ao^2) = -0.0430626
//   Fm: largest |(Q3 Qm(x) + Qv(x))/2| over x = i Xa/50 is at i = 10
//   (x = 0.570550, Qm = 0.396673, Qv = 0.193953): Fm = 0.0884355
//   sigma = 1.5 Fm/mu* (2 ao/h)^2 Pe = 0.410841 (157.0844)(-347.0183)
//         = -22395.42 psi (allowable for case 5: max(3 S, 2 Sy) = 60000 psi)
Uhx13Input bem_case_5() {
    Uhx13Input in;
    in.config = 2;
    in.load_case = 5;
    in.ps = 0;
    in.pt = 150;
    in.e = 28.66e6f;
    in.et = 29.22e6f;
    in.es = 28.86e6f;
    in.ec = 29.22e6f;
    in.s = 20000;
    in.two_sy = 60000;
    in.sy_shear = 30000;
    in.st = 13400;
    in.sy_t = 30000;
    in.ss = in.sc = 20000;
    in.sy_s = 30000;
    in.nu_s = in.nu_c = in.nu_t = 0.3f;
    in.e_ratio = 0.311272f;
    in.nu_star = 0.339668f;
    in.h = 1.875f;
    in.ds = in.dc = 24;
    in.ts = in.tc = 0.375f;
    in.a_s = 12;
    in.a_c = 12.6875f;
    in.otl = 23.5f;
    in.outside = 23.5f;
    in.mu = 0.2f;
    in.mu_star = 0.322882f;
    in.dt = 0.75f;
    in.tt = 0.065f;
    in.nt = 192;
    in.xs = 0.804436f;
    in.xt = 0.866356f;
    in.tube_length = 188;
    in.dj = 24;
    in.gamma = -0.0767040f;
    in.ct = 137.801f;
    in.slenderness = 59.193f;
    return in;
}

TEST(UhxFixedBem, GoverningCaseByHand) {
    const Uhx13Result r = uhx13_case(bem_case_5());
    const struct {
        float got;
        double want;
        const char* what;
    } rows[] = {
        {r.e_star, 8.92105e6, "E*"},
        {r.xa, 2.852749, "Xa"},
        {r.psi1, 1.486330, "psi1"},
        {r.psi2, -0.223466, "psi2"},
        {r.za, 1.822860, "Za"},
        {r.zd, 0.0633522, "Zd"},
        {r.zv, 0.115072, "Zv"},
        {r.zm, 0.530899, "Zm"},
        {r.zw, 0.115072, "Zw"},
        {r.ks, 4.40823e6, "Ks"},
        {r.kt, 21740.83, "Kt"},
        {r.kst, 1.056056, "Ks,t"},
        {r.lambda_s, 1.011541e7, "lambda_s"},
        {r.omega_s, 2.476136, "omega_s"},
        {r.omega_s_star, -2.444553, "omega_s*"},
        {r.omega_c_star, 4.496047, "omega_c*"},
        {r.f, 0.748738, "F"},
        {r.phi, 1.003061, "Phi"},
        {r.q1, -0.0614329, "Q1"},
        {r.qz1, 1.863811, "QZ1"},
        {r.qz2, 2.730565, "QZ2"},
        {r.u, 5.461130, "U"},
        {r.p_omega, 26.67650, "P_omega"},
        {r.p_gamma, -738.1928, "P_gamma"},
        {r.p_t, 284.0193, "P't"},
        {r.pe, -347.0183, "Pe"},
        {r.q2, -440.0629, "Q2"},
        {r.q3, -0.0430626, "Q3"},
        {r.fm, 0.0884355, "Fm"},
        {r.x_fm, 0.570550, "x of Fm"},
        {r.sigma, -22395.42, "sigma"},
        {r.sigma_all, 60000, "sigma allowable"},
    };
    for (const auto& row : rows) expect_hand_value(row.got, row.want, row.what);
    EXPECT_FALSE(r.over_bending);
}

// The same case on a thin plate, h = 0.0625 in (E*/E, nu* and the rest as
// above), where Xa is far beyond the power series' range. Independent
// calculation (python3 + mpmath 1.3.0, 30 digits; Kelvin functions by
// mpmath.ber/bei, derivatives by (ber_1 +- bei_1)/sqrt 2):
//   Xa^4 = 7.322036e11/(8.92105e6 x 188 x 0.0625^3) = 7.322036e11/409462.5
//        = 1788207; Xa = 36.56827
//   Zd = 2.928153e-5, Zv = Zw = 7.520442e-4, Zm = 0.03890357
//   lambda_s = 6 x 24/h^3 x 167596.6 (1 + h beta + (h beta)^2/2) with
//   beta = 0.6012675: 1.026371e11; F = (1 - nu*)/E* lambda_s = 7597.146;
//   Phi = (1 + nu*) F = 10177.65
//   Q1 = (rho_s - 1 - Phi Zv)/(1 + Phi Zm) = -0.01922868
//   QZ1 = (Zd + Q1 Zw) Xa^4/2 = 13.25125; QZ2 = (Zv + Q1 Zm) Xa^4/2 = 3.558375
//   U = (Zw + (rho_s - 1) Zm) Xa^4/(1 + Phi Zm) = 7.116750
// The series summed to 15 terms was 60 % off in Zd, Zv, Zm at this Xa.
TEST(UhxFixedBem, ThinPlateAtLargeXa) {
    Uhx13Input in = bem_case_5();
    in.h = 0.0625f;
    const Uhx13Result r = uhx13_case(in);
    const struct {
        float got;
        double want;
        const char* what;
    } rows[] = {
        {r.xa, 36.56827, "Xa"},    {r.zd, 2.928153e-5, "Zd"}, {r.zv, 7.520442e-4, "Zv"},
        {r.zw, 7.520442e-4, "Zw"}, {r.zm, 0.03890357, "Zm"},  {r.phi, 10177.65, "Phi"},
        {r.q1, -0.01922868, "Q1"}, {r.qz1, 13.25125, "QZ1"},  {r.qz2, 3.558375, "QZ2"},
        {r.u, 7.116750, "U"},
    };
    for (const auto& row : rows)
        EXPECT_NEAR(row.got, row.want, 2e-5 * std::abs(row.want)) << row.what;
}

}  // namespace
}  // namespace hx
