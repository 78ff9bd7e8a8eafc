#include "parts/expansion/expansion_cylinders.h"

namespace hx {

void B_EXJ_CYLINDER(int64_t) {}

}  // namespace hx
