// WRC Bulletin 107 factors for a hollow round nozzle on a spherical shell:
// charts SP-1..SP-10 (radial load) and SM-1..SM-10 (external moment),
// interpolated linearly in rho = T / t and then in gamma = rm / t.
#pragma once

#include <array>
#include <cstdint>

#include "parts/nozzles/wrc107_cylinder.h"

namespace hx {

// The eight chart components of one figure at U, in the order SPNX, SPMX,
// SPNY, SPMY, SMNX, SMMX, SMNY, SMMY.
using SphComponents = std::array<float, 8>;

// Readings of figure n (1..10) at U; a reading with no value sets its flag
// to 1 and leaves its value unchanged. `B_WRC_SP_CURVES_1` serves figures 1
// to 5, `B_WRC_SP_CURVES_2` figures 6 to 10; another figure does nothing.
void B_WRC_SP_CURVES_1(int64_t figure, float u, std::array<int64_t, 8>& flags,
                       SphComponents& values);
void B_WRC_SP_CURVES_2(int64_t figure, float u, std::array<int64_t, 8>& flags,
                       SphComponents& values);
// The fitted functions of figure n (1..10) at U, in single precision.
void B_WRC_SP_FITS(int64_t figure, float u, SphComponents& values);

// The 18 slots for gamma, U and rho. Out of range (rho 0.25..10, gamma
// 5..50, U 0.01..2.2, bounds inclusive): `error` := 1 and no slot written.
// Otherwise every slot is written; a component whose curve has no value at
// U in one of the four bracketing figures is 0 and sets `error` to 1.
void B_WRC_SPH_NOZZLE(float gamma, float u, float rho, int64_t& error, WrcFactors& slots);

}  // namespace hx
