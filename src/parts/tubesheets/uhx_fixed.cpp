#include "parts/tubesheets/uhx_fixed.h"

namespace hx {

// Empty until the ASME fixed-tubesheet analysis is built.
void B_UHX_FIXED(UhxFixedArgs&) {}

}  // namespace hx
