// EN_FLANGED_EXT_THK: the flanged-extension thickness of the front and of the
// rear tubesheet under the EN-type tubesheet rules (design-code selector 4).
// The EN-type tubesheet calculation fills it; the fixed-tubesheet driver and
// the named-results export read it.
#pragma once

#include "data/cells.h"

namespace hx {

struct EN_FLANGED_EXT_THK {
    Cells<float, 2> thk;  // 1 front tubesheet, 2 rear tubesheet
};

}  // namespace hx
