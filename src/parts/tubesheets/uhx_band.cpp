/*
 * Computes the next, thicker shell band and writes the band's cells into the component arrays, or
 * zeroes them when there is no band.
 */
#include "parts/tubesheets/uhx_band.h"

#include <algorithm>

#include "data/access.h"
#include "data/components.h"
#include "util/round_to_step.h"

namespace hx {

float uhx_raised_band(float band, float shell, float step) {
    return B_ROUND_TO_STEP(std::max(band, shell), 1, step) + step;
}

void uhx_shell_band_cells(float band, float allowance, float material) {
    if (band > 0) {
        A(21, comp::SHELL) = allowance;
        A(19, comp::SHELL) = band + allowance;
        A(20, comp::SHELL) = 2 * (band + allowance) + ZDIMH(comp::SHELL);
        // A material already set is kept, and the branch without a band leaves this cell alone.
        if (!(A(24, comp::SHELL_SIDE) > 0)) A(24, comp::SHELL_SIDE) = material;
    } else {
        A(21, comp::SHELL) = A(19, comp::SHELL) = A(20, comp::SHELL) = 0;
    }
}

}  // namespace hx
