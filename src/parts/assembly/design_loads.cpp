#include "parts/assembly/design_loads.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_DESIGN_LOADS() {}

}  // namespace hx
