// Effective tubesheet metal temperature of a load case (TS_METAL_TEMP).
#pragma once

#include <cstdint>

namespace hx {

void B_TS_METAL_TEMP(float& thickness, float& effective_temp, float& mean_temp, float& tube_temp,
                     float& shell_temp, int64_t& load_case);

}  // namespace hx
