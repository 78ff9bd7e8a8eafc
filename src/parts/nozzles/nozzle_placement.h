// Placement of a nozzle on its host: the shift of the orientation angle off a
// pass-partition plate or to a given offset, the rise of the curved host
// under the nozzle's edge (sagitta), the standout, projection and distance
// to the face.
#pragma once

#include <cstdint>

namespace hx {

// Shift the orientation angle ZDIMB of nozzle j by delta = asin(a / R): a the
// offset (at least 3/4 in + the nozzle's radius), R the host's outside radius.
// Returns delta in degrees (0 when the nozzle does not fit the host).
float B_NOZ_ANGLE_SHIFT(int64_t j);

// Sagitta of a chord c on a surface of radius r: r - sqrt(r^2 - (c/2)^2),
// 0 for a chord wider than the surface.
float chord_sagitta(float radius, float chord);

// The sagitta of a nozzle at `offset` on a formed head of type 2, 3 or 7
// (crown radius defaulted: 0.9 D ellipsoidal, 0.5 D hemispherical), rounded
// up to the length step.
float B_NOZ_SAGITTA(float head_type, float nozzle_od, float offset, float& crown_radius,
                    float host_od);

// Offset of nozzle i on its host (outside diameter `host_od`, head type and
// crown radius of the host record; `sign` the side of a channel nozzle);
// returns the sagitta under the nozzle's edge.
float nozzle_offset(int64_t i, float host_od, float head_type, float crown_radius, float sign);

// Standout, projection ZDIMG(j) and distance to the face ZDIMH(j) of nozzle
// i over the sagitta.
void nozzle_standout(int64_t i, float sagitta);

}  // namespace hx
