// EXPORT_STATE: what one routine of the named-results export leaves for the
// next one of the same run: the nozzle designators of the nozzle export,
// which the nozzle-flange export writes again.
#pragma once

#include "util/fixed_text.h"

namespace hx {

struct EXPORT_STATE {
    // Designator of nozzle i (1..10) as the nozzle export wrote it; blank for
    // a nozzle it did not handle.
    FixedText<3> nozzle_designator[10];
};

}  // namespace hx
