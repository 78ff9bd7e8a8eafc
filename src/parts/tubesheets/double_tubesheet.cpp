#include "parts/tubesheets/double_tubesheet.h"

namespace hx {

// Empty until this calculation is built.
void B_DBL_TSHEET_DESIGN() {}

}  // namespace hx
