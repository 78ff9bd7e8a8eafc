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

TEST(Div2Saddle, RingAdjacentCoefficientsAtTheAngleOfGreatestRingMoment) {
    // A ring beside the saddle (VIII-2 4.15.3, Zick): with beta = pi -
    // theta/2, c0 = cot beta (pi - beta) and g = (pi - beta)/sin beta,
    //   K8 = ((c0 - 0.5) cos phi + phi sin phi)/(2 pi),
    //   K9 = (phi sin phi + (c0 + 1.5) cos phi - g)/(2 pi),
    // at the angle phi where the ring moment K9 is greatest:
    // dK9/dphi = 0 gives phi cos phi = (c0 + 0.5) sin phi.
    // theta = 120 deg: beta = 2.094395, cot beta = -0.577350, pi - beta =
    //   1.047198, c0 = -0.604600, g = 1.047198/0.866025 = 1.209200.
    //   Root phi = 1.634696 (93.66 deg): sin = 0.997959, cos = -0.063857
    //   (phi cos phi = -0.104386 = -0.104600 (0.997959)); phi sin phi = 1.631360.
    //   K8 = (1.104600 (0.063857) + 1.631360)/6.283185 = 1.701895/6.283185
    //      = 0.270865; K9 = (1.631360 - 0.895400 (0.063857) - 1.209200)/6.283185
    //      = 0.364982/6.283185 = 0.058089.
    // theta = 150 deg: beta = 1.832596, cot beta = -0.267949, pi - beta =
    //   1.308997, c0 = -0.350745, g = 1.308997/0.965926 = 1.355173.
    //   Root phi = 1.469580 (84.20 deg): sin = 0.994882, cos = 0.101043
    //   (phi cos phi = 0.148491 = 0.149255 (0.994882)); phi sin phi = 1.462059.
    //   K8 = (-0.850745 (0.101043) + 1.462059)/6.283185 = 0.219013;
    //   K9 = (1.462059 + 1.149255 (0.101043) - 1.355173)/6.283185 = 0.035493.
    // Rounded, these are Zick's ring coefficients 0.271/0.058 and 0.219/0.035.
    struct Case {
        float theta_deg, phi, K8, K9;
    };
    for (const Case& c :
         {Case{120, 1.634696f, 0.270865f, 0.058089f}, Case{150, 1.469580f, 0.219013f, 0.035493f}}) {
        const float theta = c.theta_deg / 57.2957795f;
        const Div2SaddleCoefficients k = div2_saddle_coefficients(theta);
        EXPECT_NEAR(div2_ring_moment_angle(k.beta), c.phi, 2e-5f) << c.theta_deg;
        EXPECT_NEAR(k.K8, c.K8, 1e-5f) << c.theta_deg;
        EXPECT_NEAR(k.K9, c.K9, 1e-5f) << c.theta_deg;
    }
}

TEST(Div2Saddle, HornShareOfK6) {
    // a/Rm = 0.75: 1.5 (0.75) - 0.5 = 0.625; up to 0.5 a quarter; from 1 all.
    EXPECT_FLOAT_EQ(div2_horn_share(0.75f), 0.625f);
    EXPECT_FLOAT_EQ(div2_horn_share(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(div2_horn_share(1.0f), 1.0f);
}

class Div2SaddleCheck : public test::ShellTest {};

// The BEM sample job's shell (t = 0.25, Rm = 12.25, L = 189 in, 120
// degrees, saddles 4.5 in wide at a = 30 in, Q = 2000 lb, S = 20 000 psi).
void bem_shell_on_saddles() {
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
}

TEST_F(Div2SaddleCheck, BemShellOnTwoSaddlesByHand) {
    // Shell Do = 24.75, t = 0.375 - 0.125 = 0.25 in, Rm = (24.75 - 0.25)/2 =
    // 12.25 in, L = 189 in, no heads (fixed tubesheets); P = 150 psi;
    // S = 20 000 psi, Ey = 29.0e6 psi; saddles 4.5 in wide at a = 30 in,
    // theta = 120 deg, Q = 2000 lb each; no wear plate, no rings.
    bem_shell_on_saddles();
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
    // Bottom: sigma5 = -k K5 Q/(t (b + 1.56 sqrt(Rm t))); without a wear
    // plate the vessel rests on its saddles, k = 1:
    // -(0.76026)(2000)/(0.25 (4.5 + 1.56 (1.75))) = -1520.52/1.8075
    // = -841.23 psi, within S = 20 000.
    EXPECT_FLOAT_EQ(w(172), 1.0f);
    EXPECT_NEAR(w(74), -841.23f, 0.05f);
    // Horn, L = 189 >= 8 Rm = 98: -Q/(4t (b + 1.56 sqrt(Rm t))) - 3 K6 Q/(2t^2)
    // = -276.63 - 2536.9 = -2813.5 psi (K6 at a/Rm >= 1 taken whole).
    EXPECT_NEAR(w(80), -2813.5f, 1.0f);
    // Compressive allowable Sc = Ey t/(16 Rm) = 29e6 (0.25)/196 = 36 989.8,
    // not above the shell's S: 20 000 psi.
    EXPECT_FLOAT_EQ(w(114), 20000.0f);
    // Horizontal force K11 Q = 407.04 lb.
    EXPECT_NEAR(w(108), 407.04f, 0.01f);
    // Every stress is within its allowable: no message.
    for (int n = 828; n <= 842; ++n) EXPECT_FALSE(has_message(n)) << n;
}

TEST_F(Div2SaddleCheck, WeldedWearPlateTakesATenthOfTheBottomCompression) {
    // A 1/4 in wear plate of SA-516 70 (material 1109) at 300 F: Table 1A S =
    // 20.0 ksi, so eta = min(20 000/20 000, 1) = 1. The wear plate is welded
    // to the shell and carries the saddle: k = 0.1.
    // b1 = min(b + 1.56 sqrt(Rm t), 2a) = min(4.5 + 2.73, 60) = 7.23 in;
    // sigma5 = -k K5 Q/(b1 (t + eta tw)) = -0.1 (0.76026)(2000)/(7.23 (0.5))
    //        = -152.052/3.615 = -42.06 psi.
    bem_shell_on_saddles();
    ZDIMF(121) = 0.25f;
    ZDIMD(47) = 1109;
    ZNO(124) = 300.0f;
    B_DIV2_SADDLE();
    const auto& w = engine().div2_saddle.word;
    EXPECT_NEAR(w(3), 20000.0f, 1.0f);
    EXPECT_NEAR(w(23), 7.23f, 1e-4f);
    EXPECT_FLOAT_EQ(w(169), 1.0f);
    EXPECT_FLOAT_EQ(w(172), 0.1f);
    EXPECT_NEAR(w(70), -42.06f, 0.01f);
    EXPECT_NEAR(w(74), -42.06f, 0.01f);
}

TEST_F(Div2SaddleCheck, WearPlateWithoutAMaterialIsOfTheShellsMaterial) {
    // The same 1/4 in wear plate with no plate material (ZDIMD(47) not set):
    // the plate is taken as of the shell's material, Swp = S = 20 000 psi,
    // eta = min(20 000/20 000, 1) = 1 (it was 0, which dropped the plate from
    // t + eta tw). As above, b1 = 7.23 in and
    // sigma5 = -0.1 (0.76026)(2000)/(7.23 (0.25 + 1 (0.25))) = -42.06 psi;
    // the bottom is held against S = 20 000 psi.
    bem_shell_on_saddles();
    ZDIMF(121) = 0.25f;
    ZNO(124) = 300.0f;
    B_DIV2_SADDLE();
    const auto& w = engine().div2_saddle.word;
    EXPECT_FLOAT_EQ(w(3), 20000.0f);
    EXPECT_FLOAT_EQ(w(117), 20000.0f);
    EXPECT_FLOAT_EQ(w(169), 1.0f);
    EXPECT_FLOAT_EQ(w(30), 20000.0f);
    EXPECT_NEAR(w(70), -42.06f, 0.01f);
    EXPECT_NEAR(w(74), -42.06f, 0.01f);
}

TEST_F(Div2SaddleCheck, RingsInThePlaneOfTheSaddleUseTheRingCoefficients) {
    // Rings (item 1195 = 2) with section A = 3 in^2, I = 10 in^4, c1 = 2 in,
    // c2 = 1.5 in, no wear plate (k = 1), Rm = 12.25 in, Q = 2000 lb.
    // Second ring set: sigma_d' = -K8 Q/A = -0.270865 (2000)/3 = -180.577;
    // sigma_b,i' = K9 Q Rm c1/I = 0.058089 (2000)(12.25)(2)/10 = 284.636;
    // sigma_b,o' = 0.058089 (2000)(12.25)(1.5)/10 = 213.477.
    // Word 100 = -180.577 + 284.636 = 104.06; word 102 = -180.577 - 213.477
    // = -394.05; K9 Q Rm = 1423.18, truncated 1423.
    // sigma5 with rings = -k K5 Q/A = -(0.76026)(2000)/3 = -506.84 psi.
    bem_shell_on_saddles();
    X(1195) = 2;
    auto& w = engine().div2_saddle.word;
    w(4) = 3.0f;
    w(12) = 10.0f;
    w(11) = 2.0f;
    w(10) = 1.5f;
    B_DIV2_SADDLE();
    EXPECT_NEAR(w(100), 104.06f, 0.05f);
    EXPECT_NEAR(w(102), -394.05f, 0.05f);
    EXPECT_FLOAT_EQ(w(135), 1423.0f);
    EXPECT_NEAR(w(72), -506.84f, 0.01f);
    EXPECT_NEAR(w(74), -506.84f, 0.01f);
}

TEST_F(Div2SaddleCheck, CompressiveAllowableRisesWithItem1105) {
    // kc = 1.35 with item 1105 = 2: Sc = 1.35 (36 989.8) = 49 936.2, below a
    // shell allowable of 60 000 psi.
    engine().main_matl.cylinder[0](4) = 60000.0f;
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

// The BEM saddles under the kettle cylinder of bku-div2-us (36.875 in OD,
// 0.4375 in wall, SA-516 70: S = 20 000 psi, Ey = 28.1e6 psi), L long.
void kettle_on_saddles(float L) {
    bem_shell_on_saddles();
    ZOD(127) = 36.875f;
    ZTKS(127) = 0.4375f;
    ZDIMA(127) = L;
    MatlRecord& k = engine().main_matl.cylinder[4];
    k(4) = 20000.0f;
    k(14) = 28.1e6f;
}

// A kettle: the saddles carry the kettle cylinder (component 127), whose
// record keeps no corrosion allowance of its own; it takes the shell side's.
// Do = 36.875, wall 0.4375 - 0.125 = 0.3125 in, Rm = (36.875 - 0.3125)/2 =
// 18.28125 in; P = 150 psi: P Rm/(2 t) = 2742.19/0.625 = 4387.5 psi.
// Sc = Ey t/(16 Rm) = 28.1e6 (0.3125)/292.5 = 30 021.4, held to S = 20 000.
TEST_F(Div2SaddleCheck, KettleCylinderOnItsCorrodedWall) {
    kettle_on_saddles(132.75f);
    B_DIV2_SADDLE();
    const auto& w = engine().div2_saddle.word;
    EXPECT_FLOAT_EQ(w(16), 0.3125f);
    EXPECT_NEAR(w(17), 18.28125f, 1e-5f);
    EXPECT_NEAR(w(65), 4387.5f, 0.01f);
    EXPECT_FLOAT_EQ(w(114), 20000.0f);
}

// Saddle 2 of the kettle (bku-div2-us) at a = 30 in from its tangent line,
// Q = 4077 lb, with the kettle cylinder above (t = 0.3125, Rm = 18.28125,
// L = 132.875 in < 8 Rm = 146.25 in) and the shell cover's head at its end
// (h2 = 11.4375 in), b = 4.5 in, theta = 120 deg, no wear plate:
//   a/Rm = 30/18.28125 = 1.641 >= 1: K6 taken whole, 0.052852 (K7 of the
//   page);
//   x1 = x2 = 0.78 sqrt(Rm t) = 0.78 sqrt(5.712891) = 0.78 (2.390165) =
//   1.864329 in;
//   sigma7* (4.15.25) = -Q/(4 t (b + x1 + x2)) - 12 K6 Q Rm/(L t^2)
//     = -4077/(1.25 x 8.228658) - 12 (0.052852)(4077)(18.28125)/(132.875 x
//     0.097656) = -396.37 - 3642.87 = -4039.2 psi (with K6 rounded to
//     0.0529, -4042);
//   M1 = -Q a [1 - (1 - a/L + (Rm^2 - h2^2)/(2 a L))/(1 + 4 h2/(3 L))]
//     = -122 310 x 0.282598 = -34 565 lbf in; M2 = (Q L/4)[(1 + 2 (Rm^2 -
//     h2^2)/L^2)/(1 + 4 h2/(3 L)) - 4 a/L] = 135 433.9 x 0.014609 = 1978.6
//     lbf in.
// Not under internal pressure (P = 0 and no external pressure): pi Rm^2 t
//   = 328.104 in^3; sigma1 = -M2/(pi Rm^2 t) = -6.03 psi (mid-span top);
//   sigma4 = M1/(K1* pi Rm^2 t) = -34 565/(0.192348 x 328.104) = -547.69
//   psi (saddle bottom), within Sc = 20 000 psi.
TEST_F(Div2SaddleCheck, SecondSaddleAtItsGivenDistanceFromTheHead) {
    kettle_on_saddles(132.875f);
    X(202) = 7;
    ZMAT(7) = 1109;
    ZTYP(7) = 3;
    ZDIMA(7) = 11.4375f;
    A(22, 129) = 7024.0f;
    A(23, 129) = 4077.0f;
    A(23, 47) = A(23, 48) = 30.0f;
    B_DIV2_SADDLE();
    const auto& w = engine().div2_saddle.word;
    EXPECT_FLOAT_EQ(w(40), 30.0f);
    EXPECT_NEAR(w(28), 1.641026f, 1e-5f);
    EXPECT_NEAR(w(42), 0.052852f, 1e-5f);
    EXPECT_NEAR(w(164), 1.864329f, 1e-5f);
    EXPECT_NEAR(w(166), 1.864329f, 1e-5f);
    EXPECT_NEAR(w(79), -4039.2f, 0.5f);
    EXPECT_NEAR(w(81), -4039.2f, 0.5f);
    EXPECT_NEAR(w(32), -34565.0f, 2.0f);
    EXPECT_NEAR(w(34), 1978.6f, 0.5f);
    const Div2UnpressurizedCase& u = engine().div2_saddle.unpressurized;
    EXPECT_FLOAT_EQ(u.external_stress, 0.0f);
    EXPECT_NEAR(u.mid_top[1], -6.03f, 0.01f);
    EXPECT_NEAR(u.saddle_bottom[1], -547.69f, 0.05f);
}

// The unpressurized case of the BEM shell (a/Rm = 2.45, K1* = 0.192348;
// M1 = -8729.8, M2 = 35 294.0 lbf in, pi Rm^2 t = 117.858 in^3) with the
// shell side's external design pressure 15 psi (item 9): -Pe Rm/(2t) =
// -15 (12.25)/0.5 = -367.5 psi;
//   sigma1 = -35 294.0/117.858 - 367.5 = -299.46 - 367.5 = -666.96 psi;
//   sigma4 = -8729.8/(0.192348 x 117.858) - 367.5 = -385.09 - 367.5
//   = -752.59 psi.
// With Sc held low (S = 500 psi, the shell's allowable) both exceed it:
// messages 832 (sigma1) and 835 (sigma4).
TEST_F(Div2SaddleCheck, UnpressurizedVesselAtItsExternalDesignPressure) {
    bem_shell_on_saddles();
    X(9) = 15.0f;
    B_DIV2_SADDLE();
    const Div2UnpressurizedCase& u = engine().div2_saddle.unpressurized;
    EXPECT_FLOAT_EQ(u.external_pressure, 15.0f);
    EXPECT_NEAR(u.external_stress, -367.5f, 0.01f);
    EXPECT_NEAR(u.mid_top[0], -666.96f, 0.1f);
    EXPECT_NEAR(u.saddle_bottom[0], -752.59f, 0.1f);
    EXPECT_NEAR(u.saddle_bottom[1], -752.59f, 0.1f);
    // Reading the messages closes the results file: they are read once, at
    // the end.
    engine().main_matl.cylinder[0](4) = 500.0f;
    B_DIV2_SADDLE();
    EXPECT_NEAR(message(832).value1, -666.96f, 0.1f);
    EXPECT_NEAR(message(835).value1, -752.59f, 0.1f);
    EXPECT_FLOAT_EQ(message(835).value2, 500.0f);
}

}  // namespace
}  // namespace hx
