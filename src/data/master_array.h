// The Master Array and the further component arrays: one table of 6200
// single-precision cells. Column c (1..31) holds cell 200 * (c - 1) + k for
// component k (1..200). Columns 1..15 are ZTYP, ZMAT, ZOD, ZTKS, ZNO,
// ZDIMA..ZDIMJ; columns 16..31 are the component arrays 16..31.
#pragma once

#include "data/cells.h"

namespace hx {

inline constexpr int kComponents = 200;
inline constexpr int kMasterColumns = 31;

struct MASTER_ARRAY {
    Cells<float, kComponents * kMasterColumns> cell;
};

}  // namespace hx
