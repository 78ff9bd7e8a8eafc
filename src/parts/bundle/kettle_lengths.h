// Kettle lengths and shell nozzle positions (B_NOZZLE_SPACING): the vapour
// space over the vapour nozzles, the kettle cylinder length, the front shell
// length and the axial positions of the shell nozzles and fittings not
// given, from their location codes.
#pragma once

namespace hx {

// x1, x2: lengths at the front body flange, rounded up in place; d3, d4:
// the tubesheet dimensions that the overall dimensions choose.
void B_NOZZLE_SPACING(float& x1, float& x2, float d3, float d4);

}  // namespace hx
