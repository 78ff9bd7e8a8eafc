// Preliminary sizing of the exchanger from a required surface (input item 21 = 9).
#pragma once

namespace hx {

void B_PRELIM_SIZING();

}  // namespace hx
