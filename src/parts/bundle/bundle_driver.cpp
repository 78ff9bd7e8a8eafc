#include "parts/bundle/bundle_driver.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_BUNDLE() {}

}  // namespace hx
