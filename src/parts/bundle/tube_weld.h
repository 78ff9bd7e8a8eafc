// The tube-to-tubesheet weld (B_TUBE_WELD): the required weld sizes of
// ASME VIII-1 UW-20 for fillet, groove and combined welds, full-strength,
// partial-strength and seal welds, grown in steps of 0.05 t until the rule
// size is met; the weld record of the tubes (component 38, record 2), the
// joint's allowable loads in TUBE_JOINT_DATA and the tube pitch widened
// where neighbouring welds would overlap.
#pragma once

namespace hx {

// Arguments in the order of the tube step (all by reference):
//  kind   weld kind: 1 fillet, 2 groove, 3 fillet and groove in equal
//         halves, 4 groove with the fillet sized for the load the groove
//         does not carry (0 counts as 1)
//  od, t  tube outside diameter and wall
//  st, sts tube and tubesheet allowable stresses
//  groove_in, fillet_in   the user's groove depth and fillet leg (when > 0)
//  size   nominal total weld size on entry, the total ac on return
//  ts_temp, tube_temp     tubesheet and tube design temperatures (stored)
//  strength_kind  1 full strength, 2 partial strength, 3 seal weld; set to
//                 3 on return when it was not above 0 and the weld seals
//  groove, fillet  the groove depth ag and fillet leg af found
//  design_strength Fd; replaced by Ft when not above 0, above Ft, or for a
//                 full-strength weld
//  yield  tube yield strength (stored)
void B_TUBE_WELD(float& kind, float& od, float& t, float& st, float& sts, float& groove_in,
                 float& fillet_in, float& size, float& ts_temp, float& tube_temp,
                 float& strength_kind, float& groove, float& fillet, float& design_strength,
                 float& yield);

}  // namespace hx
