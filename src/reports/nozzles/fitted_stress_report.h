// B_NZLSTRESS_SUMMARY: the local stresses at each nozzle by fitted stress
// factors (pressure and the four external loads, in the nozzle and in the
// shell or head around it), combined and compared with their allowables.
#pragma once

#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

// Writer mode "DO ".
void B_NZLSTRESS_SUMMARY(std::string_view mode);

extern const PageTable kFitDataTable;
extern const PageTable kFitRatioTable;
extern const PageTable kFitStress1Table;
extern const PageTable kFitStress2Table;
extern const PageTable kFitStress3Table;
extern const PageTable kFitStress4Table;
extern const PageTable kFitCombinedTable;

}  // namespace hx
