// The tubesheet section: sizes and checks the tubesheets (TEMA, and ASME
// Part UHX for fixed, U-tube and floating tubesheets).
#pragma once

#include <cstdint>

namespace hx {

// rerun_request (out): 1 asks the calculation section to run the
// pressure-part chain again from the front end.
void B_TUBESHEETS(int64_t& rerun_request);

// Corrosion allowance of one side of a tubesheet: none (a clad tube side, or
// -1 entered for the tubesheets) gives 0; else the value entered for the
// tubesheets; else the exchanger's side allowance when the material has a
// default at all; else the material default.
float tubesheet_side_allowance(float entered, float exchanger, float material_default, bool none);

}  // namespace hx
