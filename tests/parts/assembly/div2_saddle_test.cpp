// The saddle check by VIII-2 4.15, on the BEM sample job's shell. Expected
// values are hand calculations by the rule, written at each case.
#include "parts/assembly/div2_saddle.h"

#include <gtest/gtest.h>

#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

TEST(Div2Saddle, CoefficientsAtOneHundredTwentyDegrees) {
    // theta = 2.0944 rad: Delta = 5 theta/12 + pi/6 = 1.39626, beta = pi -
    // theta/2 = 2.0944, alpha = 0.95 beta = 1.98968.
    // K1 = (D + sin D cos D - 2 sin^2 D / D) / (pi (sin D / D - cos D))
    //    = 0.17774 / (pi 0.53166) = 0.10661; K1* = 0.17774 / (pi (1 - 0.70531))
    //    = 0.19235; K2 = sin a / (pi - a + sin a cos a) = 1.17069;
    // K5 = (1 + cos a)/(pi - a + sin a cos a) = 0.76026; K6 = 0.05285;
    // K7 = cos b (1 - cos 2b/4 - 3e + 9 sin b cos b/(4b))/(2 pi l) + b sin b/(2 pi)
    //    = 0.34047 (Zick's ring coefficient 0.340); K11 = (1 + cos b - 0.5
    //    sin^2 b)/(pi - b + sin b cos b) = 0.125/0.61418 = 0.20352.
    const Div2SaddleCoefficients k = div2_saddle_coefficients(2.0943951f);
    EXPECT_NEAR(k.delta, 1.39626f, 1e-5f);
    EXPECT_NEAR(k.beta, 2.09440f, 1e-5f);
    EXPECT_NEAR(k.K1, 0.10661f, 1e-5f);
    EXPECT_NEAR(k.K1s, 0.19235f, 1e-5f);
    EXPECT_NEAR(k.K2, 1.17069f, 1e-5f);
    EXPECT_NEAR(k.K5, 0.76026f, 1e-5f);
    EXPECT_NEAR(k.K6, 0.05285f, 1e-5f);
    EXPECT_NEAR(k.K7, 0.34047f, 1e-5f);
    EXPECT_NEAR(k.K11, 0.20352f, 1e-5f);
}

TEST(Div2Saddle, HornShareOfK6) {
    // a/Rm = 0.75: 1.5 (0.75) - 0.5 = 0.625; up to 0.5 a quarter; from 1 all.
    EXPECT_FLOAT_EQ(div2_horn_share(0.75f), 0.625f);
    EXPECT_FLOAT_EQ(div2_horn_share(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(div2_horn_share(1.0f), 1.0f);
}

class Div2SaddleCheck : public test::ShellTest {};

TEST_F(Div2SaddleCheck, BemShellOnTwoSaddlesByHand) {
    // Shell Do = 24.75, t = 0.375 - 0.125 = 0.25 in, Rm = (24.75 - 0.25)/2 =
    // 12.25 in, L = 189 in, no heads (fixed tubesheets); P = 150 psi;
    // S = 20 000 psi, Ey = 29.0e6 psi; saddles 4.5 in wide at a = 30 in,
    // theta = 120 deg, Q = 2000 lb each; no wear plate, no rings.
    ZOD(1) = 24.75f;
    ZTKS(1) = 0.375f;
    A(17, 1) = 0.125f;
    ZDIMA(1) = 189.0f;
    ZTYP(124) = 150.0f;
    ZTKS(125) = 1;
    ZDIMJ(2) = 120.0f;
    ZNO(121) = 4.5f;
    A(22, 129) = A(23, 129) = 2000.0f;
    A(23, 47) = A(23, 48) = 30.0f;
    MatlRecord& m = engine().main_matl.cylinder[0];
    m(4) = 20000.0f;
    m(14) = 29.0e6f;
    m.set_i64(21, 1);
    B_DIV2_SADDLE();
    const auto& w = engine().div2_saddle.word;
    // M1 = -Q a [1 - (1 - a/L + Rm^2/(2 a L))] = -60 000 (0.14550) = -8729.8
    // M2 = (Q L / 4)((1 + 2 Rm^2/L^2) - 4a/L) = 94 500 (0.37348) = 35 294.0
    // T = Q (L - 2a)/L = 2000 (129)/189 = 1365.08
    EXPECT_NEAR(w(31), -8729.8f, 0.5f);
    EXPECT_NEAR(w(33), 35294.0f, 1.0f);
    EXPECT_NEAR(w(35), 1365.08f, 0.05f);
    // sigma_p = P Rm/(2t) = 3675; pi Rm^2 t = 117.858 in^3:
    // sigma1 = 3675 - 35 294/117.858 = 3375.54; sigma2 = 3974.46;
    // a/Rm = 2.45 >= 0.5: sigma3 = 3675 + 8729.8/(0.10661 (117.858)) = 4369.8,
    // sigma4 = 3675 - 8729.8/(0.19235 (117.858)) = 3289.9.
    EXPECT_NEAR(w(65), 3675.0f, 0.01f);
    EXPECT_NEAR(w(43), 3375.54f, 0.1f);
    EXPECT_NEAR(w(45), 3974.46f, 0.1f);
    EXPECT_NEAR(w(55), 4369.8f, 0.2f);
    EXPECT_NEAR(w(57), 3289.9f, 0.2f);
    // Shear K2 T/(Rm t) = 1.17069 (1365.08)/3.0625 = 521.83 psi, against
    // 0.8 S = 16 000 (category 1).
    EXPECT_NEAR(w(66), 521.83f, 0.05f);
    EXPECT_FLOAT_EQ(w(154), 16000.0f);
    // Bottom: sigma5 = -k K5 Q/(t (b + 1.56 sqrt(Rm t))), k = 0.1:
    // -0.1 (0.76026)(2000)/(0.25 (7.23)) = -84.12 psi.
    EXPECT_NEAR(w(74), -84.12f, 0.01f);
    // Horn, L = 189 >= 8 Rm = 98: -Q/(4t (b + 1.56 sqrt(Rm t))) - 3 K6 Q/(2t^2)
    // = -276.63 - 2536.9 = -2813.5 psi (K6 at a/Rm >= 1 taken whole).
    EXPECT_NEAR(w(80), -2813.5f, 1.0f);
    // Compressive allowable Sc = Ey t/(16 Rm) = 29e6 (0.25)/196 = 36 989.8.
    EXPECT_NEAR(w(114), 36989.8f, 1.0f);
    // Horizontal force K11 Q = 407.04 lb.
    EXPECT_NEAR(w(108), 407.04f, 0.01f);
    // Every stress is within its allowable: no message.
    for (int n = 828; n <= 842; ++n) EXPECT_FALSE(has_message(n)) << n;
}

TEST_F(Div2SaddleCheck, CompressiveAllowableRisesWithItem1105) {
    // kc = 1.35 with item 1105 = 2: Sc = 1.35 (36 989.8) = 49 936.2.
    ZOD(1) = 24.75f;
    ZTKS(1) = 0.375f;
    A(17, 1) = 0.125f;
    ZDIMA(1) = 189.0f;
    ZDIMJ(2) = 120.0f;
    X(1105) = 2;
    engine().main_matl.cylinder[0](14) = 29.0e6f;
    B_DIV2_SADDLE();
    EXPECT_NEAR(engine().div2_saddle.word(114), 49936.2f, 2.0f);
}

}  // namespace
}  // namespace hx
