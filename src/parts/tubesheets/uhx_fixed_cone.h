// A conical channel at a fixed tubesheet (UHX-13, configuration a): the
// half-apex angle of the cone that joins the tubesheet, and the cone values
// of each pass for the report.
#pragma once

#include "parts/tubesheets/uhx_fixed_case.h"

namespace hx::uhx13 {

// The half-apex angle (degrees) of a conical channel at the side's
// tubesheet: configuration a, a head of type 25 without a channel cylinder
// material (front: component 2, rear: 3); input item 261 (rear 311), else
// ZDIMG of the head (component 5, rear 6). 0: no conical channel.
float fixed_cone_angle(int side, int config);

// UHX_FLOAT_RESULTS by pass (ufres names, word FIRST + pass - 1): alpha,
// the slant length (array 25 of the cone cell, component 118, rear 119),
// D' = array 21 + 2 c', Lc = 0.7 (sqrt(Dc tc/cos a) + sqrt(D' tc/cos a)),
// c' (array 26; 0 in pass 2), and g, c1 to c5 of the case `r` of the pass
// (channel Dc, tc of `in`).
void store_cone_values(int side, int pass, const Uhx13Input& in, const Uhx13Result& r);

}  // namespace hx::uhx13
