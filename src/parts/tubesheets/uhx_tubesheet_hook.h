// Interim hand-off from the tubesheet step to the ASME UHX-12 (U-tube) and
// UHX-14 (floating) analyses, until the stationary tubesheet driver takes
// their calls over (it fills the same arguments from the flange records and
// reconciles the ASME thickness with the TEMA one). It calls B_UTSHT for a
// U-tube exchanger and B_UHX_FLOATING for each tubesheet of a floating-head
// exchanger when the design code is ASME (selector 1 or 4).
#pragma once

namespace hx {

void B_UHX_TUBESHEET_HOOK();

}  // namespace hx
