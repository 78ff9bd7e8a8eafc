#include "parts/nozzles/nozzle_driver.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_NOZZLS() {}

}  // namespace hx
