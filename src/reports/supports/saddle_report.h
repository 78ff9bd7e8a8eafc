// The saddle support report pages (Zick analysis).
#pragma once

#include <string_view>

namespace hx {

void B_SADDLE_REPORT(std::string_view mode);

}  // namespace hx
