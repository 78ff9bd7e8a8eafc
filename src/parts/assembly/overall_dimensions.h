// Overall dimensions: baffle spacings, end lengths and support positions.
#pragma once

namespace hx {

void B_OVRDIM();

}  // namespace hx
