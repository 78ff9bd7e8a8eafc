#include "parts/flanges/standard_nozzle_flanges.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_ANSI() {}

}  // namespace hx
