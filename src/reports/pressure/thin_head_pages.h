// The texts and the page choice of the Appendix 1-4(f) pages of a thin
// formed head (ASME VIII-1) and of the Division 2 knuckle pages.
#pragma once

#include <cstdint>
#include <string_view>

namespace hx {

// The equation texts of the Appendix 1-4(f) pages (their rich-text tags
// when rich text is on): C1 and C2 by r/D (at most 0.08: 9.31 r/D - 0.086
// and 1.25; above: 0.692 r/D + 0.605 and 1.46 - 2.6 r/D); c = a/cos(beta -
// phi) while beta > phi, else a; Pck by Pe/Py (at most 1: 0.6 Pe; at most
// 8.29: 0.408 Py + 0.192 Pe; above: 2 Py).
struct ThinHeadTexts {
    std::string_view c1, c2, angle, pck;
};
ThinHeadTexts thin_head_texts(float r_over_d, float beta, float phi, float pe_over_py,
                              bool rich_text);

// The Appendix 1-4(f) pages are due for an ellipsoidal or torispherical
// head (shape 2 or 3) with 0 < t/L < 0.002 under design-code selector 1 or
// below.
bool thin_head_pages_due(float design_code, float t_over_l, int64_t shape);

}  // namespace hx
