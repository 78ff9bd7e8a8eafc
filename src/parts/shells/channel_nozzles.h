// Nozzles in the flat channel covers (B_CHANNEL_NOZZLES): their ligament
// efficiency and the thickness factor it asks of the cover.
#pragma once

namespace hx {

// Evaluates both ends (nozzles 61..70 with host 5 and location 1, or host 6
// and location 9): per end the mean nozzle diameter d, the sum S of the
// radial offsets, the ligament efficiency e = (S - d) / S (the end's last
// value when S is 0) and the factor f = max(1, sqrt(0.5 / e)) (1 when e is
// not positive), written for each of its nozzles to arrays 16..19 at row
// i - 10; a factor above 1 marks the cover (array 22 row 5 or 6 := 2).
// `end` (5 front, 6 rear) selects the result, 1.0 when that end has a
// nozzle, and the factor written to array 20 row 8 (front) or 9 (rear).
void B_CHANNEL_NOZZLES(float& result, float end);

}  // namespace hx
