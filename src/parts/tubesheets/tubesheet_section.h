// The tubesheet section: sizes and checks the tubesheets (TEMA, and ASME
// Part UHX for fixed, U-tube and floating tubesheets).
#pragma once

#include <cstdint>

namespace hx {

// Runs passes of the section (shared inputs, the calculation of the
// equipment kind, totals and checks) until no check changes a thickness.
// rerun_request (out): 1 asks the calculation section to run the
// pressure-part chain again from the front end.
void B_TUBESHEETS(int64_t& rerun_request);

// Corrosion allowance of one side of a tubesheet: none (a clad tube side, or
// -1 entered for the tubesheets) gives 0; else the value entered for the
// tubesheets; else the exchanger's side allowance when the material has a
// default at all; else the material default.
float tubesheet_side_allowance(float entered, float exchanger, float material_default, bool none);

// Cladding totals of tubesheet 11 (12) in its cladding component 15 (16):
// A26 the base thickness, A25 the total with cladding, A27 the cladding
// credit. Without cladding both totals are ZTKS of the tubesheet; with item
// 1118 = 2 the cladding is added whole; otherwise the cladding credited by
// the factor A31(9) (A31(10) for the rear) is taken off the base, rounded up
// to the thickness step (RUN_CONTROL cell 1), and the total is the base plus
// the cladding, rounded up.
void tubesheet_cladding_totals(long long tubesheet);

}  // namespace hx
