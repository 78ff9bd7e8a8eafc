// The set-up of one call of the ASME fixed-tubesheet analysis (UHX-13): the
// material values at the design and operating temperatures (UHX-13.4), the
// tubesheet metal temperatures, the tube field (UHX-11.5.1), the flange
// loads of W* (UHX-8), the pressures of the load cases and the shell band.
#pragma once

#include "parts/tubesheets/uhx_fixed.h"
#include "parts/tubesheets/uhx_fixed_work.h"

namespace hx::uhx13 {

// Fills the working values of a call from its argument list.
void set_up(FixedWork& w, const UhxFixedArgs& a);

}  // namespace hx::uhx13
