// User-entered materials (material codes 480 to 499): their definition and
// the fetch of their property values.
#pragma once

#include <cstdint>

namespace hx {

// Property kind below 1: define every user material that the Master Array
// uses; kind 1 or more: fetch a property of the user material `code` at
// `temperature` into MAT_PROP_RESULT. `unit_system` is the job's unit system.
void B_PROPDM(int64_t kind, float code, float temperature, float unit_system);

}  // namespace hx
