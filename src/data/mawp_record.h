// MAWP_RECORD: for every component (1..200) six values that the pressure-part,
// flange, tubesheet and nozzle calculations find: the design temperature, the
// allowable stress and the maximum allowable working pressure at it, the
// ambient temperature, the allowable stress and the maximum allowable
// pressure there. The MAWP summary page and the named results read them.
#pragma once

#include <array>

#include "data/cells.h"

namespace hx {

inline constexpr int kMawpValues = 6;

struct MAWP_RECORD {
    // list[k - 1](n): value k of component n.
    std::array<Cells<float, 200>, kMawpValues> list;

    float& value(int k, long long component) {
        return list[static_cast<std::size_t>(k - 1)](component);
    }
};

}  // namespace hx
