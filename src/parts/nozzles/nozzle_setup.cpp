#include "parts/nozzles/nozzle_setup.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_NZSET() {}

}  // namespace hx
