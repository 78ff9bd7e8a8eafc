#include "reports/tubesheets/tubesheet_report_section.h"

#include "reports/tubesheets/bellows_report.h"
#include "reports/tubesheets/european_fixed_report.h"
#include "reports/tubesheets/tema_fixed_report.h"

namespace hx {

// The tubesheet pages are empty until they are built; the expansion-joint
// pages follow them.
void B_TUBESHEETS_SECTION(std::string_view mode) {
    B_FIXED_TS_DN_PAGES(mode);
    B_TSFIX_PAGES(mode);
    B_EXJ_REPORT_PAGES(mode);
}

}  // namespace hx
