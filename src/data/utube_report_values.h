// UTUBE_REPORT_VALUES: the per-case working values of the U-tube tubesheet
// analysis (VIII-1 UHX-12.5, VIII-2 4.18.7) that the tubesheet report prints
// step by step. B_UTSHT leaves here the values of its last pass over the
// load cases, for the corroded (index 0) and the new (index 1) condition and
// load cases 1 to 4 (index 0 to 3). A case the analysis did not work (the
// cases other than 3 of a differential-pressure design) stays all zero.
// Run-scoped (reset_run_state clears it); `stored` is set when B_UTSHT
// completed in this run.
#pragma once

#include <array>

namespace hx {

// The coefficients and stresses of an integral shell or channel in one case.
struct UtubeSideValues {
    float beta = 0, k = 0, lambda = 0, delta = 0, omega = 0;
    float modulus = 0;  // Es or Ec used (Es*, Ec* of an elastic-plastic re-run)
    float sigma_m = 0, sigma_b = 0, sigma = 0;
};

struct UtubeCaseValues {
    bool worked = false;
    float ps = 0, pt = 0;  // pressures of the case
    float mts = 0;         // moment of the pressures on the untubed rim
    float f = 0;           // F
    float w_star = 0;      // flange load W* of the case
    float m_star = 0, mp = 0, mo = 0, m = 0;
    float sigma = 0;   // tubesheet bending stress
    float h_req = 0;   // thickness that meets the bending limit
    float tau = 0;     // shear stress of the tube field
    float dp_abs = 0;  // |Ps - Pt|
    UtubeSideValues shell, channel;
};

// Values of one condition.
struct UtubeConditionValues {
    float h = 0;             // tubesheet thickness worked
    float hg_eff = 0;        // effective groove depth hg'
    float rho = 0;           // tube expansion depth ratio
    float expanded = 0;      // expanded length ltx
    float d_star_joint = 0;  // dt - 2 tt (Et/E)(St/S) rho
    float rho_s = 0, rho_c = 0;
    // Shell diameter D' of a type-96 joint, reduced by `shell_reduction_pct`
    // for the shell membrane stress (0: none).
    float reduced_shell_diameter = 0;
    // A conical channel (front head of type 25 without a channel cylinder):
    // the half-apex angle (degrees), the cone's small-end inside diameter D'
    // (with the cone's allowance in the corroded condition), its slant
    // length and the length Lc that its two junctions need. All 0 without
    // such a channel.
    std::array<float, 4> cone{};
    std::array<UtubeCaseValues, 4> cases{};
};

struct UTUBE_REPORT_VALUES {
    bool stored = false;
    std::array<UtubeConditionValues, 2> condition{};
    float four_do_p = 0;     // 4 Do p
    float lane_area = 0;     // AL
    float tube_groove = 0;   // hgt
    float shell_groove = 0;  // hgs
    float shell_allowance = 0;
    float sy = 0;                             // tubesheet yield strength at design temperature
    float k_ratio = 0;                        // A/Do
    float outside = 0;                        // A
    float ps_min = 0, pt_min = 0;             // minimum pressures of the sides
    float tube_temp = 0, tubesheet_temp = 0;  // Tt, T
    float sy_shell = 0, sy_channel = 0;       // yield strengths of integral sides
    float shell_reduction_pct = 0;            // of a type-96 joint
    // The plate the cases were worked on and the UHX-12 requirement beside
    // it: the governing h_req of the design (corroded) and the required
    // plate with both allowances, rounded up (both 0 for a given plate);
    // the plate rated with both allowances; as_built when that plate is
    // the one built, thicker than the design worked.
    float h_required = 0;
    float plate_required = 0;
    float plate_rated = 0;
    bool as_built = false;
    // The TEMA RCB-7.132 bending pressures of the plate as built, at the
    // design temperature and new and cold, where the TEMA rule rates it
    // beside UHX-12 (0: not rated by it); the stationary tubesheet driver
    // sets them.
    std::array<float, 2> tema_rating{};
};

// The run's area (a member of the engine state).
UTUBE_REPORT_VALUES& utube_report_values();

}  // namespace hx
