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

// Default thickness of a tube-side cladding: 1/8 in (cell 2) for a
// welded-only joint (ZDIMD(38) below 1) with ZDIMD(138) above 3; else 5/16 in
// (cell 6), 3/16 in (cell 19) for TEMA class codes 2 and 4, 3/8 in (10 mm)
// with item 333 = 2; plus the tube-side allowance entered for the
// tubesheets (ZOD(130)); at least 1/8 in plus the groove depth.
float default_cladding_thickness(float groove);

// Cladding totals of tubesheet 11 (12) in its cladding component 15 (16):
// A26 the base thickness, A25 the total with cladding, A27 the cladding
// credit. Without cladding both totals are ZTKS of the tubesheet; with item
// 1118 = 2 the cladding is added whole; otherwise the cladding credited by
// the factor A31(9) (A31(10) for the rear) is taken off the base, rounded up
// to the thickness step (RUN_CONTROL cell 1), and the total is the base plus
// the cladding, rounded up.
void tubesheet_cladding_totals(long long tubesheet);

}  // namespace hx
