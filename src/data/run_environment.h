// The run environment: the paths of the design-run call, the file-unit table,
// the run-mode cells and the report language code.
#pragma once

#include <cstdint>

#include "data/cells.h"
#include "util/fixed_text.h"

namespace hx {

// RUN_PATHS: fixed-width, blank-padded texts, as stored by SET_HOST_PATHS.
struct RUN_PATHS {
    FixedText<256> program_folder;
    FixedText<256> scratch_folder;
    FixedText<256> job_folder;
    FixedText<256> private_db_folder;
    FixedText<6> output_name;
    FixedText<2> run_code;
    FixedText<256> job_name;
    FixedText<256> run_option_text;
};

// RUN_UNITS: cells 51..100 hold the unit used for that purpose (cell n holds
// n after initialisation); cell 55 is the console input unit, 56 the screen
// and trace unit, 54 the interface-file unit, 64 the standard-data unit, 99
// the unit on which files are deleted; cell 45 is the run mode.
struct RUN_UNITS {
    Cells<int64_t, 102> cell;
};
namespace unit {
inline constexpr int RUN_MODE = 45;
inline constexpr int INTERFACE_FILE = 54;
inline constexpr int CONSOLE_INPUT = 55;
inline constexpr int TRACE = 56;
inline constexpr int STANDARD_DATA = 64;
inline constexpr int DELETE = 99;
inline constexpr int INITIALISED = 101;
}  // namespace unit

// RUN_MODE_CELLS: written by the run-option decoder (cells 83..87, 101).
struct RUN_MODE_CELLS {
    Cells<int64_t, 101> cell;
};

}  // namespace hx
