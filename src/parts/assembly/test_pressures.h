// Hydrostatic (UG-99(b)) and pneumatic (UG-100) test pressures of the shell
// side and the tube side; for a Division 2 job those of VIII-2 8.2.1 and 8.3.
#pragma once

#include <cstdint>

namespace hx {

// The side code of component i (1..200) before the per-run resolution:
// 0 not considered, 1 shell side, 2 tube side, 3 both sides, 4 side of the
// nozzle's host, 5 joint bolting.
int64_t test_side_code(int64_t i);

// The test pressure over the pressure P it is based on, for the lowest
// stress ratio ST/S: 1.3 ST/S hydrostatic (UG-99(b)), 1.1 ST/S pneumatic
// (UG-100(b)); under Division 2 max(1.43, 1.25 ST/S) hydrostatic (VIII-2
// 8.2.1), 1.15 ST/S pneumatic (8.3).
float test_pressure_multiplier(float ratio, bool pneumatic, bool division2);

// Lowest stress ratio at least 1, lowest MAWP values and the test pressures
// of both sides into record 198, ZMAT(124) and ZMAT(125) when not given,
// the run's side table, and "PneumaticTest" to the results file.
void B_TEST_PRESS();

// The bolting's limit under the pressure test: input item 1117, the per
// cent of the bolting's strength (at most 100), or 90 % when not given; as
// a per cent for the pages and as the fraction the flange, closure and
// floating-head calculations take.
float bolting_test_percent();
float bolting_test_fraction();

}  // namespace hx
