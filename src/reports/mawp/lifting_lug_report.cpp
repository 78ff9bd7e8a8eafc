#include "reports/mawp/lifting_lug_report.h"

namespace hx {

// Empty until these report pages are built; the output section already calls it here.
void B_LIFTING_LUG_REPORT(std::string_view) {}

}  // namespace hx
