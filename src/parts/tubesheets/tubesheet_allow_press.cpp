#include "parts/tubesheets/tubesheet_allow_press.h"

namespace hx {

// Empty until this calculation is built.
void B_TS_ALLOW_PRESS(float&, float&, float&, float&, float&) {}

}  // namespace hx
