// The report section "DetNozzles": the nozzle pages.
#pragma once

#include <cstdint>
#include <string_view>

namespace hx {

// Writer mode "DO "; `done` is set to 0.
void B_NOZZLES_SECTION(std::string_view mode, int64_t& done);

}  // namespace hx
