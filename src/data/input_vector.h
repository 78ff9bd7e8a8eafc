// The input vector: every numeric input of one job as numbered single-precision
// items, with the check status, default flag and unit kind of each item.
#pragma once

#include <cstdint>

#include "data/cells.h"

namespace hx {

inline constexpr int kInputItems = 5000;
// The unset marker of an input item.
inline constexpr float kUnset = 1e-20f;

// The four per-item arrays lie in one block in this order; the host reads and
// writes items, status and default flags through the addresses it is given.
struct INPUT_VECTOR {
    Cells<int32_t, kInputItems> unit_kind;  // INPUT_UNIT_KIND: 0 none, 1..87 a factor row
    Cells<float, 25000> items;              // INPUT_ITEMS: items 1..5000 used
    Cells<int64_t, kInputItems> status;     // INPUT_STATUS: 4 ok, 5 warning, 6 error, 9 missing, 0 n/a
    Cells<float, kInputItems> defaulted;    // INPUT_DEFAULTED: 1 a value supplied/defaulted, 0 none
};

// An item counts as set unless it is above 1e15 or strictly between 1e-21
// and 1e-19 (the unset marker and values around it).
inline bool B_VALUE_IS_SET(float value) {
    return !(value > 1e15f || (value > 1e-21f && value < 1e-19f));
}

}  // namespace hx
