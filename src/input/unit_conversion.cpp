#include "input/unit_conversion.h"

namespace hx {

void B_CONVERT_UNITS() {}

}  // namespace hx
