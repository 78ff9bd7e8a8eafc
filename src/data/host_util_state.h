// The small private state of the host-side utility routines.
#pragma once

#include <cstdint>

namespace hx {

struct HOST_UTIL_STATE {
    // Whole seconds of the process clock at the previous date-and-time call
    // (0: none yet); the next call reports the seconds passed since.
    int64_t clock_saved_seconds = 0;
    // The private word of set_engine_word / get_engine_word.
    int32_t engine_word = 0;
};

}  // namespace hx
