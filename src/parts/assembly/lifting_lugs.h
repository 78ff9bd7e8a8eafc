// Lifting lugs 8 (front end), 9 (shell) and 10 (rear end).
#pragma once

#include <cstdint>

namespace hx {

void B_LIFTGE();

// One row of the standard lug table (inches, lbf): plate thickness t, table
// load Pr, edge value e and the lug dimensions A, d (hole), B, L.
struct LugRow {
    float t, Pr, e, A, d, B, L;
};

// The standard lug for a load per lug P (lbf): the first row whose load P
// lies below; at 19 690 lbf and above the larger lug with t = 0.
LugRow lug_table_row(float P);

// Plate capacities of a lug (lbf): in the hole ligament S t/k1 with
// k1 = 0.33/(B - d) + 0.76 (d + B)/(B - d)^2, and in bending of the plate
// 1.5 S t L/k2 with k2 = 10.4 (A + 0.5)/L + 1. 0 where the geometry leaves
// no ligament or no length.
struct LugCapacity {
    float ligament = 0, bending = 0;
    float least() const { return ligament < bending ? ligament : bending; }
};
LugCapacity lug_capacity(float S, float t, float A, float d, float B, float L);

// Designs lug set `lug` (8, 9 or 10) on its host part: the standard plate,
// the thickness search, the base size, the local host-shell check and the
// pad; stores the lug record. Lengths in the job's unit, the load in its
// force unit.
void B_LUG_TABLE(float host_material, float host_temperature, float lifting_load,
                 float host_diameter, float host_thickness, int64_t lug, float lug_material);

}  // namespace hx
