// Hydrostatic (UG-99(b)) and pneumatic (UG-100) test pressures of the shell
// side and the tube side.
#pragma once

#include <cstdint>

namespace hx {

// The side code of component i (1..200) before the per-run resolution:
// 0 not considered, 1 shell side, 2 tube side, 3 both sides, 4 side of the
// nozzle's host, 5 joint bolting.
int64_t test_side_code(int64_t i);

// Lowest stress ratio at least 1, lowest MAWP values and the test pressures
// of both sides into record 198, ZMAT(124) and ZMAT(125) when not given,
// the run's side table, and "PneumaticTest" to the results file.
void B_TEST_PRESS();

}  // namespace hx
