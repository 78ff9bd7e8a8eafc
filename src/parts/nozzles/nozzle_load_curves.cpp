#include "parts/nozzles/nozzle_load_curves.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_NZLDET() {}

}  // namespace hx
