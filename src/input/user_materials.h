// User-entered materials (codes 480 to 499): the material is described by the
// engineer during the run rather than taken from the material data.
#pragma once

#include <cstdint>

namespace hx {

// Definition mode (kind below 1): define every user material that the Master
// Array uses. Fetch mode (kind 1 or more): answer a property fetch for the
// code into MAT_PROP_RESULT, in the layout of B_GET_MAT_PROP.
void B_PROPDM(int64_t kind, float code, float temperature, float unit_system);

}  // namespace hx
