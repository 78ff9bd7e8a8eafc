// Data areas of the head and cover calculation.
#pragma once

#include "data/cells.h"

namespace hx {

// HEAD_VALUE_COPY: five values kept for the rear cover (component 6) of a
// floating-head exchanger (equipment kind 3): record 3 words 14, 12, 19, 36
// and 37 of the cover, which the internal-pressure report takes when the
// stored words are 0.
struct HEAD_VALUE_COPY {
    Cells<float, 5> value;
};

// Values that the head calculation carries from one call to the next: the
// outside diameter of a conical head's small end when no rule of the call
// sets it (the system keeps it from the previous call).
struct HEAD_CALC_MEMORY {
    float small_end_outside_diameter = 0;
};

}  // namespace hx
