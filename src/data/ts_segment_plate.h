// TS_SEGMENT_PLATE: the untubed segment of the tubesheets checked as a flat
// plate by UG-34, for the tubesheet report pages and the end-of-run checks.
// 33 single-precision words numbered from 1 (see B_UNTUBED_SEGMENT).
#pragma once

#include "data/cells.h"

namespace hx {

struct TS_SEGMENT_PLATE {
    static constexpr int kWords = 33;
    Cells<float, kWords> word;
};

}  // namespace hx
