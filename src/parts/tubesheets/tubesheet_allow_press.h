// MAWP (hot, corroded) and MAP (new and cold) of a stationary, U-tube or
// floating tubesheet from its final thickness; stored as its MAWP entries.
#pragma once

#include <cstdint>

namespace hx {

void B_TS_ALLOW_PRESS(float& given_t, float& total_t, float& tube_side_ca, float& shell_side_ca,
                      float& component);

// MAWP and MAP of the outer and inner front tubesheets of a U-tube double
// tubesheet at their designed thicknesses (A18 of components 11 and 13),
// stored as entries 11, 124 and 13.
void B_DBL_TSHEET_ALLOW_PRESS();

}  // namespace hx
