// The report section "DetMainComp": the pressure-part pages.
#pragma once

#include <string_view>

namespace hx {

// Writer mode "DO ".
void B_MAINCOMP_SECTION(std::string_view mode);

}  // namespace hx
