// Saddle loads and the Zick stresses of a horizontal vessel. Array 25 of
// component 129 = 1 asks the calculation section to recompute the loads once;
// arrays 20 and 21 of component 47 feed its saddle checks.
#pragma once

namespace hx {

void B_ZICANA();

}  // namespace hx
