// TS_FLANGE_LOADS: per-side values of the body flanges that the tubesheet
// calculations and the named-results export read. 31 single-precision words
// numbered from 1; in each pair the odd word belongs to the front (flange 17,
// or shell flange 21 where the joint design says so) and the even word to the
// rear (flange 18). The body-flange joint design and the tubesheet
// calculations fill it; words 19 and 20 are the code-required flanged-
// extension thicknesses of the front and rear tubesheet.
#pragma once

#include "data/cells.h"

namespace hx {

struct TS_FLANGE_LOADS {
    static constexpr int kWords = 31;
    static constexpr int FRONT_FLANGED_EXT_THK = 19;
    static constexpr int REAR_FLANGED_EXT_THK = 20;
    Cells<float, kWords> word;
};

}  // namespace hx
