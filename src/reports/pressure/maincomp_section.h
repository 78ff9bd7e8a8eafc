// The report section "DetMainComp": the pressure-part pages.
#pragma once

#include <string_view>

#include "reports/page/page_engine.h"
#include "util/fixed_text.h"

namespace hx {

// Writer mode "DO ".
void B_MAINCOMP_SECTION(std::string_view mode);

// The page of a part whose record was never stored: its name and what was
// not calculated (form B_MB0200), in place of a page of zeros.
void send_not_calculated_page(std::string_view mode, const FixedText<24>& name,
                              std::string_view subject);

extern const PageTable kNotCalculatedTable;

}  // namespace hx
