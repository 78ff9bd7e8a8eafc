// End-of-run checks and the notes on materials that a calculation replaced.
#pragma once

namespace hx {

void B_NOTE_MATERIAL_CHANGES();
void B_END_RUN_CHECKS();

}  // namespace hx
