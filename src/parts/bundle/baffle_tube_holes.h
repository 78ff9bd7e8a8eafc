// Baffle tube holes and tube supports (TEMA RCB-4).
#pragma once

namespace hx {

// The baffle step: the baffle tube-hole diameter and clearance (TEMA
// RCB-4.2), the maximum unsupported straight tube span (TEMA RCB-4.52)
// checked against the spans of the bundle, the tubesheet tube holes (TEMA
// RCB-7.21) and the tie-rod holes.
void B_TUBE_HOLES();

// TEMA RCB-4.52 maximum unsupported straight span, in inches, of a tube of
// outside diameter `od_in` (inches): column B (aluminium, copper and
// titanium alloys) when `alloy_column`, else column A (steels and nickel
// alloys). An OD within 0.01 in of a tabulated one takes that row, one
// between two rows the larger; outside the table the span is
// 125 - (2 - d) 50 (A) or 110 - (2 - d) 46 (B).
float tema_max_tube_span(float od_in, bool alloy_column);

// The temperature limit (deg F) of RCB-4.52 for material group g (9999: no
// limit) and whether the group takes column B.
float tema_span_temperature_limit(int group);
bool tema_span_alloy_column(int group);

// The fin factor of the span of finned tubes: ((pi t (d - t)) / (pi (d1 -
// d2) d2))^(1/4) with the root diameter d = OD - 2h, d1 = OD - 1.33 h and
// d2 = 0.33 h + t (inches); the fin height h by the fin density in fins per
// inch: 0.037 at 28, 0.032 at 30, else 0.0625. Returns the factor and sets
// `root_diameter`.
float finned_tube_span_factor(float od_in, float wall_in, float fins_per_inch,
                              float& root_diameter);

}  // namespace hx
