#include "reports/nozzles/nozzle_report_section.h"

namespace hx {

// Empty until these report pages are built; the output section already calls it here.
void B_NOZZLES_SECTION(std::string_view, int64_t&) {}

}  // namespace hx
