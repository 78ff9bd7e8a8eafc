// The forming strain report pages (UCS-79).
#pragma once

#include <string_view>

namespace hx {

void B_FORMING_STRAIN_REPORT(std::string_view mode);

}  // namespace hx
