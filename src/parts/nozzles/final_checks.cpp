#include "parts/nozzles/final_checks.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_FINAL_CHECKS() {}

}  // namespace hx
