// Axial positions of the nozzles and joint components along the vessel.
#pragma once

namespace hx {

void B_FITLOC();

}  // namespace hx
