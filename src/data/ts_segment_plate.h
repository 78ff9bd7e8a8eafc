// TS_SEGMENT_PLATE: the untubed segment of the tubesheets checked as a flat
// plate by UG-34, for the tubesheet report pages and the end-of-run checks.
// 33 single-precision words numbered from 1 (see B_UNTUBED_SEGMENT), and
// the two conditions of the bolted plate per tubesheet.
#pragma once

#include <array>

#include "data/cells.h"

namespace hx {

// UG-34(c)(2): a plate bolted at its edge is checked for the operating
// conditions and for gasket seating, the greater thickness governing.
struct SegmentConditions {
    float t_operating = 0;     // t, operating: design P, S at design temperature, W = Wm1 (length)
    float t_seating = 0;       // t, gasket seating: P = 0, S at room temperature, W (length)
    float s_seating = 0;       // S at room temperature (stress)
    float w_seating = 0;       // gasket-seating bolt load W = (Am + Ab) Sa / 2 (force)
    float half_operating = 0;  // half-shell plate, operating (length)
    float half_seating = 0;    // half-shell plate, gasket seating (length)
    // The greater thickness is that of gasket seating.
    bool seating_governs() const { return t_seating > t_operating; }
};

struct TS_SEGMENT_PLATE {
    static constexpr int kWords = 33;
    // Words 20/21 (the required segment thickness) and 32/33 (the half-shell
    // plate) hold the greater of the two conditions; words 24/25 and 30/31
    // the operating W and S.
    Cells<float, kWords> word;
    std::array<SegmentConditions, 2> condition{};  // front, rear tubesheet
};

}  // namespace hx
