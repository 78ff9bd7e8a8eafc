// Service requirements and material applicability (B_CHECK_MAT_USE).
#pragma once

namespace hx {

// Applies, once per run before any part is sized, what lethal service (UW-2(a))
// and the unfired steam boiler above 50 psi (UW-2(c)) require of an ASME
// Division 1 design: full radiography of the side, post-weld heat treatment
// of carbon and low-alloy shells and channels, nozzle flanges of the nozzle's
// type, the fixed-tubesheet joint cells, and warning 759 for main parts of a
// material these services do not allow. Notes 192, 338 and 727 report what
// was applied.
void B_CHECK_MAT_USE();

}  // namespace hx
