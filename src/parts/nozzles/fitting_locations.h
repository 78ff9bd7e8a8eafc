// Axial positions of the nozzles and joint components along the vessel.
#pragma once

#include "data/noz_ts_clearance.h"

namespace hx {

void B_FITLOC();

// Stage 6 of B_FITLOC on fixed-tubesheet units: large openings kept
// 1.8 sqrt(D t) clear of the tubesheets.
void B_NOZ_CLEARANCE();

// The clearance results of the last B_FITLOC of this run.
NOZ_TS_CLEARANCE& noz_ts_clearance();

}  // namespace hx
