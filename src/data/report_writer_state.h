// REPORT_WRITER_STATE: what the pressure-part and summary report writers keep
// between their calls within one design run.
#pragma once

#include <cstdint>

#include "data/cells.h"
#include "util/fixed_text.h"

namespace hx {

struct REPORT_WRITER_STATE {
    // Tube pages that printed the tube-record remark (block 1 entry 92 on).
    int64_t tube_pages = 0;
    // The clad plate material standard (SA-263/264/265) of the clad pages.
    FixedText<11> clad_spec;
    // ArMAWPDesignAll: the design MAWP of every component (stress units).
    Cells<float, 200> mawp_design_all;
    // Calls of the VIII-2 U-tube tubesheet writer in this run: every second
    // call opens its pages with a second page heading.
    int64_t utube_d2_calls = 0;
};

}  // namespace hx
