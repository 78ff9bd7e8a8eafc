// BOLT_TABLE: the bolt sizes of the job's bolt series with the bolting
// dimensions that the flange layouts use, in inches and square inches
// whatever the job's units; and the series number that the table was last
// filled for.
#pragma once

#include <cstdint>

#include "data/cells.h"

namespace hx {

inline constexpr int kBoltTableRows = 40;

// Row i of each array belongs to bolt size i, sizes ascending.
struct BOLT_TABLE {
    int64_t rows = 0;                      // number of sizes filled
    Cells<float, kBoltTableRows> edge;     // edge distance E (bolt circle to flange edge)
    Cells<float, kBoltTableRows> radial;   // radial distance R (bolt circle to hub)
    Cells<float, kBoltTableRows> size;     // nominal bolt diameter
    Cells<float, kBoltTableRows> root;     // root area of the thread
    Cells<float, kBoltTableRows> spacing;  // minimum bolt spacing B
};

// The series that B_SET_BOLT_TABLE chose last in this run (0 before its
// first call): a job without a series number keeps it.
struct BOLT_SERIES_MEMORY {
    int64_t series = 0;
};

}  // namespace hx
