// The baffle outside diameter from the shell inside diameter and the TEMA
// diametral clearance (RCB-4.3), and with it the default outside diameter
// of the rear head cylinder of rear-end types 41 to 49 (B_BAFFLE_OD).
#pragma once

namespace hx {

// ZOD(3) := input item 504, else item 505 + 2 ZTKS(3), else the baffle
// outside diameter less 1/16 in (US units) or 2 mm.
void B_BAFFLE_OD();

}  // namespace hx
