// YIELD_TENSILE_RATIO: the room-temperature yield and tensile strength of
// the material whose allowable-stress notes were read last, and their ratio
// (read by the large-opening check of the nozzles).
#pragma once

#include "data/cells.h"

namespace hx {

struct YIELD_TENSILE_RATIO {
    Cells<float, 3> cell;  // 1 yield Sy, 2 tensile Su, 3 Sy / Su
};

}  // namespace hx
