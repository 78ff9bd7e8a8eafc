// The cylinders of an expansion joint (B_EXJ_CYLINDER): components 115 and
// 116 of type 96, designed through the cylinder component driver.
#pragma once

#include <cstdint>

namespace hx {

void B_EXJ_CYLINDER(int64_t k);

}  // namespace hx
