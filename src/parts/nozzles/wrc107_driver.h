// Local shell stresses from external nozzle loads by WRC Bulletin 107.
#pragma once

#include <cstdint>

#include "parts/nozzles/wrc107_stress.h"

namespace hx {

// Runs the WRC 107 sheet for every nozzle on a cylinder (hosts 1 to 4, 127)
// or a cover (5 to 7, as a sphere).
void B_WRCGEN();

// The fields of WRC_RUN_INPUTS that come from general input items.
void B_WRC_INPUT(float pressure_factor, WRC_RUN_INPUTS& in);

// The sheet of nozzle component j; message 357 (859 under load-method code
// 6) when the nozzle's parameters lie outside the charts.
void B_WRC_RUN(WRC_RUN_INPUTS& in, int64_t j);

}  // namespace hx
