// The bolt table of the job's bolt series (B_SET_BOLT_TABLE) and the series
// it is filled from.
#pragma once

#include <cstdint>

#include "data/bolt_table.h"

namespace hx {

// Fill `table` for the job's bolt series: the series number `job_series`
// (ZDIMH of component 101) when above 0, else `fallback_series` (run-control
// cell 167, from the standard labels) when above 0, else the series of the
// previous call in this run (0 at first); under the design-code selector 4
// (ZDIMG of component 123) a job without a series number takes series 6.
// Series 0 and 1 are the inch series, 2 to 6 the metric series converted to
// inches; input item 1245 = 2 takes the shorter row counts and the
// alternative spacing and radial columns. A series of 7 or more leaves the
// table as it was.
void B_SET_BOLT_TABLE(BOLT_TABLE& table, float fallback_series, float job_series, float selector);

// One stored bolt series as published (lengths in its own unit).
struct BoltSeriesData {
    int rows;        // rows of the full series
    int short_rows;  // rows when item 1245 = 2
    bool metric;     // stored in mm and mm2
    const float* size;
    const float* root;
    const float* spacing;
    const float* radial;
    const float* edge;
};

// The stored series of series number 0..6 (nullptr for any other number).
const BoltSeriesData* bolt_series_data(int64_t series);

}  // namespace hx
