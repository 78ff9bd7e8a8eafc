// DEFAULT_MATERIAL_RECORD: record 1 of the default-material file of the job's
// material standard (N_MTLDEF, N_MTLCDP, N_MTLDIN, N_MTLJIS or N_MTLEN), read
// afresh in every design run: 100 material classes of 25 values each.
#pragma once

#include <cstdint>

#include "data/cells.h"

namespace hx {

inline constexpr int kDefaultMaterialClasses = 100;
inline constexpr int kDefaultMaterialColumns = 25;
inline constexpr int kDefaultMaterialValues = kDefaultMaterialClasses * kDefaultMaterialColumns;
inline constexpr int64_t kDefaultMaterialRecordBytes = 4 * kDefaultMaterialValues;  // 10000

struct DEFAULT_MATERIAL_RECORD {
    // Value (c - 1) * 25 + j is column j of class c: a material code, or for
    // the diameter columns a diameter limit in inches.
    Cells<float, kDefaultMaterialValues> value;
    bool read = false;  // the record of this run has been read
};

}  // namespace hx
