// End-of-run nozzle and joint checks: nozzle orientation results and the
// end-of-calculation warnings.
#pragma once

namespace hx {

void B_FINAL_CHECKS();

}  // namespace hx
