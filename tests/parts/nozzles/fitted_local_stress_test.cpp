// Local stresses by fitted factors: one evaluation by hand from the fitted
// forms.
#include "parts/nozzles/fitted_local_stress.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

// D = 40, T = 0.5, d = 16, tn = 0.6, p = 100, P = 1000, M1 = 10000,
// M2 = 20000, M3 = 5000: rho = 0.4, Q = 80, tau = 1.2, sigma_h = pD/2T = 4000.
// Load stresses 4M/(pi tn d^2): 82.893, 165.79, 41.447; P/(pi tn d) = 33.157.
// K1 = ((3.5474 rho^0.6 tau^-0.2 - 0.05716 rho^1.2 tau^2.9) Q^0.3 - 1.7988)
//      sigma_h = 21720;  K2 = 12749;  K3 = 21378;  K4 = 12465.
// F1 = 82.893 x 80^0.4763 x (11.32 rho^3 - 19.67 rho^2 + 11.23 rho - 1.119)
//    = 635.06; F5 = 2826.4; F9 = 809.04 (F2..F12 likewise: 302.06, 806.17,
//    377.63, 963.44, 4778.9, 796.50, 288.80, 1381.6, 327.90).
// X = (d/2tn)^(-0.5 rho^2.1) = 0.82772; E1 = 1.7 (D/2T) 41.447 X = 2332.8,
// E2 = 1166.4.
// N1 = K3 + F9 + sqrt(F1^2 + F5^2 + E1^2) = 25906; N2 = 0.8 (K4 + F10 +
// sqrt(F2^2 + F6^2 + E2^2)) = 11437; S1 = K1 + F11 + sqrt(F3^2 + F7^2 +
// E1^2) = 28481; lambda = 0.78 sqrt(RT)/(d/2) + 1 = 1.3083,
// W = 0.80881, S2 = W (K2 + F12 + sqrt(F4^2 + F8^2 + E2^2)) = 11759.
TEST(FittedLocalStress, HandCalculation) {
    FitStressInputs in;
    in.d_shell = 40;
    in.t = 0.5f;
    in.d = 16;
    in.tn = 0.6f;
    in.p = 100;
    in.loads = {1000, 10000, 20000, 5000};
    const FitStresses s = fit_local_stresses(in);
    EXPECT_NEAR(s.sigma_h, 4000.0f, 1e-2f);
    EXPECT_NEAR(s.load[0], 82.893f, 0.01f);
    EXPECT_NEAR(s.load[3], 33.157f, 0.01f);
    EXPECT_NEAR(s.k[0], 21720.0f, 3.0f);
    EXPECT_NEAR(s.k[1], 12749.0f, 2.0f);
    EXPECT_NEAR(s.k[2], 21378.0f, 3.0f);
    EXPECT_NEAR(s.k[3], 12465.0f, 2.0f);
    const float f[12] = {635.06f, 302.06f, 806.17f, 377.63f, 2826.4f, 963.44f,
                         4778.9f, 796.50f, 809.04f, 288.80f, 1381.6f, 327.90f};
    for (int k = 0; k < 12; ++k)
        EXPECT_NEAR(s.f[static_cast<std::size_t>(k)], f[k], 5e-4f * f[k]) << "F" << k + 1;
    EXPECT_NEAR(s.e1, 2332.8f, 0.5f);
    EXPECT_NEAR(s.n1, 25906.0f, 4.0f);
    EXPECT_NEAR(s.n2, 11437.0f, 2.0f);
    EXPECT_NEAR(s.s1, 28481.0f, 4.0f);
    EXPECT_NEAR(s.w, 0.80881f, 1e-4f);
    EXPECT_NEAR(s.s2, 11759.0f, 2.0f);
}

TEST(FittedLocalStress, NoGeometryGivesNoStress) {
    FitStressInputs in;
    in.d_shell = 40;
    in.t = 0.5f;
    in.d = 16;
    in.tn = 0;
    in.loads = {1000, 1000, 1000, 1000};
    const FitStresses s = fit_local_stresses(in);
    EXPECT_EQ(s.n1, 0.0f);
    EXPECT_EQ(s.s2, 0.0f);
}

}  // namespace
}  // namespace hx
