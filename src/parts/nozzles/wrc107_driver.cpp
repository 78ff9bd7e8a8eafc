#include "parts/nozzles/wrc107_driver.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_WRCGEN() {}

}  // namespace hx
