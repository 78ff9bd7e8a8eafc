// The material property fetch: every calculation obtains a material's
// properties by code and temperature through B_GET_MAT_PROP, which fills the
// shared result MAT_PROP_RESULT (engine().material.result / result_name).
//
// Property kinds (word 1 of the result unless said):
//   1 header words 1-30          2 second numeric block (gasket m, y, thickness)
//   3 name (text)                4 first short text (text)
//   5 allowable stress           6 yield strength
//   7 thermal expansion, 10^-6 per degree
//   8 modulus of elasticity, 10^6 x the stress unit
//   9 nothing                    10 tensile strength
//   11 material code to use at the given thickness / diameter (both limits)
//   12 material code to use above the upper size limit
//   13 second name (text)        14 second short text: chart name (text)
//   15 allowable-stress table notes (text)
//   16 thermal conductivity      17 UNS number (text)
// Codes 1001 and up come from the material data, 480-499 from the user's
// materials, others have no data (word 4 = 100, word 24 = 1.25 x the length
// factor). A value the data lack is taken from the fall-backs, this run's
// answers, a prompt, or after a cancelled prompt from material 1107.
#pragma once

#include <cstdint>

namespace hx {

// kind 1..17 (any other counts as 1); code: material code (its integer part
// is used); temperature in the job's units (the fetch may overwrite it: 70 F
// or 20 C for an allowable stress from the room-temperature yield strength,
// 9999 for a thickness below the material's range under code option 3);
// size_a / size_b: thickness and diameter for kinds 11 and 12.
void B_GET_MAT_PROP(int64_t kind, float code, float& temperature, float size_a, float size_b);

// Temperature conversion: direction 1 or less from F to C, (t - 32) / 1.8;
// otherwise from C to F, t * 1.8 + 32.
float B_CONV_TEMP(float temperature, float direction);

}  // namespace hx
