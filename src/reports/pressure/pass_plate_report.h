// B_PASS_PLATE_REPORT: the pass-partition plate and longitudinal baffle
// pages (TEMA RCB-9.132) and the channel cover's flow areas.
#pragma once

#include <cstdint>
#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

// Component c: 44 or 45 (pass-partition plates) or 114 (longitudinal
// baffle). Loads the plate's record itself.
void B_PASS_PLATE_REPORT(std::string_view mode, int64_t c);

extern const PageTable kPassPlateTable;
extern const PageTable kFlowAreaTable;

}  // namespace hx
