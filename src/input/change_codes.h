// Change codes: keyword and value lines of the job that override input items
// and Master Array cells, with include files and data blocks.
#pragma once

#include <cstdint>

namespace hx {

// mode 1 processes the stored lines; new_unit_system (out) is set when a
// "MEAS" line changes the unit system; group is the keyword group (1..7);
// unit_value (out) takes the value of every "MEAS" line processed.
void B_CHANGE(int64_t mode, int64_t& new_unit_system, int64_t group, int64_t& unit_value);

}  // namespace hx
