// Vessel dimensions.
#pragma once

namespace hx {

void B_MSCDIM();

}  // namespace hx
