#include "reports/mawp/hydrotest_report.h"

namespace hx {

// Empty until these report pages are built; the output section already calls it here.
void B_HYDROTEST_REPORT(std::string_view) {}

}  // namespace hx
