// Allowable nozzle loads by curves (local loads, first method).
#pragma once

namespace hx {

void B_NZLDET();

}  // namespace hx
