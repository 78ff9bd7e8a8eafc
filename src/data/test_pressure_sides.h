// The side of every component in the hydrostatic or pneumatic test: 0 not
// considered, 1 shell side, 2 tube side, 3 both sides (4 and 5 only in the
// constant table, resolved per run). The test-pressure calculation fills it
// and the hydrotest report reads it.
#pragma once

#include <cstdint>

#include "data/cells.h"

namespace hx {

struct TEST_PRESSURE_SIDES {
    Cells<int64_t, 200> side;
};

}  // namespace hx
