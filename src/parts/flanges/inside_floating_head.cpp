#include "parts/flanges/inside_floating_head.h"

namespace hx {

void B_IFHFL() {}

}  // namespace hx
