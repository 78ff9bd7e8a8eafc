// Design pressures of the ASME tubesheet load cases (UHX-12.4, UHX-14.4).
#pragma once

namespace hx {

struct UhxPressures {
    float ps_max = 0, pt_max = 0;  // design pressures
    float ps_min = 0, pt_min = 0;  // vacuum sides, 0 or below
    bool differential = false;     // differential-pressure design (item 101 = 2)
};

// From the two design pressures and RUN_CONTROL cells 74 and 75 (made non-
// positive). In a differential-pressure design the larger side is kept and
// the other becomes the larger less the differential pressure (ZDIMA of
// component 10, or |Ps - Pt| written back there); with a vacuum side the
// design warns (message 826).
UhxPressures uhx_design_pressures(float ps_max, float pt_max);

}  // namespace hx
