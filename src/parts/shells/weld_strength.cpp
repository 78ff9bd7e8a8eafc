/*
 * Caps a groove weld's strength at the tube's, then rates the result against tube strength.
 */
#include "parts/shells/weld_strength.h"

#include <algorithm>

namespace hx {

void B_LIMIT_RATIO(int64_t& kind, float& q, float& a, float& d, float& s_w, float& f_t,
                   float& strength, float& ratio, float& margin, float& k) {
    const float groove = 0.85f * q * a * (0.67f * a + d) * s_w;
    strength = std::min(groove, f_t);
    // The cap above keeps this ratio at or below 1.
    if ((kind == 3 || kind == 4) && f_t > 0) ratio = strength / f_t;
    const float capacity = k * f_t;
    // With k = 0.8, f_t = 100 and strength 60, this gives 1 - 60/80 = 0.25.
    margin = capacity != 0 ? std::max(1.0f - strength / capacity, 0.0f) : 1.0f;
}

}  // namespace hx
