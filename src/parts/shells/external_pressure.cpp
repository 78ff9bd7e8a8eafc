#include "parts/shells/external_pressure.h"

namespace hx {

void B_EPCAL(float, float, float, float, float, float, float&, float, float&, float&, float&, float,
             float&, float, float&, float, float, float, float, float, float, int64_t,
             RecordBuffers&) {}

}  // namespace hx
