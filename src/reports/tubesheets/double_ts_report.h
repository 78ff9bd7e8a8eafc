// The double-tubesheet pages (types 2, 3 and 4 of the double-tubesheet
// design); the writer is B_DOUBLE_TS_REPORT (tubesheet_writers.h).
#pragma once

#include "reports/page/page_engine.h"

namespace hx {

extern const PageTable kDoubleTsTables[7];

}  // namespace hx
