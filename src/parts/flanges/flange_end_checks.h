// Flange end checks and the flange report section: the diameters of body
// flanges with loose or optional-type rings, the limit checks of body flanges
// 17 to 23 (design-code selector 4), and the report section "DetFlanges".
#pragma once

#include <string_view>

namespace hx {

void B_RING_FLG_DIAMS();
void B_FLANGE_LIMITS();
// Writer mode "DO ".
void B_FLANGES_SECTION(std::string_view mode);

}  // namespace hx
