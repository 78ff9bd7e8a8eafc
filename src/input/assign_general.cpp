#include "input/assignment.h"

namespace hx {

void B_ASSIGN_GENERAL() {}
void B_SET_FRONT_HEAD_5() {}
void B_ASSIGN_TEMA_TYPES(float, float, float, float, float, float, float, float) {}

}  // namespace hx
