#include "run/mawp_record.h"

namespace hx {

void B_RECORD_MAWP(float, float, float, float, float, float, float) {}
void B_DEBUG_DUMP() {}

}  // namespace hx
