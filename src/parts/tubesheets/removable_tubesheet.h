// Removable tubesheets of a double-tubesheet U-tube bundle by TEMA
// (side 1 outer, channel side; side 2 inner, shell side).
#pragma once

#include <cstdint>

namespace hx {

void B_STAT_REMOVABLE(int64_t& side);

}  // namespace hx
