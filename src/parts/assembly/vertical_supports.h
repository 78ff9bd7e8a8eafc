// Vertical supports: lugs, legs, skirt and ring.
#pragma once

namespace hx {

// support_value (in): the value shared with the wind and seismic loads;
// support_result (out): the value this pass computes from it (lug and leg
// supports; a ring or skirt support leaves it untouched).
void B_VERSUP(float& support_value, float& support_result);

}  // namespace hx
