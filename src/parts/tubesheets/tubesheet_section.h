// The tubesheet section: sizes and checks the tubesheets (TEMA, and ASME
// Part UHX for fixed, U-tube and floating tubesheets).
#pragma once

#include <cstdint>

namespace hx {

// rerun_request (out): 1 asks the calculation section to run the
// pressure-part chain again from the front end.
void B_TUBESHEETS(int64_t& rerun_request);

}  // namespace hx
