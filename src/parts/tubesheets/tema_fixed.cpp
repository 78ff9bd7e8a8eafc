#include "parts/tubesheets/tema_fixed.h"

namespace hx {

// Empty until the TEMA fixed-tubesheet run is built.
void B_TSFIX() {}
void B_TSFIX_PASS(int64_t&) {}

}  // namespace hx
