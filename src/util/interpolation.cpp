/*
 * Evaluates the line through two points, either directly or on axes that may be logarithmic, where
 * coordinates are turned into logarithms, interpolated there and raised back.
 */
#include "util/interpolation.h"

#include <cmath>

namespace hx {

float INTERP_LINEAR(float x, float x1, float x2, float y1, float y2) {
    if (x2 == x1) return y1;
    return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

void INTERP_LIN_LOG(float x1, float y1, float x2, float y2, float& x, float& y, int64_t mode,
                    int64_t direction) {
    const bool x_to_y = direction != 2;
    // Tested before the positivity checks, so coinciding points give their coordinate even when it
    // is zero or negative on a logarithmic axis.
    if (x1 - x2 == 0.0f && y1 - y2 == 0.0f) {
        // One point given twice.
        if (x_to_y) {
            y = y1;
        } else {
            x = x1;
        }
        return;
    }
    const bool log_x = mode == 3 || mode == 4;
    const bool log_y = mode == 2 || mode == 4;
    // The logarithm's base cancels out; base 10 keeps decades exact.
    auto axis = [](float v, bool log) { return log ? std::log10(v) : v; };
    auto back = [](float v, bool log) { return log ? std::pow(10.0f, v) : v; };
    auto positive_on = [](bool log, float a, float b, float c) {
        return !log || (a > 0.0f && b > 0.0f && c > 0.0f);
    };

    if (!x_to_y) {
        if (y1 == y2) return;
        // The unknown x has no value to test yet, so 1.0 fills its place.
        if (!positive_on(log_x, x1, x2, 1.0f) || !positive_on(log_y, y, y1, y2)) return;
        const float X1 = axis(x1, log_x), X2 = axis(x2, log_x);
        const float Y = axis(y, log_y), Y1 = axis(y1, log_y), Y2 = axis(y2, log_y);
        // Distinct values can round to the same logarithm, and the division below would then be by
        // zero.
        if (Y2 == Y1) return;
        const float X = X1 + (X2 - X1) * (Y - Y1) / (Y2 - Y1);
        x = back(X, log_x);
    } else {
        if (x1 == x2) return;
        if (!positive_on(log_x, x, x1, x2) || !positive_on(log_y, y1, y2, 1.0f)) return;
        const float X = axis(x, log_x), X1 = axis(x1, log_x), X2 = axis(x2, log_x);
        const float Y1 = axis(y1, log_y), Y2 = axis(y2, log_y);
        if (X2 == X1) return;
        // In mode 4, points (1, 10) and (100, 1000) with x = 10 give Y = 1 + 2 * 1 / 2 = 2, so y =
        // 100.
        const float Y = Y1 + (Y2 - Y1) * (X - X1) / (X2 - X1);
        y = back(Y, log_y);
    }
}

}  // namespace hx
