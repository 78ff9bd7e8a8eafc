#include "parts/flanges/body_flange_section.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_FLGS() {}

}  // namespace hx
