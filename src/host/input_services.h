// The input-screen services: initialise, check and convert the input vector.
#pragma once

#include <cstdint>

#include "hxmech/hxmech.h"

namespace hx {

// Fill every item with the unset marker, every status with 4 and every default
// flag with 0, then hand the three arrays to the host's callback and return
// what it returns (0 without a callback).
int64_t B_CLEAR_INPUT(hx_input_callback callback);
// Check every item against its limits and fill defaults (input_check.cpp).
void B_CHECK_INPUT();
// Convert items 1..5000 from base units into the job's unit set, each by its
// unit kind, after filling the factor table anew.
void B_CONVERT_INPUT();

// Fill INPUT_FACTORS: every row but 56 and 57.
void B_SET_UNIT_FACTORS();
// Convert input item `item` in place by its unit kind `kind` into the unit set
// `unit_set` (input item 1, truncated toward zero). Kind 0 leaves the item; so
// does a kind outside 1..87 or a unit set outside 1..3, which the factor table
// does not hold.
void B_CONVERT_ITEM(const int64_t& item, const int32_t& kind, const float& unit_set);

}  // namespace hx
