#include "run/prelim_sizing.h"

namespace hx {

// Sizing from a required surface arrives with the calculation drivers.
void B_PRELIM_SIZING() {}

}  // namespace hx
