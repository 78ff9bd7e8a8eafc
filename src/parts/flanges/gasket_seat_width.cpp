/*
 * Turns a facing sketch and column into the basic seating width b0 of a gasket, then into the
 * effective width b. The sketch and column are settled first, then w is limited, then b0 is
 * computed, because each step reads what the one before it left. The settled sketch, column and w
 * go back to the caller through its own variables.
 */
#include "parts/flanges/gasket_seat_width.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/access.h"
#include "run/messages.h"
#include "run/routine_trace.h"

namespace hx {

float effective_seating_width(float b0, float length_factor) {
    const float l = length_factor > 0 ? length_factor : 1.0f;
    // The square root takes over above 1/4 in, scaled by the length factor; in inches the two
    // branches meet there, as 0.5 sqrt(0.25) = 0.25.
    if (b0 <= 0.25f * l) return b0;
    // Appendix 2 Table 2-5.2: b = 0.5 sqrt(b0) with b0 in inches, and the
    // SI form b = 2.5 sqrt(b0) with b0 in millimetres (not the converted
    // 0.5 sqrt(25.4) = 2.52).
    return l > 1 ? 2.5f * std::sqrt(b0) : 0.5f * std::sqrt(b0);
}

void B_GASKET_SEAT_WIDTH(float n, int64_t& sketch, int64_t& column, float& w, float thick,
                         float kind, float& b0, float& b) {
    RoutineTagScope tag("EGWI");
    if (sketch < 1 || sketch > 9) sketch = 1;
    const bool ring_joint = static_cast<int64_t>(kind) == 3;
    if (ring_joint) {
        sketch = 9;
        column = 1;
    }
    int64_t code = 10 * sketch + column;
    // The column is tested on its own because the combined code is ambiguous: sketch 1 with column
    // 11 would also give 21.
    const bool accepted = (column == 1 || column == 2) && code != 92;
    if (!accepted) {
        if (sketch != 1)
            B_EMIT_MESSAGE(kMsgFacingOutsideTable, msg::WARNING, static_cast<float>(sketch),
                           static_cast<float>(column));
        sketch = 1;
        column = 2;
        B_EMIT_MESSAGE(kMsgFacingReplaced, msg::NOTE, 0.0f, 0.0f);
        code = 12;
    }
    switch (code) {
        case 31:
        case 32:
        case 41:
        case 42:
            w = std::min(w, n);
            break;
        case 51:
        case 52:
        case 61:
        case 62:
            w = std::min(w, n / 2.0f);
            break;
        default:
            break;
    }
    switch (code) {
        case 31:
        case 32:
        case 41:
        case 42:
            // With N = 1, w = 0.5 and T = 0.125 the first form gives 0.3125 and the second 0.375,
            // so b0 = 0.3125.
            b0 = std::min((w + thick) / 2.0f, (w + n) / 4.0f);
            break;
        case 51:
            b0 = (w + n) / 4.0f;
            break;
        case 52:
            b0 = (w + 3.0f * n) / 8.0f;
            break;
        case 61:
            b0 = n / 4.0f;
            break;
        case 62:
            b0 = 3.0f * n / 8.0f;
            break;
        case 71:
            b0 = 3.0f * n / 8.0f;
            break;
        case 72:
            b0 = 7.0f * n / 16.0f;
            break;
        case 81:
            b0 = n / 4.0f;
            break;
        case 82:
            b0 = 3.0f * n / 8.0f;
            break;
        case 91:
            b0 = w / 8.0f;
            break;
        default:
            b0 = n / 2.0f;
            break;  // 11, 12, 21, 22
    }
    if (ring_joint) {
        // A ring joint without a width takes N, and b0 is worked out again because the switch used
        // w before this replacement.
        if (w <= 0) w = n;
        b0 = w / 8.0f;
    }
    b = effective_seating_width(b0, RC(100));
    if (trace_requested("EGWI")) {
        char line[200];
        std::snprintf(line, sizeof line, " %g %lld %lld %g %g %g %g %g", n,
                      static_cast<long long>(sketch), static_cast<long long>(column), w, thick,
                      kind, b0, b);
        write_trace_line(line);
    }
}

}  // namespace hx
