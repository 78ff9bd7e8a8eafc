// Helpers of the shell, kettle and end drivers: cone-junction records, the
// design length of a cylinder that carries a dished cover, angles.
#pragma once

#include <cstdint>

#include "data/cells.h"

namespace hx::shells {

// Tangent of an angle in degrees (57.2966 degrees to the radian).
float tan_degrees(float degrees);

// The first 120 words of component k's stored record into CALC_ARGS from
// word offset + 1 (offset 0: the cylinder, 120: the cone or reducer).
void load_into_calc_args(int64_t k, int offset);

// The junction record: the work block as words 1 to 100 and STIFF_RING_DATA
// words 1 to 200 as words 101 to 300, stored as three records under `record`.
void store_junction(int64_t record, const Cells<float, 100>& work);

// The walls a cone junction asks of the cone and of its cylinder when a
// driver designs them again after the junction (design-code selector 2).
// The junction record of Appendix 1-5 and 1-8 (B_STIFF_RINGS) holds no such
// wall: its word 22 is S_s E_s of the large end and its word 29 the small
// end's E1, which read as thicknesses would thicken the part to absurd
// walls. Both are therefore 0: the junction asks for no thicker part; it
// carries a missing area by its ring or by the thickened cylinder wall it
// returns.
float junction_cone_wall(const Cells<float, 100>& work);
float junction_cylinder_wall(const Cells<float, 100>& work);

// Component k's whole stored record into the write buffer (to be changed and
// stored again).
void reload_record(int64_t k);
void store_record(int64_t k, int64_t count);

// Design length of cylinder k (1, 3 or 4) with the depth of a dished cover
// added: base + addition, or `replacement` when that is positive. The base
// is the cylinder's length before this driver's last addition, so that a
// repeated call adds the depth once.
void set_length_with_cover(int64_t k, float addition, float replacement);

// Depth share of a dished cover c beyond its straight flange, as added to
// the length of its cylinder: ZNO(c) + 0.333 (ZDIMB(c) - ZNO(c)).
float cover_depth_share(int64_t c);

// Note 487 (or 488) for component k as the current component.
void note_for(int64_t number, int64_t k);

// Messages of the drivers' repeats that reach their bound.
inline constexpr int kMaxDriverRepeats = 20;

}  // namespace hx::shells
