// The minimum design metal temperature report pages.
#pragma once

#include <string_view>

namespace hx {

void B_MDMT_REPORT(std::string_view mode);

}  // namespace hx
