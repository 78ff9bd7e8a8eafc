// The saddle support report pages by the Division 2 rules.
#pragma once

#include <string_view>

namespace hx {

void B_SADDLE_REPORT_D2(std::string_view mode);

}  // namespace hx
