// Double tubesheets: total thicknesses, the gap and the connecting element.
#pragma once

#include <cstdint>

#include "data/dbl_tsheet_data.h"

namespace hx {

void B_DBL_TSHEET_DESIGN();

// The tubes' allowable compressive stress across the gap `gap` of a double
// tubesheet (TEMA RCB-7.24), from the tube diameter, yield strength,
// modulus and tensile allowable of the design block and the tube wall
// ZTKS(38): the tubes are columns between the two tubesheets, k l = 0.6 g;
// Sc = Sc0 / Fs, not above St, with Fs = 2.0. St where the column values
// are missing.
float dbl_tube_compressive_allowable(const DBL_TSHEET_DATA& d, float gap);

}  // namespace hx
