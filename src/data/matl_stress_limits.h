// MATL_STRESS_LIMITS: the factor that turns an allowable stress into a
// yield-strength estimate, and that estimate per main component.
#pragma once

#include <cstdint>

#include "data/cells.h"

namespace hx {

struct MATL_STRESS_LIMITS {
    // 1: the allowable stresses exceed two thirds of the yield strength (a
    // "G5" note), the estimate is 1.1 S; otherwise 1.5 S.
    int64_t factor_flag = 0;
    Cells<float, 128> factor_stress;  // factor x allowable stress, components 1..128
};

}  // namespace hx
