#include "material/min_design_metal_temp.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_MNDTMP() {}

}  // namespace hx
