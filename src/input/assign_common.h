// Small helpers shared by the input-assignment families: the length factor
// of the job's unit system and range-checked conversions of input values
// into table indices.
#pragma once

#include <cmath>

#include "data/access.h"

namespace hx::assign {

// 25.4 when the unit system (ZTKS of component 124) is above 1, else 1.
inline float length_factor() {
    return ZTKS(124) > 1 ? 25.4f : 1.0f;
}

// The integer part of v when it lies in lo..hi (a NaN or a value outside
// gives false): the index of a table that an input value selects.
inline bool trunc_index(float v, int lo, int hi, int& n) {
    if (!(v >= static_cast<float>(lo) && v < static_cast<float>(hi) + 1.0f)) return false;
    n = static_cast<int>(v);
    return n >= lo && n <= hi;
}

// v itself when it is a whole number in lo..hi: a code that is compared for
// equality, as codes held in real cells are.
inline bool code_index(float v, int lo, int hi, int& n) {
    if (!(v >= static_cast<float>(lo) && v <= static_cast<float>(hi))) return false;
    if (std::trunc(v) != v) return false;
    n = static_cast<int>(v);
    return true;
}

// Store x into cell when x is above 0 ("when positive").
inline void set_when_positive(float& cell, float x) {
    if (x > 0) cell = x;
}

}  // namespace hx::assign
