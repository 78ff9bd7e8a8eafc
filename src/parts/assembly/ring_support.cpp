#include "parts/assembly/ring_support.h"

namespace hx {

// Empty until this calculation is built; the vertical support driver already
// calls it here.
void BDVSRING() {}

}  // namespace hx
