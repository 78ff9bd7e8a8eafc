// UHX-13.5: one load case of a fixed tubesheet, from the shell, channel and
// tube stiffnesses through the Kelvin-function terms, the equivalent
// pressure Pe and the radial scan to the tubesheet, tube, shell and channel
// stresses, with the elastic-plastic correction of UHX-13.7.
#include "parts/tubesheets/uhx_fixed_case.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

#include "parts/tubesheets/uhx_plate.h"
#include "parts/tubesheets/uhx_sides.h"
#include "util/pi.h"

namespace hx {

namespace {

constexpr int kMaxScanPoints = KELVIN_CACHE::kMaxScanPoints;

float safe_div(float a, float b) {
    return b != 0 ? a / b : 0.0f;
}

// The omegas of the elastic evaluation, kept through the corrections.
struct Omegas {
    float s = 0, s_star = 0, c = 0, c_star = 0;
};

// A conical channel joined to the tubesheet (configuration a): beta_c
// over k = tan(alpha), kc with it, the cone terms g = 3 - 2 sqrt(sin a)/(Dc
// beta_c), c1 = tan a/g, c2 = sqrt(sin a)/g, c3 = tan^2 a/(sqrt(sin a) g),
// c4 = (2 sqrt(sin a)/(Dc beta_c) - 1) tan a/g, c5 = (3 tan a/(4 tc Ec cos
// a) - 1/(4 beta_c kc)) D'' with D'' = Dc + tc/cos a; lambda_c = (6 Dc/h^3)
// kc ((c1 + c4 + c3 beta_c h) h beta_c/2 + c2); delta_c = (1 - nu_c/2)
// D''^2/(4 tc Ec cos a) - cos a D''/(4 beta_c^2 kc sqrt(sin a)). An angle
// whose sine, cosine or tangent is not positive keeps the cylinder forms.
void cone_channel(const Uhx13Input& in, Uhx13Result& r, float h) {
    const float a = in.cone_alpha / kDegreesPerRadian5;
    const float sn = std::sin(a), co = std::cos(a), tn = std::tan(a);
    const float nu = in.nu_c, tc = in.tc;
    if (!(sn > 0) || !(co > 0) || !(tn > 0) || !(tc > 0) || !(in.dc > 0) || !(in.ec > 0)) return;
    r.beta_c = std::sqrt(std::sqrt(12 * (1 - nu * nu))) / std::sqrt(tn * (in.dc + tc) * tc);
    r.k_c = r.beta_c * r.ec_star * tc * tc * tc / (6 * (1 - nu * nu));
    r.cone = cone_channel_terms(in.cone_alpha, in.dc, tc, in.ec, r.beta_c, r.k_c);
    if (r.cone.g1 == 0) return;
    r.lambda_c = cone_lambda(r.cone, in.dc, r.k_c, r.beta_c, h);
    const float d2 = in.dc + tc / co;
    r.delta_c = (1 - nu / 2) * d2 * d2 / (4 * tc * in.ec * co) -
                co * d2 / (4 * r.beta_c * r.beta_c * r.k_c * std::sqrt(sn));
}

// Stiffnesses (UHX-13.5.2-13.5.4) at the elastic-plastic factors facts and
// factc.
void stiffnesses(const Uhx13Input& in, float facts, float factc, Uhx13Result& r) {
    const float h = in.h, l = in.tube_length;
    r.facts = facts;
    r.factc = factc;
    r.es_star = facts * in.es;
    r.ec_star = factc * in.ec;
    // Ks, or Ks* of a shell with a band of length l1 next to the tubesheet.
    if (in.band_length > 0 && in.shell_t_plain > 0 && in.shell_e_plain > 0) {
        const float l1 = in.band_length;
        r.ks = safe_div(
            kPi * (in.ds + in.shell_t_plain),
            safe_div(2 * l1, in.es * in.ts) + (l - 2 * l1) / (in.shell_t_plain * in.shell_e_plain));
    } else {
        r.ks = safe_div(kPi * in.ts * (in.ds + in.ts) * in.es, l);
    }
    if (in.ks_given > 0) r.ks = in.ks_given;
    r.kt = safe_div(kPi * in.tt * (in.dt - in.tt) * in.et, l);
    r.kst = safe_div(r.ks, in.nt * r.kt);
    r.kw = safe_div(2 * in.nt * r.kt, kPi * r.ao * r.ao);
    r.j = in.kj > 0 ? 1 / (1 + r.ks / in.kj) : 1.0f;
    // Shell: integral in configurations a, b, c; channel in a only. k and
    // lambda take the reduced moduli, delta the elastic ones.
    // A side simply supported in the re-run has no edge stiffness.
    if (in.config <= 3 && !(in.ss_rerun && in.ss_shell)) {
        const UhxSideCoefficients s = uhx_side_coefficients(in.ds, in.ts, r.es_star, in.nu_s, h);
        r.beta_s = s.beta;
        r.k_s = s.k;
        r.lambda_s = s.lambda;
        r.delta_s = uhx_side_coefficients(in.ds, in.ts, in.es, in.nu_s, h).delta;
    }
    if (in.config == 1 && !(in.ss_rerun && in.ss_channel)) {
        const UhxSideCoefficients c = uhx_side_coefficients(in.dc, in.tc, r.ec_star, in.nu_c, h);
        r.beta_c = c.beta;
        r.k_c = c.k;
        r.lambda_c = c.lambda;
        r.delta_c = uhx_side_coefficients(in.dc, in.tc, in.ec, in.nu_c, h).delta;
        if (in.hemispherical_channel && in.ec > 0 && in.tc > 0)
            r.delta_c = in.dc * in.dc / (4 * in.ec * in.tc) * (1 - in.nu_c) / 2;
        if (in.cone_alpha > 0) cone_channel(in, r, h);
    }
}

Omegas omegas_of(const Uhx13Result& r, float h) {
    const float rs = r.rho_s, rc = r.rho_c, ao2 = r.ao * r.ao;
    Omegas o;
    o.s = r.k_s * r.delta_s * rs * r.beta_s * (1 + h * r.beta_s);
    o.s_star = (rs * rs - 1) * (rs - 1) * ao2 / 4 - o.s;
    o.c = r.cone.g1 != 0 ? cone_omega(r.cone, r.k_c, r.beta_c, r.delta_c, rc, h)
                         : r.k_c * rc * r.beta_c * r.delta_c * (1 + h * r.beta_c);
    o.c_star = ((rc * rc + 1) * (rc - 1) / 4 - (rs - 1) / 2) * ao2 - o.c;
    return o;
}

// The extremes over the points of the radial scan (UHX-13.5.7, 13.5.9) at
// Q3 and Pe of the case: |Fm| = |Q3 Qm + Qv|/2 at its largest, Ft = (Zd(x)
// + Q3 Zw(x)) Xa^4/2 at its least and largest, the tube stress (Ps xs - Pe
// Ft - Pt xt)/(xt - xs) at its least and largest and |v| = |Q3 a + b| at
// its largest, each first met (the centre first) with its radius x = i
// Xa/N. Kept in locals over the points, written to the result once.
// The tube stress is a monotone function of Ft, each of its rounded steps
// keeping the order of its operand (rising with Ft where Pe and xt - xs
// differ in sign): its least and largest are those at Ft,min and Ft,max.
// Only a zero or a value beyond float, where the first point met could
// hold -0 for +0 or an undefined value, is sought point by point.
void scan_extremes(std::span<const UhxRadialPoint> scan, const Uhx13Input& in, Uhx13Result& r,
                   float x4h, float dxs) {
    const float q3 = r.q3, pe = r.pe;
    const bool tube_stress = !in.no_tube_stress && dxs != 0;
    const float shell_term = in.ps * in.xs, tube_term = in.pt * in.xt;
    const auto fm_at = [&](const UhxRadialPoint& p) { return (q3 * p.qm + p.qv) / 2; };
    const auto ft_at = [&](const UhxRadialPoint& p) { return (p.zd + q3 * p.zw) * x4h; };
    const auto v_at = [&](const UhxRadialPoint& p) { return q3 * p.a + p.b; };
    const auto stress_at = [&](float ft) {
        return tube_stress ? (shell_term - pe * ft - tube_term) / dxs : 0.0f;
    };
    const float fm0 = fm_at(scan[0]), ft0 = ft_at(scan[0]), v0 = v_at(scan[0]);
    float fm = std::abs(fm0), fm_signed = fm0, ft_min = ft0, ft_max = ft0;
    float v = std::abs(v0), v_signed = v0;
    std::size_t i_fm = 0, i_ft_min = 0, i_ft_max = 0, i_v = 0;
    for (std::size_t i = 1; i < scan.size(); ++i) {
        const UhxRadialPoint& p = scan[i];
        const float fmx = fm_at(p), ftx = ft_at(p), vx = v_at(p);
        if (std::abs(fmx) > fm) {
            fm = std::abs(fmx);
            fm_signed = fmx;
            i_fm = i;
        }
        if (ftx < ft_min) {
            ft_min = ftx;
            i_ft_min = i;
        }
        if (ftx > ft_max) {
            ft_max = ftx;
            i_ft_max = i;
        }
        if (std::abs(vx) > v) {
            v = std::abs(vx);
            v_signed = vx;
            i_v = i;
        }
    }
    const bool rising = (pe > 0) != (dxs > 0);
    float st_min = stress_at(rising ? ft_min : ft_max),
          st_max = stress_at(rising ? ft_max : ft_min);
    if (tube_stress &&
        !(std::isfinite(st_min) && std::isfinite(st_max) && st_min != 0 && st_max != 0)) {
        st_min = st_max = stress_at(ft0);
        for (std::size_t i = 1; i < scan.size(); ++i) {
            const float stx = stress_at(ft_at(scan[i]));
            st_min = std::min(st_min, stx);
            st_max = std::max(st_max, stx);
        }
    }
    const double xa = r.xa;
    const int n = static_cast<int>(scan.size()) - 1;
    const auto radius = [&](std::size_t i) {
        return static_cast<float>(static_cast<double>(i) * xa / n);
    };
    r.fm = fm;
    r.fm_signed = fm_signed;
    r.x_fm = radius(i_fm);
    r.ft_min = ft_min;
    r.ft_max = ft_max;
    r.x_ft_min = radius(i_ft_min);
    r.x_ft_max = radius(i_ft_max);
    r.sigma_t_scan_min = st_min;
    r.sigma_t_scan_max = st_max;
    r.v_max = v;
    r.v_signed = v_signed;
    r.x_v = radius(i_v);
}

// The plate stage of an evaluation: its result so far and the plate terms
// the radial scan is made of; `scan`: Do, h and L are positive, so that the
// scan stage follows.
struct Plate {
    Uhx13Result r;
    UhxPlateTerms terms;
    bool scan = false;
};

// The plate stage of UHX-13.5.2 to 13.5.10 at facts, factc: the stiffnesses,
// the plate terms, Pe, Q2, Q3 and the shell and channel stresses at the
// joint (UHX-13.5.10), none of which reads the radial scan; `elastic`
// carries the omegas of the first evaluation (null in that evaluation).
Plate compute_plate(const Uhx13Input& in, float facts, float factc, const Omegas* elastic) {
    Plate p;
    Uhx13Result& r = p.r;
    const float h = in.h;
    r.ao = in.otl / 2;
    const float ao = r.ao, ao2 = ao * ao;
    if (ao <= 0 || h <= 0 || in.tube_length <= 0) return p;
    p.scan = true;
    r.rho_s = in.a_s / ao;
    r.rho_c = in.a_c / ao;
    const float rs = r.rho_s;
    stiffnesses(in, facts, factc, r);
    const Omegas om = elastic ? *elastic : omegas_of(r, h);
    r.omega_s = om.s;
    r.omega_s_star = om.s_star;
    r.omega_c = om.c;
    r.omega_c_star = om.c_star;

    // Plate parameter Xa and the Kelvin terms.
    const float nu = in.nu_star;
    r.e_star = in.e_ratio * in.e;
    const float xa4 = safe_div(24 * (1 - nu * nu) * in.nt * in.et * in.tt * (in.dt - in.tt) * ao2,
                               r.e_star * in.tube_length * h * h * h);
    r.xa = xa4 > 0 ? std::sqrt(std::sqrt(xa4)) : 0.0f;
    const float x = r.xa;
    p.terms = uhx_plate_terms(x, nu);
    const UhxPlateTerms& terms = p.terms;
    r.psi1 = terms.psi1;
    r.psi2 = terms.psi2;
    r.za = terms.za;
    r.zd = terms.zd;
    r.zv = terms.zv;
    r.zm = terms.zm;
    r.zw = terms.zw;
    const float x4h = x * x * x * x / 2;

    // F, Phi, Q1, QZ1, QZ2, U.
    r.k_ratio = safe_div(in.outside, in.otl);
    const float ln_k = r.k_ratio > 0 ? std::log(r.k_ratio) : 0.0f;
    r.f = safe_div(1 - nu, r.e_star) * (r.lambda_s + r.lambda_c + in.e * ln_k);
    r.phi = (1 + nu) * r.f;
    const float denom = 1 + r.phi * r.zm;
    r.q1 = safe_div(rs - 1 - r.phi * r.zv, denom);
    r.qz1 = (r.zd + r.q1 * r.zw) * x4h;
    r.qz2 = (r.zv + r.q1 * r.zm) * x4h;
    r.u = safe_div((r.zw + (rs - 1) * r.zm) * x * x * x * x, denom);

    // Equivalent pressure Pe (UHX-13.5.5).
    const float ps = in.ps, pt = in.pt;
    r.p_omega = -r.u / ao2 * (r.omega_s_star * ps - r.omega_c_star * pt);
    const float bolt_term = in.gamma_b * in.bolt_load / (2 * kPi);  // gamma_b W* / (2 pi)
    r.p_w = -r.u * bolt_term / ao2;
    r.p_gamma = safe_div(in.nt * r.kt * in.gamma, kPi * ao2);
    const float jk = r.j * r.kst;
    r.p_t = (in.xt + 2 * (1 - in.xt) * in.nu_t + safe_div(1, jk)) * pt;
    const float dso = in.ds / in.otl;
    r.p_s = (in.xs + 2 * (1 - in.xs) * in.nu_t + safe_div(2, r.kst) * dso * dso * in.nu_s -
             safe_div(rs * rs - 1, jk) -
             safe_div(1 - r.j, 2 * jk) * (in.dj * in.dj - in.ds * in.ds) / (in.otl * in.otl)) *
            ps;
    if (in.radial_terms) r.p_rim = r.u / ao2 * (in.ps_star * r.omega_s - in.pc_star * r.omega_c);
    const float factor = safe_div(jk, 1 + jk * (r.qz1 + (rs - 1) * r.qz2));
    r.pe = factor * (r.p_s - r.p_t + r.p_gamma + r.p_omega + r.p_w + r.p_rim);
    // The flexible-joint alternative replaces Pe; Q3, the scan and the
    // stresses then follow from Pe'. Pe' does not depend on the stiffnesses,
    // so an elastic-plastic re-evaluation of the case keeps it: the sweep
    // stays the analysis of a flexible joint.
    if (in.flexible_joint && (ps != 0 || pt != 0)) {
        r.pe_prime = uhx13_flexible_joint_pe(ps, pt, rs, in.dj, in.otl);
        if (in.flexible_joint_as_pe) r.pe = r.pe_prime;
    }
    const float pe = r.pe;

    // Shear diameter, Q2, Q3.
    const float screen = 3.2f * in.mu * h * in.s / in.otl;
    r.shear_d = (in.shear_by_dl || std::abs(pe) > screen) && in.shear_diameter > 0
                    ? in.shear_diameter
                    : in.otl;
    float num = r.omega_s_star * ps - r.omega_c_star * pt + bolt_term;
    if (in.radial_terms) num -= r.omega_s * in.ps_star - r.omega_c * in.pc_star;
    r.q2 = safe_div(num, denom);
    r.q3 = pe != 0 ? r.q1 + 2 * r.q2 / (pe * ao2) : 0.0f;

    // Shell at the joint (UHX-13.5.10).
    const bool operating = in.load_case >= 5;
    const float moment = pe * (r.zv + r.zm * r.q1) + 2 / ao2 * r.zm * r.q2;
    const float plate = safe_div(6 * (1 - nu * nu), r.e_star) * ao * ao * ao / (h * h * h);
    const float k_sps = in.sps_factor > 0 ? in.sps_factor : 3.0f;
    if (in.ts > 0) {
        // Mean diameter 2 as + ts; a type-96 joint carries the axial load
        // on its reduced diameter.
        const float dm = in.j96_diameter > 0 ? in.ts + in.j96_diameter : 2 * in.a_s + in.ts;
        const float ring = dm * in.ts;
        r.sigma_sm = safe_div(in.a_s * in.a_s * pt, ring) +
                     safe_div(ao2 * ((rs * rs - 1) * (ps - pt) + pe), ring);
        r.shell_axial =
            safe_div(ao2 * ((rs * rs - 1) * (ps - pt) + pe) + in.a_s * in.a_s * pt, dm * in.ts);
        float edge = r.beta_s * r.delta_s * ps;
        if (in.radial_terms && in.config != 4)
            edge = r.beta_s * (r.delta_s * ps + safe_div(in.a_s * in.ps_star, in.ts * in.es));
        r.sigma_sb = 6 * r.k_s / (in.ts * in.ts) * (edge + plate * (1 + h * r.beta_s / 2) * moment);
        r.sigma_s = std::abs(r.sigma_sm) + std::abs(r.sigma_sb);
        r.sps_s = std::max(k_sps * in.ss, 2 * in.sy_s);
        r.shell_allowable = operating ? r.sps_s : 1.5f * in.ss;
        if (in.ss_shell)
            r.shell_allowable = in.sps_shell_design > 0 ? in.sps_shell_design : r.sps_s;
        r.over_shell = r.sigma_s > r.shell_allowable;
        r.shell_compression =
            r.shell_axial < 0 && in.shell_compressive > 0 && -r.shell_axial > in.shell_compressive;
    }
    // Channel at the joint.
    if (in.tc > 0) {
        // A conical channel: the membrane stress over cos a, the edge term
        // (Pt c1 delta_c - c2 c5) beta_c and the rotation c1 h beta_c/2 + c2.
        const bool cone = r.cone.g1 != 0;
        const float cos_a = cone ? std::cos(in.cone_alpha / kDegreesPerRadian5) : 1.0f;
        r.sigma_cm = safe_div(in.a_c * in.a_c * pt, (2 * in.a_c + in.tc) * in.tc * cos_a);
        float edge = r.beta_c * r.delta_c * pt;
        if (in.radial_terms && in.config == 1)
            edge = r.beta_c * (r.delta_c * pt + safe_div(in.a_c * in.pc_star, in.tc * in.ec));
        if (cone) edge = (pt * r.cone.gc * r.delta_c - r.cone.gy * r.cone.gb) * r.beta_c;
        const float rotation =
            cone ? r.cone.gc * h * r.beta_c / 2 + r.cone.gy : 1 + h * r.beta_c / 2;
        r.sigma_cb = 6 * r.k_c / (in.tc * in.tc) * (edge - plate * rotation * moment);
        r.sigma_c = std::abs(r.sigma_cm) + std::abs(r.sigma_cb);
        r.sps_c = std::max(k_sps * in.sc, 2 * in.sy_c);
        r.channel_allowable = operating || in.ss_channel ? r.sps_c : 1.5f * in.sc;
        r.over_channel = r.sigma_c > r.channel_allowable;
    }
    return p;
}

// The scan stage: the radial scan (UHX-13.5.7, 13.5.9) at the plate terms
// and Q3 of the plate stage `p`, and what reads it: the tubesheet bending
// and shear stresses, the tube stresses and the deflections.
void compute_scan(const Uhx13Input& in, Plate& p) {
    if (!p.scan) return;
    Uhx13Result& r = p.r;
    const UhxPlateTerms& terms = p.terms;
    const float h = in.h, ao = r.ao, rs = r.rho_s;
    const float ps = in.ps, pt = in.pt, pe = r.pe;
    const float x = r.xa;
    const float x4h = x * x * x * x / 2;

    // Radial scan over 0 <= x <= Xa (UHX-13.5.7, 13.5.9): the centre and
    // x = i Xa / N, i = 1..N, so that the extremes of Fm, Ft and the tube
    // stress at either end of the range are found.
    const float dxs = in.xt - in.xs;
    if (pe != 0) {
        const int n = std::clamp(in.scan_points, 1, kMaxScanPoints);
        const std::span<const UhxRadialPoint> scan = uhx_radial_scan(terms, n);
        scan_extremes(scan, in, r, x4h, dxs);
        // The deflection at the first point off the centre.
        const UhxRadialPoint& p1 = scan[1];
        const float ft1 = (p1.zd + r.q3 * p1.zw) * x4h;
        const float zw1 = r.zm * (rs - 1) + r.zw, zd1 = r.zv * (rs - 1) + r.zd;
        r.w1 = safe_div(pe, r.kw) * (x4h * (r.q3 * zw1 + zd1) - ft1);
    }

    // Tubesheet bending (UHX-13.5.7).
    const bool operating = in.load_case >= 5;
    const float hn = h - in.hg_eff;
    if (pe != 0)
        r.sigma = safe_div(1.5f * r.fm, in.mu_star) * (2 * ao / hn) * (2 * ao / hn) * pe;
    else
        r.sigma = safe_div(6 * r.q2, hn * hn * in.mu_star);
    r.sigma_all = operating ? std::max(3 * in.s, in.two_sy) : 1.5f * in.s;
    const float fp = 1.5f * r.fm * std::abs(pe);
    r.h_b = 2 * ao * std::sqrt(safe_div(fp, std::abs(in.mu_star) * r.sigma_all)) + in.hg_eff;
    r.h_b2 = 2 * ao * std::sqrt(safe_div(fp, std::abs(in.mu_star) * 2 * in.s)) + in.hg_eff;
    r.over_bending = std::abs(r.sigma) > r.sigma_all;

    // Tubesheet shear (UHX-13.5.8).
    r.tau0 = safe_div(r.shear_d * pe, 4 * in.mu * h);
    r.tau = in.plain_shear ? r.tau0 : r.tau0 * r.v_max;
    r.tau_all = 0.8f * in.s;
    if (in.sy_shear > 0) r.tau_all = std::min(r.tau_all, 0.533f * in.sy_shear);
    r.h_s = in.hg_eff + safe_div(r.shear_d * std::abs(pe), 4 * std::abs(in.mu) * r.tau_all);
    r.h_req = std::max(r.h_b, r.h_s);
    r.over_shear = std::abs(r.tau) > r.tau_all;

    // Tubes (UHX-13.5.9).
    r.ft = (r.zd + r.q3 * r.zw) * x4h;
    r.fs = std::clamp(3.25f - r.ft / 2, 1.25f, 2.0f);
    if (!in.no_tube_stress) {
        r.sigma_t = safe_div(ps * in.xs - r.ft * pe - pt * in.xt, dxs);
        r.sigma_t_min = safe_div(ps * in.xs - r.ft_min * pe - pt * in.xt, dxs);
        r.sigma_t_max = safe_div(ps * in.xs - r.ft_max * pe - pt * in.xt, dxs);
    }
    r.tube_allowable = operating ? 2 * in.st : in.st;
    // Deflections (Pe/Kw)((Xa^4/2)(Q3 Zw' + Zd') - Ft) at Ft,min and Ft,max,
    // Zw' = Zm (rho_s - 1) + Zw, Zd' = Zv (rho_s - 1) + Zd.
    if (pe != 0) {
        const float plate_w = x4h * (r.q3 * (r.zm * (rs - 1) + r.zw) + r.zv * (rs - 1) + r.zd);
        r.w_ft_min = safe_div(pe, r.kw) * (plate_w - r.ft_min);
        r.w_ft_max = safe_div(pe, r.kw) * (plate_w - r.ft_max);
        r.w_max = std::abs(r.w_ft_min) >= std::abs(r.w_ft_max) ? r.w_ft_min : r.w_ft_max;
    }
    r.tube_load =
        kPi * in.tt * (in.dt - in.tt) * std::max(std::abs(r.sigma_t_min), std::abs(r.sigma_t_max));
    for (float st : {r.sigma_t, r.sigma_t_min, r.sigma_t_max})
        if (std::abs(st) > r.tube_allowable) r.over_tube = true;
    if (r.sigma_t < 0 || r.sigma_t_min < 0 || r.sigma_t_max < 0) {
        if (in.slenderness < in.ct)
            r.stb = safe_div(in.sy_t, r.fs) * (1 - safe_div(in.slenderness, 2 * in.ct));
        else
            r.stb = safe_div(9.869605f * in.et, r.fs * in.slenderness * in.slenderness);
        r.stb = std::min(r.stb, in.st);
        for (float st : {r.sigma_t, r.sigma_t_min, r.sigma_t_max})
            if (st < 0 && -st > r.stb) r.buckling = true;
    } else {
        r.fs = 0;
    }
}

// UHX-13.5.2 to 13.5.10 at facts, factc, both stages.
Uhx13Result compute(const Uhx13Input& in, float facts, float factc, const Omegas* elastic) {
    Plate p = compute_plate(in, facts, factc, elastic);
    compute_scan(in, p);
    return p.r;
}

// Elastic-plastic factor 1.4 - 0.4 |sigma_b| / S*y with S*y = min(Sy, SPS/2).
float plastic_factor(float sigma_b, float sy, float sps) {
    const float sy_star = sy > 0 ? std::min(sy, sps / 2) : sps / 2;
    return sy_star > 0 ? 1.4f - 0.4f * std::abs(sigma_b) / sy_star : 0.0f;
}

// Whether a side over its case allowable may be corrected: a design case,
// the correction allowed and the stress within SPS.
bool correctable(const Uhx13Input& in, float sigma, float sps) {
    return in.load_case <= 4 && !in.no_plastic && sigma <= sps;
}

Uhx13Elastic elastic_copy(const Uhx13Result& r) {
    return {r.pe,    r.k_s,     r.k_c, r.lambda_s, r.lambda_c, r.f,    r.phi, r.q1,
            r.qz1,   r.qz2,     r.u,   r.p_w,      r.p_omega,  r.q2,   r.q3,  r.fm,
            r.sigma, r.sigma_t, r.stb, r.ft,       r.tau,      r.tau0, r.h_b, r.h_b2};
}

// The simply supported re-run of a design case (the simply supported procedure of UHX-13): the
// omegas of the integral evaluation at the same thickness, the simply supported side(s) without
// edge stiffness, elastic (no plastic correction). `compute` evaluates UHX-13.5 as compute() does.
template <class Compute>
Uhx13Result simply_supported_case(const Uhx13Input& in, Compute&& compute) {
    Uhx13Input integral = in;
    integral.ss_rerun = false;
    const Uhx13Result e = compute(integral, 1, 1, nullptr);
    const Omegas om{e.omega_s, e.omega_s_star, e.omega_c, e.omega_c_star};
    Uhx13Result r = compute(in, 1, 1, &om);
    r.elastic = elastic_copy(r);
    return r;
}

// UHX-13.5 for one case with at most one elastic-plastic recompute per side (UHX-13.7), each
// evaluation made by `compute` as compute() makes it. Which evaluations are made, and with which
// factors and omegas, is decided by the plate stage of the evaluations alone (the shell and channel
// stresses and allowables, the moduli and the omegas).
template <class Compute>
Uhx13Result case_evaluation(const Uhx13Input& in, Compute&& compute) {
    if (in.ss_rerun) return simply_supported_case(in, compute);
    Uhx13Result r = compute(in, 1, 1, nullptr);
    const Omegas elastic{r.omega_s, r.omega_s_star, r.omega_c, r.omega_c_star};
    const Uhx13Elastic first = elastic_copy(r);
    if (r.over_shell && correctable(in, r.sigma_s, r.sps_s)) {
        const float facts = plastic_factor(r.sigma_sb, in.sy_s, r.sps_s);
        if (facts > 1) {
            r.over_shell = false;  // the shell stays elastic within SPS
            r.shell_allowable = r.sps_s;
        } else if (facts > 0) {
            // Recompute with E*s = facts Es; the channel keeps its elastic
            // stresses.
            Uhx13Result c = compute(in, facts, 1, &elastic);
            c.sigma_cm = r.sigma_cm;
            c.sigma_cb = r.sigma_cb;
            c.sigma_c = r.sigma_c;
            c.over_channel = r.over_channel;
            c.shell_corrected = true;
            c.shell_allowable = c.sps_s;
            c.over_shell = c.sigma_s > c.sps_s;
            r = c;
        }
    }
    if (r.over_channel && correctable(in, r.sigma_c, r.sps_c)) {
        const float factc = plastic_factor(r.sigma_cb, in.sy_c, r.sps_c);
        if (factc > 1) {
            r.over_channel = false;
            r.channel_allowable = r.sps_c;
        } else if (factc > 0) {
            Uhx13Result c = compute(in, r.facts, factc, &elastic);
            c.channel_corrected = true;
            c.channel_allowable = c.sps_c;
            c.over_channel = c.sigma_c > c.sps_c;
            c.shell_corrected = r.shell_corrected;
            c.shell_allowable = r.shell_allowable;
            c.over_shell = r.over_shell;
            r = c;
        }
    }
    r.elastic = first;
    // A case that leaves no finite equivalent pressure or stress (a value
    // beyond single precision) fails, so that the design goes on to a
    // thicker plate instead of passing checks that compared nothing.
    if (!std::isfinite(r.pe) || !std::isfinite(r.sigma) || !std::isfinite(r.q3))
        r.over_bending = true;
    return r;
}

}  // namespace

Uhx13Result uhx13_case(const Uhx13Input& in) {
    return case_evaluation(in, compute);
}

bool uhx13_sides_fail(const Uhx13Input& in) {
    const Uhx13Result r = case_evaluation(
        in, [](const Uhx13Input& x, float facts, float factc, const Omegas* elastic) {
            return compute_plate(x, facts, factc, elastic).r;
        });
    return r.over_shell || r.over_channel || r.shell_compression;
}

bool same_case_inputs(const Uhx13Input& a, const Uhx13Input& b) {
    static_assert(sizeof(Uhx13Input) == 268, "a new input field is compared below");
    auto same = [](float x, float y) {
        return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y);
    };
    const bool flags =
        a.config == b.config && a.load_case == b.load_case && a.scan_points == b.scan_points &&
        a.hemispherical_channel == b.hemispherical_channel && a.radial_terms == b.radial_terms &&
        a.shear_by_dl == b.shear_by_dl && a.plain_shear == b.plain_shear &&
        a.no_tube_stress == b.no_tube_stress && a.no_plastic == b.no_plastic &&
        a.ss_shell == b.ss_shell && a.ss_channel == b.ss_channel && a.ss_rerun == b.ss_rerun &&
        a.flexible_joint == b.flexible_joint && a.flexible_joint_as_pe == b.flexible_joint_as_pe;
    if (!flags) return false;
    for (const auto field : {&Uhx13Input::ps,
                             &Uhx13Input::pt,
                             &Uhx13Input::e,
                             &Uhx13Input::et,
                             &Uhx13Input::es,
                             &Uhx13Input::ec,
                             &Uhx13Input::s,
                             &Uhx13Input::two_sy,
                             &Uhx13Input::sy_shear,
                             &Uhx13Input::st,
                             &Uhx13Input::sy_t,
                             &Uhx13Input::ss,
                             &Uhx13Input::sy_s,
                             &Uhx13Input::sc,
                             &Uhx13Input::sy_c,
                             &Uhx13Input::sps_factor,
                             &Uhx13Input::nu_s,
                             &Uhx13Input::nu_c,
                             &Uhx13Input::nu_t,
                             &Uhx13Input::e_ratio,
                             &Uhx13Input::nu_star,
                             &Uhx13Input::h,
                             &Uhx13Input::hg_eff,
                             &Uhx13Input::ds,
                             &Uhx13Input::ts,
                             &Uhx13Input::dc,
                             &Uhx13Input::tc,
                             &Uhx13Input::a_s,
                             &Uhx13Input::a_c,
                             &Uhx13Input::otl,
                             &Uhx13Input::outside,
                             &Uhx13Input::mu,
                             &Uhx13Input::mu_star,
                             &Uhx13Input::dt,
                             &Uhx13Input::tt,
                             &Uhx13Input::nt,
                             &Uhx13Input::xs,
                             &Uhx13Input::xt,
                             &Uhx13Input::tube_length,
                             &Uhx13Input::band_length,
                             &Uhx13Input::shell_t_plain,
                             &Uhx13Input::shell_e_plain,
                             &Uhx13Input::ks_given,
                             &Uhx13Input::cone_alpha,
                             &Uhx13Input::kj,
                             &Uhx13Input::dj,
                             &Uhx13Input::j96_percent,
                             &Uhx13Input::j96_diameter,
                             &Uhx13Input::gamma_b,
                             &Uhx13Input::bolt_load,
                             &Uhx13Input::gamma,
                             &Uhx13Input::ps_star,
                             &Uhx13Input::pc_star,
                             &Uhx13Input::shear_diameter,
                             &Uhx13Input::ct,
                             &Uhx13Input::slenderness,
                             &Uhx13Input::shell_compressive,
                             &Uhx13Input::sps_shell_design})
        if (!same(a.*field, b.*field)) return false;
    return true;
}

float uhx13_flexible_joint_pe(float ps, float pt, float rho_s, float dj, float otl) {
    if (!(otl > 0)) return 0;
    return ps * (1 - (rho_s * rho_s + (dj / otl) * (dj / otl)) / 2) - pt;
}

float uhx13_gamma(float alpha_t, float tt, float alpha_s, float ts, float ta, float length) {
    const float dt = tt - ta, ds = ts - ta;
    if (dt == 0 && ds == 0) return 0;
    const float gamma = (alpha_t * dt - alpha_s * ds) * length;
    return gamma == 0 ? 1e-6f : gamma;
}

}  // namespace hx
