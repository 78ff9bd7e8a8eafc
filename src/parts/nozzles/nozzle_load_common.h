// What the nozzle-load methods share: the side of a nozzle's host and the
// start of each nozzle's evaluation.
#pragma once

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/run_control.h"

namespace hx {

// The side of host h: 1 (tube side) for the front and rear head cylinders
// and covers 2, 3, 5, 6, else 0; always 0 without a tube side (equipment
// kind 5).
inline int nozzle_host_side(int h) {
    if (ZTKS(comp::TUBE_SIDE) == 5) return 0;
    return (h == 2 || h == 3 || h == 5 || h == 6) ? 1 : 0;
}

// Makes nozzle component n current; when it exists, clears the five write
// records and returns true.
inline bool start_nozzle(int n) {
    RC(rc::ICOMP) = static_cast<float>(n);
    if (!(ZMAT(n) > 0)) return false;
    auto& w = engine().records.write.word;
    clear_words(w, 1, 500);
    return true;
}

}  // namespace hx
