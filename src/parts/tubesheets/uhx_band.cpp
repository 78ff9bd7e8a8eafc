#include "parts/tubesheets/uhx_band.h"

#include <algorithm>

#include "data/access.h"
#include "util/round_to_step.h"

namespace hx {

float uhx_raised_band(float band, float shell, float step) {
    return B_ROUND_TO_STEP(std::max(band, shell), 1, step) + step;
}

void uhx_shell_band_cells(float band, float allowance, float material) {
    if (band > 0) {
        A(21, 1) = allowance;
        A(19, 1) = band + allowance;
        A(20, 1) = 2 * (band + allowance) + ZDIMH(1);
        if (!(A(24, 124) > 0)) A(24, 124) = material;
    } else {
        A(21, 1) = A(19, 1) = A(20, 1) = 0;
    }
}

}  // namespace hx
