// Nozzle set-up: the parameters of nozzles 61 to 70 (host components, default
// flange, bolting and gasket materials), before the flange defaults.
#pragma once

#include <cstdint>

namespace hx {

// A given nozzle outside diameter that the pipe-size match replaced by the
// outside diameter of a standard pipe (a nominal size given, or no pipe of
// that diameter): Note, values the given diameter and the one used.
inline constexpr int64_t kMsgNozzleOdReplaced = 998;

void B_NZSET();

// The outside diameter a nozzle is run with, from the diameter `given` (0:
// none) and that of the standard pipe matched to it: the given one when it
// is that pipe's (within 0.1 %, as 168.3 mm for the 168.275 of 6.625 in),
// so that the value keeps the digits the job gives; otherwise the pipe's,
// with the Note kMsgNozzleOdReplaced when a diameter was given.
float nozzle_pipe_od(float given, float matched);

}  // namespace hx
