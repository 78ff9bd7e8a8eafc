#include "reports/mawp/forming_strain_report.h"

namespace hx {

// Empty until these report pages are built; the output section already calls it here.
void B_FORMING_STRAIN_REPORT(std::string_view) {}

}  // namespace hx
