// The run-control cells of a design run (RUN_CONTROL).
#pragma once

#include "data/cells.h"

namespace hx {

// Cells 1..604 form the run-control image (FORT69); 605..632 follow unsaved.
inline constexpr int kRunControlCells = 632;
inline constexpr int kRunControlImageCells = 604;

// Named cells the run frame uses.
namespace rc {
inline constexpr int ICOMP = 10;          // current component number
inline constexpr int UNIT_SYSTEM = 11;    // 1 US customary, 2 SI, 3 metric
inline constexpr int IMAGE_STATE = 22;    // 0 in the image of run set-up
inline constexpr int CODE_OPTION = 24;
inline constexpr int OUTPUT_PASS = 41;
inline constexpr int REPORT_UNITS = 95;   // unit system of the report lines
inline constexpr int LENGTH_FACTOR = 100; // 1 for inch, 25.4 for millimetre units
inline constexpr int STD_LABELS_FIRST = 101;  // cells 101..300: the standard labels record
}  // namespace rc

struct RUN_CONTROL {
    Cells<float, kRunControlCells> cell;
};

}  // namespace hx
