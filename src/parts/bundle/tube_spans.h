// Tube spans and buckling length (B_TUBE_SPANS): the end lengths and the
// inlet and outlet baffle spacings, the unsupported spans of the inlet,
// outlet and central zones and of the U-bend, and the governing buckling
// length k L with its end-fixity factor (TEMA RCB-7.24 / ASME UHX-14:
// k = 0.6 between tubesheets, 0.8 between tubesheet and baffle, 1.0
// between baffles; 0.5 and 0.7 under the European rules).
#pragma once

namespace hx {

// span, k, kl: the governing unsupported span, its factor and k L;
// tubesheet_thickness: the thickness h for the tube-end offsets.
void B_TUBE_SPANS(float& span, float& k, float& kl, float tubesheet_thickness);

}  // namespace hx
