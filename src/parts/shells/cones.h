// Cone-to-cylinder junctions and their rings (B_STIFF_RINGS): ASME VIII-1
// Appendix 1-5 under internal and Appendix 1-8 under external pressure.
#pragma once

#include "data/cells.h"

namespace hx {

// mode: 0 or 1 (0 returns the thickened cylinder wall in `thickened`); end:
// 1 large end, 0 small end; p, t: design pressure and temperature; angle:
// cone half-apex angle in degrees; ring_type .. ring_bore: the junction
// component's ZTYP, ZMAT, ZOD, ZTKS, ZDIMA, ZDIMB, ZDIMC, ZDIMH; work: the
// 100-word junction work block; junction: the junction component number.
// The cylinder's record is in CALC_ARGS words 1 to 120, the cone's in words
// 121 to 240; the ring data are left in STIFF_RING_DATA.
void B_STIFF_RINGS(float mode, float end, float p, float t, float angle, float& ring_type,
                   float& ring_material, float& ring_od, float& ring_thickness, float& ring_height,
                   float& area_deficit, float& thickened, float& delta, float& ring_bore,
                   Cells<float, 100>& work, float junction);

}  // namespace hx
