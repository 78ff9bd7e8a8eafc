#include "parts/shells/high_pressure_closure.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_DCLOSE() {}

}  // namespace hx
