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

}  // namespace hx
