// One load case of a fixed tubesheet by ASME VIII-1 UHX-13 (VIII-2 4.18.8):
// shell and channel stiffnesses, the plate parameter Xa with its Kelvin
// terms, the equivalent pressure Pe, the radial scan of Fm and Ft, the
// tubesheet, tube, shell and channel stresses with their allowables and the
// elastic-plastic correction of the shell and the channel (UHX-13.7).
#pragma once

#include "parts/tubesheets/uhx_sides.h"

namespace hx {

// Inputs of one load case of one tubesheet and one pass (corroded or new).
// same_case_inputs compares every field: a new field takes its place there.
struct Uhx13Input {
    int config = 1;     // 1..4: configurations a, b, c, d
    int load_case = 1;  // 1..13; 5 and above are the operating cases
    float ps = 0, pt = 0;
    // Properties of the case's set (design or operating).
    float e = 0;         // tubesheet E
    float et = 0;        // tube E of the case
    float es = 0;        // shell E at the joint (the band's with a band)
    float ec = 0;        // channel E
    float s = 0;         // tubesheet S
    float two_sy = 0;    // tubesheet 2 Sy (0 when not allowed)
    float sy_shear = 0;  // tubesheet Sy' of the shear allowable (0: none)
    float st = 0, sy_t = 0;
    float ss = 0;    // shell S of the checks (the band's with a band)
    float sy_s = 0;  // shell (band) Sy
    float sc = 0, sy_c = 0;
    float sps_factor = 3;  // k of SPS = max(k S, 2 Sy)
    float nu_s = 0.3f, nu_c = 0.3f, nu_t = 0.3f;
    float e_ratio = 0, nu_star = 0;  // E*/E and nu* at h/p and mu*
    // Geometry of the pass.
    float h = 0;       // tubesheet thickness
    float hg_eff = 0;  // hg', pass-partition groove depth left
    float ds = 0, ts = 0, dc = 0, tc = 0;
    float a_s = 0, a_c = 0;  // as, ac by configuration
    float otl = 0;           // Do
    float outside = 0;       // A, tubesheet outside diameter
    float mu = 0, mu_star = 0;
    float dt = 0, tt = 0, nt = 0;
    float xs = 0, xt = 0;
    float tube_length = 0;  // L between the inner tubesheet faces
    // Shell band next to the tubesheet (band_length > 0): ts, es above are
    // the band's; these are the plain shell's.
    float band_length = 0, shell_t_plain = 0, shell_e_plain = 0;
    // Ks of a kettle shell (B_SHELL_STIFFNESS) in place of the plain
    // shell's; 0: the plain shell.
    float ks_given = 0;
    bool hemispherical_channel = false;  // delta_c with (1 - nu_c)/2
    // Half-apex angle (degrees) of a conical channel of configuration a;
    // 0: a cylinder.
    float cone_alpha = 0;
    // Expansion joint: axial rigidity Kj (0: none) and inside diameter Dj.
    float kj = 0, dj = 0;
    // Type-96 joint: the percentage p and the reduced diameter (1 - p/100)
    // Ds that takes the place of Ds in the shell's membrane and axial
    // stresses (0: no such joint).
    float j96_percent = 0, j96_diameter = 0;
    // gamma_b = (Gc - C), (Gc - G1), (Gc - Gs) over Do by configuration.
    float gamma_b = 0;
    float bolt_load = 0;  // W* of the case
    float gamma = 0;      // axial differential thermal expansion of the case
    // Radial thermal expansion pressures Ps*, Pc* (input item 1610 = 2).
    bool radial_terms = false;
    float ps_star = 0, pc_star = 0;
    // Shear diameter: Do below the screen, else the given one.
    float shear_diameter = 0;
    bool shear_by_dl = false;  // input item 89 = 2
    bool plain_shear = false;  // input item 1667 = 1: tau = tau0
    // Tube buckling: Ct and the slenderness lt/rt.
    float ct = 0, slenderness = 0;
    bool no_tube_stress = false;  // input item 1108 = 2
    bool no_plastic = false;      // creep switch or plain elastic option
    float shell_compressive = 0;  // allowable axial compression of the shell
    int scan_points = 50;         // steps N of the radial scan of 0 <= x <= Xa (1..50)
    // Simply supported option (input item 1654 = 2) for the shell and the
    // channel: their allowable is SPS in every case (the shell's at its
    // design temperature, `sps_shell_design`); in the re-run of cases 1 to
    // 4 (`ss_rerun`) such a side has no edge stiffness (beta, k, lambda,
    // delta = 0) and the omegas are those of the integral evaluation.
    bool ss_shell = false, ss_channel = false, ss_rerun = false;
    float sps_shell_design = 0;
    // Flexible-joint alternative (sweep 2 of a design call, cases 1 to 4,
    // the expansion joint taken as flexible): Pe' = Ps (1 - (rho_s^2 +
    // Dj^2/Do^2)/2) - Pt, the limit of Pe as J -> 0, is kept and, with
    // `flexible_joint_as_pe` (no radial expansion terms), taken as Pe, also
    // in an elastic-plastic re-evaluation of the case.
    bool flexible_joint = false, flexible_joint_as_pe = false;
};

// Values of the elastic evaluation, kept when the elastic-plastic
// correction recomputes the case (UHX-13.7), for the report's comparison.
struct Uhx13Elastic {
    float pe = 0, k_s = 0, k_c = 0, lambda_s = 0, lambda_c = 0, f = 0, phi = 0;
    float q1 = 0, qz1 = 0, qz2 = 0, u = 0, p_w = 0, p_omega = 0, q2 = 0, q3 = 0, fm = 0;
    float sigma = 0, sigma_t = 0, stb = 0, ft = 0, tau = 0, tau0 = 0, h_b = 0, h_b2 = 0;
};

struct Uhx13Result {
    float ao = 0, rho_s = 0, rho_c = 0;
    float es_star = 0, ec_star = 0, facts = 1, factc = 1;
    float ks = 0, kt = 0, kst = 0, kw = 0, j = 1;
    float beta_s = 0, k_s = 0, lambda_s = 0, delta_s = 0;
    float beta_c = 0, k_c = 0, lambda_c = 0, delta_c = 0;
    float omega_s = 0, omega_s_star = 0, omega_c = 0, omega_c_star = 0;
    float e_star = 0, xa = 0, psi1 = 0, psi2 = 0;
    float za = 0, zd = 0, zv = 0, zm = 0, zw = 0;
    float k_ratio = 0, f = 0, phi = 0;
    float q1 = 0, qz1 = 0, qz2 = 0, u = 0;
    float p_omega = 0, p_w = 0, p_gamma = 0, p_t = 0, p_s = 0, p_rim = 0;
    float pe = 0, q2 = 0, q3 = 0, shear_d = 0;
    float pe_prime = 0;  // Pe' of the flexible-joint alternative (0: none)
    // Radial scan.
    float fm = 0, fm_signed = 0, x_fm = 0;
    float ft_min = 0, ft_max = 0, x_ft_min = 0, x_ft_max = 0;
    float sigma_t_scan_min = 0, sigma_t_scan_max = 0;
    float v_max = 0, v_signed = 0, x_v = 0;
    float w1 = 0;  // deflection at the first scan point
    // Deflections at Ft,min and Ft,max and the larger magnitude of the two.
    float w_ft_min = 0, w_ft_max = 0, w_max = 0;
    // Tubesheet.
    float sigma = 0, sigma_all = 0, h_b = 0, h_b2 = 0;
    float tau0 = 0, tau = 0, tau_all = 0, h_s = 0, h_req = 0;
    // Tubes.
    float ft = 0, fs = 0, sigma_t = 0, sigma_t_min = 0, sigma_t_max = 0;
    float tube_allowable = 0, stb = 0, tube_load = 0;
    // Shell and channel at the joint.
    float sigma_sm = 0, sigma_sb = 0, sigma_s = 0, shell_axial = 0;
    float sps_s = 0, shell_allowable = 0;
    float sigma_cm = 0, sigma_cb = 0, sigma_c = 0, sps_c = 0, channel_allowable = 0;
    // Failure flags 1 to 7.
    bool over_bending = false, over_shear = false, over_tube = false, buckling = false;
    bool over_shell = false, over_channel = false, shell_compression = false;
    bool shell_corrected = false, channel_corrected = false;
    Uhx13Elastic elastic;  // the first (elastic) evaluation
    // Terms c1..c5 of a conical channel (gC, gY, gE, gW, gB; g1 = g), all 0
    // for a cylinder.
    ConeChannelTerms cone;
};

// UHX-13.5 for one case with at most one elastic-plastic recompute per side
// (UHX-13.7); the omegas stay those of the elastic evaluation.
Uhx13Result uhx13_case(const Uhx13Input& in);

// Whether the shell, channel or shell compression check of the case fails
// as uhx13_case decides it (UHX-13.5.10 with the elastic-plastic
// corrections of UHX-13.7): from the stiffnesses, Pe, Q2 and Q3 of the
// evaluations alone, without the radial scan, which none of these checks
// (nor the choice of the corrections) reads. A case for which it is true
// fails a check of uhx13_case.
bool uhx13_sides_fail(const Uhx13Input& in);

// Whether two case inputs hold the same bits in every field (0 and -0
// differ, a NaN equals the same NaN): uhx13_case, a function of its input
// alone, then gives the same result for both.
bool same_case_inputs(const Uhx13Input& a, const Uhx13Input& b);

// Axial differential thermal expansion of an operating case (UHX-13.4):
// (alpha_t (Tt - Ta) - alpha_s (Ts - Ta)) L; 0 when both differences are 0
// (no thermal load); any other exact 0 becomes 1e-6.
// Pe' = Ps (1 - (rho_s^2 + Dj^2/Do^2)/2) - Pt of a flexible expansion
// joint; 0 when Do is not positive.
float uhx13_flexible_joint_pe(float ps, float pt, float rho_s, float dj, float otl);

float uhx13_gamma(float alpha_t, float tt, float alpha_s, float ts, float ta, float length);

}  // namespace hx
