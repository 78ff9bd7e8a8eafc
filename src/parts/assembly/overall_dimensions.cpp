#include "parts/assembly/overall_dimensions.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_OVRDIM() {}

}  // namespace hx
