// The check of one input item against its limits or its allowed codes.
#pragma once

#include <cstdint>

#include "host/check_vector.h"

namespace hx {

// Check kinds and presences of an item check.
inline constexpr int64_t kRangeCheck = 1;
inline constexpr int64_t kCodeCheck = 2;
inline constexpr int64_t kRequired = 0;   // an unset item is missing (status 9)
inline constexpr int64_t kOptional = 1;   // an unset item is ok and stays unset
inline constexpr int64_t kDefaulted = 2;  // an unset item takes the default

// Item statuses.
inline constexpr int64_t kStatusNotApplicable = 0;
inline constexpr int64_t kStatusOk = 4;
inline constexpr int64_t kStatusWarning = 5;
inline constexpr int64_t kStatusError = 6;
inline constexpr int64_t kStatusMissing = 9;

// No limit: 1e35 above, -1e35 below; a code check with the upper code 1e35
// accepts every whole number from its lower code upward.
inline constexpr float kNoLimit = 1e35f;

// Check item `item` (nothing for a number outside 1..5000).
// Range check: an unset item is missing, left alone or defaulted by
// `presence`; a set item is an error above hard_max or below hard_min, a
// warning above soft_max or below soft_min, else ok. A value that the range
// test accepts (ok or warning) is also written into `default_value`, which the
// group routines carry from check to check.
// Code check: an unset item under presence 2 takes the default; otherwise the
// item is ok only when it is a whole number from trunc(hard_min) to
// trunc(hard_max). The soft limits play no part and `default_value` is never
// written.
// The item's value, status and default flag are written back; the flag is
// only ever raised (to 1, when a default is substituted).
// The check is made on `v` and told to its observer; B_CHECK_ITEM makes it
// on the engine's input vector.
void check_item(const CheckVector& v, int64_t item, int64_t kind, int64_t presence,
                float& default_value, float hard_min, float soft_min, float soft_max,
                float hard_max);
void B_CHECK_ITEM(int64_t item, int64_t kind, int64_t presence, float& default_value,
                  float hard_min, float soft_min, float soft_max, float hard_max);

}  // namespace hx
