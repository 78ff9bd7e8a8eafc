// ASME VIII-1 UHX-14 (VIII-2 4.18.9): the stationary and the floating
// tubesheet of a floating-head exchanger, load cases 1 to 8 of UHX-14.4.
#pragma once

#include <cstdint>

#include "parts/tubesheets/uhx_sides.h"

namespace hx {

// Inputs of one load case of one tubesheet (UHX-14.5 Steps 1 to 11).
struct Uhx14Input {
    char config = 'd';  // 'a' 'b' 'd' 'e' (stationary), 'A' 'B' 'C' 'D' (floating)
    int load_case = 1;  // 1..8; 5..8 are the operating cases
    float ps = 0, pt = 0;
    // Property set of the case.
    float e = 0;   // tubesheet modulus E
    float et = 0;  // tube modulus of the case Et
    float es = 0, ec = 0;
    float s = 0, sy = 0, st = 0, ss = 0, sc = 0;
    float sps = 0, sps_s = 0, sps_c = 0;  // SPS of tubesheet, shell, channel
    float sy_s = 0, sy_c = 0, sy_t = 0;
    float nu_s = 0.3f, nu_c = 0.3f, nu_ts = 0.3f;
    float e_ratio = 0, nu_star = 0;  // E*/E and nu* at h/p and mu*
    // Geometry (corroded).
    float h = 0;  // tubesheet thickness
    float hg_eff = 0;
    float ds = 0, ts = 0, dc = 0, tc = 0;
    float a_s = 0, a_c = 0;  // as, ac by configuration
    float otl = 0;           // Do
    float outside = 0;       // A
    float mu = 0, mu_star = 0;
    float dt = 0, tt = 0, nt = 0;
    float xs = 0, xt = 0;   // 1 - Nt (dt/2ao)^2, 1 - Nt ((dt - 2tt)/2ao)^2
    float tube_length = 0;  // L between the inner tubesheet faces
    float gc = 0, gs = 0, bolt_circle = 0, bolt_circle_ring = 0;  // Gc, Gs, C, C'
    float bolt_load = 0;                                          // W of the case on this side
    float shear_diameter = 0;                                     // D_L
    bool shear_by_dl = false;                                     // input item 89 = 2
    // Tube buckling (UHX-14.5.11): Ct, Ft = k l / rt.
    float ct = 0, ft = 0;
    // Radial thermal terms (input item 1610 = 2, cases 5 to 8).
    bool radial_terms = false;
    // Radial thermal strains of shell and channel against the tubesheet:
    // (Ts* - Tr) alpha_s* - alpha' (T* - Tr), (Tc* - Tr) alpha_c* - alpha' (T* - Tr).
    float shell_strain = 0, channel_strain = 0;
    int head_kind = 0;            // input item 202: 4 and 8 change Pe
    bool no_tube_stress = false;  // input item 1108 = 2
    int plasticity = 0;           // 2 forbids the elastic-plastic treatment
    float operating_factor = 3;   // f of A3 = max(f S, SPS)
    float tolerance = 0.01f;      // added to the bending allowable
    // Simply-supported option (input item 1654 = 2): the flags mark the
    // sides to be re-run as not integral; the marks Ms, Mc are set in the
    // re-run passes (UHX-14.5 with the edge simply supported).
    bool ss_shell = false, ss_channel = false;
    bool mark_s = false, mark_c = false;
    // Conical channel joined to the tubesheet: half-apex angle, degrees.
    bool cone = false;
    float cone_alpha = 0;
};

// One case's results (the words of the case image).
struct Uhx14Result {
    float rho_s = 0, rho_c = 0, ao = 0;
    float beta_s = 0, k_s = 0, lambda_s = 0, delta_s = 0;
    float beta_c = 0, k_c = 0, lambda_c = 0, delta_c = 0;
    float e_star = 0, xa = 0, k_ratio = 0, f = 0, phi = 0;
    float psi1 = 0, psi2 = 0;
    float gamma_b = 0;
    float tsh = 0, tch = 0;  // shell and channel radial thermal terms
    float z = 0, zd = 0, zv = 0, zm = 0, zw = 0;
    float q1 = 0, q2 = 0, q3 = 0;
    float omega_s = 0, omega_s_star = 0, omega_c = 0, omega_c_star = 0;
    float pe = 0;
    float fm_max = 0, fm_signed = 0, x_fm = 0;  // largest |Fm| and where
    // psi1(x), psi2(x), Qm(x), Qv(x) at that x (Fm = (Q3 Qm + Qv)/2).
    float psi1_x = 0, psi2_x = 0, qm_x = 0, qv_x = 0;
    float ft_min = 0, ft_max = 0, zw_min = 0, zw_max = 0;
    float sigma_t_scan_min = 0, sigma_t_scan_max = 0;
    float sigma = 0, sigma_all = 0, h_b = 0, h_b2 = 0;
    float tau = 0, tau_all = 0, h_s = 0;
    float shear_threshold = 0;  // 3.2 S mu h/Do of UHX-14.5.9
    float fs = 0, sigma_to = 0, sigma_t2 = 0, sigma_t1 = 0, tube_allowable = 0;
    float stb = 0, compressive_limit = 0;
    float sigma_sm = 0, sigma_sb = 0, sigma_s = 0, shell_allowable = 0;
    float sigma_cm = 0, sigma_cb = 0, sigma_c = 0, channel_allowable = 0;
    float facts = 1, factc = 1;  // elastic-plastic factors used
    float es_star = 0, ec_star = 0;
    float tube_load = 0;  // Wt
    ConeChannelTerms cone;
    bool tube_load_set = false;  // Wt computed (neither re-run mark set)
    // Check flags (kinds 1 to 6) and the tube-compression excess.
    bool over_bending = false, over_shear = false, over_tube = false;
    bool over_shell = false, over_channel = false, tube_compression = false;
};

// UHX-14.5 for one case, with the elastic-plastic adjustment of the shell
// and the channel (UHX-14.6): at most one recompute per side.
Uhx14Result uhx14_case(const Uhx14Input& in);

// B_UHX_FLOATING: component 11 (front, stationary) or 12 (rear, floating);
// thickness (in/out): the corroded thickness found; changed (out): 1 when
// the channel thickness of the Master Array was changed.
void B_UHX_FLOATING(float component, float& thickness, int64_t& changed);

}  // namespace hx
