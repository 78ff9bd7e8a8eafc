// Default type codes, tube pitch and default materials (B_PLSET).
#pragma once

namespace hx {

void B_PLSET();

}  // namespace hx
