// Conversion of the working variables when a "MEAS" change code asks for
// another unit system: the assigned Master Array cells are converted between
// US customary and SI units by their unit kind, the unit system is switched,
// and the pressure cells of the run control are recomputed. The input vector
// is not converted.
#pragma once

namespace hx {

// Reads and writes the Master Array cells 1..2600, ZTKS(124) and the
// run-control cells 8, 9, 11, 25, 70..77 and 95. From unit system 1 the cells
// go to SI units and the system becomes 2; from any other system they are
// taken as SI values back to US customary units and the system becomes 1.
void B_CONVERT_UNITS();

}  // namespace hx
