#include "parts/assembly/pwht.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_PWHT() {}

}  // namespace hx
