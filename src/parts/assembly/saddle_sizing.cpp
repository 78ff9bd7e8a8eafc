#include "parts/assembly/saddle_sizing.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_SADDLE_SIZE(float&) {}

}  // namespace hx
