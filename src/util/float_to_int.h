// Conversion of single-precision values to 4- and 8-byte integers, truncating
// toward zero as the system's integer conversion does, without undefined
// behaviour for values the integer cannot hold.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace hx {

// Truncate toward zero; a NaN gives 0 and a value beyond the 64-bit range
// the nearest end of that range.
inline int64_t trunc_to_int64(float x) {
    if (std::isnan(x)) return 0;
    if (x >= 0x1p63f) return std::numeric_limits<int64_t>::max();
    if (x < -0x1p63f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(x);
}

// Truncate toward zero; a NaN gives 0 and a value beyond the int range the
// nearest end of that range. 2^31 is the first float above INT_MAX, -2^31
// is INT_MIN itself and converts exactly.
inline int trunc_to_int(float x) {
    if (std::isnan(x)) return 0;
    if (x >= 0x1p31f) return std::numeric_limits<int>::max();
    if (x < -0x1p31f) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

}  // namespace hx
