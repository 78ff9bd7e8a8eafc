// The limits behind the verdicts of `hxmech check`: the command makes the
// engine's input check once more on its own copy of the arrays, with an
// observer that keeps the last check of each item (the limits it applied),
// and words the limit an item broke in the job's units.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/check_vector.h"

namespace hxcli {

// The checks of the input check made on copies of `items`, `status` and
// `flags` (items 1 to 5000, as they stood before the engine's check): the
// last check of each item, by item number, and the statuses it left.
struct CheckReplay {
    std::map<int, hx::ItemCheck> last;
    std::vector<int64_t> status;
};
CheckReplay replay_input_check(const float* items, const int64_t* status, const float* flags);

// What the check found of an item of value `value` (base units): for an
// error or a warning the limit it passed, "below the least value 0.0625 in"
// or "above the usual largest value 3000 psi", for a code not allowed the
// codes that are; empty for a status of ok, missing or not applicable.
std::string limit_note(const hx::ItemCheck& check, float value, int unit_kind, int unit_set);

}  // namespace hxcli
