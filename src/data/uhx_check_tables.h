// The check tables of the ASME fixed-tubesheet analysis (Part UHX-13): each
// holds 4 x 2 x 13 x 2 single-precision values by position (1..4, fastest),
// tubesheet side (1, 2), loading case (1..13) and calculation pass (1, 2).
// Cells the analysis does not reach hold 0. The end-of-run checks compare
// each values table with its limits table cell by cell.
#pragma once

#include "data/cells.h"

namespace hx {

inline constexpr int kUhxPositions = 4;
inline constexpr int kUhxSides = 2;
inline constexpr int kUhxCases = 13;
inline constexpr int kUhxPasses = 2;
inline constexpr int kUhxCells = kUhxPositions * kUhxSides * kUhxCases * kUhxPasses;  // 208

// Cell number (from 1) of position p, side s, loading case c, pass q.
constexpr int uhx_cell(int p, int s, int c, int q) {
    return p + kUhxPositions * ((s - 1) + kUhxSides * ((c - 1) + kUhxCases * (q - 1)));
}
static_assert(uhx_cell(4, 2, 13, 2) == kUhxCells);

using UhxCaseTable = Cells<float, kUhxCells>;

struct UHX_CHECK_TABLES {
    // Published by the fixed-tubesheet report under these keys.
    UhxCaseTable Arsigma_sOut;   // shell stress
    UhxCaseTable Arsigma_cOut;   // channel stress
    UhxCaseTable Ar_SigmaFtMin;  // tube stress at the smallest tube force
    UhxCaseTable Ar_SigmaFtMax;  // tube stress at the largest tube force
    UhxCaseTable UHX_SHELL_VALUES;
    UhxCaseTable UHX_SHELL_LIMITS_1;
    UhxCaseTable UHX_SHELL_LIMITS_2;
    UhxCaseTable UHX_SHELL_LIMITS_3;
    UhxCaseTable UHX_CHANNEL_LIMITS;
    UhxCaseTable UHX_TUBE_VALUES_1;
    UhxCaseTable UHX_TUBE_VALUES_2;
    UhxCaseTable UHX_TUBE_LIMITS_1;
    UhxCaseTable UHX_TUBE_LIMITS_2;
    UhxCaseTable UHX_TS_VALUES_1;
    UhxCaseTable UHX_TS_LIMITS_1;
    UhxCaseTable UHX_TS_VALUES_2;
    UhxCaseTable UHX_TS_LIMITS_2;
};

}  // namespace hx
