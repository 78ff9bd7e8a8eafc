// The standard pipe sizes (ASME B36.10M / B36.19M, NPS 1/8 to 36 and 42) and
// the match of a diameter to one of them (B_MATCH_PIPE_SIZE).
#pragma once

#include <cstdint>

namespace hx {

inline constexpr int kPipeSizes = 31;

// Row 1..31: outside diameter in inches, nominal pipe size in inches and the
// nominal diameter in millimetres.
float pipe_outside_diameter(int64_t row);
float pipe_nominal_size(int64_t row);
float pipe_nominal_mm(int64_t row);

// Match the diameter D (job length unit) to a standard pipe size: mode 1 or
// more tries the outside diameters first (within 0.01 in), then the nominal
// sizes; mode 0 or less the other way round. Nominal sizes match within the
// larger of 0.02 in and 0.2 % of D in US units (run-control cell 95 = 1),
// within 1.5 mm of the millimetre sizes otherwise. On a match `od` is the
// size's outside diameter times the length factor (cell 100) and `row` its
// row; without one `od` is D, `row` the next larger size (0 above 42 in) and
// warning 278 (value D) is given when the last fetched material is of class
// 1 or 25.
void B_MATCH_PIPE_SIZE(float d, int64_t mode, float& od, int64_t& row);

// The outside diameter a pipe part is run with, from the diameter `given`
// and the matched pipe's `matched`: the given one when it is that pipe's
// within 0.1 % (the metric size list gives 168.3 mm for the 6.625 in =
// 168.275 mm of NPS 6), so that the value keeps the digits the job gives;
// else (a nominal size given, or none) the matched pipe's.
float pipe_od_as_given(float given, float matched);

}  // namespace hx
