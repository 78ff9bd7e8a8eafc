#include "parts/nozzles/fitting_locations.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_FITLOC() {}

}  // namespace hx
