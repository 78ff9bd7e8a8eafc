// Rounding a thickness to the plate increment of its material
// (B_ROUND_THICKNESS).
#pragma once

namespace hx {

// Rounds thickness t (job length unit) up (direction s >= 0) or down (s < 0)
// to the increment of the material's group (header word 5): raised first to
// the group's minimum plate thickness (run-control cells 501..520), then
// rounded to its first, second or third increment by the two thickness
// thresholds (cells 341..500; US or metric increments by the unit system,
// cell 95). Without group increments, and for the pipe class 101, the run's
// thickness step (cell 1) applies. An exact multiple stays as it is.
float B_ROUND_THICKNESS(float t, float s, float material);

}  // namespace hx
