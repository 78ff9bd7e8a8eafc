// B_NZLOAD_TABLE: one page per nozzle with external loads, the check of
// its standard flange under the loads by ASME VIII-1 UG-44(b).
#pragma once

#include "reports/page/page_engine.h"

namespace hx {

// Sends the page of every nozzle i (1..10) that carries a force (input
// item 3800 + i) or a moment (3830 + i), from the check record 170 + i.
void B_NZLOAD_TABLE();

extern const PageTable kNozzleLoadTable;

}  // namespace hx
