// The main shell under the user's design load cases combined with the design
// pressures: membrane, principal and equivalent stresses (ASME VIII-2
// 4.3.10), and the allowable compressive stresses and buckling interaction
// ratios of a cylinder under combined loads (ASME VIII-2 4.4.12).
#pragma once

namespace hx {

void B_DESIGN_LOADS();

// The root C3 of C3^(2 nh) - 1 + C3^2 C4 (C4 + 0.6) = 0 by the one-sided
// halving search from 0.5 (at most 17 evaluations), as the bending with
// hoop compression rule of 4.4.12.2(c) takes it.
float bending_hoop_c3(float nh, float C4);

}  // namespace hx
