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
    // Per side (front at the word, rear at the word + 1): the gasket
    // reaction diameter G, the bolt circle C, the operating bolt load Wm1,
    // the gasket-seating (design) bolt load W and the gasket moment arm hG.
    static constexpr int G = 1;
    static constexpr int BOLT_CIRCLE = 3;
    static constexpr int W_OPERATING = 5;
    static constexpr int W_SEATING = 7;
    static constexpr int ARM_HG = 9;
    static constexpr int FRONT_FLANGED_EXT_THK = 19;
    static constexpr int REAR_FLANGED_EXT_THK = 20;
    // The bolt loads each flange leaves for the UHX-14 load cases: Wm1 of
    // the channel flange (25), the floating-head flange (26) and the shell
    // flange (27) for cases 1 to 4, and W of the same flanges (29, 30, 31)
    // for cases 5 to 8.
    static constexpr int WM1_CHANNEL = 25;
    static constexpr int WM1_FLOATING = 26;
    static constexpr int WM1_SHELL = 27;
    static constexpr int W_CHANNEL = 29;
    static constexpr int W_FLOATING = 30;
    static constexpr int W_SHELL = 31;
    Cells<float, kWords> word;
};

}  // namespace hx
