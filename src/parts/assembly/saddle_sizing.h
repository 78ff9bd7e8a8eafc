// Structural sizing of saddle 47: wear plate, web, base plate, ribs and
// anchor bolts.
#pragma once

#include <cstdint>

namespace hx {

// Warning: the saddle material has no yield strength at the design
// temperature (values: its material code and the temperature), so the
// checks that take their allowables from it (web tension 0.6 Sy, web and
// base plate bending 2/3 Sy, the ribs and web as AISC columns) are not
// made; the design pages print "not checked" for them.
inline constexpr int64_t kMsgSaddleChecksNotMade = 3961;

// The base plate depth the pass starts from comes back in `previous_dimension`;
// the depth settled on is left in ZNO(121).
void B_SADDLE_SIZE(float& previous_dimension);

// Allowable column stress Fa of a rib or web for slenderness K l/r: the AISC
// allowable-stress column formula with the yield strength Fy of the saddle
// material at the design temperature (job stress unit) and E = 29 000 ksi,
// Euler's formula beyond Cc; in the job's stress unit (stress_factor: psi
// to the job's unit). 0 without a yield strength.
float saddle_column_stress(float klr, float yield, float stress_factor);

// The root area of an anchor bolt of the given diameter (job length) from
// the bolt table of the job's series (job area): the size's own row, else
// the root area of the next smaller size scaled with the square of the
// diameter. 0 when the table holds no size.
float anchor_bolt_root_area(float diameter, float length_factor);

// Friction coefficient of the saddle on its bearing surface 1 to 4 (0.45,
// 0.40, 0.15, 0.10; any other surface counts as 4), or the given one.
float saddle_friction(float surface, float given);

}  // namespace hx
