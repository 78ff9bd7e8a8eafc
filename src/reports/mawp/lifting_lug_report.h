// The lifting lug report pages (section "DetLiftLugs").
#pragma once

#include <string_view>

namespace hx {

void B_LIFTING_LUG_REPORT(std::string_view mode);

}  // namespace hx
