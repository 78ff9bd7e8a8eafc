// Standard nozzle flanges of nozzles 61 to 70: ASME B16.5 ratings and
// dimensions.
#pragma once

namespace hx {

void B_ANSI();

}  // namespace hx
