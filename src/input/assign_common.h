// Small helpers shared by the input assignment routines: the unit-dependent
// working values and the two manners of assignment.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "data/access.h"
#include "data/components.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx::assign {

// The unit system of the job (ZTKS(124): 1 US customary, 2 SI, 3 metric).
inline int64_t unit_system() {
    return trunc_to_int64(ZTKS(comp::SHELL_SIDE));
}
inline bool us_customary() {
    return ZTKS(comp::SHELL_SIDE) <= 1;
}
// Length factor: 25.4 for the millimetre unit systems, else 1.
inline float length_factor() {
    return ZTKS(comp::SHELL_SIDE) > 1 ? 25.4f : 1.0f;
}
// The code option (RUN_CONTROL cell 24) taken as an integer.
inline int64_t code_option() {
    return trunc_to_int64(RC(rc::CODE_OPTION));
}

// Is the code x equal to one of the listed codes?
inline bool one_of(float x, std::initializer_list<float> codes) {
    for (float c : codes)
        if (x == c) return true;
    return false;
}

// Store the value only when it is above 0 ("when positive").
inline void set_when_positive(float& cell, float value) {
    if (value > 0) cell = value;
}

// Emit a message charged to component k, then restore the current component.
inline void emit_for_component(int64_t k, int64_t number, int64_t kind, float v1 = 0,
                               float v2 = 0) {
    const float saved = RC(rc::ICOMP);
    RC(rc::ICOMP) = static_cast<float>(k);
    B_EMIT_MESSAGE(number, kind, v1, v2);
    RC(rc::ICOMP) = saved;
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

}  // namespace hx::assign
