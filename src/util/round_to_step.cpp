#include "util/round_to_step.h"

#include <cmath>
#include <cstdint>

namespace hx {
namespace {

// trunc(q) through a 64-bit integer. A quotient beyond the 64-bit range is
// already a whole number in single precision and stays as it is; a NaN stays
// a NaN (the comparison below then returns x1).
float trunc_quotient(float q) {
    if (std::isnan(q) || q >= 0x1p63f || q < -0x1p63f) return q;
    return static_cast<float>(static_cast<int64_t>(q));
}

}  // namespace

float B_ROUND_TO_STEP(float x, float direction, float step) {
    if (!(step > 0.0f)) return x;
    const float x1 = x - 0.00001f * direction;
    const float n = step * trunc_quotient(x1 / step);
    if (x1 > n) return direction >= 0.0f ? n + step : n;
    return x1;
}

}  // namespace hx
