// UHX-12.5 Steps 2 to 8: moments and stresses of one U-tube tubesheet load
// case.
#include <algorithm>
#include <cmath>

#include "parts/tubesheets/uhx_sides.h"
#include "parts/tubesheets/utube_tubesheet.h"
#include "util/pi.h"

namespace hx {

Uhx12Result uhx12_case(const Uhx12Input& in, bool mo_only, float limit) {
    Uhx12Result r;
    const float dout = in.otl;
    if (dout <= 0 || in.h <= 0) return r;
    // UHX-12.5.2: rho_s = Ds/Do for a shell integral with the tubesheet,
    // Gs/Do for a gasketed shell; rho_c likewise with Dc and Gc (a gasket
    // diameter not given falls back on the inside diameter).
    const float ds = in.shell.integral || !(in.gs > 0) ? in.shell.diameter : in.gs;
    const float dc = in.channel.integral || !(in.gc > 0) ? in.channel.diameter : in.gc;
    r.rho_s = ds / dout;
    r.rho_c = dc / dout;
    // Step 2: MTS = Do^2/16 [(rho_s - 1)(rho_s^2 + 1) Ps - (rho_c - 1)(rho_c^2 + 1) Pt].
    r.mts = dout * dout / 16 *
            ((r.rho_s - 1) * (r.rho_s * r.rho_s + 1) * in.ps -
             (r.rho_c - 1) * (r.rho_c * r.rho_c + 1) * in.pt);
    // Step 3: shell and channel coefficients of the integral sides.
    const UhxSideCoefficients s = uhx_side_coefficients(in.shell.diameter, in.shell.thickness,
                                                        in.shell.modulus, in.shell.poisson, in.h);
    UhxSideCoefficients c = uhx_side_coefficients(in.channel.diameter, in.channel.thickness,
                                                  in.channel.modulus, in.channel.poisson, in.h);
    if (in.channel.hemispherical && in.channel.modulus > 0 && in.channel.thickness > 0)
        c.delta = (1 - in.channel.poisson) * in.channel.diameter * in.channel.diameter /
                  (8 * in.channel.modulus * in.channel.thickness);
    if (in.shell.integral) {
        r.shell = {s.beta, s.k, s.lambda, s.delta, 0};
        r.shell.omega = r.rho_s * s.k * s.beta * s.delta * (1 + in.h * s.beta);
    }
    ConeChannelTerms cone;
    const bool conical = in.channel.integral && in.cone_alpha > 0;
    if (in.channel.integral) {
        r.channel = {c.beta, c.k, c.lambda, c.delta, 0};
        r.channel.omega = r.rho_c * c.k * c.beta * c.delta * (1 + in.h * c.beta);
    }
    if (conical) {
        // A conical channel: the cone's lambda_c and omega_c in place of the
        // cylinder's, with the unreduced Ec in gB.
        cone = cone_channel_terms(in.cone_alpha, in.channel.diameter, in.channel.thickness,
                                  in.cone_ec, c.beta, c.k);
        r.channel.lambda = cone_lambda(cone, in.channel.diameter, c.k, c.beta, in.h);
        r.channel.omega = cone_omega(cone, c.k, c.beta, c.delta, r.rho_c, in.h);
        r.cone_g1 = cone.g1;
        r.cone_gc = cone.gc;
        r.cone_ge = cone.ge;
        r.cone_gw = cone.gw;
        r.cone_gy = cone.gy;
        r.cone_gb = cone.gb;
    }
    // Step 4: F = (1 - nu*)/E* (lambda_s + lambda_c + E ln K).
    const float e_star = in.e_ratio * in.e;
    r.k_ratio = in.outside / dout;
    const float ln_k = r.k_ratio > 0 ? std::log(r.k_ratio) : 0.0f;
    r.f = e_star > 0 ? (1 - in.nu_star) / e_star * (r.shell.lambda + r.channel.lambda + in.e * ln_k)
                     : 0.0f;
    // Step 5: M* by configuration.
    const float w = in.flange_load / (2 * kPi * dout);
    switch (in.config) {
        case 0:
            r.m_star = r.mts + (in.gc - in.gs) * w;
            break;
        case 1:
            r.m_star = r.mts - r.shell.omega * in.ps - (in.bolt_circle - in.gc) * w;
            break;
        case 2:
            r.m_star = r.mts + r.channel.omega * in.pt + (in.bolt_circle - in.gs) * w;
            break;
        default:
            r.m_star = r.mts + r.channel.omega * in.pt - r.shell.omega * in.ps;
            break;
    }
    // Step 6: Mp, Mo and the design moment M.
    const float dp = in.ps - in.pt;
    r.mp = (r.m_star - dout * dout / 32 * r.f * dp) / (1 + r.f);
    r.mo = r.mp + dout * dout / 64 * (3 + in.nu_star) * dp;
    r.m = mo_only ? std::abs(r.mo) : std::max(std::abs(r.mp), std::abs(r.mo));
    // Step 7: shear stress of the tube field.
    if (in.mu > 0) r.tau = std::abs(dp) * dout / (4 * in.mu * in.h);
    // Step 8: bending stress and the thickness that meets the limit.
    const float hn = in.h - in.hg_eff;
    if (in.mu_star > 0 && hn > 0) r.sigma = 6 * r.m / (in.mu_star * hn * hn);
    if (in.mu_star > 0 && limit > 0)
        r.h_req = in.hg_eff + std::sqrt(6 * r.m / (in.mu_star * limit));
    // Step 9 (UHX-12.5.10): shell and channel stresses at the joint.
    const float rim = r.mp + dout * dout / 32 * dp;
    const float plate =
        e_star > 0 ? 6 * (1 - in.nu_star) / e_star * dout / (in.h * in.h * in.h) : 0.0f;
    const float ts = in.shell.thickness, tc = in.channel.thickness;
    if (in.shell.integral && ts > 0) {
        const float ds = in.shell.diameter;
        // A type-96 joint: Ps Ds^2/(4 ts (D' + ts)) on its reduced diameter.
        const float dm = in.j96_diameter > 0 ? in.j96_diameter : ds;
        r.sigma_sm = in.ps * ds * ds / (4 * ts * (dm + ts));
        r.sigma_sb =
            6 / (ts * ts) * r.shell.k *
            (r.shell.beta * r.shell.delta * in.ps + plate * (1 + in.h * r.shell.beta / 2) * rim);
        r.sigma_s = std::abs(r.sigma_sm) + std::abs(r.sigma_sb);
    }
    if (in.channel.integral && tc > 0) {
        const float dc = in.channel.diameter;
        r.sigma_cm = in.pt * dc * dc / (4 * tc * (dc + tc));
        const float bc = r.channel.beta, dl = r.channel.delta;
        float pressure_term = bc * dl * in.pt;
        float rotation = 1 + in.h * bc / 2;
        if (conical) {
            // Cone: membrane over cos(alpha); (beta gC delta - gB gY) Pt and
            // (gC h beta/2 + gY) in the bending term.
            const float cos_a = std::cos(in.cone_alpha / kDegreesPerRadian5);
            if (cos_a > 0) r.sigma_cm /= cos_a;
            pressure_term = (bc * cone.gc * dl - cone.gb * cone.gy) * in.pt;
            rotation = cone.gc * in.h * bc / 2 + cone.gy;
        }
        r.sigma_cb = 6 / (tc * tc) * r.channel.k * (pressure_term - plate * rotation * rim);
        r.sigma_c = std::abs(r.sigma_cm) + std::abs(r.sigma_cb);
    }
    return r;
}

}  // namespace hx
