// Data areas of the external-pressure rules: the chart records that the
// factor-B routine has read (EXT_CHART_MEMORY) and the cone geometry that
// the external-pressure calculation leaves for the report
// (CONE_EXTPRESS_DATA).
#pragma once

#include <array>
#include <cstdint>

#include "data/cells.h"
#include "parts/shells/chart_record.h"

namespace hx {

// B_CHART_FACTOR_B reads the chart file once per run, at its first need,
// and keeps every record that could be read, so that the file is not read
// again however the parts of a job alternate between their charts (shells
// on one, tubes on another); and the chart id it used last.
struct EXT_CHART_MEMORY {
    static constexpr bool kDefaultIsZeroBytes = true;  // see RunArea
    bool file_read = false;                           // the one reading is done
    std::array<ChartRecord, kChartRecords> record{};  // by record number - 1
    std::array<bool, kChartRecords> held{};           // the record could be read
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
