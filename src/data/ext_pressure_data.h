// Data areas of the external-pressure rules: the chart record that the
// factor-B routine read last (EXT_CHART_MEMORY) and the cone geometry that
// the external-pressure calculation leaves for the report
// (CONE_EXTPRESS_DATA).
#pragma once

#include <array>
#include <cstdint>

#include "data/cells.h"
#include "parts/shells/chart_record.h"

namespace hx {

// B_CHART_FACTOR_B keeps the record it read last, so that the chart file is
// read only when another chart is needed; and the chart id it used last.
struct EXT_CHART_MEMORY {
    int64_t record_number = 0;  // 0: none in memory
    ChartRecord record;
    int64_t last_chart_id = 0;
};

// The cone of the last external-pressure calculation, lengths in inches:
// 1 r1 knuckle radius at the large end, 2 r2 knuckle radius at the small
// end, 3 Lc axial length of the conical section, 4 DLs large diameter at the
// knuckle, 5 DSs small diameter at the knuckle, 6 DL large diameter, 7 Ds
// small diameter. A cone without knuckles writes only Lc. Each cone's own
// set is kept as well (by component number), so that the report of a job
// with several cones prints every cone with its own geometry.
struct CONE_EXTPRESS_DATA {
    Cells<float, 7> value;
    std::array<std::array<float, 7>, 201> by_component{};
};

}  // namespace hx
