#include "parts/assembly/saddle_dimensions.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_SUPDIM() {}

}  // namespace hx
