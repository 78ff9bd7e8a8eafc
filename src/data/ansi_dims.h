// The two directories of the flange dimension file B_ANSIDM, read on the
// first look-up of a run and kept for the rest of it.
#pragma once

#include <cstdint>

#include "data/cells.h"

namespace hx {

// 20 directory rows of 23 record numbers each, row r column c at cell
// 23 * (r - 1) + c.
inline constexpr int kAnsiDirRows = 20;
inline constexpr int kAnsiDirColumns = 23;

struct ANSI_DIM_DIRECTORY {
    bool loaded = false;
    Cells<int32_t, kAnsiDirRows * kAnsiDirColumns> series_a;  // records 1..20
    Cells<int32_t, kAnsiDirRows * kAnsiDirColumns> series_b;  // records 21..40
};

}  // namespace hx
