#include "parts/tubesheets/removable_tubesheet.h"

namespace hx {

// Empty until this calculation is built.
void B_STAT_REMOVABLE(int64_t&) {}

}  // namespace hx
