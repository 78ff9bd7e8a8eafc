// The flange of one nozzle: a designed flange (Appendix 2, through B_SPCFL)
// designed, then rated at the design and at the cold temperature; the weld
// size of the standard weld-neck and slip-on types; the stub part of the
// lap-joint types.
#pragma once

#include <cstdint>

#include "parts/nozzles/record_block.h"

namespace hx {

// Flange 80 + i of the nozzle on side component `side` (124 shell, 125 tube),
// with the neck's record 1 words 1 to 50 (or more).
void B_NOZFLG(int64_t flange, int64_t side, const RecordBlock& neck);

}  // namespace hx
