// Small helpers shared by the cylinder, ring and driver routines: the words
// of the component write buffer, the status line that names a component, and
// the inch constants of the rules in the job's length unit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "data/access.h"
#include "data/record_word_ref.h"
#include "run/run_services.h"
#include "util/decimal_text.h"

namespace hx::shells {

// Word n (1..600) of the component write buffer COMP_WRITE_BUFFER.
inline WordLvalue W(long long n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}

// A length given in inches, in the job's length unit (run-control cell 100).
inline float inches(float x) {
    return x * RC(rc::LENGTH_FACTOR);
}

// The minimum thickness of UG-16(b), allowances not included, in the job's
// length unit: 1/16 in (1.5 mm); with the service rule of input item 1204 or
// 1205 equal to 1 (unfired steam boiler shells, UG-16(b)(2)) 1/4 in (6 mm),
// equal to 2 (compressed air, steam and water service, UG-16(b)(3)) 3/32 in
// (2.5 mm). Jobs in millimetres take the Code's own SI values, not the inch
// values converted (1.59, 6.35, 2.38 mm).
inline float ug16_minimum(float rule) {
    const bool mm = RC(rc::LENGTH_FACTOR) > 1;
    if (rule == 1) return mm ? 6.0f : 0.25f;
    if (rule == 2) return mm ? 2.5f : 0.09375f;
    return mm ? 1.5f : 0.0625f;
}

inline bool between(long long k, long long lo, long long hi) {
    return k >= lo && k <= hi;
}

// " B_xxxx - task: " followed by the component number in five columns
// without decimals, at the given level; composed only for a host that shows
// it.
inline void status_line_component(int64_t level, std::string_view text, float component) {
    if (!host_status_shown()) return;
    std::string line(text);
    append_fixed(line, static_cast<double>(component), 0, 5);  // "%5.0f"
    host_status_line(level, line);
}

}  // namespace hx::shells
