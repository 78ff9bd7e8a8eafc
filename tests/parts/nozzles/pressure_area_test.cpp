// The pressure-area method of VIII-2 4.5 for a radial nozzle in a cylinder,
// worked by hand for the shell inlet of the sample job.
#include "parts/nozzles/pressure_area.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

// NPS 6 Sch 80 nozzle (Do = 6.625 in, tn = 0.432 in, cn = 0.125 in: tn' =
// 0.307 in; SA-106 B, Sn = 17100 psi) in a 24 in ID shell (t = 0.375 in,
// c = 0.125 in: t' = 0.25 in, D = 24.25 in corroded; SA-516 70, Sv = 20000
// psi), P = 150 psi, projection 8 in, no pad, neck fillet leg 0.25 in.
//   R = 12.125; Rn = (6.625 - 2 x 0.307) / 2 = 3.0055
//   LR = min(sqrt(R t'), 2 Rn) = min(1.741049, 6.011) = 1.741049
//   LH = min(sqrt(Rn tn'), Lpr, 8 t') + t' = min(0.960567, 8, 2) + 0.25 = 1.210567
//   lambda = (2 Rn + tn') / sqrt((D + t') t') = 6.318 / 2.474874 = 2.552858
//   A1 = t' LR max((lambda / 5)^0.85, 1) = 0.25 x 1.741049 = 0.435262
//   A2 = tn' LH = 0.371644; A41 = 0.5 x 0.25^2 = 0.03125
//   AT = A1 + frn A2 + A41 = 0.435262 + 0.855 x 0.371644 + 0.03125 = 0.784268
//   Rxn = tn' / ln(1 + tn'/Rn) = 3.156512; Rxs = t' / ln(1 + t'/R) = 12.249575
//   fN = P Rxn LH = 573.18; fS = P Rxs (LR + tn') = 3763.16; fY = P Rxs Rn = 5522.41
//   sigma_avg = (fN + fS + fY) / AT = 12570.6; sigma_circ = P Rxs / t' = 7349.7
//   PL = max(2 x 12570.6 - 7349.7, 7349.7) = 17791.5 <= 1.5 x 17100 = 25650
//   Ap = (fN + fS + fY) / P = 65.72499
//   Pmax1 = 25650 / (2 Ap / AT - Rxs / t') = 216.25; Pmax2 = Sv t' / Rxs = 408.18
//   Pmax = 216.25 >= 150: accepted.
TEST(PressureArea, RadialNozzleInCylinderByVIII2Section4_5) {
    PressureAreaInput in;
    in.P = 150;
    in.D = 24.25f;
    in.t = 0.25f;
    in.Do = 6.625f;
    in.tn = 0.307f;
    in.Lpr = 8;
    in.w41 = 0.25f;
    in.Sv = 20000;
    in.Sn = 17100;
    const PressureAreaResult r = pressure_area_cylinder(in);
    EXPECT_NEAR(r.LR, 1.741049, 2e-5);
    EXPECT_NEAR(r.LH, 1.210567, 2e-5);
    EXPECT_NEAR(r.lambda, 2.552858, 2e-5);
    EXPECT_NEAR(r.A1, 0.435262, 2e-5);
    EXPECT_NEAR(r.A2, 0.371644, 2e-5);
    EXPECT_NEAR(r.AT, 0.784268, 2e-5);
    EXPECT_NEAR(r.Rxn, 3.156512, 1e-4);
    EXPECT_NEAR(r.Rxs, 12.249575, 1e-3);
    EXPECT_NEAR(r.PL, 17791.5, 3.0);
    EXPECT_FLOAT_EQ(r.allowable, 25650.0f);
    EXPECT_NEAR(r.Pmax1, 216.25, 0.1);
    EXPECT_NEAR(r.Pmax2, 408.18, 0.1);
    EXPECT_NEAR(r.Pmax, 216.25, 0.1);
    EXPECT_TRUE(r.accepted);
    // At 250 psi the maximum pressure no longer covers the design pressure.
    in.P = 250;
    EXPECT_FALSE(pressure_area_cylinder(in).accepted);
}

}  // namespace
}  // namespace hx
