// The shell-stress limits of the ASME fixed-tubesheet analysis (UHX-13) as
// the tubesheet section checks them once its passes have settled: a shell
// stress at the tubesheet joint above SPS,s (which no elastic-plastic
// correction can bring within its allowable) has the tubesheets designed
// afresh once per call; what remains is reported.
#pragma once

#include "parts/tubesheets/tubesheet_checks.h"

namespace hx {

// Scans the shell stresses of the last design calls (UHX_FIXED_RESULTS,
// by position 1..4, side 1..2, case 1..13, pass 1..2 in that nesting)
// against their case allowables and the one ceiling SPS,s at the shell
// design temperature:
//   - above the ceiling, the front not rated and no restart yet in this
//     call: ZTKS and A31 of both tubesheets cleared (a thickness the user
//     gave, ZDIMH(15) / ZDIMH(16) above 0, is kept), input item 147 = 1
//     (design method: increase the tubesheet), and true is returned: the
//     section runs again from its first step;
//   - above the ceiling otherwise: the switch of FIXED_TS_RESULTS = 1 and
//     Warning 769 (component 1) with the stress and the ceiling;
//   - within the ceiling but above the allowable, on a side this call did
//     not raise: Warning 528 (component 1) with the stress and allowable.
// Then, for a fixed exchanger designed by method 1, Warning 785 when the
// largest required thickness is below 0.9 of a tubesheet's thickness, and
// Note 795 on the allowable axial differential expansions (A18(128),
// A19(128)). False when the section may return.
bool tubesheet_stress_limits(TubesheetCall& call, bool front_rated);

// After the passes settle: Warning 151 for a tubesheet whose given
// thickness the fixed-tubesheet analysis found failing in the last pass.
void tubesheet_given_failures();

}  // namespace hx
