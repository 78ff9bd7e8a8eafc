// The tubesheet writers that the tubesheet section calls before their pages
// exist (fixed, Division 2 floating, double tubesheet): each sends no
// page, so the section goes on with its next group.
#include "reports/tubesheets/tubesheet_writers.h"

namespace hx {

// Not yet written: the Division 2 floating-tubesheet pages and
// the double-tubesheet pages.
void B_FLOAT_TS_REPORT_D2(std::string_view, int64_t&, int64_t&) {}
void B_DOUBLE_TS_REPORT(std::string_view) {}

void B_FIXED_TS_REPORT_D2(std::string_view, int64_t&, int64_t&) {}

}  // namespace hx
