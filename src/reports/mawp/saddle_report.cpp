#include "reports/mawp/saddle_report.h"

namespace hx {

// Empty until these report pages are built; the output section already calls it here.
void B_SADDLE_REPORT(std::string_view) {}

}  // namespace hx
