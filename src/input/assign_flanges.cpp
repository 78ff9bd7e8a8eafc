#include "input/assignment.h"

namespace hx {

void B_ASSIGN_BODY_FLANGES(int64_t, int64_t, int64_t) {}
void B_SET_FLANGE_PRESENCE() {}
void B_ASSIGN_COMP_24_25(int64_t) {}
void B_ASSIGN_TUBESHEETS(int64_t) {}

}  // namespace hx
