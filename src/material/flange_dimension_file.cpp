#include "material/flange_dimension_file.h"

#include <cstring>

#include "data/access.h"
#include "run/file_units.h"

namespace hx {
namespace {

constexpr int kUnitCell = 65;
constexpr const char* kFileName = "B_ANSIDM";

// The unit that RUN_UNITS cell 65 names; its own number when the cell holds
// no unit (run set-up has not numbered the units).
int64_t dimension_unit() {
    const int64_t u = engine().units.cell(kUnitCell);
    return u >= 1 && u <= kMaxUnit ? u : kUnitCell;
}

// Read the 40 directory records into the run's directories; nothing is kept
// unless all of them were read.
bool read_directories(int64_t unit) {
    ANSI_DIM_DIRECTORY fresh;
    for (int r = 1; r <= 2 * kAnsiDirectoryRecords; ++r) {
        int32_t row[kAnsiDimWords];
        if (!unit_read_direct(unit, r, row, sizeof row)) return false;
        auto& dir = r <= kAnsiDirectoryRecords ? fresh.series_a : fresh.series_b;
        const int dir_row = r <= kAnsiDirectoryRecords ? r : r - kAnsiDirectoryRecords;
        for (int c = 1; c <= kAnsiDimWords; ++c)
            dir(kAnsiDimWords * (dir_row - 1) + c) = row[c - 1];
    }
    fresh.loaded = true;
    engine().ansi_dims = fresh;
    return true;
}

// The record number of the flange, 0 when the combination has none.
int32_t record_number(char series, float pressure_class, float size) {
    const ANSI_DIM_DIRECTORY& d = engine().ansi_dims;
    for (int i = 1; i <= kAnsiSizeIndexes; ++i) {
        if (!(size <= 1.01f * kAnsiNominalSizes[i - 1])) continue;
        int j = 0;
        for (int k = 1; k <= kAnsiClasses; ++k) {
            if (pressure_class <= 1.01f * kAnsiClassValues[k - 1]) {
                j = k;
                break;
            }
        }
        if (j == 0) continue;  // no class: the next size index is tried
        const int cell = kAnsiDimWords * (ansi_directory_row(i, j) - 1) + ansi_directory_column(i);
        return series == 'B' ? d.series_b(cell) : d.series_a(cell);
    }
    return 0;
}

}  // namespace

void READ_ANSI_DIMS(char series, float pressure_class, float size, float (&dims)[kAnsiDimWords],
                    int64_t& status) {
    status = 1;
    if (!(size > 0) || !(pressure_class > 0)) return;

    const int64_t unit = dimension_unit();
    if (OPEN_CLOSE_UNIT(1, unit, kFileName, "PDA", 1, kAnsiDimRecordBytes, "DUDFORZZ") != 0)
        return;  // the open routine has reported the failed open
    if (engine().ansi_dims.loaded || read_directories(unit)) {
        const int32_t rec = record_number(series, pressure_class, size);
        // A directory entry that points into the directories is no dimension
        // record either.
        if (rec >= kAnsiFirstDimensionRecord) {
            float values[kAnsiDimWords];
            if (unit_read_direct(unit, rec, values, sizeof values)) {
                std::memcpy(dims, values, sizeof values);
                status = 0;
            }
        }
    }
    OPEN_CLOSE_UNIT(2, unit, kFileName, "PDA", 1, 0, "DUDFORZZ");
}

}  // namespace hx
