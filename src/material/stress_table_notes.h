// The notes of the allowable-stress tables (B_STRESS_TABLE_NOTES): the
// temperature above which the allowable stresses are time-dependent (a "T"
// note), whether they exceed two thirds of the yield strength (a "G5" note:
// the factor flag of MATL_STRESS_LIMITS) and a general-note code.
#pragma once

#include "util/fixed_text.h"

namespace hx {

// code: material code; note: the three characters of the T note (out);
// time_dependent_temperature (out); thickness (in); design_temperature (in);
// twice_thickness (out); note_code (out: 0, 1 or 2).
void B_STRESS_TABLE_NOTES(float code, FixedText<3>& note, float& time_dependent_temperature,
                          float thickness, float design_temperature, float& twice_thickness,
                          float& note_code);

}  // namespace hx
