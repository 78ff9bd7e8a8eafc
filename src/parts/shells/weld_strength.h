// Design strength of a groove-welded tube-to-tubesheet joint (B_LIMIT_RATIO):
// F_g = 0.85 q a (0.67 a + d) S_w, with q = pi the groove-weld strength of
// ASME VIII-1 UW-20 (0.85 pi a (d + 0.67 a) S_w).
#pragma once

#include <cstdint>

namespace hx {

// kind: joint kind; q: factor (pi for a full groove weld); a: weld size; d:
// tube outside diameter; s_w: weld allowable stress; f_t: tube strength. F
// = min(F_g, F_t); for joint kinds 3 and 4 with F_t > 0 the ratio F / F_t
// (else `ratio` keeps its value); margin 1 - F / (k F_t), at least 0 (1
// when k F_t is 0: nothing to compare with).
void B_LIMIT_RATIO(int64_t& kind, float& q, float& a, float& d, float& s_w, float& f_t,
                   float& strength, float& ratio, float& margin, float& k);

}  // namespace hx
