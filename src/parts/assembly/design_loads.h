// Design load combinations on the vessel and the shell stresses under them.
#pragma once

namespace hx {

void B_DESIGN_LOADS();

}  // namespace hx
