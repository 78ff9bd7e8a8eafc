#include "parts/tubesheets/uhx_sides.h"

#include <cmath>

namespace hx {

UhxSideCoefficients uhx_side_coefficients(float d, float t, float e, float nu, float h) {
    UhxSideCoefficients c;
    if (d <= 0 || t <= 0 || e <= 0 || h <= 0) return c;
    const float b = 12 * (1 - nu * nu);
    c.beta = std::sqrt(std::sqrt(b)) / std::sqrt((d + t) * t);
    c.k = c.beta * e * t * t * t / (6 * (1 - nu * nu));
    c.lambda = 6 * d / (h * h * h) * c.k * (1 + h * c.beta + h * h * c.beta * c.beta / 2);
    c.delta = d * d / (4 * e * t) * (1 - nu / 2);
    return c;
}

}  // namespace hx
