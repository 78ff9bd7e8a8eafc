#include "input/assignment.h"

namespace hx {

void B_ASSIGN() {}

}  // namespace hx
