// The pressure-area method of VIII-2 4.5 for a radial nozzle in a cylinder,
// worked by hand for the shell inlet of the sample job.
#include "parts/nozzles/pressure_area.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

// The sample shell inlet without pad or pressure: NPS 6 Sch 80 (Do =
// 6.625 in, tn' = 0.307 in, Sn = 17100 psi) in the 24 in shell (D = 24.25
// in corroded, t' = 0.25 in, Sv = 20000 psi), projection 8 in, neck fillet
// 0.25 in.
PressureAreaInput shell_inlet() {
    PressureAreaInput in;
    in.D = 24.25f;
    in.t = 0.25f;
    in.Do = 6.625f;
    in.tn = 0.307f;
    in.Lpr = 8;
    in.w41 = 0.25f;
    in.Sv = 20000;
    in.Sn = 17100;
    return in;
}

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
// The terms of the limits along the neck of the same nozzle, VIII-2 4.5.5.1:
//   LH1 = min(1.5 t', te) + sqrt(Rn tn') = 0 + sqrt(3.0055 x 0.307) = 0.960567
//   LH2 = Lpr1 = 8; LH3 = 8 (t' + te) = 2; LH = 0.960567 + t' = 1.210567
// projecting 1.5 in inside (ti = tn' = 0.307 in):
//   LI1 = sqrt(Rn ti) = 0.960567, LI2 = Lpr2 = 1.5, LI3 = 8 (t' + te) = 2
//   LI = 0.960567
// projecting 0.5 in: LI = LI2 = 0.5; not projecting: every LI term is 0.
TEST(PressureArea, TermsOfTheLimitsAlongTheNeck) {
    struct Case {
        float h, LI1, LI2, LI3, LI;
    };
    for (const Case c : {Case{1.5f, 0.960567f, 1.5f, 2, 0.960567f},
                         Case{0.5f, 0.960567f, 0.5f, 2, 0.5f}, Case{0, 0, 0, 0, 0}}) {
        PressureAreaInput in = shell_inlet();
        in.P = 150;
        in.h = c.h;
        const PressureAreaResult r = pressure_area(in);
        EXPECT_NEAR(r.LH1, 0.960567, 2e-5) << c.h;
        EXPECT_FLOAT_EQ(r.LH2, 8.0f) << c.h;
        EXPECT_FLOAT_EQ(r.LH3, 2.0f) << c.h;
        EXPECT_NEAR(r.LH, 1.210567, 2e-5) << c.h;
        EXPECT_NEAR(r.LI1, c.LI1, 2e-5) << c.h;
        EXPECT_FLOAT_EQ(r.LI2, c.LI2) << c.h;
        EXPECT_FLOAT_EQ(r.LI3, c.LI3) << c.h;
        EXPECT_NEAR(r.LI, c.LI, 2e-5) << c.h;
    }
}

TEST(PressureArea, RadialNozzleInCylinderByVIII2Section4_5) {
    PressureAreaInput in = shell_inlet();
    in.P = 150;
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

// NPS 8 nozzle (Do = 8.625 in, tn' = 0.375 in; Sn = 17100 psi) in a 2:1
// ellipsoidal head (D = 48.25 in corroded, h = 12.0625 in, t' = 0.5 in;
// Sv = 20000 psi), offset e = 10 in from the centre, P = 150 psi,
// projection 8 in, no pad, neck fillet 0.375 in (VIII-2 4.5.10).
//   R = 24.125; k = D / (2 h) = 2; Reff = 0.9 D (k^2 + 2) / 6 = 43.425
//   Rn = (8.625 - 0.75) / 2 = 3.9375
//   phi = atan(e (h/R) / sqrt(R^2 - e^2)) = atan(5 / 21.95519) = 0.2239209
//   Rn' = Rn / cos(phi) = 4.038320 (the arc form gives 2.274155 < Rn)
//   x = e + (Rn + tn') cos(phi) = 14.204835 < 0.35 D = 16.8875: F = min((0.5/0.375)^0.35, 1) = 1
//   LR = min(sqrt(Reff t'), 2 Rn) = min(4.659667, 7.875) = 4.659667
//   LH = min(t' + F sqrt(Rn tn'), t' + Lpr) = 0.5 + 1.215139 = 1.715139
//   A1 = t' LR = 2.329834; A2 = tn' LH = 0.643177; A41 = 0.0703125
//   AT = A1 + 0.855 A2 + A41 = 2.950063
//   Rxn = tn'/ln(1 + tn'/Rn) = 4.122158; Rxs = t'/ln(1 + t'/Reff) = 43.674523
//   fN = P Rxn LH = 1060.511; fS = P Rxs (LR + tn') / 2 = 16491.50;
//   fY = P Rxs Rn' / 2 = 13227.88; Ap = 205.19926
//   sigma_avg = P Ap / AT = 10433.64; sigma_circ = P Rxs / (2 t') = 6551.18
//   PL = 2 x 10433.64 - 6551.18 = 14316.10 <= 1.5 x 17100 = 25650
//   Pmax1 = 25650 / (2 Ap / AT - Rxs / (2 t')) = 268.753; Pmax2 = 2 Sv t' / Rxs = 457.933
// Mean-radius evaluation (no pad): LR'' = 8 t' = 4; LH'' = min(8 t', t' + Lpr,
//   0.78 sqrt(Rn tn') + t') = 1.447808; lambda'' = (2 Rn' + tn') / sqrt((D + t') t')
//   = 1.711862; A1'' = t' LR'' max(lambda''/4, 1) = 2; A2'' = 0.542928; AT'' = 2.613241
//   Ap'' = R (LR'' + Rn' + tn') + Rn (LH'' - t') = 206.70333
//   PL'' = 2 P Ap''/AT'' - P R / t' = 16492.04; Pmax1'' = 233.294; Pmax2'' = Sv t'/R = 414.508
TEST(PressureArea, OffsetNozzleInEllipsoidalHeadByVIII2Section4_5_10) {
    PressureAreaInput in;
    in.host = pa_host::ELLIPSOIDAL;
    in.P = 150;
    in.D = 48.25f;
    in.head_depth = 12.0625f;
    in.t = 0.5f;
    in.Do = 8.625f;
    in.tn = 0.375f;
    in.e = 10;
    in.Lpr = 8;
    in.w41 = 0.375f;
    in.Sv = 20000;
    in.Sn = 17100;
    const PressureAreaResult r = pressure_area(in);
    EXPECT_NEAR(r.Reff, 43.425, 1e-4);
    EXPECT_NEAR(r.phi, 0.2239209, 1e-6);
    EXPECT_NEAR(r.arc, 2.274155, 1e-4);
    EXPECT_NEAR(r.Rn_eff, 4.038320, 1e-5);
    EXPECT_NEAR(r.x, 14.204835, 1e-4);
    EXPECT_FLOAT_EQ(r.F, 1.0f);
    EXPECT_NEAR(r.LR, 4.659667, 1e-5);
    EXPECT_NEAR(r.LH, 1.715139, 1e-5);
    EXPECT_NEAR(r.A1, 2.329834, 1e-5);
    EXPECT_NEAR(r.AT, 2.950063, 1e-5);
    EXPECT_NEAR(r.Rxs, 43.674523, 2e-3);
    EXPECT_NEAR(r.fS, 16491.50, 1.0);
    EXPECT_NEAR(r.fY, 13227.88, 1.0);
    EXPECT_NEAR(r.PL, 14316.10, 2.0);
    EXPECT_NEAR(r.Pmax1, 268.753, 0.05);
    EXPECT_NEAR(r.Pmax2, 457.933, 0.05);
    EXPECT_NEAR(r.Pmax, 268.753, 0.05);
    EXPECT_TRUE(r.accepted);
    EXPECT_FLOAT_EQ(r.second.LR, 4.0f);
    EXPECT_NEAR(r.second.LH, 1.447808, 1e-5);
    EXPECT_NEAR(r.second.lambda, 1.711862, 1e-5);
    EXPECT_FLOAT_EQ(r.second.A1, 2.0f);
    EXPECT_NEAR(r.second.AT, 2.613241, 1e-5);
    EXPECT_NEAR(r.second.Ap, 206.70333, 2e-3);
    EXPECT_NEAR(r.second.PL, 16492.04, 2.0);
    EXPECT_NEAR(r.second.Pmax1, 233.294, 0.05);
    EXPECT_NEAR(r.second.Pmax2, 414.508, 0.05);
    EXPECT_NEAR(r.second.Pmax, 233.294, 0.05);
}

// NPS 4 nozzle (Do = 4.5 in, tn' = 0.25 in; Sn = 17100 psi) in a
// torispherical head (D = 48 in, crown L = 48 in, knuckle r = 2.88 in, depth
// 8.1 in, t' = 0.5 in; Sv = 20000 psi), offset e = 19 in, P = 100 psi,
// projection 6 in, no pad, neck fillet 0.25 in.
//   R = 24; Reff = L = 48; Rn = 2.0; the crown ends at L sin(beta) =
//   L (R - r) / (L - r) = 22.468085 > e: theta = asin(e / L) = 0.4069751
//   knuckle room = R - e - (Rn + tn') cos(theta) = 2.933775
//   phi = atan(e (h/R) / sqrt(R^2 - e^2)) = 0.4122668
//   x = e + (Rn + tn') cos(phi) = 21.061484 > 0.35 D = 16.8: F = exp((16.8 - x)/(8 t')) = 0.344600
//   LR = min(sqrt(Reff t'), 2 Rn, knuckle room) = min(4.898979, 4, 2.933775) = 2.933775
//   LH = min(t' + F sqrt(Rn tn'), t' + Lpr) = 0.5 + 0.344600 x 0.707107 = 0.743669
//   Rn' = Rn (the arc 1.822844 is smaller)
//   A1 = t' LR = 1.466887; A2 = tn' LH = 0.185917; AT = A1 + 0.855 A2 + 0.03125 = 1.657097
//   Rxn = 2.122547; Rxs = 48.249568; Ap = Rxn LH + Rxs (LR + tn')/2 + Rxs Rn/2 = 126.63592
//   sigma_avg = 7642.04; sigma_circ = P Rxs / (2 t') = 4824.96; PL = 10459.12
//   Pmax1 = 25650 / (2 Ap/AT - Rxs/(2 t')) = 245.241; Pmax2 = 2 Sv t'/Rxs = 414.511
TEST(PressureArea, OffsetNozzleInTorisphericalCrownNearTheKnuckle) {
    PressureAreaInput in;
    in.host = pa_host::TORISPHERICAL;
    in.P = 100;
    in.D = 48;
    in.crown = 48;
    in.knuckle = 2.88f;
    in.head_depth = 8.1f;
    in.t = 0.5f;
    in.Do = 4.5f;
    in.tn = 0.25f;
    in.e = 19;
    in.Lpr = 6;
    in.w41 = 0.25f;
    in.Sv = 20000;
    in.Sn = 17100;
    const PressureAreaResult r = pressure_area(in);
    EXPECT_FLOAT_EQ(r.Reff, 48.0f);
    EXPECT_NEAR(r.theta, 0.4069751, 1e-6);
    EXPECT_NEAR(r.knuckle_length, 2.933775, 1e-5);
    EXPECT_NEAR(r.phi, 0.4122668, 1e-6);
    EXPECT_NEAR(r.x, 21.061484, 1e-4);
    EXPECT_NEAR(r.F, 0.344600, 1e-5);
    EXPECT_NEAR(r.LR, 2.933775, 1e-5);
    EXPECT_NEAR(r.LH, 0.743669, 1e-5);
    EXPECT_FLOAT_EQ(r.Rn_eff, 2.0f);
    EXPECT_NEAR(r.AT, 1.657097, 1e-5);
    EXPECT_NEAR(r.Ap, 126.63592, 2e-3);
    EXPECT_NEAR(r.PL, 10459.12, 2.0);
    EXPECT_NEAR(r.Pmax1, 245.241, 0.05);
    EXPECT_NEAR(r.Pmax2, 414.511, 0.05);
    EXPECT_TRUE(r.accepted);
    // Beyond the crown (e > 22.468085) the angle is taken in the knuckle:
    // theta = asin((e - (R - r)) / r) = asin((22.6 - 21.12) / 2.88) = 0.5397.
    in.e = 22.6f;
    EXPECT_NEAR(pressure_area(in).theta, 0.5397, 1e-4);
}

// A central NPS 8 nozzle (Do = 8.625 in, tn' = 0.375 in) in a hemispherical
// head (D = 48 in, t' = 0.5 in), P = 150 psi, projection 8 in, fillet 0.375 in:
//   Reff = R = 24, q = 2; Rn = 3.9375; F = min((0.5/0.375)^0.35, 1) = 1
//   LR = min(sqrt(24 x 0.5), 2 Rn) = 3.464102; LH = 0.5 + sqrt(Rn tn') = 1.715139
//   AT = t' LR + 0.855 tn' LH + 0.5 x 0.375^2 = 2.352280
//   Rxs = t'/ln(1 + t'/R) = 24.249141; Ap = Rxn LH + Rxs (LR + tn')/2 + Rxs Rn/2
//   = 101.35803; PL = 2 P Ap/AT - P Rxs/(2 t') = 9289.41
//   Pmax1 = 25650 / (2 Ap/AT - Rxs/(2 t')) = 414.181; Pmax2 = 2 Sv t'/Rxs = 824.771
TEST(PressureArea, CentralNozzleInHemisphericalHead) {
    PressureAreaInput in;
    in.host = pa_host::HEMISPHERICAL;
    in.P = 150;
    in.D = 48;
    in.t = 0.5f;
    in.Do = 8.625f;
    in.tn = 0.375f;
    in.Lpr = 8;
    in.w41 = 0.375f;
    in.Sv = 20000;
    in.Sn = 17100;
    const PressureAreaResult r = pressure_area(in);
    EXPECT_FLOAT_EQ(r.Reff, 24.0f);
    EXPECT_FLOAT_EQ(r.q, 2.0f);
    EXPECT_NEAR(r.LR, 3.464102, 1e-5);
    EXPECT_NEAR(r.LH, 1.715139, 1e-5);
    EXPECT_NEAR(r.AT, 2.352280, 1e-5);
    EXPECT_NEAR(r.Rxs, 24.249141, 1e-3);
    EXPECT_NEAR(r.Ap, 101.35803, 2e-3);
    EXPECT_NEAR(r.PL, 9289.41, 2.0);
    EXPECT_NEAR(r.Pmax1, 414.181, 0.05);
    EXPECT_NEAR(r.Pmax2, 824.771, 0.1);
    EXPECT_TRUE(r.accepted);
}

// The sample shell inlet with the nozzle at alpha = 60 deg to the shell
// axis (VIII-2 4.5.6), a pad te = 0.25 in, Wp = 2 in (Sp = 20000 psi, outer
// fillet 0.25 in), and 15 psi external pressure against Sa = 5000 psi.
//   Rn' = Rn / sin(alpha) = 3.0055 / 0.866025 = 3.470452
//   LR = min(sqrt((t' + te)(t' + R)), 2 Rn, Wp + sqrt(R t')) = min(2.487469, 6.011, 3.741)
//   = 2.487469 LH = min(min(1.5 t', te) + sqrt(Rn tn'), Lpr, 8 (t' + te)) + t' = 1.460567 A5 =
//   min(te Wp, te LR) = 0.5; teff = t' + A5 / LR = 0.451008 lambda = (2 Rn + tn') / sqrt((D + teff)
//   teff) = 1.892912 < 5 A1 = t' (t' / (2 tan(alpha)) + LR) = 0.25 x 2.559637 = 0.639909 A2 =
//   0.448394; A42 = 0.03125; AT = A1 + 0.855 A2 + 0.03125 + 0.03125 + A5 = 1.585786 Rxs = teff /
//   ln(1 + teff / R) = 12.349131 fN = 691.545; fS = P Rxs (LR + t'/tan(alpha) + tn'/sin(alpha)) =
//   5531.730; fY = P Rxs Rn' = 6428.561; sigma_avg = 7978.27; sigma_circ = P Rxs / teff = 4107.18
//   PL = 11849.37; Pmax1 = 324.701; Pmax2 = Sv t' / Rxs = 404.887
// External: Ape = Rxn LH + Rxs (LR + tn') + Rxs Rn' = 81.976629 (no angle term
//   in fS); PLe = 2 pe Ape / AT - pe Rxs / teff = 1140.12 <= 5000;
//   Pmax1e = Sa / (2 Ape / AT - Rxs / teff) = 65.783 >= 15.
TEST(PressureArea, AngledNozzleWithPadUnderInternalAndExternalPressure) {
    PressureAreaInput in = shell_inlet();
    in.P = 150;
    in.pe = 15;
    in.Sa = 5000;
    in.alpha = 60;
    in.te = 0.25f;
    in.Wp = 2;
    in.w42 = 0.25f;
    in.Sp = 20000;
    const PressureAreaResult r = pressure_area(in);
    EXPECT_NEAR(r.Rn_eff, 3.470452, 1e-5);
    EXPECT_NEAR(r.LR, 2.487469, 1e-5);
    EXPECT_NEAR(r.LH, 1.460567, 1e-5);
    EXPECT_FLOAT_EQ(r.A5, 0.5f);
    EXPECT_NEAR(r.teff, 0.451008, 1e-5);
    EXPECT_NEAR(r.A1, 0.639909, 1e-5);
    EXPECT_NEAR(r.AT, 1.585786, 1e-5);
    EXPECT_NEAR(r.fS, 5531.730, 0.5);
    EXPECT_NEAR(r.fY, 6428.561, 0.5);
    EXPECT_NEAR(r.PL, 11849.37, 2.0);
    EXPECT_NEAR(r.Pmax1, 324.701, 0.05);
    EXPECT_NEAR(r.Pmax2, 404.887, 0.05);
    EXPECT_NEAR(r.PLe, 1140.12, 0.5);
    EXPECT_NEAR(r.Pmax1e, 65.783, 0.02);
    EXPECT_NEAR(r.Pmaxe, 65.783, 0.02);
    EXPECT_TRUE(r.external_ok);
    EXPECT_TRUE(r.accepted);
    // Under 100 psi external pressure Pmax,e no longer covers it.
    in.pe = 100;
    const PressureAreaResult vacuum = pressure_area(in);
    EXPECT_FALSE(vacuum.external_ok);
    EXPECT_FALSE(vacuum.accepted);
}

// Pad sizing of the sample shell inlet (radial, no pad, Pmax = 216.25 psi):
// pads from te = 0.25 in, width steps 0.25 in, plate increment 1/16 in, outer
// pad fillet 0.5 min(3/4, te, t') / 0.7 = 0.178571 in (A42 = 0.015944).
// At P = 300 psi: te = 0.25 with Wp = 0.5 gives Pmax 283.99 (short); Wp =
//   0.75 gives LR = min(2.487469, 6.011, 0.75 + 1.741049) = 2.4875, A5 =
//   0.1875, teff = 0.325376, AT = 1.239940, Pmax = 303.11 >= 300, PL =
//   2 P Ap / AT - P Rxs / teff = 25386.6 <= 25650: the pad 0.25 x (6.625 +
//   1.5 = 8.125 in).
// At P = 400 psi: te = 0.25 reaches only 385.80 at the mean-radius reach
//   LR'' = 10 t' = 2.5 (Wp = 2.5); te = 0.3125 with Wp = 2.0 gives 393.68,
//   Wp = 2.25 gives LR = 2.638359, A5 = 0.703125, teff = 0.516501, AT =
//   1.809691, Pmax1 = 408.635, Pmax2 = Sv t' / Rxs = 403.830, PL = 25107.98.
TEST(PressureArea, PadSizedByWidthThenThickness) {
    PressureAreaInput in = shell_inlet();
    in.Sp = 20000;
    PressureAreaSizing s;
    s.increment = 0.0625f;
    s.width_step = 0.25f;
    s.te_start = 0.25f;
    in.P = 300;
    PressureAreaDesign d = pressure_area_design(in, s);
    EXPECT_FLOAT_EQ(d.in.te, 0.25f);
    EXPECT_FLOAT_EQ(d.in.Wp, 0.75f);
    EXPECT_NEAR(d.in.w42, 0.178571, 1e-6);
    EXPECT_NEAR(d.r.AT, 1.239940, 1e-5);
    EXPECT_NEAR(d.r.Pmax, 303.11, 0.05);
    EXPECT_NEAR(d.r.PL, 25386.6, 3.0);
    EXPECT_TRUE(d.r.accepted);
    EXPECT_EQ(d.raises, 0);
    in.P = 400;
    d = pressure_area_design(in, s);
    EXPECT_FLOAT_EQ(d.in.te, 0.3125f);
    EXPECT_FLOAT_EQ(d.in.Wp, 2.25f);
    EXPECT_NEAR(d.r.teff, 0.516501, 1e-5);
    EXPECT_NEAR(d.r.AT, 1.809691, 1e-5);
    EXPECT_NEAR(d.r.Pmax1, 408.635, 0.05);
    EXPECT_NEAR(d.r.Pmax2, 403.830, 0.05);
    EXPECT_NEAR(d.r.PL, 25107.98, 3.0);
    EXPECT_TRUE(d.r.accepted);
}

// Neck raise without a pad (the pad is not sized), P = 330 psi, the neck
// wall in steps of 1/16 in (cn = 0.125 in):
//   tn' = 0.307: Pmax 216.25; 0.3695: 252.12; 0.432: 294.09 (all short);
//   tn' = 0.4945: Rn = 2.818, LH = min(sqrt(Rn tn'), 8, 2) + t' = 1.430466,
//   AT = 1.071310, Pmax = 343.21 >= 330, PL = 24662.97 <= 25650: 3 raises.
// With at most 2 raises the opening stays short (Pmax 294.09).
float next_wall(float tn, float increment, const void*) {
    return tn + increment;
}

TEST(PressureArea, NeckRaisedUntilAccepted) {
    PressureAreaInput in = shell_inlet();
    in.P = 330;
    PressureAreaSizing s;
    s.may_pad = false;
    s.cn = 0.125f;
    s.next_neck = next_wall;
    PressureAreaDesign d = pressure_area_design(in, s);
    EXPECT_EQ(d.raises, 3);
    EXPECT_NEAR(d.in.tn, 0.4945, 1e-5);
    EXPECT_NEAR(d.r.LH, 1.430466, 1e-5);
    EXPECT_NEAR(d.r.AT, 1.071310, 1e-5);
    EXPECT_NEAR(d.r.Pmax, 343.21, 0.05);
    EXPECT_NEAR(d.r.PL, 24662.97, 3.0);
    EXPECT_TRUE(d.r.accepted);
    EXPECT_FALSE(d.raise_limited);
    s.max_raises = 2;
    d = pressure_area_design(in, s);
    EXPECT_TRUE(d.raise_limited);
    EXPECT_FALSE(d.r.accepted);
    EXPECT_NEAR(d.r.Pmax, 294.09, 0.05);
}

// A neck of two thicknesses in a cylinder, radial, no pad, through the wall:
// Di = 48 in, t = 0.5 in, Do = 8.625 in, tn = 0.5 in, tn2 = 0.25 in,
// Lpr1 = 10 in. LH takes the wall tn:
//   Rn = (8.625 - 1)/2 = 3.8125; LH = min(sqrt(3.8125*0.5), 10, 4) + 0.5
//      = 1.380670 + 0.5 = 1.880670 in
// With Lx = Lpr + t (a nozzle through the wall):
//   case 1, Lpr3 = 2, Lpr4 = 3: Lx3 = 2.5 >= LH: A2 = tn LH = 0.940335 in2
//   case 2, Lpr3 = 1, Lpr4 = 2: Lx3 = 1.5 < LH <= Lx4 = 2.5:
//     tx = 0.5 + (0.25 - 0.5)(1.880670 - 1.5)/1 = 0.404833
//     full wall 0.5*1.5 = 0.75; taper 0.5*(0.5 + 0.404833)*0.380670
//     = 0.172221; A2 = 0.922221 in2
//   case 3, Lpr3 = 0.5, Lpr4 = 1: Lx3 = 1.0, Lx4 = 1.5 < LH:
//     full wall 0.5*1.0 = 0.5; taper 0.5*(0.5 + 0.25)*0.5 = 0.1875;
//     outer wall 0.25*(1.880670 - 1.5) = 0.095168; A2 = 0.782668 in2
// The area AT takes A2 with frn = 1: AT = A1 + A2 + A41, A1 = t LR =
// 0.5*sqrt(24*0.5) = 1.732051, A41 = 0 (no weld leg given).
PressureAreaInput stepped_neck(float Lpr3, float Lpr4, float tn2) {
    PressureAreaInput in;
    in.P = 100;
    in.D = 48;
    in.t = 0.5f;
    in.Do = 8.625f;
    in.tn = 0.5f;
    in.tn2 = tn2;
    in.Lpr = 10;
    in.Lpr3 = Lpr3;
    in.Lpr4 = Lpr4;
    in.Sv = in.Sn = 20000;
    return in;
}

TEST(PressureArea, NeckOfTwoThicknessesByCase) {
    struct Case {
        float Lpr3, Lpr4;
        int neck_case;
        float Lx3, Lx4, full, taper, outer, A2;
    };
    const Case cases[] = {
        {2.0f, 3.0f, 1, 2.5f, 3.5f, 0.940335f, 0.0f, 0.0f, 0.940335f},
        {1.0f, 2.0f, 2, 1.5f, 2.5f, 0.75f, 0.172221f, 0.0f, 0.922221f},
        {0.5f, 1.0f, 3, 1.0f, 1.5f, 0.5f, 0.1875f, 0.095168f, 0.782668f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.neck_case);
        const PressureAreaResult r = pressure_area(stepped_neck(c.Lpr3, c.Lpr4, 0.25f));
        EXPECT_NEAR(r.LH, 1.880670f, 1e-5f);
        EXPECT_EQ(r.neck.neck_case, c.neck_case);
        EXPECT_NEAR(r.neck.Lx3, c.Lx3, 1e-6f);
        EXPECT_NEAR(r.neck.Lx4, c.Lx4, 1e-6f);
        EXPECT_NEAR(r.neck.A2_full, c.full, 1e-5f);
        EXPECT_NEAR(r.neck.A2_taper, c.taper, 1e-5f);
        EXPECT_NEAR(r.neck.A2_outer, c.outer, 1e-5f);
        EXPECT_NEAR(r.neck.A2_uniform, 0.940335f, 1e-5f);
        EXPECT_NEAR(r.A2, c.A2, 1e-5f);
        EXPECT_NEAR(r.AT, 1.732051f + c.A2, 1e-5f);
    }
    // A neck of one wall keeps A2 = tn LH and no case.
    const PressureAreaResult r1 = pressure_area(stepped_neck(0.5f, 0, 0));
    EXPECT_EQ(r1.neck.neck_case, 0);
    EXPECT_NEAR(r1.A2, 0.940335f, 1e-5f);
}

// VIII-2 4.5.8: a radial nozzle in a cone by the cylinder's rules on the
// cone's radius over cos(alpha). The shell inlet S1 of the sample kettle
// bku-div2-us on its reducer: cone of 36.25 in inside diameter at its large
// end (corroded), alpha = 30 deg, t' = 0.4375 - 0.125 = 0.3125 in, Sv =
// 20000 psi; NPS 6 Sch 80 neck (Do = 6.625 in, tn' = 0.307 in, Sn = 17100
// psi), 8 in projection, fillet 0.25 / 0.7 = 0.357143 in, P = 150 psi.
//   Reff = 18.125 / cos 30 = 18.125 / 0.866025 = 20.928947
//   Rn = 3.0055; LR = min(sqrt(Reff t'), 2 Rn) = min(2.557400, 6.011) = 2.557400
//   LH = min(sqrt(Rn tn'), 8, 8 t') + t' = 0.960567 + 0.3125 = 1.273067
//   lambda = (2 Rn + tn') / sqrt((2 Reff + t') t') = 6.318 / 3.630186 = 1.740407:
//     (lambda/5)^0.85 < 1, A1 = t' LR = 0.799188
//   A2 = tn' LH = 0.390831; A41 = 0.5 x 0.357143^2 = 0.063776
//   AT = 0.799188 + 0.855 x 0.390831 + 0.063776 = 1.197124
//   Rxn = 0.307 / ln(1.102146) = 3.156512; Rxs = 0.3125 / ln(1 + 0.3125/20.928947) = 21.084811
//   Ap = Rxn LH + Rxs (LR + tn') + Rxs Rn = 4.018451 + 60.395339 + 63.370400 = 127.784190
//   Pmax1 = 25650 / (2 Ap / AT - Rxs / t') = 25650 / (213.48530 - 67.47140) = 175.668
//   Pmax2 = Sv t' / Rxs = 6250 / 21.084811 = 296.422; Pmax = 175.668 >= 150
// The same nozzle on a cylinder of the cone's diameter (no angle) has Reff =
// R = 18.125 and Pmax = 196.04 psi: the cone's slope lowers it.
TEST(PressureArea, RadialNozzleInConeByTheCylinderRulesOf4_5_8) {
    PressureAreaInput in = shell_inlet();
    in.host = pa_host::CONE;
    in.cone_alpha = 30;
    in.D = 36.25f;
    in.t = 0.3125f;
    in.w41 = 0.25f / 0.7f;
    in.P = 150;
    const PressureAreaResult r = pressure_area(in);
    EXPECT_NEAR(r.Reff, 20.928947, 1e-4);
    EXPECT_FLOAT_EQ(r.q, 1.0f);
    EXPECT_NEAR(r.LR, 2.557400, 2e-5);
    EXPECT_NEAR(r.LH, 1.273067, 2e-5);
    EXPECT_NEAR(r.lambda, 1.740407, 2e-5);
    EXPECT_NEAR(r.A1, 0.799188, 2e-5);
    EXPECT_NEAR(r.AT, 1.197124, 2e-5);
    EXPECT_NEAR(r.Rxs, 21.084811, 2e-3);
    EXPECT_NEAR(r.Ap, 127.78419, 5e-3);
    EXPECT_NEAR(r.Pmax1, 175.668, 0.02);
    EXPECT_NEAR(r.Pmax2, 296.422, 0.03);
    EXPECT_NEAR(r.Pmax, 175.668, 0.02);
    EXPECT_TRUE(r.accepted);
    EXPECT_TRUE(pressure_area_host(pa_host::CONE));
    in.host = pa_host::CYLINDER;
    EXPECT_NEAR(pressure_area(in).Pmax, 196.04, 0.02);
}

}  // namespace
}  // namespace hx
