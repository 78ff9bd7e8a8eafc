// Two-point interpolation in single precision: straight-line interpolation
// and the linear/logarithmic form used on chart curves.
#pragma once

#include <cstdint>

namespace hx {

// y1 + (x - x1) (y2 - y1) / (x2 - x1), in single precision; y1 when the two
// abscissae coincide.
float INTERP_LINEAR(float x, float x1, float x2, float y1, float y2);

// Interpolation or extrapolation along the line through (x1, y1) and
// (x2, y2), each axis linear or logarithmic by the scale mode:
//   1 both linear, 2 y logarithmic, 3 x logarithmic, 4 both logarithmic
//   (any other mode: both linear).
// Direction 2 computes x from y; any other direction y from x. When the two
// points coincide, the unknown becomes the point's coordinate. Nothing is
// changed when the points do not fix the line in the asked direction, or when
// a value on a logarithmic axis is not positive.
void INTERP_LIN_LOG(float x1, float y1, float x2, float y2, float& x, float& y, int64_t mode,
                    int64_t direction);

}  // namespace hx
