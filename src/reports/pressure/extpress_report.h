// B_EXTPRESS_REPORT: the external-pressure page of one pressure part (ASME
// VIII-1 UG-28 to UG-33), from its record already in the read buffers.
#pragma once

#include <cstdint>
#include <string_view>

#include "reports/page/page_engine.h"
#include "util/fixed_text.h"

namespace hx {

// mode "DO "; page_counter odd: a page heading comes first; name: the
// component name line of the section driver.
void B_EXTPRESS_REPORT(std::string_view mode, int64_t component, int64_t page_counter,
                       int64_t case_number, const FixedText<24>& name);

// The external-pressure chart name (13 characters at most) of chart family
// `family` and number `number`; empty when the tables hold none.
std::string_view external_chart_name(int family, int number);

// The pressure factor f of the external-pressure equations (input item
// 1106: a percentage when 1 or more, at most 1; 1 when not given).
float external_pressure_factor(float item_1106);

extern const PageTable kExternalCylinderTable;

}  // namespace hx
