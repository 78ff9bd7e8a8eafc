// Baffle tube holes and tube supports (TEMA RCB-4).
#pragma once

namespace hx {

void B_TUBE_HOLES();

}  // namespace hx
