// The input-screen services: initialise, check and convert the input vector.
#pragma once

#include <cstdint>

#include "hxmech/hxmech.h"

namespace hx {

// Fill every item with the unset marker, every status with 4 and every default
// flag with 0, then hand the three arrays to the host's callback.
int64_t B_CLEAR_INPUT(hx_input_callback callback);
// Check every item against its limits and fill defaults.
void B_CHECK_INPUT();
// Convert the items from base units into the job's unit set.
void B_CONVERT_INPUT();

}  // namespace hx
