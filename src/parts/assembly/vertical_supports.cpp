#include "parts/assembly/vertical_supports.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_VERSUP(float&, float&) {}

}  // namespace hx
