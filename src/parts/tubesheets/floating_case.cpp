// UHX-14.5: one load case of a floating-head exchanger's tubesheet, from the
// shell and channel coefficients through the Kelvin-function terms, the
// moment coefficients Q1, Q2, Q3 and the radial scan of Fm and Ft to the
// tubesheet, tube, shell and channel stresses, with the elastic-plastic
// adjustment of UHX-14.6.
#include <algorithm>
#include <cmath>

#include "parts/tubesheets/floating_tubesheet.h"
#include "parts/tubesheets/uhx_plate.h"
#include "parts/tubesheets/uhx_sides.h"
#include "util/pi.h"

namespace hx {

namespace {

constexpr int kScanPoints = 50;

bool shell_integral(char c) {
    return c == 'a' || c == 'b';
}
bool channel_integral(char c) {
    return c == 'a' || c == 'e' || c == 'A';
}

float safe_div(float a, float b) {
    return b != 0 ? a / b : 0.0f;
}

void tube_and_shell(const Uhx14Input& in, Uhx14Result& r);
void channel_stresses(const Uhx14Input& in, Uhx14Result& r);

// Steps 3 to 43 at the elastic-plastic factors facts, factc.
// The largest |Fm| of the scan so far, at x, with the terms it was formed
// from (kept for the report of the governing case).
void keep_fm(Uhx14Result& r, float fm, float x, const UhxRadialPoint& pt) {
    r.fm_max = std::abs(fm);
    r.fm_signed = fm;
    r.x_fm = x;
    r.psi1_x = pt.psi1;
    r.psi2_x = pt.psi2;
    r.qm_x = pt.qm;
    r.qv_x = pt.qv;
}

Uhx14Result compute(const Uhx14Input& in, float facts, float factc) {
    Uhx14Result r;
    const float h = in.h;
    r.facts = std::min(1.0f, facts);
    r.factc = std::min(1.0f, factc);
    r.es_star = r.facts * in.es;
    r.ec_star = r.factc * in.ec;
    r.ao = in.otl / 2;
    const float ao = r.ao;
    if (ao <= 0 || h <= 0) return r;
    r.rho_s = in.a_s / ao;
    r.rho_c = in.a_c / ao;
    // Step 5: shell and channel coefficients of the integral sides; a side
    // re-run as simply supported (flag and mark set) has none.
    const bool shell_on = shell_integral(in.config) && !(in.ss_shell && in.mark_s);
    const bool channel_on = channel_integral(in.config) && !(in.ss_channel && in.mark_c);
    if (shell_on) {
        const UhxSideCoefficients s = uhx_side_coefficients(in.ds, in.ts, r.es_star, in.nu_s, h);
        r.beta_s = s.beta;
        r.k_s = s.k;
        r.lambda_s = s.lambda;
        r.delta_s = s.delta;
    }
    if (channel_on) {
        const UhxSideCoefficients c = uhx_side_coefficients(in.dc, in.tc, r.ec_star, in.nu_c, h);
        r.beta_c = c.beta;
        r.k_c = c.k;
        r.lambda_c = c.lambda;
        r.delta_c = c.delta;
        // Step 6: a conical channel (unreduced Ec in gB).
        if (in.cone) {
            r.cone = cone_channel_terms(in.cone_alpha, in.dc, in.tc, in.ec, r.beta_c, r.k_c);
            r.lambda_c = cone_lambda(r.cone, in.dc, r.k_c, r.beta_c, h);
        }
    }
    // Step 15: radial thermal terms of the operating cases (sides that are
    // joined to the tubesheet only).
    if (in.radial_terms && in.load_case >= 5) {
        if (shell_on && in.a_s > 0) r.tsh = r.es_star * in.ts / in.a_s * in.shell_strain;
        if (channel_on && in.a_c > 0) r.tch = r.ec_star * in.tc / in.a_c * in.channel_strain;
    }
    // Step 7: effective modulus; Step 8: tubesheet parameter Xa.
    r.e_star = in.e_ratio * in.e;
    const float nu = in.nu_star;
    const float xa4 =
        safe_div(24 * in.et * in.nt * in.tt * (in.dt - in.tt) * ao * ao * (1 - nu * nu),
                 r.e_star * in.tube_length * h * h * h);
    r.xa = xa4 > 0 ? std::sqrt(std::sqrt(xa4)) : 0.0f;
    // Step 9: K, F, Phi.
    r.k_ratio = in.outside / in.otl;
    const float ln_k = r.k_ratio > 0 ? std::log(r.k_ratio) : 0.0f;
    r.f = safe_div(1 - nu, r.e_star) * (r.lambda_s + r.lambda_c + in.e * ln_k);
    r.phi = (1 + nu) * r.f;
    // Steps 12 and 17: Kelvin terms at Xa, Z, Zd, Zv, Zm, Zw.
    const double xa = r.xa;
    const UhxPlateTerms plate = uhx_plate_terms(r.xa, nu);
    r.psi1 = plate.psi1;
    r.psi2 = plate.psi2;
    r.z = plate.za;
    r.zd = plate.zd;
    r.zv = plate.zv;
    r.zm = plate.zm;
    r.zw = plate.zw;
    const float x = r.xa;
    // Step 16: gamma_b of the flange load.
    switch (in.config) {
        case 'b':
        case 'B':
            r.gamma_b = (in.gc - in.bolt_circle) / in.otl;
            break;
        case 'C':
            r.gamma_b = (in.gc - in.bolt_circle_ring) / in.otl;
            break;
        case 'd':
            r.gamma_b = (in.gc - in.gs) / in.otl;
            break;
        case 'e':
            r.gamma_b = (in.bolt_circle - in.gs) / in.otl;
            break;
        default:
            r.gamma_b = 0;
            break;
    }
    // Steps 18 and 19: Q1 and the shell and channel omegas.
    const float denom = 1 + r.phi * r.zm;
    r.q1 = safe_div(r.rho_s - 1 - r.phi * r.zv, denom);
    const float rs = r.rho_s, rc = r.rho_c;
    r.omega_s = rs * r.k_s * r.beta_s * r.delta_s * (1 + h * r.beta_s);
    r.omega_s_star = ao * ao * (rs * rs - 1) * (rs - 1) / 4 - r.omega_s;
    r.omega_c = in.cone ? cone_omega(r.cone, r.k_c, r.beta_c, r.delta_c, rc, h)
                        : rc * r.k_c * r.beta_c * r.delta_c * (1 + h * r.beta_c);
    r.omega_c_star = ao * ao * ((rc * rc + 1) * (rc - 1) / 4 - (rs - 1) / 2) - r.omega_c;
    // Step 20: Q2, with the radial thermal terms when asked for.
    float num = r.omega_s_star * in.ps - r.omega_c_star * in.pt + r.gamma_b * in.bolt_load / kTwoPi;
    if (in.radial_terms) num += -r.omega_s * r.tsh + r.omega_c * r.tch;
    r.q2 = safe_div(num, denom);
    // Step 21: effective pressure Pe.
    if (in.head_kind == 4)
        r.pe = -in.pt - (rs * rs - 1) * in.ps;
    else if (in.head_kind == 8)
        r.pe = -(rs * rs - 1) * (in.ps - in.pt);
    else
        r.pe = in.ps - in.pt;
    const float pe = r.pe;
    // Step 23: Q3 (the shear diameter of Step 22 goes with the shear).
    r.q3 = pe != 0 ? r.q1 + 2 * r.q2 / (ao * ao * pe) : 0.0f;
    // Step 24: radial scan of Fm(x) and Ft(x) over 0 <= x <= Xa: the centre
    // and x = Xa/50 .. Xa, so that the extremes at either end are found.
    const float dxs = in.xt - in.xs;
    double xs = 0;
    const std::span<const UhxRadialPoint> scan =
        uhx_radial_scan(plate, kScanPoints, RadialSteps::kRunningSum);
    for (int i = 0; i <= kScanPoints; ++i) {
        if (i > 0) xs += xa / kScanPoints;
        const float xf = static_cast<float>(xs);
        const UhxRadialPoint& pt = scan[static_cast<std::size_t>(i)];
        const float fm = (r.q3 * pt.qm + pt.qv) / 2;
        const float zdx = pt.zd;
        const float zwx = pt.zw;
        const float ftx = (zdx + r.q3 * zwx) * x * x * x * x / 2;
        const float stx =
            in.no_tube_stress ? 0.0f : safe_div(in.ps * in.xs - pe * ftx - in.pt * in.xt, dxs);
        if (i == 0) {
            r.ft_min = r.ft_max = ftx;
            r.zw_min = r.zw_max = zwx;
            r.sigma_t_scan_min = r.sigma_t_scan_max = stx;
            keep_fm(r, fm, xf, pt);
            continue;
        }
        r.ft_min = std::min(r.ft_min, ftx);
        r.ft_max = std::max(r.ft_max, ftx);
        r.zw_min = std::min(r.zw_min, zwx);
        r.zw_max = std::max(r.zw_max, zwx);
        r.sigma_t_scan_min = std::min(r.sigma_t_scan_min, stx);
        r.sigma_t_scan_max = std::max(r.sigma_t_scan_max, stx);
        if (std::abs(fm) > r.fm_max) keep_fm(r, fm, xf, pt);
    }
    // Steps 26 to 30: tubesheet bending stress, allowable, required thickness.
    const float hn = h - in.hg_eff;
    const float mu_star = in.mu_star;
    if (pe != 0)
        r.sigma = safe_div(1.5f * r.fm_max * (2 * ao / hn) * (2 * ao / hn) * pe, mu_star);
    else
        r.sigma = safe_div(6 * r.q2, hn * hn * mu_star);
    const bool operating = in.load_case >= 5;
    r.sigma_all = operating ? std::max(3 * in.s, in.sps) : 1.5f * in.s;
    const float second = 2 * in.s;
    if (pe != 0) {
        r.h_b = 2 * ao *
                    std::sqrt(
                        safe_div(1.5f * r.fm_max * std::abs(pe), std::abs(mu_star) * r.sigma_all)) +
                in.hg_eff;
        r.h_b2 =
            2 * ao *
                std::sqrt(safe_div(1.5f * r.fm_max * std::abs(pe), std::abs(mu_star) * second)) +
            in.hg_eff;
    } else {
        r.h_b =
            std::sqrt(safe_div(6 * std::abs(r.q2), std::abs(mu_star) * r.sigma_all)) + in.hg_eff;
        r.h_b2 = std::sqrt(safe_div(6 * std::abs(r.q2), std::abs(mu_star) * second)) + in.hg_eff;
    }
    r.over_bending = std::abs(r.sigma) > in.tolerance + r.sigma_all;
    // Step 31: a re-run with the shell simply supported checks the channel
    // only; with the channel simply supported, the bending alone.
    const bool shell_rerun = in.ss_shell && in.mark_s;
    const bool channel_rerun = !shell_rerun && in.ss_channel && in.mark_c;
    if (!shell_rerun && !channel_rerun) tube_and_shell(in, r);
    if (!channel_rerun) channel_stresses(in, r);
    return r;
}

// Steps 32 to 38: shear, tube stresses and buckling, shell stresses.
void tube_and_shell(const Uhx14Input& in, Uhx14Result& r) {
    const float h = in.h, ao = r.ao, pe = r.pe, nu = in.nu_star, x = r.xa;
    const float rs = r.rho_s, dxs = in.xt - in.xs;
    const bool operating = in.load_case >= 5;
    const float threshold = 3.2f * in.s * in.mu * h / in.otl;
    r.shear_threshold = threshold;
    const float d_sh = (std::abs(pe) > threshold || in.shear_by_dl) && in.shear_diameter > 0
                           ? in.shear_diameter
                           : in.otl;
    // Step 32: shear.
    r.tau_all = in.sy > 0 ? std::min(0.8f * in.s, 0.533f * in.sy) : 0.8f * in.s;
    r.tau = safe_div(d_sh / h * pe, 4 * in.mu);
    r.h_s = in.hg_eff + safe_div(d_sh * std::abs(pe), 4 * std::abs(in.mu) * r.tau_all);
    r.over_shear = std::abs(r.tau) > r.tau_all;
    // Steps 33 to 35: tube stresses and buckling.
    const float xa_4 = x * x * x * x;
    r.fs = pe != 0 ? std::min(2.0f, std::max(1.25f, 3.25f - 0.25f * xa_4 * (r.q3 * r.zw + r.zd)))
                   : 1.25f;
    r.sigma_to = safe_div(2 * (in.ps * in.xs - in.pt * in.xt) -
                              xa_4 * ((r.zd + r.q1 * r.zv) * pe + 2 * r.q2 * r.zv / (ao * ao)),
                          2 * dxs);
    if (pe != 0) {
        r.sigma_t2 = safe_div(in.ps * in.xs - pe * r.ft_max - in.pt * in.xt, dxs);
        r.sigma_t1 = safe_div(in.ps * in.xs - pe * r.ft_min - in.pt * in.xt, dxs);
    } else {
        r.sigma_t2 =
            safe_div(in.ps * in.xs - in.pt * in.xt - r.zw_max * r.q2 * xa_4 / (ao * ao), dxs);
        r.sigma_t1 =
            safe_div(in.ps * in.xs - in.pt * in.xt - r.zw_min * r.q2 * xa_4 / (ao * ao), dxs);
    }
    r.tube_allowable = operating ? 2 * in.st : in.st;
    r.tube_load_set = true;
    r.tube_load =
        kPi * in.tt * (in.dt - in.tt) * std::max(std::abs(r.sigma_t2), std::abs(r.sigma_t1));
    r.over_tube = std::abs(r.sigma_to) > r.tube_allowable ||
                  std::abs(r.sigma_t2) > r.tube_allowable ||
                  std::abs(r.sigma_t1) > r.tube_allowable;
    if (in.ct <= in.ft)
        r.stb = safe_div(9.869605f * in.et, r.fs * in.ft * in.ft);
    else
        r.stb = safe_div(in.sy_t, r.fs) * (1 - safe_div(in.ft, 2 * in.ct));
    r.compressive_limit = std::min(in.st, r.stb);
    for (float st : {r.sigma_to, r.sigma_t2, r.sigma_t1})
        if (st < 0 && -st > r.compressive_limit) r.tube_compression = true;
    // Step 38: shell stresses.
    if (shell_integral(in.config) && in.ts > 0) {
        const float ts = in.ts, as = in.a_s;
        const float ring = (2 * as + ts) * ts;
        r.sigma_sm =
            ao * ao * ((rs * rs - 1) * (in.ps - in.pt) + pe) / ring + as * as * in.pt / ring;
        const float bs = in.radial_terms ? safe_div(as * as * r.tsh * r.beta_s, in.es * ts) : 0.0f;
        r.sigma_sb = 6 * r.k_s / (ts * ts) *
                     (in.ps * r.delta_s * r.beta_s + bs +
                      ao * ao * ao / (h * h * h) * (1 + h * r.beta_s / 2) *
                          safe_div(6 * (1 - nu * nu), r.e_star) *
                          ((r.zv + r.q1 * r.zm) * pe + 2 * r.zm * r.q2 / (ao * ao)));
        r.sigma_s = std::abs(r.sigma_sm) + std::abs(r.sigma_sb);
        const float a3 = std::max(in.operating_factor * in.ss, in.sps_s);
        // The simply-supported option checks the integral shell against A3.
        r.shell_allowable = (!operating && r.facts == 1 && !in.ss_shell) ? 1.5f * in.ss : a3;
        r.over_shell = r.sigma_s > r.shell_allowable;
    }
}

// Steps 40 to 43: channel stresses (cone forms for a conical channel).
void channel_stresses(const Uhx14Input& in, Uhx14Result& r) {
    const float h = in.h, ao = r.ao, pe = r.pe, nu = in.nu_star;
    const bool operating = in.load_case >= 5;
    if (channel_integral(in.config) && in.tc > 0) {
        const float tc = in.tc, ac = in.a_c;
        const float cos_a = in.cone ? std::cos(in.cone_alpha / kDegreesPerRadian5) : 1.0f;
        r.sigma_cm = safe_div(ac * ac * in.pt / ((in.dc + tc) * tc), cos_a);
        const float mt = (r.zv + r.q1 * r.zm) * pe + 2 * r.zm * r.q2 / (ao * ao);
        const ConeChannelTerms& g = r.cone;
        const float bc = in.cone ? (r.beta_c * g.gc * r.delta_c - g.gb * g.gy) * in.pt
                                 : in.pt * r.beta_c * r.delta_c;
        const float rotation = in.cone ? g.gc * h * r.beta_c / 2 + g.gy : 1 + h * r.beta_c / 2;
        const float gm =
            rotation * safe_div(6 * (1 - nu * nu), r.e_star) * (ao * ao * ao / (h * h * h));
        const float tct = in.radial_terms ? safe_div(ac * ac * r.tch * r.beta_c, tc * in.ec) : 0.0f;
        r.sigma_cb = 6 * r.k_c / (tc * tc) * (bc - mt * gm + tct);
        r.sigma_c = std::abs(r.sigma_cm) + std::abs(r.sigma_cb);
        const float a3 = std::max(in.operating_factor * in.sc, in.sps_c);
        r.channel_allowable = (!operating && r.factc == 1 && !in.ss_channel) ? 1.5f * in.sc : a3;
        r.over_channel = r.sigma_c > r.channel_allowable;
    }
}

// Elastic-plastic factor 1.4 - 0.4 |sigma_b| / min(Sy, A3/2) (UHX-14.6).
float plastic_factor(float sigma_b, float sy, float a3) {
    const float lim = std::min(sy > 0 ? sy : a3 / 2, a3 / 2);
    return lim > 0 ? 1.4f - 0.4f * std::abs(sigma_b) / lim : 0.0f;
}

}  // namespace

Uhx14Result uhx14_case(const Uhx14Input& in) {
    float facts = 1, factc = 1;
    Uhx14Result r = compute(in, facts, factc);
    // A side already re-run as simply supported keeps its allowable.
    const bool adjustable = in.load_case <= 4 && in.plasticity != 2;
    if (adjustable && !in.mark_s && r.over_shell) {
        const float a3 = std::max(in.operating_factor * in.ss, in.sps_s);
        facts = plastic_factor(r.sigma_sb, in.sy_s, a3);
        if (facts > 1) {
            r.over_shell = false;
        } else {
            r = compute(in, facts, factc);
            r.shell_allowable = a3;
            r.over_shell = r.sigma_s > a3;
        }
    }
    if (adjustable && !in.mark_c && r.over_channel) {
        const float a3 = std::max(in.operating_factor * in.sc, in.sps_c);
        factc = plastic_factor(r.sigma_cb, in.sy_c, a3);
        if (factc > 1) {
            r.over_channel = false;
        } else {
            const bool shell_over = r.over_shell;
            const float shell_allowable = r.shell_allowable;
            r = compute(in, facts, factc);
            r.over_shell = shell_over;
            r.shell_allowable = shell_allowable;
            r.channel_allowable = a3;
            r.over_channel = r.sigma_c > a3;
        }
    }
    return r;
}

}  // namespace hx
