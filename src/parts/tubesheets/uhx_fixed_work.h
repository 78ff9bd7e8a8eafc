// Working values of one call of the ASME fixed-tubesheet analysis (UHX-13),
// shared by its run structure (uhx_fixed.cpp) and its records and result
// blocks (uhx_fixed_record.cpp).
#pragma once

#include <algorithm>
#include <array>

#include "parts/tubesheets/uhx_materials.h"
#include "parts/tubesheets/uhx_pressures.h"

namespace hx::uhx13 {

inline constexpr int kCases = 13;

struct LatestCases;  // uhx_latest_cases.h

// Property set: 0 design (cases 1 to 4), 1 operating (cases 5 to 13).
using Properties = UhxProperties;

// Shell band next to the tubesheet (input item 86, or designed by method 2
// of input item 147): the corroded thickness ts,1 (0: no band), its
// allowance and material, and its values at the shell temperatures (index
// 0 the design set, 1 the operating set; a value the band lacks is the
// shell's).
struct ShellBand {
    float t = 0, allowance = 0, material = 0;
    bool material_set = false;  // a band material given (CALC_ARGS word 110)
    std::array<float, 2> e{}, s{};
    float sy = 0, alpha = 0;
};

struct FixedWork {
    int side = 1, config = 1;
    bool design = true, user_thickness = false;
    float given = 0;  // the user thickness (argument 26, or the limit restart's)
    float dh = 0.0625f;
    std::array<Properties, 2> set{};
    float sy_s = 0, sy_c = 0, sy_t = 0, s_design = 0;
    float s_clad = 0;  // allowable of the cladding at the tubesheet design T (0: none)
    float nu_s = 0.3f, nu_c = 0.3f, nu_t = 0.3f, nu_ts = 0.3f;
    float et_ts = 0, st_ts = 0;  // tube E and S at the tubesheet temperature
    float alpha_s = 0, alpha_t = 0;
    // Channel alpha at the tube-side design temperature and at T'c.
    float alpha_c = 0, alpha_c_metal = 0;
    float ta = 0, t_shell = 0, t_tube = 0;  // room and operating temperatures
    float t_metal = 0;                      // tubesheet metal temperature T'
    // Tubesheet temperature of the operating property set (record word
    // 207): the mean of the set-up metal-temperature call; per operating
    // case the case's mean, with the tubesheet E, S and Sy fetched again at
    // it (0: the case keeps the set's values).
    float t_props = 0, tubesheet_material = 0;
    std::array<float, kCases + 1> case_metal{}, case_e{}, case_s{}, case_sy{};
    // T' of the operating cases from the plain-plate faces (0: the call's
    // T'), the tubesheet alpha at the design temperature, at T' and at the
    // cases' T'.
    std::array<float, kCases + 1> case_t_prime{}, case_alpha_prime{};
    float alpha_ts = 0, alpha_prime = 0;
    float ct = 0, cs = 0, c_shell = 0, c_channel = 0;
    float otl = 0, outside = 0, mu = 0, p_star = 0, pitch = 0, pattern = 0;
    float four_do_p = 0, lane_area = 0;  // 4 Do p and A_L (UHX-11.5.1)
    float dt = 0, tt = 0, nt = 0, xs = 0, xt = 0;
    float gamma_b = 0, kj = 0, hg = 0, rt = 0, ct_tube = 0;
    // Flange bolt loads of UHX-8 for W*: the operating load W_op of the
    // design cases and the gasket-seating load W_g of the operating cases.
    float bolt_operating = 0, bolt_seating = 0;
    float tube_projection = 0, gc = 0;
    float g1 = 0;          // G1 of configuration c: the loose flange's contact diameter
    bool kettle = false;   // shell type 60: B_SHELL_STIFFNESS gives Ks and gamma
    bool creep = false;    // a part in its time-dependent range: no plastic correction
    float cone_alpha = 0;  // half-apex angle of a conical channel (0: none)
    // Gamma-range mode: the operating cases of `gamma_pass` take the trial
    // gamma in place of the one from the temperatures.
    bool gamma_range = false;
    float gamma_trial = 0;
    int gamma_pass = 1;  // the pass whose operating cases take the trial gamma
    UhxPressures p;
    std::array<float, kCases + 1> ps{}, pt{};
    // Shell-side and tube-side metal temperature of each case (the call's
    // operating ones, or the engineer's per case, uhx_fixed_oper_cases.h).
    // Until the call's set-up fills them, every case takes t_shell, t_tube.
    std::array<float, kCases + 1> case_ts{}, case_tt{};
    bool case_temps = false;
    std::array<bool, kCases + 1> skip{};
    ShellBand band;
    // The simply supported re-run of a design call (input item 1654 = 2):
    // cases 1 to 4 with the simply supported side(s), from the thickness of
    // the integral design (`rerun_floor`, nominal) upwards.
    bool ss_rerun = false;
    float rerun_floor = 0;
    // The latest UHX-13 evaluation of each pass, sweep and case of this
    // call (set by B_UHX_FIXED; null: every case is evaluated).
    LatestCases* latest = nullptr;
};

// Geometry and effective constants of one pass at the pass thickness h.
struct PassGeometry {
    int pass = 1;
    float h = 0, ds = 0, ts = 0, dc = 0, tc = 0, length = 0;
    float ts_plain = 0;  // the plain shell's thickness (ts is the band's with a band)
    float mu_star = 0, e_ratio = 0, nu_star = 0, d_star = 0;
    float rho = 1, expanded = 0;  // expansion ratio and depth (B_EXPANSION_DEPTH)
    float kl = 0;                 // tube buckling length k l of the spans at h (B_TUBE_SPANS)
    float kettle_ks = 0, kettle_gamma = 0, kettle_nu = 0;  // 0: plain shell
};

// W* of load case c (UHX-13.5.6 with UHX-8): 0 in configuration a; the
// operating bolt load in cases 1 to 4, except case 2 of configurations b
// and c (no tube-side pressure on the channel flange) while input item 296
// is not 1; the gasket-seating bolt load in the operating cases 5 to 13.
inline float case_bolt_load(const FixedWork& w, int c, float item_296) {
    if (w.config == 1) return 0.0f;
    if (c >= 5) return w.bolt_seating;
    if (c == 2 && item_296 != 1 && (w.config == 2 || w.config == 3)) return 0.0f;
    return w.bolt_operating;
}

// Steps N of the radial scan of 0 <= x <= Xa: input item 1030 when set
// (whole steps, 1 to the 50 the scan tables hold), else 50.
inline int scan_steps(float item_1030) {
    if (!(item_1030 > 0)) return 50;
    return std::clamp(static_cast<int>(item_1030), 1, 50);
}

inline float safe_div(float a, float b) {
    return b != 0 ? a / b : 0.0f;
}

// SPS,s of the shell at its design temperature: max(k Ss, 2 Sy,s) with k
// the SPS factor (RUN_CONTROL cell 234, 3 when not set).
inline float shell_sps_at_design(const FixedWork& w, float k) {
    return std::max(k * w.set[0].ss, 2 * w.sy_s);
}

}  // namespace hx::uhx13
