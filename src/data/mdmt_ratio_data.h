// MDMT_RATIO_DATA: per component (1..200) the values behind the stress-ratio
// reduction of the minimum design metal temperature (UCS-66(b), Fig.
// UCS-66.1), written by the MDMT calculation and read by its report page:
//   1 cold and new MAWP            5 efficiency E* (at least 0.8)
//   2 pressure used for the ratio  6 thickness b
//   3 pressure ratio               7 allowance c
//   4 required thickness d         8 thickness ratio d E* / (b - c)
#pragma once

#include <array>

#include "data/cells.h"

namespace hx {

struct MDMT_RATIO_DATA {
    std::array<Cells<float, 200>, 8> array;

    float& value(int a, long long component) {
        return array[static_cast<std::size_t>(a - 1)](component);
    }
};

}  // namespace hx
