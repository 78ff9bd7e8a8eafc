// Lifting lugs 8, 9 and 10.
#pragma once

namespace hx {

void B_LIFTGE();

}  // namespace hx
