// B_STD_FLANGE_REPORT: the one page of the standard packing-box flange
// (component 27) whose dimensions were taken from the standard tables by
// nominal diameter and pressure band: materials of gland and flange, the
// flange dimensions, the gland studs and their spacing against the largest
// spacing the table allows, gland and packing.
#pragma once

#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

void B_STD_FLANGE_REPORT(std::string_view mode);

extern const PageTable kStdFlangeTable;

}  // namespace hx
