// The flange check of component 25 (the ring behind the floating tubesheet)
// that the inside floating head calculation leaves for the end-of-run checks:
// the check value (the rigidity index J of ASME VIII-1 2-14, above 1 when the
// ring is not rigid enough), the check switch and a second check value.
#pragma once

#include <cstdint>

namespace hx {

struct IFH_FLANGE_CHECK {
    float check_value = 0;
    int64_t check_switch = 0;
    float second_value = 0;
};

}  // namespace hx
