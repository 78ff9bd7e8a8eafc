// B_HP_CLOSURE_REPORT: the three pages of the high-pressure closure of a
// type-34 front end (component 200): cylinder and cover, the shear ring,
// the gasket and bolting.
#pragma once

#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

void B_HP_CLOSURE_REPORT(std::string_view mode);

extern const PageTable kHpClosureTable;
extern const PageTable kHpClosureRingTable;
extern const PageTable kHpClosureGasketTable;

}  // namespace hx
