#include "input/default_materials.h"

namespace hx {

void B_PLSET() {}

}  // namespace hx
