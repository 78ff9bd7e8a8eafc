// B_FLG: one bolted body-flange joint of the exchanger (a body flange,
// optionally its mating flange, the tubesheet clamped between them, the
// bolting, one or two gaskets and a bolted flat cover), designed by the
// Appendix 2 flange calculation B_SPCFL, the results written back into the
// Master Array, the flange, mate and cover records stored, and the joint
// rated at design and ambient temperature when the rating switch is on.
#pragma once

#include <cstdint>

namespace hx {

// One row of the joint tables: the roles of the joint's components.
struct FlangeJoint {
    int kind, flange, mate, sheet, cylinder, head, other, col8, cover, gasket, gasket2, bolting,
        side, end, col15;
};

// FLANGE_JOINTS (rows 1 to 10) and FLANGE_JOINTS_ALT (equipment kind 5 and
// the rear head flanges of rear heads of type 81 to 89).
const FlangeJoint& flange_joint_row(int joint, bool alternate);

// joint 1..10; flag 1 (rear head type 81-89), 4 (rear cover flange of a rear
// head of type 41-49) or 0. The caller sets the current component.
void B_FLG(float joint, float flag);

// Note 869 when a metal gasket's factor m is more than 0.25 from the m
// implied by its seating stress, y = 180 (2m - 1)^2 psi.
void B_FLG_PARTNER_CHECK(float y, float m, int64_t component);

}  // namespace hx
