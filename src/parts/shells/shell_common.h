// Small helpers shared by the cylinder, ring and driver routines: the words
// of the component write buffer, the status line that names a component, and
// the inch constants of the rules in the job's length unit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "data/access.h"
#include "run/run_services.h"
#include "util/decimal_text.h"

namespace hx::shells {

// Word n (1..600) of the component write buffer COMP_WRITE_BUFFER.
inline float& W(long long n) {
    return engine().records.write.word(n);
}

// A length given in inches, in the job's length unit (run-control cell 100).
inline float inches(float x) {
    return x * RC(rc::LENGTH_FACTOR);
}

inline bool between(long long k, long long lo, long long hi) {
    return k >= lo && k <= hi;
}

// " B_xxxx - task: " followed by the component number in five columns
// without decimals, at the given level.
inline void status_line_component(int64_t level, std::string_view text, float component) {
    std::string line(text);
    append_fixed(line, static_cast<double>(component), 0, 5);  // "%5.0f"
    host_status_line(level, line);
}

}  // namespace hx::shells
