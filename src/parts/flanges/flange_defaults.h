// Flange default values, set up after the nozzles.
#pragma once

namespace hx {

void B_FLSET();

}  // namespace hx
