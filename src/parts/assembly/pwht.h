// Post-weld heat treatment requirement (UCS-56).
#pragma once

namespace hx {

void B_PWHT();

}  // namespace hx
