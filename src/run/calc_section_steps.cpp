/*
 * Turns nozzle-load settings into method switches through bit-mask tables, and overwrites eight
 * component names in place through the caller's accessor. The two functions are independent and
 * keep no state between calls.
 */
#include "run/calc_section_steps.h"

#include <algorithm>
#include <cstdint>

#include "util/float_to_int.h"

namespace hx {

namespace {

enum : unsigned { NZLDET = 1, WRCGEN = 2, FIT = 4, WRC_ALL = 8 };

// Methods by m = 0..7 (7 stands for 7 and above).
constexpr unsigned kFromItem224[8] = {NZLDET,       NZLDET, WRCGEN, NZLDET | FIT,
                                      WRCGEN | FIT, FIT,    FIT,    FIT};
// The same number can select differently here: 3 gives FIT alone, but NZLDET with FIT above. Entry
// 7 stands for larger numbers too and selects nothing.
constexpr unsigned kFallBack[8] = {
    0, NZLDET, WRCGEN, FIT, NZLDET | FIT, WRCGEN | FIT, WRCGEN | WRC_ALL, 0};

}  // namespace

NozzleLoadMethods nozzle_load_methods(float item224, float item1798, float default1798,
                                      float cell242) {
    unsigned bits = 0;
    if (item224 > 0) {
        const int64_t m = trunc_to_int64(item224);
        // The sign test precedes truncation, so 0.5 gives m = 0 and still selects NZLDET; 9 is
        // clamped to entry 7, FIT alone.
        bits = kFromItem224[std::clamp<int64_t>(m, 0, 7)];
    } else {
        const int64_t given = trunc_to_int64(item1798);
        const int64_t m = (default1798 == 1 && given != 0) ? given : trunc_to_int64(cell242);
        // A method number below 0 names no method.
        bits = m < 0 ? 0u : kFallBack[std::min<int64_t>(m, 7)];
    }
    NozzleLoadMethods r;
    r.nzldet = (bits & NZLDET) != 0;
    r.wrcgen = (bits & WRCGEN) != 0;
    r.fit_stress = (bits & FIT) != 0;
    r.wrc_for_all = (bits & WRC_ALL) != 0;
    return r;
}

void rename_no_tube_side_components(std::span<char> (*entry)(int block, int entry)) {
    constexpr int kNameBlock = 6;
    constexpr int kTargets[8] = {17, 18, 31, 32, 101, 102, 107, 108};
    for (int i = 0; i < 8; ++i) {
        const std::span<char> from = entry(kNameBlock, 203 + i);
        const std::span<char> to = entry(kNameBlock, kTargets[i]);
        if (from.empty() || to.empty()) continue;
        // The shorter span sets the count, so a longer target keeps its remaining characters.
        std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
    }
}

}  // namespace hx
