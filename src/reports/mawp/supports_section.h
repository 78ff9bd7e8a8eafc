// The supports section of vertical vessels: lugs, legs, skirt and ring pages.
#pragma once

#include <string_view>

namespace hx {

void B_SUPPORTS_SECTION(std::string_view mode);

}  // namespace hx
