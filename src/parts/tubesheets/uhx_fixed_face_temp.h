// T', the tubesheet metal temperature of the radial thermal terms of the
// ASME fixed-tubesheet analysis (UHX-13.4, record word 156), per operating
// case from the ligament model: the larger face temperature of the plain
// plate at the case's fluid temperatures and the plate thickness; and the
// tubesheet expansion coefficient alpha' at it (word 90).
#pragma once

#include "parts/tubesheets/uhx_fixed_work.h"

namespace hx::uhx13 {

// The tubesheet expansion coefficient at the design temperature (word 94)
// and at the call's T' (word 90); input item 1299 replaces both.
void tubesheet_alphas(FixedWork& w, float tubesheet_temp);

// Cases 5 to 13 at plate thickness h: B_TS_METAL_TEMP with the case's
// tube-side and shell-side temperatures; a non-zero plain-plate result
// (both film coefficients given) becomes the case's T' when input item 138
// is 0, with alpha' fetched again at it. Nothing when the model is off
// (input item 1105 = 2) or a film coefficient is missing.
void plate_face_temperatures(FixedWork& w, float h);

// T' and alpha' of a case: the case's own from case 5 on when the model
// gave one, else the call's.
float t_prime(const FixedWork& w, int load_case);
float alpha_prime(const FixedWork& w, int load_case);

}  // namespace hx::uhx13
