// Nozzle elevations; may ask for the front or rear end to be calculated again
// (array 16 and array 17 of components 49 and 50).
#pragma once

namespace hx {

void B_NOZELV();

}  // namespace hx
