// The tube bundle: TEMA standard values, pass partitions and the tube layout.
#pragma once

#include "parts/bundle/tube_layout.h"

namespace hx {

// The bundle step of the pressure-part loop: the bundle's standard values
// where the input left them unset (B_STEMA), the U-bend thinning check, the
// baffle, tie-rod, spacer, impingement and longitudinal-baffle defaults,
// then the layout hand-off (B_BUNDLE_LAYOUT).
void B_BUNDLE();

// The second half of the bundle step: the shell nozzles facing the bundle,
// the tube layout, the U-bend schedule, the baffle record, the layout's
// values back into the Master Array, the outside layout component and the
// impingement plate results. `a` holds the layout arguments the first half
// filled; `umin` the U-bend minimum diameter; `given_otl` ZDIMI(comp::TUBES) at
// entry.
void B_BUNDLE_LAYOUT(TubeLayoutArgs& a, float umin, float c1, float given_otl);

// Word 5 of the material header (at the shell-side design temperature):
// the material category.
float bundle_material_category(float material);

// TEMA RCB-2.31 thinning of a U-bend: the wall required after bending,
// tb = c + t (1 + do / (4 R)), with t the required straight-tube wall and c
// the allowance.
float ubend_required_wall(float t, float od, float radius, float allowance);

}  // namespace hx
