// The hydrotest report pages.
#pragma once

#include <string_view>

namespace hx {

void B_HYDROTEST_REPORT(std::string_view mode);

}  // namespace hx
