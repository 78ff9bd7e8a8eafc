// The run-control cells of a design run (RUN_CONTROL).
#pragma once

#include "data/cells.h"

namespace hx {

// Cells 1..604 form the run-control image (FORT69); 605..632 follow unsaved.
inline constexpr int kRunControlCells = 632;
inline constexpr int kRunControlImageCells = 604;

// Named cells the run frame uses.
namespace rc {
inline constexpr int SHELL_EXTERNAL_PRESSURE = 8;  // shell-side external pressure when not 0
inline constexpr int TUBE_EXTERNAL_PRESSURE = 9;   // tube-side external pressure when not 0
inline constexpr int ICOMP = 10;          // current component number
inline constexpr int UNIT_SYSTEM = 11;    // 1 US customary, 2 SI, 3 metric
inline constexpr int IMAGE_STATE = 22;    // 0 in the image of run set-up
inline constexpr int CODE_OPTION = 24;
inline constexpr int OUTPUT_PASS = 41;
// Pressure cells, in the run's pressure unit times the pressure factor of the
// unit system (1, 0.1, 0.01): design pressures with static head, test
// pressures, external pressures, and each side's design pressure plus the
// other side's external pressure.
inline constexpr int SHELL_DESIGN_PRESSURE = 70;
inline constexpr int TUBE_DESIGN_PRESSURE = 71;
inline constexpr int SHELL_TEST_PRESSURE = 72;
inline constexpr int TUBE_TEST_PRESSURE = 73;
inline constexpr int SHELL_VACUUM_PRESSURE = 74;
inline constexpr int TUBE_VACUUM_PRESSURE = 75;
inline constexpr int SHELL_PRESSURE_SUM = 76;
inline constexpr int TUBE_PRESSURE_SUM = 77;
inline constexpr int REPORT_UNITS = 95;   // unit system of the report lines
inline constexpr int LENGTH_FACTOR = 100; // 1 for inch, 25.4 for millimetre units
inline constexpr int STD_LABELS_FIRST = 101;  // cells 101..300: the standard labels record
}  // namespace rc

struct RUN_CONTROL {
    Cells<float, kRunControlCells> cell;
};

}  // namespace hx
