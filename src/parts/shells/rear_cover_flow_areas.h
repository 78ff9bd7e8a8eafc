// The turnaround flow area inside a dished rear cover against the flow area
// of one tube pass (B_FLAREA); TEMA class R asks for 1.3 times the pass
// area.
#pragma once

namespace hx {

// Results in FLOW_AREAS and COMPONENT_ARRAYS column 18 (turnaround area) and
// 19 (one-pass area), row 26; `dish_radius` is in/out.
void B_FLAREA(float& tube_od, float& tube_thickness, float& tube_count, float& cover_thickness,
              float& cover_od, float& dish_radius);

}  // namespace hx
