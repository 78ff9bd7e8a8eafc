// FIXED_TS_RESULTS: result block of the fixed-tubesheet calculations. Only
// what the end-of-run checks read is declared so far: the switch set by the
// tubesheet section (words 22-23 of the block) when a stress exceeded its
// ceiling, which makes the separate shell-stress warning 793 superfluous.
#pragma once

#include <cstdint>

namespace hx {

struct FIXED_TS_RESULTS {
    int64_t stress_limit_switch = 0;  // 1: the tubesheet section reported the stress
};

}  // namespace hx
