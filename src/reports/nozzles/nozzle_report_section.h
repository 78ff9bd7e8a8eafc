// The report section "DetNozzles": the nozzle pages.
#pragma once

#include <cstdint>
#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

// Writer mode "DO "; `done` is set to 0.
void B_NOZZLES_SECTION(std::string_view mode, int64_t& done);

// The nozzle-flange external-load page (form B_TE0013) of nozzle i.
extern const PageTable kNozzleFlangeLoadTable;

}  // namespace hx
