// The tubesheet writers that the tubesheet section calls before their pages
// exist (U-tube Division 2, fixed): each sends no
// page, so the section goes on with its next group.
#include "reports/tubesheets/tubesheet_writers.h"

namespace hx {

void B_UTUBE_TS_REPORT_D2(std::string_view, int64_t&) {}
void B_TSFIX_REPORT(std::string_view, int64_t&, int64_t&) {}
void B_FIXED_TS_REPORT_D2(std::string_view, int64_t&, int64_t&) {}
void B_FIXED_TS_REPORT_DN(std::string_view, int64_t&, int64_t&) {}

}  // namespace hx
