#include "input/assignment.h"

namespace hx {

void B_ASSIGN_CYLINDERS(int64_t) {}
void B_ASSIGN_HEADS(int64_t) {}

}  // namespace hx
