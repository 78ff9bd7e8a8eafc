// DBL_TSHEET_DATA: the double-tubesheet design, 54 single-precision words
// numbered from 1 (temperatures in the job's units). The double-tubesheet
// design fills it; its report page and the named-results export read it.
#pragma once

#include "data/cells.h"

namespace hx {

struct DBL_TSHEET_DATA {
    static constexpr int kWords = 54;
    // Thickness of the connecting element that closes the gap between the
    // outer and the inner tubesheet.
    static constexpr int GAP_THICKNESS = 21;
    // Width of the gap between the outer and the inner tubesheet.
    static constexpr int GAP_WIDTH = 27;
    Cells<float, kWords> word;
};

}  // namespace hx
