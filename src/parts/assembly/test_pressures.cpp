#include "parts/assembly/test_pressures.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_TEST_PRESS() {}

}  // namespace hx
