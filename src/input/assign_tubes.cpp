#include "input/assignment.h"

namespace hx {

void B_ASSIGN_TUBES() {}

}  // namespace hx
