// USER_MATERIALS: the materials 480 to 499 that the engineer describes during
// the run (material number n = code - 479), with the list of those defined
// so far. Everything here lives for one design run: a material entered in
// one run never describes a material of another job.
#pragma once

#include <cstdint>

#include "data/cells.h"
#include "util/fixed_text.h"

namespace hx {

inline constexpr int kUserMaterials = 20;
inline constexpr float kFirstUserMaterialCode = 480.0f;
inline constexpr float kLastUserMaterialCode = 499.0f;
inline constexpr int kUserMaterialSlots = 10;  // temperatures of the property tables

// USER_MATERIAL_RECORD, in the layout of the 344-byte record: a 24-character
// name, then 80 single-precision words:
//   1-10  temperatures T1..T10 of the tables      11-20 allowable stress (kind 5)
//   21-30 thermal expansion (kind 7)              31-40 yield strength (kind 6)
//   41-50 modulus of elasticity (kind 8)          51-60 tensile strength (kind 10)
//   62 price  64 density  65 material category  66 material class (product form)
//   67-72 second block (kind 2: gasket m, y, thickness, facing column ...)
//   78 external-pressure chart  80 the material code
struct USER_MATERIAL_RECORD {
    FixedText<24> name;
    Cells<float, 80> word;
    // Temperature slots in use (0..10): a slot counts by its use, not by its
    // temperature, so that a temperature of 0 is a temperature like another.
    int64_t slots_used = 0;
};

struct USER_MATERIALS {
    // Material numbers defined in this run, in the order of definition
    // (0 = free entry).
    Cells<int64_t, kUserMaterials> list;
    // Record n of material number n.
    Cells<USER_MATERIAL_RECORD, kUserMaterials> record;
};

}  // namespace hx
