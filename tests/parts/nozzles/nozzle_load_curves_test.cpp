// Allowable nozzle loads by the three factor curves and the straight-line
// interaction; hand calculations in the comments.
#include "parts/nozzles/nozzle_load_curves.h"

#include <gtest/gtest.h>

#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

TEST(NozzleLoadCurves, TablePointsAndInterpolation) {
    float beta = 0.05f, gamma = 5;
    EXPECT_NEAR(B_LOADCURVE_1(beta, gamma), 49.0f, 1e-3f);
    EXPECT_NEAR(B_LOADCURVE_2(beta, gamma), 18.5f, 1e-3f);
    EXPECT_NEAR(B_LOADCURVE_3(beta, gamma), 11.8f, 1e-3f);
    gamma = 300;
    EXPECT_NEAR(B_LOADCURVE_1(beta, gamma), 66000.0f, 1.0f);
    // beta = 0.075, gamma = 10: rows 0.05/0.10, columns 5/15. Along beta,
    // ln C linear in ln beta: fraction ln(1.5)/ln(2) = 0.58496;
    // C1 at gamma 5: 49 (38/49)^0.58496 = 42.229, at gamma 15:
    // 361 (255/361)^0.58496 = 294.58; halfway in gamma on the logarithms:
    // sqrt(42.229 x 294.58) = 111.53. C2: sqrt(18.5 x 165) = 55.249.
    // C3: 11.8 (12.4/11.8)^0.58496 = 12.147, sqrt(12.147 x 106) = 35.883.
    beta = 0.075f;
    gamma = 10;
    EXPECT_NEAR(B_LOADCURVE_1(beta, gamma), 111.53f, 0.01f);
    EXPECT_NEAR(B_LOADCURVE_2(beta, gamma), 55.249f, 0.005f);
    EXPECT_NEAR(B_LOADCURVE_3(beta, gamma), 35.883f, 0.005f);
    // A negative argument is set to 0 in the caller's variable; beta 0 has
    // no logarithm and gives no factor.
    beta = -0.1f;
    EXPECT_EQ(B_LOADCURVE_1(beta, gamma), 0.0f);
    EXPECT_EQ(beta, 0.0f);
}

class NozzleAllowableLoads : public test::ShellTest {
  protected:
    // A 20 in pipe of 0.5 in wall at 2000 psi with a 30 in nozzle.
    static NozzleLoadInputs thin_pipe_shell() {
        NozzleLoadInputs in;
        in.host_od = 20;
        in.host_t = 0.5f;
        in.nozzle_od = 30;
        in.pressure = 2000;
        return in;
    }
};

// Shell D = 40 in, t = 0.5 in, no corrosion or pad, nozzle 8 in OD,
// p = 100 psi, S = 20000 psi, Sy = 30000 psi.
// R = (40 - 0.5)/2 = 19.75, T = 0.5, gamma = 39.5, r = 4,
// beta = 0.875 x 4/19.75 = 0.17722 (rows 0.15/0.20, columns 15/50):
// C1 = 700.66, C2 = 730.73, C3 = 398.25.
// sp = 2 p (R - T/2)/T = 2 x 100 x 19.5/0.5 = 7800, s = min(7800, 20000).
// Pa = (Sy - s) R^2/C1 = 22200 x 390.06/700.66 = 12359 lbf; the moments
// take the nozzle radius r as their lever:
// Sy R^2 r/C2 = 30000 x 390.06 x 4/730.73 = 64056 in-lbf,
// (Sy - s) R^2 r/C3 = 22200 x 390.06 x 4/398.25 = 86975 in-lbf, Ma = 64056.
// With P = 1000, M1 = 80000, M2 = 20000: k = Pa/Ma = 0.192939,
// Ma' = (Pa - P)/k = 58873, Pm1 = Pa - M1 k = -3076.2, Pm2 = 8500.1.
TEST_F(NozzleAllowableLoads, HandCalculation) {
    NozzleLoadInputs in;
    in.host_od = 40;
    in.host_t = 0.5f;
    in.nozzle_od = 8;
    in.pressure = 100;
    in.p = 1000;
    in.m1 = 80000;
    in.m2 = 20000;
    NozzleLoadMaterial m{0, 20000, 30000};
    const NozzleLoadBlock b = nozzle_allowable_loads(in, m, 1);
    const auto w = [&b](int k) { return b[static_cast<std::size_t>(k - 1)]; };
    EXPECT_NEAR(w(16), 39.5f, 1e-4f);
    EXPECT_NEAR(w(18), 0.17722f, 1e-5f);
    EXPECT_NEAR(w(19), 700.66f, 0.05f);
    EXPECT_NEAR(w(20), 730.73f, 0.05f);
    EXPECT_NEAR(w(21), 398.25f, 0.05f);
    EXPECT_NEAR(w(24), 7800.0f, 0.01f);
    EXPECT_NEAR(w(26), 12359.0f, 1.0f);
    EXPECT_NEAR(w(27), 64056.0f, 4.0f);
    EXPECT_NEAR(w(28), 86975.0f, 5.0f);
    EXPECT_NEAR(w(29), 12359.0f, 1.0f);
    EXPECT_NEAR(w(30), 64056.0f, 4.0f);
    EXPECT_NEAR(w(35), 58873.0f, 5.0f);
    EXPECT_NEAR(w(36), -3076.2f, 0.5f);
    EXPECT_NEAR(w(37), 8500.1f, 0.5f);
    // P exceeds the allowable left by M1, and M1 the moment left by P.
    EXPECT_NEAR(message(737).value1, 1000.0f, 1e-3f);
    EXPECT_NEAR(message(737).value2, -3076.2f, 0.5f);
    EXPECT_NEAR(message(738).value1, 80000.0f, 1e-2f);
    EXPECT_NEAR(message(738).value2, 58873.0f, 5.0f);
}

// A pipe (form code 1) is checked with 87.5 % of its wall; beta above 0.5
// gives message 739; s >= Sy leaves Pa = Ma = 0 and no interaction: no load,
// no message.
TEST_F(NozzleAllowableLoads, PipeWallLargeNozzleAndNoMomentLeft) {
    NozzleLoadInputs in = thin_pipe_shell();
    NozzleLoadMaterial m{1, 20000, 15000};
    const NozzleLoadBlock b = nozzle_allowable_loads(in, m, 1);
    EXPECT_NEAR(b[3], 0.4375f, 1e-6f);
    EXPECT_TRUE(has_message(739));
    EXPECT_EQ(b[29], 0.0f);  // Ma: Sy - s < 0
    EXPECT_EQ(b[34], 0.0f);
    EXPECT_FALSE(has_message(737));
    EXPECT_FALSE(has_message(738));
}

// The same shell with a moment given: it exceeds the allowable moment 0.
TEST_F(NozzleAllowableLoads, MomentOnAShellWithNoAllowableLeft) {
    NozzleLoadInputs in = thin_pipe_shell();
    in.m2 = 100;
    nozzle_allowable_loads(in, NozzleLoadMaterial{1, 20000, 15000}, 1);
    EXPECT_NEAR(message(738).value1, 100.0f, 1e-4f);
    EXPECT_EQ(message(738).value2, 0.0f);
    EXPECT_FALSE(has_message(737));
}

}  // namespace
}  // namespace hx
