#include "parts/bundle/tube_calculations.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_TUBES() {}

}  // namespace hx
