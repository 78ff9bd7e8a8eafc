#include "parts/tubesheets/uhx_fixed_case.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "data/access.h"
#include "parts/tubesheets/uhx_fixed_cone.h"
#include "parts/tubesheets/uhx_latest_cases.h"
#include "parts/tubesheets/uhx_plate.h"
#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

using test::expect_hand_value;
using test::expect_within_relative;

// A fixed tubesheet of configuration a (shell and channel integral), US
// units, no expansion joint, no flange load, design properties:
// Do = 30 in (ao = 15), A = 36 in, Ds = Dc = 31 in, ts = tc = 0.5 in,
// as = ac = 15.5 in (rho_s = rho_c = 1.033333), E = Es = Ec = Et = 27.9e6 psi,
// nu_s = nu_c = nu_t = 0.3, E*/E = 0.35, nu* = 0.32, h = 3 in, hg' = 0.1 in,
// mu = 0.25, mu* = 0.3, dt = 0.75 in, tt = 0.065 in, Nt = 500, L = 192 in,
// S = 20000, 2 Sy = 60000, St = 15000, Ss = Sc = 20000, Sy,s = Sy,c = Sy,t =
// 30000 psi, Ct = 135.490, lt/rt = 164.425.
//
// UHX-13.5 by hand:
//   xs = 1 - 500 (0.75/30)^2 = 0.6875; xt = 1 - 500 (0.62/30)^2 = 0.786444
//   Ks = pi 0.5 (31.5) 27.9e6 / 192 = 7.19007e6; Kt = pi 0.065 (0.685)
//   27.9e6 / 192 = 20326.2; Ks,t = Ks/(Nt Kt) = 0.707468; J = 1
//   beta = (12 x 0.91)^0.25 / sqrt(31.5 x 0.5) = 0.458053;
//   k = beta E t^3 / (6 x 0.91) = 292575; lambda = 6 x 31/27 k (1 + 3 beta +
//   9 beta^2/2) = 6.68811e6; delta = 31^2/(4 E 0.5)(0.85) = 1.46389e-5
//   omega_s = omega_c = k delta rho beta (1 + h beta) = 4.81294;
//   omega_s* = (rho^2 - 1)(rho - 1) 225/4 - omega_s = -4.68586;
//   omega_c* = ((rho^2 + 1)(rho - 1)/4 - (rho - 1)/2) 225 - omega_c = -4.68586
//   E* = 9.765e6; Xa = (24 (1 - 0.32^2) 500 Et 0.065 (0.685) 225 /
//   (E* 192 x 27))^0.25 = 2.777022
//   ber = 0.0946273, bei = 1.730745, ber' = -1.269826, bei' = 0.965056 (series)
//   psi1 = bei + 0.68/Xa ber' = 1.419807; psi2 = ber - 0.68/Xa bei' = -0.141683
//   Za = bei' psi2 - ber' psi1 = 1.666175; Zd = (psi2 ber + psi1 bei)/(Za Xa^3)
//   = 0.0684900; Zv = (psi2 ber' + psi1 bei')/(Za Xa^2) = 0.120637;
//   Zm = (ber'^2 + bei'^2)/(Xa Za) = 0.549771; Zw = 0.120637
//   K = 1.2; F = 0.68/E* (2 lambda + E ln 1.2) = 1.285697; Phi = 1.32 F =
//   1.697121; Q1 = (rho_s - 1 - Phi Zv)/(1 + Phi Zm) = -0.0886707;
//   QZ1 = 1.718553; QZ2 = 2.137711; U = 4.275423
//   Pe = J Ks,t/(1 + J Ks,t (QZ1 + (rho_s - 1) QZ2)) (P's - P't + P_omega),
//   factor 0.312178, with P_omega = -(U/ao^2)(omega_s* Ps - omega_c* Pt),
//   P't = (xt + 2 (1 - xt) nu_t + 1/(J Ks,t)) Pt, P's = (xs + 2 (1 - xs) nu_t
//   + (2/Ks,t)(Ds/Do)^2 nu_s - (rho_s^2 - 1)/(J Ks,t)) Ps
//   Q2 = (omega_s* Ps - omega_c* Pt)/(1 + Phi Zm); Q3 = Q1 + 2 Q2/(Pe ao^2)
//   Fm = largest |(Q3 Qm(x) + Qv(x))/2| over x = i Xa/50, i = 0..50: in
//   all three cases at the centre x = 0, where psi1(0) = 0, psi2(0) = 1 -
//   (1 - nu*)/2 = 0.66 (ber'(x)/x -> 0, bei'(x)/x -> 1/2), so Qm(0) =
//   bei'(Xa) 0.66/Za = 0.382275 and Qv(0) = psi1 0.66/(Xa Za) = 0.202522:
//   Fm = (Q3 x 0.382275 + 0.202522)/2
//   sigma = 1.5 Fm/mu* (2 ao/(h - hg'))^2 Pe; h_b = 2 ao sqrt(1.5 Fm |Pe| /
//   (mu* 1.5 S)) + hg'; tau = Do Pe/(4 mu h) |v|max with |v|max = 1 (rim)
//   Ft = (Zd + Q3 Zw) Xa^4/2; sigma_t = (Ps xs - Ft Pe - Pt xt)/(xt - xs);
//   Ft,max = Ft at the rim x = Xa and Ft,min = Ft at the centre, Ft(0) =
//   (Zd(0) + Q3 Zw(0)) Xa^4/2 with Zd(0) = psi2/(Za Xa^3) = -0.00397062,
//   Zw(0) = ber'(Xa)/(Za Xa^2) = -0.0988245, Xa^4/2 = 29.73634; the tube
//   stress extremes are sigma_t at Ft,min and at Ft,max
//   sigma_s,m = as^2 Pt/((2 as + ts) ts) + ao^2 ((rho_s^2 - 1)(Ps - Pt) + Pe)
//   /((2 as + ts) ts); sigma_s,b = 6 ks/ts^2 (beta_s delta_s Ps + 6 (1 -
//   nu*^2)/E* ao^3/h^3 (1 + h beta_s/2) M), M = Pe (Zv + Zm Q1) + 2 Zm
//   Q2/ao^2; sigma_c,m = ac^2 Pt/((2 ac + tc) tc); sigma_c,b = 6 kc/tc^2
//   (beta_c delta_c Pt - (the same plate term))
//
// | case | Ps  | Pt  | Pe       | Q2       | Q3        | Q3 Qm(0)   | Fm        |
// | 1    | 0   | 300 | -226.370 | 727.231  | -0.117227 | -0.0448129 | 0.0788547 |
// | 2    | 150 | 0   | 83.0618  | -363.616 | -0.127583 | -0.0487719 | 0.0768753 |
// | 3    | 150 | 300 | -143.309 | 363.616  | -0.111224 | -0.0425183 | 0.0800020 |
//
// | case | sigma    | tau      | h_b     | Ft      | sigma_t  | Ft,min   |
// | 1    | -9551.33 | -2263.70 | 1.73632 | 1.61611 | 1312.93  | 0.226421 |
// | 2    | 3416.68  | 830.618  | 1.07868 | 1.57896 | -283.256 | 0.256854 |
// | 3    | -6134.65 | -1433.09 | 1.41139 | 1.63765 | 1029.68  | 0.208781 |
//
// | case | sigma_t at Ft,min | M        | sigma_s,m | sigma_s,b | sigma_c,m | sigma_c,b |
// | 1    | -1866.49          | -12.7196 | 1051.85   | -10387.96 | 4576.19   | 24513.1   |
// | 2    | 826.631           | 4.19428  | 1331.84   | 10487.99  | 0         | -3425.42  |
// | 3    | -1039.86          | -8.52536 | 2383.69   | 100.0267  | 4576.19   | 21087.7   |
//
// E.g. case 1: Fm = (-0.0448129 + 0.2025224)/2 = 0.0788547; sigma = 1.5 x
// 0.07885474/0.3 x 107.01546 x (-226.3704) = -9551.33; h_b = 30 sqrt(1.5 x
// 0.0788547 x 226.370/(0.3 x 30000)) + 0.1 = 1.73632; Ft,min = (-0.00397062 +
// 0.117227 x 0.0988245) x 29.73634 = 0.226421; sigma_t at Ft,min = (0 +
// 226.370 x 0.226421 - 235.9332)/0.098944 = -1866.49.
// Case 3's sigma_s,b is the difference of beta_s delta_s Ps = 1.005807e-3
// and the plate term 6.894009e-5 x 1.687079 x (-8.52536) = -9.915621e-4:
// 1.424517e-5, a seventieth of either, times 6 ks/ts^2 = 7.021796e6 is
// 100.0267. The routine works this chain in single precision, where each
// term carries a relative error of a few 1e-7 (Pe, Q1, Q2 and M come out
// of float sums): seventy times that is a few 1e-5 of the difference. The
// same chain done operation by operation in float32 gives Pe = -143.308594,
// Q2 = 363.615692, M = -8.525354 and sigma_s,b = 100.029877, the routine's
// value to the last digit, 3.2e-5 off the hand value; it is held to 1e-4.
Uhx13Input configuration_a(int load_case, float ps, float pt) {
    Uhx13Input in;
    in.config = 1;
    in.load_case = load_case;
    in.ps = ps;
    in.pt = pt;
    in.e = in.et = in.es = in.ec = 27.9e6f;
    in.s = 20000;
    in.two_sy = 60000;
    in.st = 15000;
    in.sy_t = 30000;
    in.ss = in.sc = 20000;
    in.sy_s = in.sy_c = 30000;
    in.e_ratio = 0.35f;
    in.nu_star = 0.32f;
    in.h = 3;
    in.hg_eff = 0.1f;
    in.ds = in.dc = 31;
    in.ts = in.tc = 0.5f;
    in.a_s = in.a_c = 15.5f;
    in.otl = 30;
    in.outside = 36;
    in.mu = 0.25f;
    in.mu_star = 0.3f;
    in.dt = 0.75f;
    in.tt = 0.065f;
    in.nt = 500;
    in.xs = 0.6875f;
    in.xt = 0.786444f;
    in.tube_length = 192;
    in.ct = 135.490f;
    in.slenderness = 164.425f;
    return in;
}

TEST(UhxFixedCase, ConstantsOfTheConfigurationAPlate) {
    const Uhx13Result r = uhx13_case(configuration_a(3, 150, 300));
    const struct {
        float got;
        double want;
        const char* what;
    } rows[] = {
        {r.ks, 7.19007e6, "Ks"},
        {r.kt, 20326.2, "Kt"},
        {r.kst, 0.707468, "Ks,t"},
        {r.beta_s, 0.458053, "beta_s"},
        {r.k_s, 292575, "ks"},
        {r.lambda_s, 6.68811e6, "lambda_s"},
        {r.delta_s, 1.46389e-5, "delta_s"},
        {r.lambda_c, 6.68811e6, "lambda_c"},
        {r.omega_s, 4.81294, "omega_s"},
        {r.omega_s_star, -4.68586, "omega_s*"},
        {r.omega_c, 4.81294, "omega_c"},
        {r.omega_c_star, -4.68586, "omega_c*"},
        {r.e_star, 9.765e6, "E*"},
        {r.xa, 2.777022, "Xa"},
        {r.psi1, 1.419807, "psi1"},
        {r.psi2, -0.141683, "psi2"},
        {r.za, 1.666175, "Za"},
        {r.zd, 0.0684900, "Zd"},
        {r.zv, 0.120637, "Zv"},
        {r.zm, 0.549771, "Zm"},
        {r.zw, 0.120637, "Zw"},
        {r.f, 1.285697, "F"},
        {r.phi, 1.697121, "Phi"},
        {r.q1, -0.0886707, "Q1"},
        {r.qz1, 1.718553, "QZ1"},
        {r.qz2, 2.137711, "QZ2"},
        {r.u, 4.275423, "U"},
        {r.j, 1.0, "J"},
    };
    for (const auto& row : rows) expect_hand_value(row.got, row.want, row.what);
}

TEST(UhxFixedCase, DesignCasesOneToThreeByHand) {
    const struct {
        int load_case;
        float ps, pt;
        double pe, q2, q3, fm, sigma, tau, h_b, ft, sigma_t, sigma_t_min, sigma_t_max;
        double sigma_sm, sigma_sb, sigma_cm, sigma_cb;
        // sigma_s,b's tolerance: the hand-value 1e-5, or 1e-4 where the
        // routine's single precision meets a difference of nearly equal
        // terms (case 3, worked out above).
        double sigma_sb_tolerance;
    } cases[] = {
        {1, 0, 300, -226.370, 727.231, -0.117227, 0.0788547, -9551.33, -2263.70, 1.73632, 1.61611,
         1312.93, -1866.49, 1312.93, 1051.85, -10387.96, 4576.19, 24513.1, 1e-5},
        {2, 150, 0, 83.0618, -363.616, -0.127583, 0.0768753, 3416.68, 830.618, 1.07868, 1.57896,
         -283.256, -283.256, 826.631, 1331.84, 10487.99, 0, -3425.42, 1e-5},
        {3, 150, 300, -143.309, 363.616, -0.111224, 0.0800020, -6134.65, -1433.09, 1.41139, 1.63765,
         1029.68, -1039.86, 1029.68, 2383.69, 100.0267, 4576.19, 21087.7, 1e-4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load_case);
        const Uhx13Result r = uhx13_case(configuration_a(c.load_case, c.ps, c.pt));
        expect_hand_value(r.pe, c.pe, "Pe");
        expect_hand_value(r.q2, c.q2, "Q2");
        expect_hand_value(r.q3, c.q3, "Q3");
        expect_hand_value(r.fm, c.fm, "Fm");
        expect_hand_value(r.sigma, c.sigma, "sigma");
        expect_hand_value(r.sigma_all, 30000, "1.5 S");
        expect_hand_value(r.tau, c.tau, "tau");
        expect_hand_value(r.tau_all, 16000, "0.8 S");
        expect_hand_value(r.h_b, c.h_b, "h_b");
        expect_hand_value(r.ft, c.ft, "Ft");
        expect_hand_value(r.sigma_t, c.sigma_t, "sigma_t");
        // The tube stresses at Ft,min and Ft,max, the smaller and the larger.
        expect_hand_value(std::min(r.sigma_t_min, r.sigma_t_max), c.sigma_t_min, "sigma_t lower");
        expect_hand_value(std::max(r.sigma_t_min, r.sigma_t_max), c.sigma_t_max, "sigma_t upper");
        expect_hand_value(r.sigma_sm, c.sigma_sm, "sigma_s,m");
        expect_within_relative(r.sigma_sb, c.sigma_sb, c.sigma_sb_tolerance, "sigma_s,b");
        expect_hand_value(r.sigma_cm, c.sigma_cm, "sigma_c,m");
        expect_hand_value(r.sigma_cb, c.sigma_cb, "sigma_c,b");
        // Every stress is within its allowable: no flag, no correction.
        EXPECT_FALSE(r.over_bending || r.over_shear || r.over_tube || r.buckling || r.over_shell ||
                     r.over_channel || r.shell_corrected || r.channel_corrected);
    }
}

// Configuration d (shell and channel gasketed) with the flange load, case 3
// (Ps = 150, Pt = 300 psi), the plate of the first test: Gs = 32 in, Gc =
// 32.5 in, as = 16, ac = 16.25 (rho_s = 1.066667, rho_c = 1.083333), W* =
// 400000 lb; no shell or channel edge stiffness (beta = k = lambda = delta =
// omega = 0).
//   omega_s* = (rho_s^2 - 1)(rho_s - 1) 225/4 = 0.516667;
//   omega_c* = ((rho_c^2 + 1)(rho_c - 1)/4 - (rho_s - 1)/2) 225 = 2.688802
//   F = 0.68/E* (E ln 1.2) = 0.354225; Phi = 0.467577;
//   Q1 = (0.066667 - Phi Zv)/(1 + Phi Zm) = 0.00816145; QZ1 = 2.065921;
//   QZ2 = 3.720740; U = 7.441479; gamma_b = (Gc - Gs)/Do = 0.0166667
//   P_omega = -(U/225)(omega_s* Ps - omega_c* Pt) = 24.1150;
//   P_W = -U gamma_b W*/(2 pi 225) = -35.0918; P't = 698.421;
//   P's = 237.874; factor = 0.268279; Pe = -126.500
//   Q2 = (omega_s* Ps - omega_c* Pt + gamma_b W*/(2 pi))/(1 + Phi Zm) =
//   264.023; Q3 = -0.0103909; Fm = 0.0999365; sigma = 1.5 Fm/0.3 (30/2.9)^2
//   Pe = -6764.42; sigma_s,m = 16^2 300/(32.5 x 0.5) + 225 ((rho_s^2 - 1)
//   (150 - 300) + Pe)/(32.5 x 0.5) = 2688.46; no bending at the joint.
TEST(UhxFixedCase, ConfigurationDWithTheFlangeLoad) {
    Uhx13Input in = configuration_a(3, 150, 300);
    in.config = 4;
    in.a_s = 16;
    in.a_c = 16.25f;
    in.gamma_b = 0.5f / 30;
    in.bolt_load = 400000;
    const Uhx13Result r = uhx13_case(in);
    EXPECT_EQ(r.beta_s, 0.0f);
    EXPECT_EQ(r.beta_c, 0.0f);
    EXPECT_EQ(r.sigma_sb, 0.0f);
    EXPECT_EQ(r.sigma_cb, 0.0f);
    const struct {
        float got;
        double want;
        const char* what;
    } rows[] = {
        {r.omega_s_star, 0.516667, "omega_s*"},
        {r.omega_c_star, 2.688802, "omega_c*"},
        {r.f, 0.354225, "F"},
        {r.phi, 0.467577, "Phi"},
        {r.q1, 0.00816145, "Q1"},
        {r.qz1, 2.065921, "QZ1"},
        {r.qz2, 3.720740, "QZ2"},
        {r.u, 7.441479, "U"},
        {r.p_omega, 24.1150, "P_omega"},
        {r.p_w, -35.0918, "P_W"},
        {r.p_t, 698.421, "P't"},
        {r.p_s, 237.874, "P's"},
        {r.pe, -126.500, "Pe"},
        {r.q2, 264.023, "Q2"},
        {r.q3, -0.0103909, "Q3"},
        {r.fm, 0.0999365, "Fm"},
        {r.sigma, -6764.42, "sigma"},
        {r.sigma_sm, 2688.46, "sigma_s,m"},
    };
    for (const auto& row : rows) expect_hand_value(row.got, row.want, row.what);
}

// No pressure and no thermal load: Pe = 0, no radial scan, every stress 0.
// The extremes of the radial scan as the scan was first walked: every
// point in turn, the running extremes kept in the result, the radius x = i
// Xa/N of each formed at the point, the tube stress at each point.
struct ScanWalk {
    float fm, fm_signed, x_fm, ft_min, ft_max, x_ft_min, x_ft_max, st_min, st_max;
    float v_max, v_signed, x_v, w1;
};
ScanWalk walk_the_scan(const Uhx13Input& in, const Uhx13Result& r) {
    const float x = r.xa, pe = r.pe, ps = in.ps, pt = in.pt, dxs = in.xt - in.xs;
    const float x4h = x * x * x * x / 2, rs = r.rho_s;
    const int n = std::clamp(in.scan_points, 1, KELVIN_CACHE::kMaxScanPoints);
    const std::span<const UhxRadialPoint> scan = uhx_radial_scan(uhx_plate_terms(x, in.nu_star), n);
    ScanWalk w{};
    for (int i = 0; i <= n; ++i) {
        const float xf = static_cast<float>(static_cast<double>(i) * x / n);
        const UhxRadialPoint& rp = scan[static_cast<std::size_t>(i)];
        const float fm = (r.q3 * rp.qm + rp.qv) / 2;
        const float ftx = (rp.zd + r.q3 * rp.zw) * x4h;
        const float stx =
            in.no_tube_stress || dxs == 0 ? 0.0f : (ps * in.xs - pe * ftx - pt * in.xt) / dxs;
        const float v = r.q3 * rp.a + rp.b;
        if (i == 1) {
            const float zw1 = r.zm * (rs - 1) + r.zw, zd1 = r.zv * (rs - 1) + r.zd;
            w.w1 = (r.kw != 0 ? pe / r.kw : 0.0f) * (x4h * (r.q3 * zw1 + zd1) - ftx);
        }
        if (i == 0) {
            w = {std::abs(fm), fm, xf, ftx, ftx, xf, xf, stx, stx, std::abs(v), v, xf, w.w1};
            continue;
        }
        if (std::abs(fm) > w.fm) {
            w.fm = std::abs(fm);
            w.fm_signed = fm;
            w.x_fm = xf;
        }
        if (ftx < w.ft_min) {
            w.ft_min = ftx;
            w.x_ft_min = xf;
        }
        if (ftx > w.ft_max) {
            w.ft_max = ftx;
            w.x_ft_max = xf;
        }
        w.st_min = std::min(w.st_min, stx);
        w.st_max = std::max(w.st_max, stx);
        if (std::abs(v) > w.v_max) {
            w.v_max = std::abs(v);
            w.v_signed = v;
            w.x_v = xf;
        }
    }
    return w;
}

// The case keeps the extremes of its scan in locals and forms the radii of
// the extremes only: bit for bit the walk above, over design and operating
// cases with and without tube stresses, plates from thin (h = 0.25 in: Xa
// = 2.777 (3/0.25)^(3/4) = 17.9, the outer points past x = 16 in the
// large-argument Kelvin form) to thick (h = 6 in: Xa = 1.65), and scans of
// 1, 7 and 50 steps.
TEST(UhxFixedCase, ScanExtremesAreThoseOfThePointWalk) {
    const auto same = [](float a, float b) {
        return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
    };
    const struct {
        int c;
        float ps, pt;
    } loads[] = {{1, 0, 300}, {2, 150, 0}, {3, 150, 300}, {5, 0, 380}, {7, 150, -20}};
    for (const auto& load : loads)
        for (const float h : {0.25f, 1.2f, 3.0f, 6.0f})
            for (const int points : {1, 7, 50})
                for (const bool no_tube_stress : {false, true}) {
                    Uhx13Input in = configuration_a(load.c, load.ps, load.pt);
                    in.h = h;
                    in.scan_points = points;
                    in.no_tube_stress = no_tube_stress;
                    in.gamma = load.c >= 5 ? 0.02f : 0.0f;
                    const Uhx13Result r = uhx13_case(in);
                    SCOPED_TRACE(testing::Message() << "case " << load.c << " h " << h << " N "
                                                    << points << " Xa " << r.xa);
                    ASSERT_NE(r.pe, 0.0f);
                    const ScanWalk w = walk_the_scan(in, r);
                    const std::pair<float, float> fields[] = {
                        {r.fm, w.fm},
                        {r.fm_signed, w.fm_signed},
                        {r.x_fm, w.x_fm},
                        {r.ft_min, w.ft_min},
                        {r.ft_max, w.ft_max},
                        {r.x_ft_min, w.x_ft_min},
                        {r.x_ft_max, w.x_ft_max},
                        {r.sigma_t_scan_min, w.st_min},
                        {r.sigma_t_scan_max, w.st_max},
                        {r.v_max, w.v_max},
                        {r.v_signed, w.v_signed},
                        {r.x_v, w.x_v},
                        {r.w1, w.w1},
                    };
                    for (std::size_t k = 0; k < std::size(fields); ++k)
                        EXPECT_TRUE(same(fields[k].first, fields[k].second))
                            << "field " << k << ": " << fields[k].first << " against "
                            << fields[k].second;
                }
}

TEST(UhxFixedCase, NoLoadGivesNoStress) {
    const Uhx13Result r = uhx13_case(configuration_a(3, 0, 0));
    EXPECT_EQ(r.pe, 0.0f);
    EXPECT_EQ(r.fm, 0.0f);
    EXPECT_EQ(r.sigma, 0.0f);
    EXPECT_EQ(r.tau, 0.0f);
    EXPECT_EQ(r.sigma_s, 0.0f);
    EXPECT_EQ(r.sigma_c, 0.0f);
    EXPECT_FALSE(r.over_bending || r.over_shell || r.over_channel);
}

// Case 1 with Pt = 380 psi: everything scales with Pt (Ps = 0), so
// sigma_c,b = 24513.1 x 380/300 = 31049.9 and sigma_c,m = 5796.51; sigma_c =
// 36846.4 > 1.5 Sc = 30000 but below SPS,c = max(3 x 20000, 2 x 30000) =
// 60000, so the channel is corrected (UHX-13.7): S*y,c = min(30000, 60000/2)
// = 30000, factc = 1.4 - 0.4 x 31049.9/30000 = 0.986001, E*c = factc Ec =
// 2.75094e7 psi; the corrected channel is checked against SPS,c.
TEST(UhxFixedCase, ChannelOverstressIsCorrectedOnce) {
    const Uhx13Result r = uhx13_case(configuration_a(1, 0, 380));
    EXPECT_TRUE(r.channel_corrected);
    EXPECT_FALSE(r.shell_corrected);
    expect_hand_value(r.factc, 0.986001, "factc");
    expect_hand_value(r.ec_star, 2.75094e7, "E*c");
    expect_hand_value(r.channel_allowable, 60000, "SPS,c");
    EXPECT_FALSE(r.over_channel);
    // The omegas stay those of the elastic evaluation.
    expect_hand_value(r.omega_c, 4.81294, "omega_c");
}

// An operating case is never corrected: with Sc = Sy,c = 10000 psi SPS,c =
// max(30000, 20000) = 30000 is the case allowable, and sigma_c = 36846 (the
// same stresses as above, no thermal load) fails.
TEST(UhxFixedCase, OperatingCaseIsNotCorrected) {
    Uhx13Input in = configuration_a(5, 0, 380);
    in.sc = in.sy_c = 10000;
    const Uhx13Result r = uhx13_case(in);
    EXPECT_FALSE(r.channel_corrected);
    expect_hand_value(r.channel_allowable, 30000, "SPS,c");
    expect_hand_value(r.sigma_c, 36846.4, "sigma_c");
    EXPECT_TRUE(r.over_channel);
}

// gamma = (alpha_t (Tt - Ta) - alpha_s (Ts - Ta)) L.
TEST(UhxFixedCase, AxialDifferentialExpansion) {
    const struct {
        float alpha_t, tt, alpha_s, ts;
        double want;
    } rows[] = {
        // (6.5e-6 x 230 - 6.0e-6 x 130) x 192 = 0.137280 in
        {6.5e-6f, 300, 6.0e-6f, 200, 0.137280},
        // no temperature difference: no thermal load
        {6.5e-6f, 70, 6.0e-6f, 70, 0.0},
        // equal strains cancel: the exact 0 becomes 1e-6
        {6.0e-6f, 200, 6.0e-6f, 200, 1e-6},
    };
    for (const auto& row : rows)
        EXPECT_NEAR(uhx13_gamma(row.alpha_t, row.tt, row.alpha_s, row.ts, 70, 192), row.want,
                    1e-5 * row.want + 1e-9);
}

// The simply supported re-run (the simply supported procedure of UHX-13) of the configuration a
// plate of the first test, shell and channel simply supported: beta = k = lambda = delta = 0 on
// both sides, the omegas of the integral evaluation (omega_s = omega_c = 4.81294, omega_s* =
// omega_c* = -4.68586), elastic. By hand:
//   F = 0.68/E* (E ln 1.2) = 0.354225; Phi = 1.32 F = 0.467577;
//   Q1 = (0.033333 - Phi Zv)/(1 + Phi Zm) = -0.0183552;
//   QZ1 = (Zd + Q1 Zw) Xa^4/2 = 1.970796; QZ2 = (Zv + Q1 Zm) Xa^4/2 =
//   3.287237; U = (Zw + 0.033333 Zm) Xa^4/(1 + Phi Zm) = 6.574474;
//   factor = Ks,t/(1 + Ks,t (QZ1 + 0.033333 QZ2)) = 0.286216;
//   P_omega = -(U/225)(omega_s* Ps - omega_c* Pt), Pe = factor (P's - P't +
//   P_omega), Q2 = (omega_s* Ps - omega_c* Pt)/(1 + Phi Zm),
//   Fm = largest |(Q3 Qm(x) + Qv(x))/2| over x = i Xa/50, i = 0..50, in
//   both cases at the centre: Fm = (Q3 x 0.382275 + 0.202522)/2 (Qm(0),
//   Qv(0) as in the first test);
//   sigma = 1.5 Fm/0.3 (30/2.9)^2 Pe, sigma_s = |sigma_s,m| (no bending);
//   | case | P_omega   | Pe        | Q2       | Q3         | Q3 Qm(0)   |
//   | 1    | -41.07606 | -211.6560 | 1118.290 | -0.0653201 | -0.0249702 |
//   | 3    | -20.53803 | -133.4462 | 559.1449 | -0.0556002 | -0.0212546 |
//   | case | Fm        | sigma     | sigma_s,m |
//   | 1    | 0.0887761 | -10054.10 | 1262.058  |
//   | 3    | 0.0906339 | -6471.628 | 2524.578  |
//   e.g. case 1: Fm = (-0.0249702 + 0.2025224)/2 = 0.0887761, sigma = 1.5 x
//   0.0887761/0.3 x 107.01546 x (-211.6560) = -10054.10 psi.
// The shell allowable with the option is the shell's SPS at its design
// temperature (given here as 60000 psi) and the channel's is SPS,c =
// max(3 x 20000, 2 x 30000) = 60000 psi, also in a design case.
TEST(UhxFixedCase, SimplySupportedRerunByHand) {
    const struct {
        int load_case;
        float ps, pt;
        double p_omega, pe, q2, q3, fm, sigma, sigma_sm;
    } cases[] = {
        {1, 0, 300, -41.07606, -211.6560, 1118.290, -0.0653201, 0.0887761, -10054.10, 1262.058},
        {3, 150, 300, -20.53803, -133.4462, 559.1449, -0.0556002, 0.0906339, -6471.628, 2524.578},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load_case);
        Uhx13Input in = configuration_a(c.load_case, c.ps, c.pt);
        in.ss_shell = in.ss_channel = in.ss_rerun = true;
        in.sps_shell_design = 60000;
        const Uhx13Result r = uhx13_case(in);
        EXPECT_EQ(r.beta_s, 0.0f);
        EXPECT_EQ(r.k_c, 0.0f);
        EXPECT_EQ(r.lambda_s + r.lambda_c, 0.0f);
        expect_hand_value(r.omega_s, 4.81294, "omega_s");
        expect_hand_value(r.omega_c_star, -4.68586, "omega_c*");
        expect_hand_value(r.f, 0.354225, "F");
        expect_hand_value(r.phi, 0.467577, "Phi");
        expect_hand_value(r.q1, -0.0183552, "Q1");
        expect_hand_value(r.qz1, 1.970796, "QZ1");
        expect_hand_value(r.qz2, 3.287237, "QZ2");
        expect_hand_value(r.u, 6.574474, "U");
        expect_hand_value(r.p_omega, c.p_omega, "P_omega");
        expect_hand_value(r.pe, c.pe, "Pe");
        expect_hand_value(r.q2, c.q2, "Q2");
        expect_hand_value(r.q3, c.q3, "Q3");
        expect_hand_value(r.fm, c.fm, "Fm");
        expect_hand_value(r.sigma, c.sigma, "sigma");
        expect_hand_value(r.sigma_sm, c.sigma_sm, "sigma_s,m");
        EXPECT_EQ(r.sigma_sb, 0.0f);
        EXPECT_EQ(r.sigma_cb, 0.0f);
        expect_hand_value(r.sigma_s, c.sigma_sm, "sigma_s");
        EXPECT_FLOAT_EQ(r.shell_allowable, 60000.0f);
        EXPECT_FLOAT_EQ(r.channel_allowable, 60000.0f);
        EXPECT_FLOAT_EQ(r.facts, 1.0f);
    }
}

// Outside the re-run the option only changes the allowables: the integral
// case 3 keeps its edge stiffness and stresses (the first table: sigma_s,b =
// 100.0267 psi, held to 1e-4 for the single precision worked out there) and
// is held to SPS, not 1.5 S.
TEST(UhxFixedCase, SimplySupportedOptionRaisesTheAllowables) {
    Uhx13Input in = configuration_a(3, 150, 300);
    in.ss_shell = in.ss_channel = true;
    in.sps_shell_design = 60000;
    const Uhx13Result r = uhx13_case(in);
    expect_hand_value(r.k_s, 292575, "ks");
    expect_within_relative(r.sigma_sb, 100.0267, 1e-4, "sigma_s,b");
    EXPECT_FLOAT_EQ(r.shell_allowable, 60000.0f);
    EXPECT_FLOAT_EQ(r.channel_allowable, 60000.0f);
}

// The configuration-a plate with a conical channel (half-apex angle 30
// degrees) in place of the cylinder: Dc = 31 in, tc = 0.5 in, Ec = 27.9e6
// psi, nu_c = 0.3, h = 3 in, ao = 15 in, ac = 15.5 in (rho_c = 1.033333),
// case 1 (Ps = 0, Pt = 300 psi). By hand:
//   beta_c = (12 x 0.91)^(1/4) / sqrt(tan 30 x 31.5 x 0.5) = 0.6028312
//     (the cylinder's: (12 x 0.91)^(1/4) / sqrt(31.5 x 0.5) = 0.4580526)
//   kc = beta_c Ec tc^3 / (6 x 0.91) = 385050.1
//   s = sqrt(sin 30) = 0.7071068; f = 2 s/(Dc beta_c) = 0.0756759;
//   g = 3 - f = 2.924324; c1 = tan 30/g = 0.1974303; c2 = s/g = 0.2418018;
//   c3 = tan^2 30/(s g) = 0.1612012; c4 = (f - 1) tan 30/g = -0.1824896
//   D'' = Dc + tc/cos 30 = 31.57735;
//   c5 = (3 tan 30/(4 tc Ec cos 30) - 1/(4 beta_c kc)) D'' = -3.287789e-5
//   lambda_c = (6 Dc/h^3) kc ((c1 + c4 + c3 beta_c h) h beta_c/2 + c2)
//     = 1376492
//   delta_c = (1 - 0.15) D''^2/(4 tc Ec cos 30) - cos 30 D''/(4 beta_c^2 kc
//     s) = 1.753903e-5 - 6.909597e-5 = -5.155694e-5
//   omega_c = ((h c3 beta_c + c1) delta_c - (c4 h/2 + c2/beta_c) c5) kc
//     rho_c beta_c = -5.042169
//   sigma_c,m = ac^2 Pt/((2 ac + tc) tc cos 30) = 5284.13 psi
Uhx13Input conical(float alpha) {
    Uhx13Input in = configuration_a(1, 0, 300);
    in.cone_alpha = alpha;
    return in;
}

TEST(UhxFixedCone, ChannelCoefficientsOfTheCone) {
    const Uhx13Result r = uhx13_case(conical(30));
    expect_hand_value(r.beta_c, 0.6028312, "beta_c");
    expect_hand_value(r.k_c, 385050.1, "kc");
    expect_hand_value(r.cone.g1, 2.924324, "g");
    expect_hand_value(r.cone.gc, 0.1974303, "c1");
    expect_hand_value(r.cone.gy, 0.2418018, "c2");
    expect_hand_value(r.cone.ge, 0.1612012, "c3");
    expect_hand_value(r.cone.gw, -0.1824896, "c4");
    expect_hand_value(r.cone.gb, -3.287789e-5, "c5");
    expect_hand_value(r.lambda_c, 1376492, "lambda_c");
    expect_hand_value(r.delta_c, -5.155694e-5, "delta_c");
    expect_hand_value(r.omega_c, -5.042169, "omega_c");
    expect_hand_value(r.sigma_cm, 5284.13, "sigma_c,m");
}

// No angle: the cylinder's beta_c and no cone terms.
TEST(UhxFixedCone, NoAngleKeepsTheCylinder) {
    const Uhx13Result r = uhx13_case(conical(0));
    expect_hand_value(r.beta_c, 0.4580526, "beta_c");
    EXPECT_EQ(r.cone.g1, 0.0f);
}

// With the cylinder (angle 0), case 1 (Ps = 0, Pt = 300 psi) gives by hand
// (table above) Pe = -226.3704 psi, Q3 = -0.117227, Xa = 2.777022, Zm =
// 0.549771, Zw = Zv = 0.120637, Zd = 0.0684900, Ft,min = 0.2264206 (the
// centre), Ft,max = 1.6161133 (the rim).
// Deflections (Pe/Kw)((Xa^4/2)(Q3 (Zm (rho_s - 1) + Zw) + Zv (rho_s - 1) +
// Zd) - Ft) with Kt = pi 0.065 x 0.685 x 27.9e6/192 = 20326.227 lb/in, Kw =
// 2 Nt Kt/(pi ao^2) = 2 x 500 x 20326.227/(pi 225) = 28755.729 psi/in,
// Xa^4/2 = 29.73634 and the plate term 1.6718089:
//   at Ft,min: -226.3704/28755.729 (1.6718089 - 0.2264206) = -0.0113784 in
//   at Ft,max: -226.3704/28755.729 (1.6718089 - 1.6161133) = -0.000438447 in
// (the second a difference a thirtieth the size of its terms, so they are worked
// to eight figures) and the larger magnitude of the two: -0.0113784 in. Both
// are held to 1e-5 of their value: the hand-value check's 1e-7 floor would
// let the smaller stray by 2.3e-4 of itself.
TEST(UhxFixedCone, DeflectionsAtTheTubeForceExtremes) {
    const Uhx13Result r = uhx13_case(conical(0));
    expect_hand_value(r.pe, -226.370, "Pe");
    expect_within_relative(r.w_ft_min, -0.0113784, 1e-5, "w at Ft,min");
    expect_within_relative(r.w_ft_max, -0.000438447, 1e-5, "w at Ft,max");
    EXPECT_EQ(r.w_max, r.w_ft_min);
}

// The angle of a conical front channel: configuration a, head type 25
// without a channel cylinder material; item 261 over ZDIMG of the head.
TEST(UhxFixedCone, AngleOfTheConicalChannel) {
    reset_run_state(engine());
    ZTYP(2) = 25;
    ZDIMG(5) = 30;
    EXPECT_EQ(uhx13::fixed_cone_angle(1, 1), 30.0f);
    EXPECT_EQ(uhx13::fixed_cone_angle(1, 2), 0.0f);  // configuration b
    EXPECT_EQ(uhx13::fixed_cone_angle(2, 1), 0.0f);  // the rear head is no cone
    X(261) = 22.5f;
    EXPECT_EQ(uhx13::fixed_cone_angle(1, 1), 22.5f);
    ZMAT(2) = 1001;  // a channel cylinder: no cone at the tubesheet
    EXPECT_EQ(uhx13::fixed_cone_angle(1, 1), 0.0f);
    reset_run_state(engine());
}

// The report values of the pass: D' = array 21 of component 118 + 2 c' =
// 20 + 2 x 0.125 = 20.25 in (pass 1); Lc = 0.7 (sqrt(31 x 0.5/cos 30) +
// sqrt(20.25 x 0.5/cos 30)) = 0.7 (4.230586 + 3.419261) = 5.354893 in; in
// pass 2 c' = 0, D' = 20 in and Lc = 0.7 (4.230586 + 3.398088) = 5.340072.
TEST(UhxFixedCone, ReportValuesByPass) {
    reset_run_state(engine());
    A(21, 118) = 20;
    A(25, 118) = 7;
    A(26, 118) = 0.125f;
    const Uhx13Input in = conical(30);
    const Uhx13Result r = uhx13_case(in);
    uhx13::store_cone_values(1, 1, in, r);
    uhx13::store_cone_values(1, 2, in, r);
    const auto& w = engine().uhx_float_results.word;
    EXPECT_EQ(w(12), 30.0f);
    EXPECT_EQ(w(16), 7.0f);
    EXPECT_FLOAT_EQ(w(20), 20.25f);
    EXPECT_FLOAT_EQ(w(21), 20.0f);
    expect_hand_value(w(24), 5.354893, "Lc pass 1");
    expect_hand_value(w(25), 5.340072, "Lc pass 2");
    EXPECT_FLOAT_EQ(w(28), 0.125f);
    EXPECT_EQ(w(29), 0.0f);
    EXPECT_FLOAT_EQ(w(40), r.cone.gc);
    EXPECT_FLOAT_EQ(w(57), r.cone.gb);
    reset_run_state(engine());
}

// The flexible-joint alternative of sweep 2 on the configuration-a plate,
// case 3 (Ps = 150, Pt = 300 psi), joint inside diameter Dj = 33 in:
//   rho_s^2 = (15.5/15)^2 = 1.0677778, (Dj/Do)^2 = (33/30)^2 = 1.21
//   Pe' = Ps (1 - (rho_s^2 + (Dj/Do)^2)/2) - Pt = 150 (1 - 1.1388889) - 300
//       = -20.833333 - 300 = -320.83333 psi
// Taken as Pe (no radial expansion terms): Q2 is Pe-free (363.616 of the
// table above) and the elastic evaluation's Q3 = Q1 + 2 Q2/(Pe' ao^2) =
// -0.0886707 + 727.231/(-320.83333 x 225) = -0.0886707 - 0.0100742 =
// -0.0987449; the shear screen 3.2 mu h
// S/Do = 1600 psi is above |Pe'|, so tau0 = Do Pe'/(4 mu h) = 30 (-320.83333)
// /3 = -3208.333 psi; sigma_s,m = as^2 Pt/((2 as + ts) ts) +
// ao^2 ((rho_s^2 - 1)(Ps - Pt) + Pe')/((2 as + ts) ts) = 72075/15.75 + 225
// (-10.166667 - 320.83333)/15.75 = 4576.190 - 4728.571 = -152.381 psi.
// That larger Pe' overstresses the channel at the joint (UHX-13.5.10):
//   M = Pe' (Zv + Zm Q1) + 2 Zm Q2/ao^2 = -320.83333 x 0.0718889 + 1.776934
//     = -21.28741
//   sigma_c,b = 6 kc/tc^2 (beta_c delta_c Pt - 6 (1 - nu*^2)/E* ao^3/h^3
//     (1 + h beta_c/2) M) = 7.021796e6 (2.011614e-3 + 6.894009e-5 x
//     1.687079 x 21.28741) = 7.021796e6 x 4.487497e-3 = 31510.29 psi
//   sigma_c = 4576.19 + 31510.29 = 36086.48 > 1.5 Sc = 30000 psi, within
//   SPS,c = 60000 psi: the channel is corrected (UHX-13.7) with S*y,c =
//   min(30000, 60000/2) = 30000, factc = 1.4 - 0.4 x 31510.29/30000 =
//   0.979863, E*c = factc Ec, the omegas of the elastic evaluation:
//   lambda_c = 0.979863 x 6.688111e6 = 6.553431e6 psi
//   F = 0.68/9.765e6 (6.688111e6 + 6.553431e6 + 27.9e6 ln 1.2) = 1.276319;
//   Phi = 1.32 F = 1.684741; 1 + Phi Zm = 1.926221
//   Q1 = (0.0333333 - 1.684741 x 0.120637)/1.926221 = -0.0882087
//   Q2 = (omega_s* Ps - omega_c* Pt)/(1 + Phi Zm) = 702.8786/1.926221
//      = 364.9003
//   Q3 = Q1 + 2 Q2/(Pe' ao^2) = -0.0882087 + 729.8006/(-320.83333 x 225)
//      = -0.0882087 - 0.0101098 = -0.0983185
// Pe' is no stiffness of the case, so the corrected case keeps it.
TEST(UhxFixedFlexibleJoint, PePrimeTakenAsPe) {
    Uhx13Input in = configuration_a(3, 150, 300);
    in.dj = 33;
    in.flexible_joint = in.flexible_joint_as_pe = true;
    const Uhx13Result r = uhx13_case(in);
    test::expect_hand_value(r.pe_prime, -320.83333);
    EXPECT_FLOAT_EQ(r.pe, r.pe_prime);
    expect_hand_value(r.elastic.q3, -0.0987449, "elastic Q3");
    EXPECT_TRUE(r.channel_corrected);
    expect_hand_value(r.factc, 0.979863, "factc");
    expect_hand_value(r.q2, 364.9003, "Q2");
    expect_hand_value(r.q3, -0.0983185, "Q3");
    expect_hand_value(r.tau0, -3208.333, "tau0");
    expect_hand_value(r.sigma_sm, -152.381, "sigma_s,m");
    EXPECT_FLOAT_EQ(r.elastic.pe, r.pe_prime);
}

// With the radial expansion terms on (input item 1610 = 2) Pe' is only kept
// for the report: Pe is the rigid-joint value of the table above (case 3,
// -143.309 psi). Case 1 (Ps = 0, Pt = 300): Pe' = -Pt = -300 psi; case 2
// (Ps = 150, Pt = 0): Pe' = 150 (1 - 1.1388889) = -20.833333 psi.
TEST(UhxFixedFlexibleJoint, PePrimeKeptBesidePe) {
    const struct {
        int c;
        float ps, pt;
        double pe, pe_prime;
    } rows[] = {{1, 0, 300, -226.370, -300.0},
                {2, 150, 0, 83.0618, -20.833333},
                {3, 150, 300, -143.309, -320.83333}};
    for (const auto& row : rows) {
        // No joint rigidity: J = 1, and the Dj term of P's (times 1 - J)
        // leaves Pe as it was.
        Uhx13Input in = configuration_a(row.c, row.ps, row.pt);
        in.dj = 33;
        in.flexible_joint = true;
        const Uhx13Result r = uhx13_case(in);
        expect_hand_value(r.pe, row.pe, "Pe");
        test::expect_hand_value(r.pe_prime, row.pe_prime);
    }
}

// Pe' is the limit of Pe as the joint rigidity goes to 0 (J -> 0): Factor
// -> J Ks,t, J Ks,t P's -> -(rho_s^2 - 1) Ps - (Dj^2 - Ds^2)/(2 Do^2) Ps and
// J Ks,t P't -> Pt, while the P_omega, P_W and P_gamma terms vanish; with Ds
// = 2 as: Pe -> Ps (1 - (rho_s^2 + Dj^2/Do^2)/2) - Pt = -320.83333 psi for
// case 3 with Dj = 33 in. Kj = 10 lbf/in gives J = 1/(1 + 7.19e6/10) =
// 1.4e-6, close enough to the limit.
TEST(UhxFixedFlexibleJoint, PePrimeIsThePeOfAVeryFlexibleJoint) {
    Uhx13Input in = configuration_a(3, 150, 300);
    in.dj = 33;
    in.kj = 10;
    const Uhx13Result r = uhx13_case(in);
    EXPECT_NEAR(r.pe, -320.83333, 0.05);
    EXPECT_EQ(r.pe_prime, 0.0f);  // the alternative not asked for
}

// An unpressurised case (both pressures 0) gets no Pe'.
TEST(UhxFixedFlexibleJoint, NoPePrimeWithoutPressure) {
    Uhx13Input in = configuration_a(4, 0, 0);
    in.dj = 33;
    in.flexible_joint = in.flexible_joint_as_pe = true;
    const Uhx13Result r = uhx13_case(in);
    EXPECT_EQ(r.pe_prime, 0.0f);
    EXPECT_EQ(r.pe, 0.0f);
}

// A type-96 joint (item 1715 = 25 %): the shell's membrane and axial
// stresses take ts + (1 - 25/100) Ds = 0.5 + 23.25 = 23.75 in place of 2 as
// + ts = 31.5. Case 3 with Pe = Pe' = -320.83333 psi (above):
//   as^2 Pt + ao^2 ((rho_s^2 - 1)(Ps - Pt) + Pe) = 72075 + 225 (-10.166667
//   - 320.83333) = 72075 - 74475 = -2400
//   sigma_s,m = sigma_ax = -2400/(23.75 x 0.5) = -202.10526 psi
// (-2400/15.75 = -152.381 psi without it). With an allowable axial
// compression of 180 psi the shell fails in compression (flag 7) only with
// the reduced diameter.
TEST(UhxFixedFlexibleJoint, TypeNinetySixJointReducedDiameter) {
    Uhx13Input in = configuration_a(3, 150, 300);
    in.dj = 33;
    in.flexible_joint = in.flexible_joint_as_pe = true;
    in.shell_compressive = 180;
    const Uhx13Result plain = uhx13_case(in);
    test::expect_hand_value(plain.shell_axial, -152.38095);
    EXPECT_FALSE(plain.shell_compression);
    in.j96_percent = 25;
    in.j96_diameter = 23.25f;
    const Uhx13Result r = uhx13_case(in);
    test::expect_hand_value(r.sigma_sm, -202.10526);
    test::expect_hand_value(r.shell_axial, -202.10526);
    EXPECT_TRUE(r.shell_compression);
}
// The latest evaluation of a place (pass, sweep, case) stands for a new one
// only when every input field holds the same bits; every answer is the one
// a direct evaluation of the same inputs gives. The steps run in order on
// one store.
TEST(UhxFixedCase, LatestEvaluationIsReusedOnlyForTheSameInputs) {
    const Uhx13Input base = configuration_a(1, 150, 0);
    Uhx13Input thicker = base;
    thicker.h = 3.0625f;
    Uhx13Input negative_zero = base;  // pt = -0 against 0: other bits
    negative_zero.pt = -0.0f;
    Uhx13Input flexible = base;  // a flag alone differs
    flexible.flexible_joint = true;
    Uhx13Input last_field = base;  // the last float of the inputs
    last_field.sps_shell_design = 1.0f;
    const Uhx13Input case2 = configuration_a(2, 0, 300);
    struct Step {
        const char* what;
        int pass, sweep;
        const Uhx13Input* in;
        bool evaluated;
    };
    const Step steps[] = {
        {"first evaluation of the place", 1, 1, &base, true},
        {"same inputs again", 1, 1, &base, false},
        {"another thickness", 1, 1, &thicker, true},
        {"the first inputs after another thickness", 1, 1, &base, true},
        {"same inputs, other pass", 2, 1, &base, true},
        {"same inputs, other sweep", 1, 2, &base, true},
        {"-0 in place of 0", 1, 1, &negative_zero, true},
        {"back to +0", 1, 1, &base, true},
        {"a flag set", 1, 1, &flexible, true},
        {"back to the flag clear", 1, 1, &base, true},
        {"the last field changed", 1, 1, &last_field, true},
        {"back to the base", 1, 1, &base, true},
        {"another case keeps its own place", 1, 1, &case2, true},
        {"the first case's place was kept", 1, 1, &base, false},
        {"pass out of range: always evaluated", 3, 1, &base, true},
        {"pass out of range again", 3, 1, &base, true},
        {"sweep out of range", 1, uhx13::kSweepsRun + 1, &base, true},
    };
    uhx13::LatestCases latest;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        int evaluations = 0;
        const Uhx13Result got =
            latest.result(step.pass, step.sweep, *step.in, [&](const Uhx13Input& in) {
                ++evaluations;
                return uhx13_case(in);
            });
        EXPECT_EQ(evaluations, step.evaluated ? 1 : 0);
        const Uhx13Result direct = uhx13_case(*step.in);
        for (const auto member : {&Uhx13Result::pe, &Uhx13Result::fm, &Uhx13Result::sigma,
                                  &Uhx13Result::h_req, &Uhx13Result::sigma_t, &Uhx13Result::sigma_s,
                                  &Uhx13Result::sigma_c, &Uhx13Result::xa})
            EXPECT_EQ(std::bit_cast<uint32_t>(got.*member),
                      std::bit_cast<uint32_t>(direct.*member));
        EXPECT_EQ(got.over_shell, direct.over_shell);
        EXPECT_EQ(got.over_channel, direct.over_channel);
    }
    // The thicker plate's answer differs from the base one's, so a wrong
    // reuse above would have shown.
    EXPECT_NE(uhx13_case(thicker).sigma, uhx13_case(base).sigma);
}

// The cases of a pass are read where the store keeps them: a place's slot
// holds the inputs its result came from (the bits asked for, after a reuse
// and after a new evaluation alike) and stays where it is while every other
// place of both passes and sweeps is evaluated, its contents untouched; a
// new evaluation of its own place rewrites it in place.
TEST(UhxFixedCase, KeptSlotHoldsItsInputsAndStaysPut) {
    const auto same_result = [](const Uhx13Result& a, const Uhx13Result& b) {
        for (const auto member : {&Uhx13Result::pe, &Uhx13Result::fm, &Uhx13Result::sigma,
                                  &Uhx13Result::h_req, &Uhx13Result::sigma_t, &Uhx13Result::xa})
            if (std::bit_cast<uint32_t>(a.*member) != std::bit_cast<uint32_t>(b.*member))
                return false;
        return true;
    };
    uhx13::LatestCases latest;
    const Uhx13Input base = configuration_a(1, 150, 0);
    const uhx13::LatestCases::Slot& first = latest.kept(1, 1, base, uhx13_case);
    const Uhx13Input first_in = first.in;
    const Uhx13Result first_r = first.r;
    EXPECT_TRUE(same_case_inputs(first.in, base));
    EXPECT_TRUE(same_result(first.r, uhx13_case(base)));
    // Every other place, with inputs of its own case.
    for (int pass = 1; pass <= 2; ++pass)
        for (int sweep = 1; sweep <= uhx13::kSweepsRun; ++sweep)
            for (int c = 1; c <= uhx13::kCases; ++c) {
                if (pass == 1 && sweep == 1 && c == 1) continue;
                Uhx13Input in = configuration_a(c <= 4 ? c : 5, 100.0f + static_cast<float>(c), 50);
                in.load_case = c;
                const uhx13::LatestCases::Slot& slot = latest.kept(pass, sweep, in, uhx13_case);
                EXPECT_NE(&slot, &first);
                EXPECT_TRUE(same_case_inputs(slot.in, in)) << pass << " " << sweep << " " << c;
            }
    // The first slot has not moved and holds what it held.
    EXPECT_TRUE(same_case_inputs(first.in, first_in));
    EXPECT_TRUE(same_result(first.r, first_r));
    EXPECT_EQ(&latest.kept(1, 1, base, uhx13_case), &first);
    // Another thickness at the first place: evaluated anew in the same slot,
    // which now holds the new inputs and their result.
    Uhx13Input thicker = base;
    thicker.h = 3.0625f;
    const uhx13::LatestCases::Slot& again = latest.kept(1, 1, thicker, uhx13_case);
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(same_case_inputs(again.in, thicker));
    EXPECT_TRUE(same_result(again.r, uhx13_case(thicker)));
    EXPECT_FALSE(same_result(again.r, first_r));
}
// The shell, channel and shell compression checks of a case decided
// without the radial scan (uhx13_sides_fail) are those of the whole
// evaluation: over the plates of the hand calculations above, loaded so
// that each path of UHX-13.7 is taken (the shell corrected and still
// failing beside an uncorrectable channel, the channel corrected, an
// operating case, the simply supported re-run, no load, a conical channel,
// a compressed shell, no tube length).
TEST(UhxFixedCase, SideChecksWithoutTheScanAreThoseOfTheWholeEvaluation) {
    struct Row {
        const char* what;
        Uhx13Input in;
    };
    std::vector<Row> rows;
    for (int c = 1; c <= 3; ++c)
        rows.push_back({"design case of the hand calculation",
                        configuration_a(c, c == 1 ? 0.0f : 150.0f, c == 2 ? 0.0f : 300.0f)});
    rows.push_back({"channel corrected", configuration_a(1, 0, 380)});
    rows.push_back({"shell corrected, channel over SPS", configuration_a(1, 0, 1000)});
    Uhx13Input shell_only = configuration_a(2, 400, 0);
    shell_only.tc = 2;
    rows.push_back({"shell over 1.5 S", shell_only});
    Uhx13Input operating = configuration_a(5, 0, 380);
    operating.sc = operating.sy_c = 10000;
    rows.push_back({"operating case, not corrected", operating});
    Uhx13Input supported = configuration_a(1, 0, 300);
    supported.ss_shell = supported.ss_channel = supported.ss_rerun = true;
    supported.sps_shell_design = 60000;
    rows.push_back({"simply supported re-run", supported});
    rows.push_back({"no load", configuration_a(3, 0, 0)});
    rows.push_back({"conical channel", conical(30)});
    // Case 1 with Pt = -300 psi: Pe = 226.370 (case 1's, the loads being
    // reversed) and the shell's axial stress (ao^2 ((rho_s^2 - 1)(Ps - Pt) +
    // Pe) + as^2 Pt)/((2 as + ts) ts) = (225 (0.067778 x 300 + 226.370) -
    // 240.25 x 300)/15.75 = -1051.9 psi, beyond an allowable compression of
    // 10 psi.
    Uhx13Input compressed = configuration_a(1, 0, -300);
    compressed.shell_compressive = 10;
    rows.push_back({"shell in axial compression", compressed});
    Uhx13Input no_length = configuration_a(1, 0, 300);
    no_length.tube_length = 0;
    rows.push_back({"no tube length", no_length});
    int shell_corrected = 0, channel_corrected = 0, compressed_shell = 0;
    int sides_fail = 0, sides_pass = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Uhx13Result whole = uhx13_case(row.in);
        const bool sides = whole.over_shell || whole.over_channel || whole.shell_compression;
        EXPECT_EQ(uhx13_sides_fail(row.in), sides);
        shell_corrected += whole.shell_corrected ? 1 : 0;
        channel_corrected += whole.channel_corrected ? 1 : 0;
        compressed_shell += whole.shell_compression ? 1 : 0;
        (sides ? sides_fail : sides_pass) += 1;
    }
    // The table takes each path it names.
    EXPECT_GT(shell_corrected, 0);
    EXPECT_GT(channel_corrected, 0);
    EXPECT_GT(compressed_shell, 0);
    EXPECT_GT(sides_fail, 0);
    EXPECT_GT(sides_pass, 0);
}
}  // namespace
}  // namespace hx
