// Nozzle set-up: the parameters of nozzles 61 to 70 (host components, default
// flange, bolting and gasket materials), before the flange defaults.
#pragma once

namespace hx {

void B_NZSET();

}  // namespace hx
