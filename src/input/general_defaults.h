// General defaults of the design model that need material data: material
// check, default corrosion allowances, diameters, type codes, metal
// temperatures, large-diameter plate materials and the hydrostatic-test
// design case.
#pragma once

namespace hx {

// Returns 0; no caller reads the result.
int B_GENSET();

}  // namespace hx
