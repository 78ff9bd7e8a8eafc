#include "parts/assembly/lifting_lugs.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_LIFTGE() {}

}  // namespace hx
