// WRC_SUBST_FLAGS: per nozzle 1..10, 1 when the WRC 107 factors of a nozzle
// on a cylindrical shell were taken from the substitute curve fits because
// its parameters lie outside the charts or a chart reading failed. The WRC
// report shows the flag beside the nozzle's results. Cleared at every run.
#pragma once

#include <cstdint>

#include "data/cells.h"

namespace hx {

struct WRC_SUBST_FLAGS {
    Cells<int64_t, 10> nozzle;
};

}  // namespace hx
