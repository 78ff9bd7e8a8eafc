// UHX_SNAPSHOTS: the 500-word record of the ASME fixed-tubesheet analysis
// after each load case of a design call, by (load case 1..13, sweep 1..4,
// side 1..2, pass 1..2), case fastest. The record stored for a tubesheet
// and pass is the snapshot of its governing case. Run-scoped; the words are
// allocated at the first snapshot of a run, so a run without the analysis
// neither holds nor clears them.
#pragma once

#include <vector>

#include "data/cells.h"

namespace hx {

struct UHX_SNAPSHOTS {
    static constexpr int kWords = 500;
    static constexpr long long kSize = kWords * 13LL * 4 * 2 * 2;
    std::vector<float> word;
    // Word n (1..500) of the snapshot of (case, sweep, side, pass); every
    // word reads 0 until it is written.
    float& at(int n, int load_case, int sweep, int side, int pass) {
        const long long slot =
            (load_case - 1) + 13LL * (sweep - 1) + 52LL * (side - 1) + 104LL * (pass - 1);
        const long long i = slot * kWords + n;
#if HX_INDEX_CHECKS
        if (i < 1 || i > kSize) index_fault("snapshot word", i, kSize);
#endif
        if (word.empty()) word.assign(static_cast<std::size_t>(kSize), 0.0f);
        return word[static_cast<std::size_t>(i - 1)];
    }
};

}  // namespace hx
