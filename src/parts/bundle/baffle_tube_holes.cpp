#include "parts/bundle/baffle_tube_holes.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_TUBE_HOLES() {}

}  // namespace hx
