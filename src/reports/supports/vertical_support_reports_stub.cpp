// Place-holders of the vertical-support writers until their pages are built;
// the supports section already calls them.
#include "reports/supports/vertical_support_reports.h"

namespace hx {

void B_SUPPORT_REPORT_DN(std::string_view) {}
void B_SKIRT_REPORT_EN(std::string_view) {}
void B_LUG_SUPPORT_REPORT_EN(std::string_view) {}

}  // namespace hx
