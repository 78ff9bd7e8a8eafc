// The tubesheet writer that the tubesheet section calls before its pages
// exist (the fixed tubesheets in the VIII-2 4.18 form): it sends no page, so
// the section goes on with its next group.
#include "reports/tubesheets/tubesheet_writers.h"

namespace hx {

void B_FIXED_TS_REPORT_D2(std::string_view, int64_t&, int64_t&) {}

}  // namespace hx
