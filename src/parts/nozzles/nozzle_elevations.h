// Nozzle elevations; may ask for the front or rear end to be calculated again
// (array 16 and array 17 of components 49 and 50).
#pragma once

#include <cstdint>

namespace hx {

void B_NOZELV();

// Completes a kind-1 material fetch: for kind 9 (connection parts) under the
// ASME design-code selector a default material by the material class when
// the data give none (result word 9).
void B_NOZ_DEFMAT(int64_t kind);

}  // namespace hx
