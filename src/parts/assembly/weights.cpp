#include "parts/assembly/weights.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_MASS2() {}

}  // namespace hx
