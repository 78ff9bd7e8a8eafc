// The lifting lug report pages (section "DetLiftLugs").
#pragma once

#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

void B_LIFTING_LUG_REPORT(std::string_view mode);

extern const PageTable kLiftingLugTable;
extern const PageTable kLiftingLugPadTable;

}  // namespace hx
