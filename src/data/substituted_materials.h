// SUBSTITUTED_MATERIALS: by component number, the material that a
// calculation used in place of the component's input material (0: none).
#pragma once

#include "data/cells.h"

namespace hx {

struct SUBSTITUTED_MATERIALS {
    Cells<float, 200> material;
};

}  // namespace hx
