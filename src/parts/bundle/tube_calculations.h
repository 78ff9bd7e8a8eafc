// Tube calculations before the bundle: tube-hole diameter, tube wall, tube-to-
// tubesheet joint and weld.
#pragma once

namespace hx {

// The tube step: the tubesheet tube-hole diameter (TEMA RCB-7.21), the tube
// wall as a cylinder under internal and external pressure (UG-27, UG-28
// with the tube material's chart), the pitch and material checks and, for
// welded joints, the UW-20 weld and the tube projections.
void B_TUBES();

// TEMA RCB-7.21 tube-hole clearance over the tube OD: the row of the next
// tabulated OD at or above `od` (the last row above 3 in / 76.2 mm); inch
// columns unless `metric`, close fit or standard fit.
float tubesheet_hole_clearance(float od, bool metric, bool close_fit);

// Sets COMPONENT_ARRAYS 18 and 19 of component 39: the tubesheet tube-hole
// clearance and diameter (input item 1733 replaces the diameter when above
// 0), by the job's unit system and input item 1732 (2 = close fit).
void set_tubesheet_tube_holes();

}  // namespace hx
