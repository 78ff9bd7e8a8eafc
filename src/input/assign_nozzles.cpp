#include "input/assignment.h"

namespace hx {

void B_ASSIGN_NOZZLES() {}

}  // namespace hx
