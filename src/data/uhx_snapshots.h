// UHX_SNAPSHOTS: the 500-word record of the ASME fixed-tubesheet analysis
// after each load case of a design call, by (load case 1..13, sweep 1..4,
// side 1..2, pass 1..2), case fastest. The record stored for a tubesheet
// and pass is the snapshot of its governing case. Run-scoped.
#pragma once

#include "data/cells.h"

namespace hx {

struct UHX_SNAPSHOTS {
    static constexpr bool kDefaultIsZeroBytes = true;  // see RunArea
    static constexpr int kWords = 500;
    Cells<float, kWords * 13 * 4 * 2 * 2> word;
    // Word n (1..500) of the snapshot of (case, sweep, side, pass).
    float& at(int n, int load_case, int sweep, int side, int pass) {
        const long long slot =
            (load_case - 1) + 13LL * (sweep - 1) + 52LL * (side - 1) + 104LL * (pass - 1);
        return word(slot * kWords + n);
    }
};

}  // namespace hx
