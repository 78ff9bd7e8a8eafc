#include "parts/shells/cones.h"

namespace hx {

void B_STIFF_RINGS(float, float, float, float, float, float&, float&, float&, float&, float&,
                   float&, float&, float&, float&, Cells<float, 100>&, float) {}

}  // namespace hx
