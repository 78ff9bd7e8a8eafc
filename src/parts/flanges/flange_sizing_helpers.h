// Sizing helpers of the bolting layout: the outer ring of retained-ring
// (spiral-wound) gaskets and the bolt circle and flange outside diameter it
// needs, the inner ring of inner-ring gaskets and the gasket inside diameter
// it gives, and the radial wrench clearance of a bolt size.
#pragma once

namespace hx {

// Gasket material codes with an outer (centering) ring: the ring lies
// between the sealing element and the bolts.
bool retained_ring_gasket(float code);
// Gasket material codes with an inner ring inside the sealing element.
bool inner_ring_gasket(float code);

// One gasket of B_FLG_OD_FROM_BOLTS.
struct RingGasket {
    float code = 0;        // gasket material code
    float od = 0;          // outside diameter of the sealing element Dg
    float ring_width = 0;  // out: outer-ring width w (0 outside the set)
    float ring_od = 0;     // out: Dg + 2 w
};

// B_FLG_OD_FROM_BOLTS: the outer-ring width by the gasket diameter (0.375 to
// 0.75 in, or input item 1616 under the ASME selector), the bolt circle the
// ring needs (diameter allowance + d + Dg + 2 w, plus the wrench allowance
// of a cylinder flange), raised to the circle step unless a bolt circle is
// given, and A = C + 2 E. `first` is the flange gasket (cylinder flag ZNO of
// component 2), `second` the mating gasket (ZNO of component 3).
void B_FLG_OD_FROM_BOLTS(float d, RingGasket& first, RingGasket& second, float given_circle,
                         float& circle, float edge, float& outside_diameter, float circle_step);

// B_GASKET_WIDTH_DEFAULT: the inner-ring width by the smallest gasket inside
// diameter D (0.25 to 0.5 in, or input item 1615 under the ASME selector),
// the ring's outside diameter D + 2 w as the new inside diameter of the
// sealing element, and the same for the mating gasket when `mating` is set.
struct InnerRing {
    float width = 0, diameter = 0;                // flange gasket
    float mating_width = 0, mating_diameter = 0;  // mating gasket
    float inside_diameter = 0;                    // D + 2 w
};
InnerRing B_GASKET_WIDTH_DEFAULT(float d, bool mating);

// B_BOLT_CLEARANCE: radial wrench clearance of bolt diameter d (job units),
// 1.5 in below 1 1/8 in up to 4.75 in from 3 in.
float B_BOLT_CLEARANCE(float d);

}  // namespace hx
