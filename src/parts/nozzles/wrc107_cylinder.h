// WRC Bulletin 107 factors for a nozzle on a cylindrical shell: the 18
// factor slots of the computation sheet read off figures 1A to 4C, with the
// WRC 537 curve fits as substitutes outside the charts.
#pragma once

#include <array>
#include <cstdint>

namespace hx {

using WrcFactors = std::array<float, 18>;  // slots 1..18 at index 0..17
using WrcBetas = std::array<float, 12>;    // beta elements 1..12

// The 18 slots for gamma = Rm / T and beta = 0.875 r0 / Rm (the twelve beta
// elements are all beta for the hollow round nozzle). `error` := 1 when the
// parameters lie outside the charts (beta 0.01..0.5, gamma 5..300) or a chart
// reading fails; the slots then carry the substitute values and the current
// nozzle (ICOMP - 60) is marked in WRC_SUBST_FLAGS. Substitutes also replace
// the readings when column 20 of component 130 is 1 (load-method code 6).
void B_WRC_CYL(float attachment, float gamma, float beta, int64_t& error, const WrcBetas& betas,
               float c1, float c2, WrcFactors& slots);

// The chart value of one figure (wrc107::CylFigure) at the nozzle's own
// gamma and beta: the fits of the two bracketing gamma curves evaluated at
// beta and interpolated between them linearly in gamma and logarithmically
// in the value. false (value unchanged) when a curve's fit is not above 0.
bool cyl_chart_value(int figure, float gamma, float beta, float& value);

// The substitute value of each figure (order 1A, 2A, 3A, 4A, 1B, 1B-1, 2B,
// 2B-1, 3B, 4B, 1C, 1C-1, 2C, 2C-1, 3C, 4C) at beta and gamma: each gamma
// curve's fit at beta, interpolated between the bracketing curves linearly
// in gamma and logarithmically in the value. Gamma below the first curve
// reads the first curve, above the last curve the last curve.
std::array<float, 16> B_WRC_CYL_CURVES(float beta, float gamma);

}  // namespace hx
