// Helpers of the UHX-14 floating-tubesheet analysis: the geometry and tube
// field of the tubesheet analysed, the case inputs, and the hand-over of the
// results (records of component 15 or 16, UHX_FLOAT_CASES, TSHEET_RESULTS,
// named results) with the final checks.
#pragma once

#include "parts/tubesheets/floating_tubesheet.h"

namespace hx {

// Corroded geometry of one tubesheet (UHX-14.5.1) and its tube field.
struct FloatingGeometry {
    float tubesheet_material = 0, tube_material = 0, shell_material = 0, channel_material = 0;
    float outside = 0;  // A
    float nt = 0, pitch = 0, pattern = 0, dt = 0, tt = 0, tube_length = 0;
    float otl = 0;  // Do
    float shear_diameter = 0;
    float passes = 0;
    float cs = 0, cc = 0;   // shell-side and tube-side corrosion of shell and channel
    float cst = 0, ct = 0;  // tubesheet shell-side and tube-side corrosion
    float ds = 0, ts = 0, dc = 0, tc = 0;
    float gc = 0, gs = 0, gs_gamma = 0, bolt_circle = 0, bolt_circle_ring = 0;
    float tube_end = 0;  // e
    // The other tubesheet's part of the tube length between the outer ends,
    // its corroded thickness + ct + e; -1 while it has no thickness.
    float other_end = -1;
    float hg = 0, hg_eff = 0;
    float lane = 0, lane_area = 0;
    float lane_limit = 0, lane_total = 0;  // 4 Do p and AL of B_TUBE_FIELD
    // Tube field at thickness h.
    float rho = 1, d_star = 0, p_star = 0, mu = 0, mu_star = 0;
    float et_ts = 0, st_ts = 0;  // tube Et and St at the tubesheet design temperature (d*)
    float expanded = 0;          // expanded length of the tube joint
    float ao = 0, ro = 0, a_s = 0, a_c = 0, xs = 0, xt = 0, length = 0;
    float rt = 0, ct_tube = 0, ft_tube = 0, kl = 0;
    float hp = 0;  // h/p of the effective constants (UHX-11.5.2)
    // Design temperatures of tubesheet, shell side, tube side and tubes, and
    // the shell and channel allowables at their design temperatures.
    float t_tubesheet = 0, t_shell = 0, t_tube_side = 0, t_tubes = 0;
    float ss_design = 0, sc_design = 0;
    float ps_max = 0, pt_max = 0;  // design pressures of the load cases
    // The shell band at the tubesheet that takes the shell's place (its
    // corroded thickness ts,1, 0 without a band) and its material number.
    float band = 0, band_material = 0;
    // Metal temperatures of the shell Ts' and the channel Tc' (UHX-14.5.1),
    // the room temperature Tr, and the mean coefficients of thermal
    // expansion of the shell alpha_s,m at Ts' and of the channel alpha_c,m
    // at Tc' (per unit temperature).
    float ts_metal = 0, tc_metal = 0, t_room = 0;
    float alpha_s_mean = 0, alpha_c_mean = 0;
};

// The temperatures of one load case (UHX-14.5.3): the tubesheet metal
// temperature T' the case takes, the tubesheet's mean coefficient of
// thermal expansion alpha' at T' (per unit temperature), and the mean metal
// temperatures T'*, T's,m and T'c,m of the configuration (0 where the
// configuration has none).
struct FloatingCaseTemps {
    float t_prime = 0, alpha_prime = 0;
    float t_star = 0, ts_star = 0, tc_star = 0;
};

struct FloatingCase {
    bool computed = false;
    float ps = 0, pt = 0;
    FloatingCaseTemps temps;
    Uhx14Input in;
    Uhx14Result r;
};

FloatingGeometry floating_geometry(int component, char config);

// Tube-field values at thickness h (UHX-11.5.1 and UHX-14.5.1 Steps 1, 2).
void floating_tube_field(FloatingGeometry& g, float h, float e, float s, float et_ts, float st_ts);

Uhx14Input floating_input(const FloatingGeometry& g, char config, int load_case, float h);

// The tube-to-tubesheet joint check of the front tubesheet after its final
// pass (UHX-15 / Appendix A): B_EXPANDED_JOINT with the largest tube load
// wt, the tube allowable st, the tube and tubesheet yields and the expanded
// length of the last tube field; ICOMP is 11 during the check and 38 after
// a failed joint. Returns true when the joint fails (either result flag 1).
bool floating_joint_check(const FloatingGeometry& g, float st, float sy_t, float sy_ts, float wt);

// UHX_FLOAT_CASES and the tube loads of the computed cases of a pass.
void store_floating_case_tables(int component, const FloatingCase* cases);

// Records, shared blocks and named results of a completed pass (cases with
// `computed` set only).
void store_floating_results(int component, const FloatingCase* cases, int n, int governing,
                            float h_control, const FloatingGeometry& g, bool rating, int remedy,
                            float given);

// Final checks: messages 528, 526, 151, 361, 362, 363.
void floating_final_checks(int component, const FloatingCase* cases, float tolerance);

}  // namespace hx
