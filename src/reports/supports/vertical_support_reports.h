// The report writers of the vertical supports that the supports section hands
// control to: the ring support in German notation, the skirt and the lug and
// leg supports in EN notation. Each takes the writer mode ("DO ").
#pragma once

#include <string_view>

namespace hx {

// Ring support (support type 3), German notation.
void B_SUPPORT_REPORT_DN(std::string_view mode);
// Skirt support (input item 1301 = 4), EN notation.
void B_SKIRT_REPORT_EN(std::string_view mode);
// Lug and leg supports in EN notation (design-code selector 4).
void B_LUG_SUPPORT_REPORT_EN(std::string_view mode);

}  // namespace hx
