// Standard pipe sizes: the look-up of a diameter among the 31 standard pipe
// sizes (NPS 1/8 to 42).
#pragma once

#include <cstdint>

namespace hx {

// B_MATCH_PIPE_SIZE: looks the diameter up among the standard pipe sizes,
// first by outside diameter (mode above 0), then by nominal size. index is
// the number of the size found and matched its outside diameter; when none
// is found, index is the first larger size, or 0 above the largest, and
// matched the diameter itself.
void B_MATCH_PIPE_SIZE(float diameter, int64_t mode, float& matched, int64_t& index);

}  // namespace hx
