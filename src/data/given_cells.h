// The given Master Array cells (columns 1 to 15) of the components a bolted
// joint designs, as the first call of a design run found them, so that every
// repeat of the pressure-part chain starts from the given values and not from
// what an earlier pass wrote back.
#pragma once

#include <cstdint>

#include "data/cells.h"
#include "data/master_array.h"

namespace hx {

struct GIVEN_CELLS {
    static constexpr int kColumns = 15;
    // Column c of component k at kColumns (k - 1) + c.
    Cells<float, kColumns * kComponents> value;
    // 1 once the cells of component k were taken.
    Cells<int64_t, kComponents> taken;
};

}  // namespace hx
