// Whether a message number was emitted in this run (any component), read from
// the emitter's memory so that the results file stays open.
#pragma once

#include <cstdint>

#include "data/engine_state.h"

namespace hx::test {

inline bool emitted(int64_t number) {
    const MESSAGE_MEMORY& m = engine().messages;
    for (int i = 1; i <= 51; ++i)
        if (m.component(i) != 0 && m.number(i) == number) return true;
    return false;
}

}  // namespace hx::test
