// The operating load cases of the ASME fixed-tubesheet analysis that the
// engineer gives case by case (UHX-13.4, input item 1661 = 2): the tables
// of input items 1928 to 1967 (shell-side pressure, tube-side pressure,
// shell-side and tube-side metal temperature of load cases 5 to 14, ten
// items each), copied into TUBE_JOINT_DATA, and the per-case values of load
// cases 1 to 13 that the analysis and the tube-joint check take from them.
#pragma once

#include "parts/tubesheets/uhx_fixed_work.h"

namespace hx::uhx13 {

// Whether cases 5 to 13 take the engineer's own operating values: input
// item 1661 = 2 and the hydrotest design case (input item 1105 = 2) off.
bool given_operating_cases();

// The factor from the pressure unit of the per-case input tables to the
// analysis's: 0.1 in unit system 2 and 0.01 in 3 (bar and kgf/cm2 to MPa
// and kgf/mm2), else 1; always 1 with the design-code selector 3.
float case_table_pressure_factor();

// The shell-side and tube-side metal temperature of every case: the
// operating ones of the call, or with given cases those of the case table
// for cases 5 to 13. Before the metal temperatures of the call.
void case_temperatures(FixedWork& w);

// After the pressures of the load cases: copies the input tables, fills
// the per-case table of cases 1 to 13 (design call) and, with given cases,
// puts its pressures into cases 5 to 13.
void case_pressures(FixedWork& w);

// The shell-side (Ts) and tube-side (Tt) metal temperature of a case.
float case_shell_temp(const FixedWork& w, int load_case);
float case_tube_temp(const FixedWork& w, int load_case);

}  // namespace hx::uhx13
