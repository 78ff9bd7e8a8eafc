// SHELL_BAND_DATA: the shell-band results of the fixed-tubesheet analysis
// and its hand-over with the cone junctions of the kettle reducer. Words 67
// and 68 hold the axial load per unit circumference at the reducer's large
// and small end for the current load case (set by the analysis); the cone
// junction check writes word 36 (the cone's axial length) and words 69 and 70
// (its own junction loads f1 and f2 before the analysis' loads are added).
// The case blocks of the load cases follow from word 37.
#pragma once

#include "data/cells.h"

namespace hx {

struct SHELL_BAND_DATA {
    Cells<float, 400> word;
};

}  // namespace hx
