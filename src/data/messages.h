// The message emitter's memory of (component, message number) pairs.
#pragma once

#include <cstdint>

#include "data/cells.h"

namespace hx {

struct MESSAGE_MEMORY {
    Cells<int64_t, 100> component;  // 0 marks a free entry
    Cells<int64_t, 100> number;
    bool found = false;
    int64_t last_kind = 0;
    int64_t last_component = 0;
    int muted = 0;  // above 0 while trial evaluations run silently
};

}  // namespace hx
