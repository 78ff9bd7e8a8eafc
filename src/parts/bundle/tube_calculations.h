// Tube calculations before the bundle: tube-hole diameter, tube wall, tube-to-
// tubesheet joint and weld.
#pragma once

namespace hx {

void B_TUBES();

}  // namespace hx
