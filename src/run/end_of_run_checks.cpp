#include "run/end_of_run_checks.h"

namespace hx {

void B_NOTE_MATERIAL_CHANGES() {}
void B_END_RUN_CHECKS() {}

}  // namespace hx
