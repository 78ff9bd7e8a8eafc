// The MAWP record of every component and the interactive debug dump.
#pragma once

namespace hx {

void B_RECORD_MAWP(float component, float v1, float v2, float v3, float v4, float v5, float v6);
void B_DEBUG_DUMP();

}  // namespace hx
