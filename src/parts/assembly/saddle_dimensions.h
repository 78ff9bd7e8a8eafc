// Saddle support dimensions from the standard table.
#pragma once

namespace hx {

void B_SUPDIM();

}  // namespace hx
