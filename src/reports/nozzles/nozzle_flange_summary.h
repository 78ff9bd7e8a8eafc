// B_NOZFLG_SUMMARY: the nozzle-flange summary page (one row per nozzle
// position: mark, kind, size, class and main dimensions) and then the
// Appendix 2 calculation pages of each designed nozzle flange.
#pragma once

#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

// Writer mode "DO ".
void B_NOZFLG_SUMMARY(std::string_view mode);

// The flange-kind label entry (block 4 of the output vocabulary) of a
// nozzle flange of type code `type` and label-set selector `set`; 0 for a
// blank row.
int nozzle_flange_label(float type, float set);

extern const PageTable kNozzleFlangeSummaryTable;

}  // namespace hx
