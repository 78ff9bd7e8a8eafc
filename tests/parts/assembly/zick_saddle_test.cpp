// Zick's saddle stresses. The expected numbers are hand calculations by
// Zick's formulas (L. P. Zick, Welding Journal Research Supplement, 1951),
// written out at each case.
#include "parts/assembly/zick_saddle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hx {
namespace {

// The BEM sample job's shell on its two saddles.
//   Shell 24 in ID, t = 0.375 in, c = 0.125 in: t' = 0.25 in, Do = 24.75 in,
//   R = (Do - t + c)/2 = 12.25 in; ts = 0.25 in, Rm = (24.75 - 0.25)/2 = 12.25.
//   L = 189 in between the tubesheets (192 in tubes less two 1.5 in
//   tubesheets); the tubesheets close the shell: H = 0, no head stresses.
//   A = 30 in (items 152, 153); theta = 120 deg; saddle width b = 4.5 in (the
//   base plate depth of the saddle rules: 2 tg + 4 db = 2(0.5) + 4(0.875));
//   P = 150 psi; no wear plate.
//   Q = 2000 lb: half the total load Qt, which with no vessel weight yet is
//   the water weight 196.03539 (189/12) (12.25/12)^2 1.1 = 3539 lb, rounded
//   up to 4000 lb.
ZickShell bem_shell() {
    ZickShell s;
    s.R = 12.25f;
    s.t = 0.25f;
    s.b = 4.5f;
    s.L = 189.0f;
    s.theta = 120.0f;
    s.P = 150.0f;
    s.Rm = 12.25f;
    s.ts = 0.25f;
    return s;
}

ZickSaddle bem_saddle() {
    ZickSaddle q;
    q.Q = 2000.0f;
    q.A = 30.0f;
    return q;
}

TEST(ZickSaddle, BemVesselOnTwoSaddlesByHand) {
    const ZickResult r = zick_saddle_stresses(bem_shell(), bem_saddle());
    // beta = 180 - 60 = 120 deg; alpha = 0.95 (180 - 60) = 114 deg = 1.98968;
    // Delta = 5(120)/12 + 30 = 80 deg = 1.39626.
    EXPECT_NEAR(r.beta, 120.0f, 1e-4f);
    EXPECT_NEAR(r.alpha, 1.98968f, 1e-5f);
    EXPECT_NEAR(r.delta, 1.39626f, 1e-5f);
    // sigma_p = P Rm / (2 ts) = 150 (12.25) / 0.5 = 3675 psi.
    EXPECT_NEAR(r.sigma_p, 3675.0f, 0.01f);
    // A/R = 2.449 > 0.5: the shell is not stiffened by the tubesheet.
    // K1 = (D + sin D cos D - 2 sin^2 D / D) / (sin D / D - cos D)
    //    = (1.39626 + 0.17101 - 1.38935) / (0.70531 - 0.17365) = 0.33493
    // f = (1 - A/L + R^2/(2 A L)) = 1 - 0.15873 + 150.0625/11340 = 0.85450
    // S1 = Q A (1 - f) / (K1 R^2 t') = 2000 (30)(0.14550) / (0.33493 (150.0625)(0.25))
    //    = 694.77 psi
    EXPECT_NEAR(r.bend_saddle, 694.77f, 0.1f);
    // Mid-span: Q L / (4 pi R^2 t') ((1 + 2 R^2 / L^2) - 4 A / L)
    //    = 2000 (189) / (471.435) (1.008402 - 0.634921) = 299.46 psi
    EXPECT_NEAR(r.bend_mid, 299.46f, 0.1f);
    // Shear, A > R/2: K2 = sin a / (pi - a + sin a cos a) = 1.17069;
    // g = (L - 2A - H)/(L + H) = 129/189 = 0.68254;
    // S2 = K2 Q / (R t') g = 1.17069 (2000) / 3.0625 (0.68254) = 521.83 psi.
    EXPECT_NEAR(r.shear, 521.83f, 0.1f);
    EXPECT_EQ(r.shear_short, 0.0f);
    EXPECT_EQ(r.shear_head, 0.0f);
    // Horn: Zick's exact K6 at 120 deg for A/R >= 1 is 0.05285 (his table:
    // 0.053). L = 189 > 8R = 98, so S4 = -Q/(4 t' b') - 3 K6 Q / (2 t'^2),
    // b' = b + 1.56 sqrt(t' R) = 4.5 + 2.73 = 7.23 in:
    // S4 = -2000/7.23 - 3 (0.05285)(2000)/0.125 = -276.63 - 2536.9 = -2813.5.
    EXPECT_NEAR(r.K6, 0.05285f, 1e-4f);
    EXPECT_NEAR(r.b_eff, 7.23f, 1e-4f);
    EXPECT_NEAR(r.horn, -2813.5f, 1.0f);
    // Ring compression at the bottom: K5 = (1 + cos a)/(pi - a + sin a cos a)
    // = 0.76026 (table 0.760); S5 = K5 Q / (b' t') = 1520.5 / 1.8075 = 841.23.
    EXPECT_NEAR(r.ring_comp, 841.23f, 0.1f);
}

TEST(ZickSaddle, CoefficientTableAndExactHornCoefficient) {
    // Row 1 (120 deg): K1 0.335, K2 1.171, K3 0.880, K5 0.760, c7 0.340, c8 0.053.
    EXPECT_FLOAT_EQ(zick_coefficient(1, 1), 0.335f);
    EXPECT_FLOAT_EQ(zick_coefficient(1, 2), 1.171f);
    EXPECT_FLOAT_EQ(zick_coefficient(31, 8), 0.017f);
    EXPECT_FLOAT_EQ(zick_coefficient(16, 7), 0.300f);  // 150 deg
    float c7 = 0, c8 = 0;
    zick_ring_coefficients(121.0f, c7, c8);  // halfway between 120 and 122
    EXPECT_NEAR(c7, 0.339f, 1e-6f);
    EXPECT_NEAR(c8, 0.052f, 1e-6f);
    zick_ring_coefficients(100.0f, c7, c8);  // below the table: first row
    EXPECT_FLOAT_EQ(c7, 0.340f);
    zick_ring_coefficients(190.0f, c7, c8);  // above: last row
    EXPECT_FLOAT_EQ(c8, 0.017f);
    // The exact horn coefficient reproduces the tabulated c8 at 120, 150 and
    // 180 deg (0.053, 0.032, 0.017), a quarter of it for A/R <= 0.5, and 0
    // between 0.5 and 1.
    const float rad = 3.14159265f / 180.0f;
    EXPECT_NEAR(B_ZICK_K(1.0f, 120 * rad), 0.053f, 5e-4f);
    EXPECT_NEAR(B_ZICK_K(2.0f, 150 * rad), 0.032f, 5e-4f);
    EXPECT_NEAR(B_ZICK_K(2.0f, 180 * rad), 0.017f, 5e-4f);
    EXPECT_NEAR(B_ZICK_K(0.4f, 120 * rad), 0.05285f / 4, 1e-4f);
    EXPECT_EQ(B_ZICK_K(0.75f, 120 * rad), 0.0f);
}

TEST(ZickSaddle, BandedHornFitBetweenHalfAndOneRadius) {
    // theta = 120, A/R = 0.75: K6 = 0.080 (0.75) - 0.027 = 0.033.
    EXPECT_NEAR(zick_horn_coefficient(0.75f, 120.0f), 0.033f, 1e-6f);
    // theta = 115: a = 0.08 + 0.0012 (5) = 0.086, b = -0.027 - 0.0004 (5)
    // = -0.029; K6 = 0.086 (0.75) - 0.029 = 0.0355.
    EXPECT_NEAR(zick_horn_coefficient(0.75f, 115.0f), 0.0355f, 1e-6f);
    // Outside the bands the nearest band: 90 deg takes the 100 deg line,
    // 0.106 (0.75) - 0.035 = 0.0445.
    EXPECT_NEAR(zick_horn_coefficient(0.75f, 90.0f), 0.0445f, 1e-6f);
}

TEST(ZickSaddle, HeadStiffensUpToAOverR0501) {
    // A/R = 0.501 counts as stiffened: K1 = pi and the shear for A <= R/2
    // is not used (A > R/2); A/R = 0.5011 is not stiffened.
    ZickShell s = bem_shell();
    s.R = 1000.0f;
    ZickSaddle q = bem_saddle();
    q.A = 501.0f;
    EXPECT_TRUE(zick_saddle_stresses(s, q).head_stiffens);
    q.A = 501.1f;
    EXPECT_FALSE(zick_saddle_stresses(s, q).head_stiffens);
}

TEST(ZickSaddle, HeadStressesWhenTheHeadStiffens) {
    // A = 6 in, R = 12.25 in: A/R = 0.49 <= 0.501, a 2:1 head (code 2) with
    // th = 0.5, ch = 0.125, E = 1, Dh = 24.25:
    // sigma_h = P (Dh + 0.2 (th - ch)) / (2 E (th - ch)) = 150 (24.325)/0.75
    // = 4865 psi. K3 = sin a / pi (a - sin a cos a)/(pi - a + sin a cos a)
    // with pi - a + sin a cos a = 0.78034: K3 = 0.87990 (table 0.880); head
    // shear K3 Q / (R (th - ch)) = 1759.8 / 4.59375 = 383.09 psi. K4 = 3/8
    // sin^2 a / 0.78034 = 0.40106 (table 0.401); additional stress
    // K4 Q / (R (th - ch)) = 174.61 psi. A <= R/2: shear in the shell
    // K3 Q / (R t') = 1759.8 / 3.0625 = 574.63 psi.
    ZickSaddle q = bem_saddle();
    q.A = 6.0f;
    q.head_code = 2;
    q.th = 0.5f;
    q.ch = 0.125f;
    q.Eh = 1.0f;
    q.Dh = 24.25f;
    const ZickResult r = zick_saddle_stresses(bem_shell(), q);
    EXPECT_NEAR(r.head_pressure, 4865.0f, 0.1f);
    EXPECT_NEAR(r.shear_head, 383.09f, 0.1f);
    EXPECT_NEAR(r.head_add, 174.61f, 0.1f);
    EXPECT_NEAR(r.shear_short, 574.63f, 0.1f);
    EXPECT_EQ(r.shear, 0.0f);
}

TEST(ZickSaddle, HornAtLEqualEightRUsesTheLongVesselForm) {
    // L = 8R = 98 in: S4 = -Q/(4 t' b') - 3 K6 Q/(2 t'^2), as for the long
    // vessel: -276.63 - 2536.9 = -2813.5 psi (K6 = 0.05285).
    ZickShell s = bem_shell();
    s.L = 98.0f;
    EXPECT_NEAR(zick_saddle_stresses(s, bem_saddle()).horn, -2813.5f, 1.0f);
    // Just below: -Q/(4 t' b') - 12 K6 Q R / (L t'^2), L = 97.9 in:
    // 12 (0.05285)(2000)(12.25)/(97.9 (0.0625)) = 2539.5; S4 = -2816.1.
    s.L = 97.9f;
    EXPECT_NEAR(zick_saddle_stresses(s, bem_saddle()).horn, -2816.1f, 1.0f);
}

TEST(ZickSaddle, RingSectionByParallelAxes) {
    // Ring 0.1875 x 6 in on the BEM shell ts = 0.25, Rm = 12.25:
    // we = 0.1875 + 1.56 sqrt(3.0625) = 2.9175; As = 0.72938; Ar = 1.125;
    // A = 1.85438; y = (0.125 (0.72938) + 3.25 (1.125))/1.85438 = 2.02085;
    // sum A d^2 = 0.72938 (2.02085 - 0.125)^2 + 1.125 (3.25 - 2.02085)^2
    //   = 4.32122; own = 0.25^3 (2.9175)/12 + 0.1875 (6^3)/12 = 3.37880;
    // I = 7.70001 in^4; c2 = 6.25 - 2.02085 = 4.22915.
    const ZickRingSection s = zick_ring_section(0.25f, 12.25f, 0.1875f, 6.0f);
    EXPECT_NEAR(s.area, 1.854375f, 1e-5f);
    EXPECT_NEAR(s.ybar, 2.020854f, 1e-5f);
    EXPECT_NEAR(s.sum_ad2, 4.321215f, 1e-4f);
    EXPECT_NEAR(s.inertia, 7.700014f, 1e-4f);
    EXPECT_NEAR(s.c2, 4.229146f, 1e-5f);
    // Ring stresses at Q = 2000 lb, 120 deg (c7 = 0.340, c8 = 0.053):
    // sigma_i = -c7 Q/A + c8 Q Rm c1/I = -366.70 + 340.79 = -25.91 psi;
    // sigma_o = -366.70 - 713.19 = -1079.89 psi; pressure share
    // we P Rm / A = 2.9175 (150)(12.25)/1.85438 = 2890.95 psi.
    ZickShell sh = bem_shell();
    sh.rings = true;
    const ZickResult r = zick_saddle_stresses(sh, bem_saddle());
    EXPECT_NEAR(r.sigma_i, -25.91f, 0.05f);
    EXPECT_NEAR(r.sigma_o, -1079.89f, 0.1f);
    EXPECT_NEAR(r.sigma_pr, 2890.95f, 0.1f);
    // With rings: no horn stress, ring compression K5 Q / A = 819.96 psi,
    // shear 0.318 Q / (R t') g = 207.67 (0.68254) = 141.75 psi; K1 = pi:
    // S1 = 2000 (30)(0.14550)/(pi (150.0625)(0.25)) = 74.07 psi.
    EXPECT_EQ(r.horn, 0.0f);
    EXPECT_NEAR(r.ring_comp, 819.96f, 0.1f);
    EXPECT_NEAR(r.ring_shear, 141.75f, 0.05f);
    EXPECT_NEAR(r.bend_saddle, 74.07f, 0.05f);
}

// The vessel not under internal pressure: the compressive fibre of each
// section, with the longitudinal stress of the external design pressure.
// BEM shell, Q = 2000 lb, A = 30 in (see BemVesselOnTwoSaddlesByHand):
//   Delta = 80 deg: numerator D + sin D cos D - 2 sin^2 D/D = 0.178071;
//   K1 = 0.178071/(sin D/D - cos D) = 0.178071/0.531665 = 0.334929 (top),
//   K1* = 0.178071/(1 - sin D/D) = 0.178071/0.294683 = 0.604279 (bottom);
//   Q A (1 - f) = 2000 (30)(0.145497) = 8729.83 lb in;
//   at the saddle (hogging: the bottom in compression) -8729.83/(0.604279
//   x 150.0625 x 0.25) = -385.08 psi; at mid-span -|299.46| psi.
//   Pe = 15 psi: -Pe Rm/(2 ts) = -15 (12.25)/0.5 = -367.5 psi.
TEST(ZickSaddle, CompressionOfTheVesselNotUnderInternalPressure) {
    struct Case {
        float Pe, saddle, mid, external;
    };
    for (const Case c :
         {Case{0.0f, -385.08f, -299.46f, 0.0f}, Case{15.0f, -752.58f, -666.96f, -367.5f}}) {
        ZickShell s = bem_shell();
        s.Pe = c.Pe;
        const ZickResult r = zick_saddle_stresses(s, bem_saddle());
        EXPECT_NEAR(r.external_stress, c.external, 0.01f) << c.Pe;
        EXPECT_NEAR(r.comp_saddle, c.saddle, 0.1f) << c.Pe;
        EXPECT_NEAR(r.comp_mid, c.mid, 0.1f) << c.Pe;
        // The internal pressure plays no part.
        s.P = 0;
        EXPECT_NEAR(zick_saddle_stresses(s, bem_saddle()).comp_saddle, c.saddle, 0.1f);
    }
    // A shell stiffened by its head (A/R <= 0.501) acts whole: K = pi.
    // A = 6 in: f = 1 - 6/189 + 150.0625/(2 (6)(189)) = 1.034418, Q A (1 -
    // f) = 2000 (6)(-0.034418) = -413.02 (sagging); -413.02/(pi 150.0625
    // 0.25) = -3.504 psi, compressive on the top fibre.
    ZickSaddle q = bem_saddle();
    q.A = 6.0f;
    EXPECT_NEAR(zick_saddle_stresses(bem_shell(), q).comp_saddle, -3.504f, 0.01f);
}

}  // namespace
}  // namespace hx
