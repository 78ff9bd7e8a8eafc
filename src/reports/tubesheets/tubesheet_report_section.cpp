#include "reports/tubesheets/tubesheet_report_section.h"

namespace hx {

// Empty until these report pages are built; the output section already calls it here.
void B_TUBESHEETS_SECTION(std::string_view) {}

}  // namespace hx
