// STIFF_RING_DATA: the working values of the stiffening-ring design at a
// cone-to-cylinder junction (B_STIFF_RINGS). Its first 200 words become
// records 2 and 3 of the junction record (183, 185, 187); the end drivers
// clear it before a large-end junction, keeping words 9 and 81.
#pragma once

#include "data/cells.h"

namespace hx {

struct STIFF_RING_DATA {
    Cells<float, 200> word;
};

}  // namespace hx
