#include "parts/tubesheets/tubesheet_metal_temp.h"

namespace hx {

// Empty until this calculation is built.
void B_TS_METAL_TEMP(float&, float&, float&, float&, float&, int64_t&) {}

}  // namespace hx
