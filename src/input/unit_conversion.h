// Conversion of the working variables when a change code changes the unit system.
#pragma once

namespace hx {

void B_CONVERT_UNITS();

}  // namespace hx
