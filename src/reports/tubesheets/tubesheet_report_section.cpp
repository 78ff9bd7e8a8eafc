#include "reports/tubesheets/tubesheet_report_section.h"

#include "reports/tubesheets/bellows_report.h"
#include "reports/tubesheets/utube_report.h"

namespace hx {

// The tubesheet pages are empty until they are built; the expansion-joint
// pages follow them.
void B_TUBESHEETS_SECTION(std::string_view mode) {
    utube_report_calls(mode);
    B_EXJ_REPORT_PAGES(mode);
}

}  // namespace hx
