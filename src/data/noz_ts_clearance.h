// NOZ_TS_CLEARANCE: the clearance of large nozzle openings from the
// tubesheets of a fixed-tubesheet unit (1.8 sqrt(D t)), written by the
// fitting locations and printed by the fixed-tubesheet report. Arrays 1 to 3
// by cylinder (1 shell, 2 front and 3 rear head cylinder), arrays 4 to 7 by
// case (1 front head cylinder, 2 front and 3 rear end of the shell, 4 rear
// head cylinder), filled for a case that gave message 966.
#pragma once

#include "data/cells.h"

namespace hx {

struct NOZ_TS_CLEARANCE {
    Cells<float, 4> diameter;    // corroded diameter D
    Cells<float, 4> wall;        // corroded wall t
    Cells<float, 4> limit;       // 1.8 sqrt(D t)
    Cells<float, 4> distance;    // distance x of the nozzle's edge from the end
    Cells<float, 4> opening;     // the nozzle's corroded inside diameter
    Cells<float, 4> large;       // 0.3 D of the case
    Cells<float, 4> case_limit;  // the limit of the case
};

}  // namespace hx
