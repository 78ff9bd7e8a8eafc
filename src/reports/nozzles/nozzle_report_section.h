// The report section "DetNozzles": the nozzle pages.
#pragma once

#include <cstdint>
#include <string_view>

namespace hx {

// Writer mode "DO "; the output section passes 1 as `option`.
void B_NOZZLES_SECTION(std::string_view mode, int64_t& option);

}  // namespace hx
