#include "reports/pressure/maincomp_section.h"

namespace hx {

// Empty until these report pages are built; the output section already calls it here.
void B_MAINCOMP_SECTION(std::string_view) {}

}  // namespace hx
