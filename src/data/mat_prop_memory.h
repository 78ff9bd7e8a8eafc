// The remembered values of the material property fetch and of the allowable
// stress from strength values. Both live for one design run: a value the
// engineer answered in one run never answers a prompt of another.
#pragma once

#include <cstdint>

#include "data/cells.h"

namespace hx {

// MAT_PROP_MEMORY: answered missing values of B_GET_MAT_PROP and the
// materials already reported above their allowable-stress temperature.
struct MAT_PROP_MEMORY {
    static constexpr int kEntries = 20;
    // Entry i: material code (0 = empty), prompt index, temperature, value.
    Cells<float, kEntries> code;
    Cells<float, kEntries> prompt_index;
    Cells<float, kEntries> temperature;
    Cells<float, kEntries> value;
    int64_t replace_pointer = 0;  // last entry overwritten when all were full
    // Material codes for which error 757 was given (0 = free place).
    Cells<float, kEntries> over_temperature;
};

// FILL_ALLOWABLE_MEMORY: answers of B_FILL_ALLOWABLE by material and
// temperature (a slot is empty when it holds 0).
struct FILL_ALLOWABLE_MEMORY {
    static constexpr int kCodes = 20;
    static constexpr int kTemperatures = 7;
    Cells<int64_t, kCodes> code;
    Cells<float, kTemperatures> temperature;
    // Value of (temperature slot t, code slot c) at cell (c - 1) * 7 + t.
    Cells<float, kCodes * kTemperatures> value;
    float& at(int t, int c) { return value((c - 1) * kTemperatures + t); }
};

}  // namespace hx
