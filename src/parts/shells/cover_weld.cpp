// Weld of a flat cover to its cylinder: the weld size follows the thickness
// e of the attached cylinder less the second weld dimension c, never below
// the caller's size and, without one, never below the default weld size.
#include "parts/shells/cover_weld.h"

#include <algorithm>

#include "data/access.h"
#include "data/component_arrays.h"
#include "util/round_to_step.h"

namespace hx {

void B_COVER_WELD(int64_t k, float& weld, float cylinder_thickness, float& two_e_c, float& c,
                  float& zero) {
    if (k < 5 || k > 7) return;
    // 1. and 2. Weld sketch; sketches 1, 5 and 8 have no second dimension.
    float sketch = X(1105 + k);
    if (sketch == 0) sketch = 3;
    if (sketch == 1 || sketch == 5 || sketch == 8) c = 0.0f;

    // 3. Thickness of the attached cylinder, a specified one less its allowance.
    float e = cylinder_thickness;
    const int cylinder = k == 7 ? 1 : k - 3;
    const float specified = k == 7 ? cell::shell_given_thickness() : A(19, cylinder);
    if (specified > 0) e = specified - A(17, cylinder);

    // 4. to 8.
    two_e_c = 2 * e - c;
    zero = 0.0f;
    const float r = B_ROUND_TO_STEP(e - c, 1.0f, RC(1));
    float m = std::max(r, weld);
    const float lower = weld > 0 ? std::min(weld, RC(19)) : RC(19);
    if (m < lower) m = RC(19);
    weld = m;
    COVER_WELD_DATA& data = engine().cover_weld;
    data.at(static_cast<int>(k), 1) = m;
    data.at(static_cast<int>(k), 2) = two_e_c;
    data.at(static_cast<int>(k), 3) = c;
}

}  // namespace hx
