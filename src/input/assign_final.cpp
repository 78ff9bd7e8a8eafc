#include "input/assignment.h"

namespace hx {

void B_ASSIGN_MISC() {}
void B_ASSIGN_FINAL() {}

}  // namespace hx
