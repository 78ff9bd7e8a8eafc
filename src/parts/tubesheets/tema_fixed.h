// TEMA fixed-tubesheet calculation of both tubesheets (components 11 and 12)
// from the argument block CALC_ARGS, and its pass variant for double
// tubesheets of type 4 (pass 2 inner, pass 1 outer).
#pragma once

#include <cstdint>

namespace hx {

void B_TSFIX();
void B_TSFIX_PASS(int64_t& pass);

}  // namespace hx
