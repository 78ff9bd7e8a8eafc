#include "parts/flanges/flange_defaults.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_FLSET() {}

}  // namespace hx
