#include "parts/shells/shell_drivers.h"

namespace hx {

void B_SHELL() {}
void B_KETTLE() {}
void B_FRONT_END() {}
void B_REAR_END() {}

}  // namespace hx
