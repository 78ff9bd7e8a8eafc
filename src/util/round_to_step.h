// Rounding a value to a multiple of a step (plate thicknesses, lengths,
// positions), in single precision.
#pragma once

namespace hx {

// B_ROUND_TO_STEP: with x1 = x - 0.00001 * direction and
// n = step * trunc(x1 / step), the result is n + step (direction >= 0) or n
// (direction < 0) when x1 > n, and x1 itself otherwise. A positive direction
// rounds a positive value up to the next multiple, a negative one rounds it
// down; the size of the direction scales the tolerance of 0.00001. Values for
// which x1 is not above n (exact multiples reached by x1, all negative
// values) come back as x1, shifted by the tolerance.
//
// A step that is not positive (0, negative or NaN) has no multiples: x comes
// back unchanged.
float B_ROUND_TO_STEP(float x, float direction, float step);

}  // namespace hx
