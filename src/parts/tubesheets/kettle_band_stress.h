// Membrane stresses of a kettle shell (shell type 60) under one load case
// of the ASME fixed-tubesheet analysis (UHX-13.5.9 with a shell of bands):
// the shell stub at the tubesheet, the cone at its large and small end and
// the kettle cylinder, all carrying the same axial force.
#pragma once

#include <array>

#include "data/shell_band_data.h"

namespace hx {

// The stub's axial membrane stress by the formula of sigma_s,m with the
// stub's inside radius as' = Ds'/2 and wall ts' (B_SHELL_STIFFNESS):
//   sigma_1 = as'^2/((2 as' + ts') ts') Pt
//           + ao^2/((2 as' + ts') ts') ((rho'^2 - 1)(Ps - Pt) + Pe),
//   rho' = as'/ao.
// What the stub carries besides the shell-side pressure's end force,
//   C = pi (2 as' + ts') ts' sigma_1 - pi as'^2 Ps,
// is the same in every cross-section of the shell, so that a section of
// inside radius R carries C + pi R^2 Ps:
//   cone end (wall tk, half-apex angle alpha):
//     sigma = (C + pi R^2 Ps) / (2 pi R tk cos alpha),
//     sigma_2 at the large end (R = Dcone/2), sigma_3 at the small end
//     (R = D1/2);
//   kettle cylinder (inside radius aq = Dq/2, wall tq):
//     sigma_4 = (C + pi aq^2 Ps) / (pi (2 aq + tq) tq).
// A part without a section gives 0.
std::array<float, 4> kettle_band_stresses(float ps, float pt, float pe, float ao,
                                          const SHELL_BAND_DATA::Kettle& kettle);

}  // namespace hx
