#include "reports/mawp/mawp_summary.h"

namespace hx {

// Empty until these report pages are built; the output section already calls it here.
void B_MAWP_TABLE(std::string_view) {}
void B_MAWP_EXPORT() {}

}  // namespace hx
