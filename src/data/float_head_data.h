// The shared values of the inside floating head: FLOAT_HEAD_DATA (words 1 to
// 57 of the floating head, then the ring-rigidity record of the two tubesheet
// flange slots, words 65 to 90), the report values of the floating-head
// flange, and the work blocks that the floating-head driver keeps between the
// design run and the two rating runs of its calculation.
#pragma once

#include "data/cells.h"
#include "data/given_cells.h"

namespace hx {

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
};

}  // namespace hx
