// The meanings of the codes of the coded input items, where the program's
// rules give them one: the unit set, the design code and division, the TEMA
// class and end types, the radiography codes and the like. Plain data
// without engine state, for the item reference and a host's screens.
#pragma once

#include <cstdint>
#include <span>

namespace hx {

struct InputItemCode {
    int16_t item;
    int16_t code;
    // Held in place rather than as a pointer, as the item catalogue holds
    // its names.
    char meaning[72];
};

// Every code with a meaning, in ascending order of item, then code.
std::span<const InputItemCode> input_item_codes();

}  // namespace hx
