#include "parts/shells/div2_cone_junctions.h"

namespace hx {

void B_DIV2_CONE_JUNCTION(const FixedText<3>&, const FixedText<24>&, int64_t) {}

}  // namespace hx
