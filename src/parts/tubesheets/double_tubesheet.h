// Double tubesheets: total thicknesses, the gap and the connecting element.
#pragma once

#include <cstdint>

namespace hx {

void B_DBL_TSHEET_DESIGN();

}  // namespace hx
