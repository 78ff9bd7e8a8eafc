// The body-flange section: the flange design of every body-flange joint
// (ASME VIII-1 Appendix 2).
#pragma once

namespace hx {

void B_FLGS();

}  // namespace hx
