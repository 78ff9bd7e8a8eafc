/*
 * Rounds a value to three figures through a power of ten.
 */
#include "reports/page/significant_figures.h"

#include <cmath>

namespace hx {

float three_figures(float v) {
    if (v == 0 || !std::isfinite(v)) return v;
    // The step is the place of the third figure: 200045 has exponent 5, so step 1000, and 200.045
    // rounds to 200, giving 200000.
    const double step = std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 2);
    return static_cast<float>(std::round(v / step) * step);
}

}  // namespace hx
