// Structural sizing of saddle 47: wear plate, web, base plate, ribs and
// anchor bolts.
#pragma once

namespace hx {

// The base plate depth the pass starts from comes back in `previous_dimension`;
// the depth settled on is left in ZNO(121).
void B_SADDLE_SIZE(float& previous_dimension);

// Allowable column stress of a rib for slenderness kl/r: the AISC
// allowable-stress column formula for Fy = 36 ksi, E = 29 000 ksi at the
// first whole kl/r not below the value (21 .. 120), rounded to 0.01 ksi,
// times 1000 and the stress factor.
float saddle_column_stress(float klr, float stress_factor);

// Friction coefficient of the saddle on its bearing surface 1 to 4 (0.45,
// 0.40, 0.15, 0.10; any other surface counts as 4), or the given one.
float saddle_friction(float surface, float given);

}  // namespace hx
