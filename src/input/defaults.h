// Unit-dependent and general defaults of the design model: the run values
// that follow from the unit system (B_SETMEA), the run data of the European
// rules (B_COPY_RUN_DATA), the general defaults that need material data
// (B_GENSET, general_defaults.h) and the default-code look-up.
#pragma once

#include <cstdint>

#include "input/general_defaults.h"

namespace hx {

// The unit-dependent run-control cells (plate steps, unit factors, the
// length factor), the report unit system, the standard-data factors of
// cells 31 to 36 and the bolt table of the job's bolt series.
void B_SETMEA();

// Design-code selectors 2 and 3: items 3000 to 3038 into the run-data record
// (block 1 of AUX_RUN_RECORDS, value j in cell j + 1), the weld codes and
// factors of both sides with their checks (messages 70, 72, 74).
void B_COPY_RUN_DATA();

// The default material code of a component group and a standard row (1 to 4:
// ASME, the two European rules, EN): bolting 101-106, tubes 38, gaskets
// 31-36, and the main pressure parts. `out_code` is left unchanged for any
// other component or a row outside 1 to 4.
void B_COMP_CLASS_VALUE(int64_t component, int64_t& out_code, float row);

}  // namespace hx
