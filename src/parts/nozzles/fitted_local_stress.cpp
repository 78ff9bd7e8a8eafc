#include "parts/nozzles/fitted_local_stress.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_NZL_FIT_STRESS() {}

}  // namespace hx
