#include "parts/flanges/flange_end_checks.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_RING_FLG_DIAMS() {}
void B_FLANGE_LIMITS() {}
void B_FLANGES_SECTION(std::string_view) {}

}  // namespace hx
