// The notes that the allowable-stress tables of ASME Section II Part D
// attach to a material (B_STRESS_TABLE_NOTES).
#pragma once

#include "util/fixed_text.h"

namespace hx {

// Reads the material's table notes (record text characters 205 to 240) at the
// design temperature:
//  - a "Tn" note gives the temperature above which the allowable stresses are
//    time-dependent (`time_dependent_temp`, in the job's temperature unit;
//    `note_text` receives the three characters from the "T"); when the
//    yield-to-tensile ratio is at most 0.7, the thickness is above 0 and the
//    design temperature lies below that temperature, `twice_thickness` is
//    2 x thickness; a front or rear tubesheet (ICOMP 11 or 12) above it marks
//    column 27 of component ICOMP + 2;
//  - the general notes set `note_code` (1 for G24, G14 or, in table 3, any
//    G note; 2 for G9) and a "G5" note sets the factor flag of
//    MATL_STRESS_LIMITS (yield estimate 1.1 S instead of 1.5 S).
// The room-temperature yield and tensile strengths and their ratio go to
// YIELD_TENSILE_RATIO. Notes are read under the ASME design-code selector
// (1 or less) only. Material 0 and the codes 2000-2999, 9000-9999 and
// 12000-12999 return at once, every output untouched.
void B_STRESS_TABLE_NOTES(float material, FixedText<3>& note_text, float& time_dependent_temp,
                          float thickness, float design_temp, float& twice_thickness,
                          float& note_code);

// True when the material's table notes say that its tabulated allowable
// stress carries a weld joint factor of 0.85 (note code 1 at the
// temperature): callers divide the allowable by 0.85.
bool allowable_carries_weld_factor(float material, float temperature);

}  // namespace hx
