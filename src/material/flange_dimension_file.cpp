#include "material/flange_dimension_file.h"

#include <cstring>
#include <string>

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

// Read the whole file in one open and its 40 directory records into the
// run's area; nothing is kept unless all of them were read.
// The bytes belong to the run whose directories are loaded: the run's area
// (cleared by reset_run_state) says whether they were read in this run.
std::string& file_bytes() {
    static std::string bytes;
    return bytes;
}

bool read_file(int64_t unit) {
    ANSI_DIM_DIRECTORY fresh;
    std::string& bytes = file_bytes();
    bytes.clear();
    if (!read_data_file(unit, kFileName, "PDA", 1, bytes)) return false;
    if (bytes.size() < static_cast<std::size_t>(2 * kAnsiDirectoryRecords) * kAnsiDimRecordBytes)
        return false;
    for (int r = 1; r <= 2 * kAnsiDirectoryRecords; ++r) {
        int32_t row[kAnsiDimWords];
        std::memcpy(row, bytes.data() + static_cast<std::size_t>(r - 1) * kAnsiDimRecordBytes,
                    sizeof row);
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

    if (!engine().ansi_dims.loaded && !read_file(dimension_unit())) return;
    const std::string& bytes = file_bytes();
    const int32_t rec = record_number(series, pressure_class, size);
    // A directory entry that points into the directories is no dimension
    // record either.
    const std::size_t end = static_cast<std::size_t>(rec) * kAnsiDimRecordBytes;
    if (rec < kAnsiFirstDimensionRecord || end > bytes.size()) return;
    std::memcpy(dims, bytes.data() + end - kAnsiDimRecordBytes, sizeof dims);
    status = 0;
}

}  // namespace hx
