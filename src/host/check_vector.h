// The arrays an input check works on: the items, statuses and default flags
// of an input vector (item n at index n - 1), the engine's own or a host's
// copy of them, and an optional observer told of every item check with the
// limits it applied. Plain data without engine state, so that a host can run
// the same check on its own arrays.
#pragma once

#include <cstdint>

namespace hx {

// One item check as made: the item, the check kind (1 range, 2 code), the
// presence (0 required, 1 optional, 2 defaulted), the default in effect, the
// limits, and the status it gave.
struct ItemCheck {
    int64_t item = 0;
    int64_t kind = 0;
    int64_t presence = 0;
    float default_value = 0;
    float hard_min = 0, soft_min = 0, soft_max = 0, hard_max = 0;
    int64_t status = 0;
};

struct CheckVector {
    float* items = nullptr;
    int64_t* status = nullptr;
    float* defaulted = nullptr;
    void (*observe)(void* user, const ItemCheck& check) = nullptr;
    void* user = nullptr;

    float& x(int64_t n) const { return items[n - 1]; }
    float& d(int64_t n) const { return defaulted[n - 1]; }
    int64_t& s(int64_t n) const { return status[n - 1]; }
};

// The engine's own input vector (INPUT_ITEMS, INPUT_STATUS and
// INPUT_DEFAULTED), without an observer.
CheckVector engine_check_vector();

}  // namespace hx
