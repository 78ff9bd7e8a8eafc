#include "reports/mawp/saddle_report_d2.h"

namespace hx {

// Empty until these report pages are built; the output section already calls it here.
void B_SADDLE_REPORT_D2(std::string_view) {}

}  // namespace hx
