#include "run/main_routine.h"

namespace hx {

// The calculation section; its stages arrive with the calculation drivers.
void B_bmain1() {}

}  // namespace hx
