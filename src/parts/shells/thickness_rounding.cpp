#include "parts/shells/thickness_rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "run/routine_trace.h"
#include "util/float_to_int.h"

namespace hx {
namespace {

constexpr int64_t kPlateGroups = 20;

// Plate rounding table of the run, group n (1..20).
float threshold1(int64_t n) {
    return RC(340 + n);
}
float threshold2(int64_t n) {
    return RC(360 + n);
}
float us_increment(int64_t n, int i) {
    return RC(380 + 20 * (i - 1) + n);
}
float metric_increment(int64_t n, int i) {
    return RC(440 + 20 * (i - 1) + n);
}
float minimum_plate(int64_t n) {
    return RC(500 + n);
}

}  // namespace

float B_ROUND_THICKNESS(float t, float s, float material) {
    RoutineTagScope tag("ROUG");
    float temperature = 0.0f;
    fetch_mat_prop(1, material, temperature);
    const int64_t n = trunc_to_int64(engine().material.result(5));
    const int64_t c = trunc_to_int64(engine().material.result(4));

    // The shift keeps an exact multiple from moving to the next one.
    float x = t - 1e-7f * s;
    float e = 0.0f;
    // A group beyond the table has no plate increments of its own.
    if (n >= 1 && n <= kPlateGroups) {
        const float f = RC(31);
        x = std::max(x, minimum_plate(n) * f);
        const bool us = RC(rc::REPORT_UNITS) < 2;
        const auto increment = [&](int i) {
            return us ? us_increment(n, i) : metric_increment(n, i);
        };
        e = increment(1);
        if (x > threshold1(n) * f) e = increment(2);
        if (x > threshold2(n) * f) e = increment(3);
    }
    if (e <= 0 || c == 101) e = RC(1);
    // Without any increment there is nothing to round to.
    if (!(e > 0)) return x;

    const float quotient = x / e;
    const float whole =
        std::fabs(quotient) < 0x1p62f ? static_cast<float>(trunc_to_int64(quotient)) : quotient;
    const float q = whole * e;
    if (x > q) return s >= 0 ? q + e : q;
    return x;
}

}  // namespace hx
