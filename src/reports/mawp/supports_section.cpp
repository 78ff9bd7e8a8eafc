#include "reports/mawp/supports_section.h"

namespace hx {

// Empty until these report pages are built; the output section already calls it here.
void B_SUPPORTS_SECTION(std::string_view) {}

}  // namespace hx
