// NZLCHA: a value read off a family of chart curves, one curve per value of
// a family parameter (the WRC 107 charts: beta or U along a curve, gamma
// across the family).
#pragma once

#include <cstdint>

namespace hx {

// Curve j (0-based) occupies entries j * points .. j * points + points - 1
// of `abscissae` and `ordinates` (abscissae ascending); `family` holds the
// curves' family values, ascending. The scale mode (1..4, as INTERP_LIN_LOG)
// applies along each curve; across the family the interpolation is linear in
// the family value, logarithmic in the ordinate for modes 2 and 4. Along a
// curve the reading is clamped to the end values; a family value below the
// first reads the first curve; one above the last reads the last curve and
// writes the out-of-range text to the trace unit. A bracketing ordinate not
// above zero (or, in modes 3 and 4, abscissa) sets `error` to 1 and leaves
// `result` unchanged; `error` is never cleared here.
void NZLCHA(const float* abscissae, const float* ordinates, const float* family, int64_t points,
            int64_t curves, int64_t mode, float x, float family_value, float& result,
            int64_t& error);

}  // namespace hx
