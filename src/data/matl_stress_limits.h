// MATL_STRESS_LIMITS: the factor times allowable stress of the main parts,
// which the material property fetch takes as a yield-strength estimate when
// the material data have no yield strength at the temperature.
#pragma once

#include <cstdint>

#include "data/cells.h"

namespace hx {

inline constexpr int kStressLimitComponents = 128;

struct MATL_STRESS_LIMITS {
    // 1: the allowable-stress table notes say S exceeds two thirds of the
    // yield strength (factor 1.1); anything else: factor 1.5.
    int64_t flag = 0;
    // Factor x allowable stress per component number 1..128 (0: none kept).
    Cells<float, kStressLimitComponents> value;
};

// The yield-strength estimate of a part whose allowable stress is S.
inline float stress_limit_value(int64_t flag, float allowable) {
    return (flag == 1 ? 1.1f : 1.5f) * allowable;
}

}  // namespace hx
