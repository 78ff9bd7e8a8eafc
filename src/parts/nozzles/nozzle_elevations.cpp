#include "parts/nozzles/nozzle_elevations.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_NOZELV() {}

}  // namespace hx
