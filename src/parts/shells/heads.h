// The head and cover component driver (B_HEAD_COMPONENT): covers 5, 6 and 7,
// the kettle reducer 126 and the nozzle domes 71..80, under internal and
// external pressure, stored as five records.
#pragma once

#include <cstdint>

namespace hx {

// Designs head or cover k on pressure side `side` (0 shell side, 1 tube
// side) and stores its five records; words 122 to 124 of the write buffer
// (the flat-cover attachment data that the end drivers set) are kept.
void B_HEAD_COMPONENT(int64_t k, int64_t side);

}  // namespace hx
