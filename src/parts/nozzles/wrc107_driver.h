// Local shell stresses from external nozzle loads by WRC Bulletin 107.
#pragma once

namespace hx {

void B_WRCGEN();

}  // namespace hx
