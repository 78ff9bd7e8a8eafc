// MAWP (hot, corroded) and MAP (new and cold) of a stationary, U-tube or
// floating tubesheet from its final thickness; stored as its MAWP entries.
#pragma once

#include <cstdint>

namespace hx {

void B_TS_ALLOW_PRESS(float& given_t, float& total_t, float& tube_side_ca, float& shell_side_ca,
                      float& component);

}  // namespace hx
