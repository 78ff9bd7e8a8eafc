// The shared values of the inside floating head: FLOAT_HEAD_DATA (words 1 to
// 57 of the floating head, then the ring-rigidity record of the two tubesheet
// flange slots, words 65 to 90), the report values of the floating-head
// flange, and the work blocks that the floating-head driver keeps between the
// design run and the two rating runs of its calculation.
#pragma once

#include "data/cells.h"
#include "data/given_cells.h"

namespace hx {

// One evaluation of the floating-head cover under the pressure on its convex
// side by UG-33 (the dish taken as a sphere of outside radius Ro), as the
// shell-side rating of the MAWP table takes it. Job units; stresses and
// pressures in the stress unit.
struct CoverExternalCase {
    float temperature = 0;  // T
    float t = 0;            // thickness less both allowances (new and cold: as built)
    float ro = 0;           // Ro
    float ro_t = 0;         // Ro/t
    float factor_a = 0;     // A = 0.125/(Ro/t)
    float factor_b = 0;     // B of the material's chart (0: left of the material line)
    float modulus = 0;      // E
    float pa = 0;           // the allowable external pressure, B/(Ro/t) or 0.0625 E/(Ro/t)^2
    float chart_family = 0, chart_number = 0;
};

// The floating-head cover's rating under the shell-side pressure P' on its
// convex side: at the design temperature with the allowances off, and new
// and cold (the MAWP table's pseudo-component 122).
struct FloatingCoverRating {
    bool evaluated = false;
    float p_reversed = 0;  // P', stress unit
    float material = 0;
    CoverExternalCase design, ambient;
};

struct FLOAT_HEAD_DATA {
    static constexpr int kWords = 90;
    Cells<float, kWords> word;
    Cells<float, 17> report;  // IFH_REPORT_VALUES
    // Driver work blocks: the 80-word argument block, the dish record (50
    // words, head record layout) and the second dish block (70 words).
    Cells<float, 80> args;
    Cells<float, 50> dish;
    Cells<float, 70> dish2;
    float flange_od = 0;             // D, the flange outside diameter returned
    float ring_r1 = 0, ring_r2 = 0;  // R1 (backing-ring thickness), R2 (ring facing)
    float flange_allowance = 0;      // Af
    float flange_bore = 0;           // the flange's new bore of the last calculation
    float warn903 = 0, warn903_value = 0;
    // The given cells of the floating head's components as its first call
    // of the run found them.
    GIVEN_CELLS given;
    // The cover's external-pressure rating, for its report page.
    FloatingCoverRating cover_rating;
};

}  // namespace hx
