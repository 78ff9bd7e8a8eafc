// User-entered materials (codes 480 to 499): the material is described by the
// engineer during the run rather than taken from the material data. Its
// header comes from the material dialog, its property values from prompts
// (answered from the host's answers file, see platform/prompt/askbox.h); a
// prompt that is cancelled, or not answered within a few rounds, takes the
// value of material 1107 for the rest of the run. Everything entered lives
// for one design run.
#pragma once

#include <cstdint>

namespace hx {

// Definition mode (kind below 1): define every user material that the Master
// Array uses. Fetch mode (kind 1 or more): answer a property fetch for the
// code into MAT_PROP_RESULT, in the layout of B_GET_MAT_PROP.
void B_PROPDM(int64_t kind, float code, float temperature, float unit_system);

// The class word (product form, header word 4) of dialog value 1: 1 seamless
// pipe (2), 2 (26), 3 (1), 4 (25), 5 plate (51), 6 bolting (165), 7 forgings
// (151), 8 (101), 9 (102); 0 for any other value.
float user_material_class_word(int64_t dialog_value);

// The number of rounds a user-material prompt is shown before it counts as
// cancelled.
inline constexpr int kUserMaterialPromptRounds = 3;

}  // namespace hx
