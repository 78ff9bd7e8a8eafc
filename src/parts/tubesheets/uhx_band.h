// Shell band next to the tubesheet in the ASME tubesheet analyses (UHX-12,
// UHX-13, UHX-14): the band that design method 2 (input item 147) adds to
// an overstressed shell, and the shell cells that carry it to the other
// calculations.
#pragma once

namespace hx {

// The next band of design method 2: the larger of the band and the shell
// thickness (both corroded) rounded up to the thickness step, plus one
// step.
float uhx_raised_band(float band, float shell, float step);

// The band cells of the shell (component 1): array 21 = the band
// allowance, array 19 = band + allowance, array 20 = the outside diameter
// over it (ZDIMH(1) + 2 (band + allowance)), and array 24 of component 124
// = the band material when none is set; all three 0 without a band (band
// not positive).
void uhx_shell_band_cells(float band, float allowance, float material);

}  // namespace hx
