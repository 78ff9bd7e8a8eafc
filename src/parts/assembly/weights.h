// Weights and centre of gravity of the vessel.
#pragma once

namespace hx {

void B_MASS2();

}  // namespace hx
