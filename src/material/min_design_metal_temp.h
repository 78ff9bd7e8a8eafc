// Minimum design metal temperature of the components (UCS-66 impact-test
// exemption curves, UG-20(f)): called at the end of the calculation section
// when the design-code selector is 1 or less.
#pragma once

namespace hx {

void B_MNDTMP();

}  // namespace hx
