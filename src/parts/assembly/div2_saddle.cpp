#include "parts/assembly/div2_saddle.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_DIV2_SADDLE() {}

}  // namespace hx
