#include "input/assignment.h"

namespace hx {

void B_ASSIGN_SUPPORTS() {}
void B_ASSIGN_EXP_JOINT() {}

}  // namespace hx
