// WRC Bulletin 107 local stresses in the shell at a nozzle: the
// computation sheet of the bulletin (15 stress rows at the eight points
// Au, Al, Bu, Bl, Cu, Cl, Du, Dl, the pressure stresses, the totals, the
// shear and the stress intensity of each point) and B_WRC107_STRESS, which
// fills it for one nozzle, checks it and stores the nozzle's result records.
#pragma once

#include <array>
#include <cstdint>

#include "parts/nozzles/wrc107_cylinder.h"

namespace hx {

// The inputs of one nozzle (WRC_RUN_INPUTS), prepared by B_WRCGEN.
struct WRC_RUN_INPUTS {
    float shell_kind = 0;      // 1 cylinder, 2 sphere
    float attachment = 0;      // 2 hollow round nozzle
    float host_id = 0;         // host inside diameter, when its outside one is not set
    float host_od = 0;         // host outside diameter, 0 when not set
    float ts = 0;              // shell thickness (nominal)
    float c = 0;               // corrosion allowance of the nozzle's side
    float pad_od = 0, tp = 0;  // reinforcing pad (0 without pad)
    float nozzle_od = 0;
    float c1 = 0, c2 = 0;  // attachment half-lengths (stored only)
    float tnoz = 0;        // nozzle thickness (nominal)
    float p_design = 0;    // pressure of pass 1
    float p_external = 0;  // pressure of pass 2 (none when 0)
    float temperature = 0;
    float e = 0;         // joint efficiency
    float material = 0;  // shell material code
    // Loads P, VC, VL, MC, ML, MT.
    std::array<float, 6> loads{};
    float kn = 0, kb = 0;  // stress concentration factors, 0 for the defaults
    float mode = 0;        // 1 check, 2 pad sizing, 3 allowable loads
};

enum WrcLoad { LOAD_P, LOAD_VC, LOAD_VL, LOAD_MC, LOAD_ML, LOAD_MT };

// Geometry of the sheet: T the effective shell thickness, Rm the mean
// radius, beta (cylinder) and ro the nozzle's outside radius.
struct WrcGeometry {
    int shell_kind = 1;
    float t = 0, rm = 0, beta = 0, ro = 0;
    float kn = 1.51f, kb = 1.24f;
};

// One computation sheet.
struct WrcSheet {
    // Rows 1..15 at index 0..14: the eight signed point values, the A/B
    // magnitude and the C/D magnitude.
    std::array<std::array<float, 10>, 15> rows{};
    float sphi_p = 0, sx_p = 0;  // pressure stresses
    std::array<float, 8> circ_membrane{}, circ_bending{}, sphi{};
    std::array<float, 8> long_membrane{}, long_bending{}, sx{};
    std::array<float, 8> tau{}, intensity{};
    float s_max = 0;
    int k_max = 0;  // 0..7
};

// Rows 1 to 15, the totals and the intensities for the factors and loads;
// the pressure stresses are given. The caller guards T, Rm, beta and ro
// against zero.
WrcSheet wrc107_sheet(const WrcGeometry& g, const WrcFactors& f, const std::array<float, 6>& loads,
                      float sphi_p, float sx_p);

// The pressure stresses (circumferential, longitudinal) from the corroded
// thickness tc and the outside radius ro (0 when tc or E is not above 0).
std::array<float, 2> wrc107_pressure_stresses(int shell_kind, float code_option, float p, float ro,
                                              float tc, float e);

// Kn and Kb after their defaults (1.51, 1.24; 1.0001 for 1 or below) and the
// fillet ratio rho_f.
struct WrcConcentration {
    float kn, kb, fillet_ratio;
};
WrcConcentration wrc107_concentration(float kn, float kb);

// Record 4 word 24 of the WRC 107 results: where the stored sheet was
// taken, kAtNozzle (the nozzle on shell and pad together) or kAtPadEdge
// (the edge of the reinforcing pad on the shell alone), whichever gave the
// larger stress intensity.
inline constexpr int kWrcLocationWord = 24;
inline constexpr int kAtNozzle = 1;
inline constexpr int kAtPadEdge = 2;

// The record key of the WRC 107 results of nozzle i (1..10).
constexpr int wrc107_record(int i) {
    return 210 + i;
}

// The sheet of one nozzle (component j = 60 + i): factors, passes, checks,
// mode actions, messages 186 and 347 and the result records of pass 1.
// `error` is left as the factor routine set it.
void B_WRC107_STRESS(WRC_RUN_INPUTS& in, int64_t j, int64_t& error);

}  // namespace hx
