// Kettle shell stiffness of the fixed-tubesheet analysis, by hand: two shell
// stubs, two cones and the kettle cylinder in series.
#include "parts/tubesheets/kettle_shell_stiffness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

// Hand calculation (pi' = 3.1415925, all E = 30e6 psi, nu = 0.3):
//   cone  tk = 0.5, D1 = 30, Dcone = 40, Lc = 20:
//     K_cone = pi' 0.5 (30.5) 30e6 0.8 / 20 = 57,491,142.75 lb/in
//   kettle tq = 0.5, Dq = 40, Lq = 100:
//     K_q = pi' 0.5 (40.5) 30e6 / 100 = 19,085,174.44 lb/in
//   stub  ts = 0.5, Ds = 30, Ls = 10:
//     K_s = pi' 0.5 (30.5) 30e6 / 10 = 143,727,856.9 lb/in
//   Ks = trunc(1 / (2/K_cone + 1/K_q + 2/K_s)) = trunc(9,891,211.9) = 9,891,211
//   gamma, Tt = 300, Ts = 250, Ta = 70, alpha_t = 8e-6, all shell alpha
//   6.5e-6, L = 200:
//     230 (8e-6) 200 - (6.5e-6 (100) + 2 (6.5e-6) 20 + 2 (6.5e-6) 10) 180
//     = 0.368 - 0.1872 = 0.1808 in
//   nu: dD = 10; slope = ((20 - 12) 20 - 300)/(8 (8000)) sqrt(500)
//     = -0.0489140; cone = (0.3 + 0.0489140)(70)(30.5)/(5 K_cone)
//     = 2.591465e-6; kettle = 0.3 (40.5)(40)/(2 K_q) = 1.273240e-5;
//     stub = 0.3 (30.5)(30)/K_s = 1.909859e-6;
//     nu = 2 Ks/(30.5 x 30) (sum) = 0.372595
TEST(KettleShellStiffness, HandCalculation) {
    KettleGeometry g;
    g.cone_t = 0.5f;
    g.shell_diameter = 30;
    g.cone_diameter = 40;
    g.cone_length = 20;
    g.kettle_t = 0.5f;
    g.kettle_diameter = 40;
    g.kettle_length = 100;
    g.stub_t = 0.5f;
    g.stub_diameter = 30;
    g.stub_length = 10;
    g.e_cone = g.e_kettle = g.e_stub = 30e6f;
    g.nu_cone = g.nu_kettle = g.nu_stub = 0.3f;
    g.alpha_cone = g.alpha_kettle = g.alpha_stub = 6.5e-6f;
    g.alpha_tube = 8e-6f;
    g.tube_temp = 300;
    g.shell_temp = 250;
    g.room_temp = 70;
    g.tube_length = 200;
    const KettleResult r = kettle_stiffness(g);
    test::expect_hand_value(r.k_cone, 57491142.75f);
    test::expect_hand_value(r.k_kettle, 19085174.44f);
    test::expect_hand_value(r.k_stub, 143727856.9f);
    EXPECT_FLOAT_EQ(r.ks, 9891211.0f);
    EXPECT_EQ(r.ks, static_cast<float>(static_cast<long long>(r.ks)));  // a whole number
    test::expect_hand_value(r.gamma, 0.1808f, "r.gamma");
    test::expect_hand_value(r.nu, 0.372595f, "r.nu");
}

// No temperatures: no thermal load (gamma 0), not alpha times a length.
TEST(KettleShellStiffness, NoTemperaturesNoGamma) {
    KettleGeometry g;
    g.cone_t = g.kettle_t = g.stub_t = 0.5f;
    g.shell_diameter = g.stub_diameter = 30;
    g.cone_diameter = g.kettle_diameter = 40;
    g.cone_length = 20;
    g.kettle_length = 100;
    g.stub_length = 10;
    g.e_cone = g.e_kettle = g.e_stub = 30e6f;
    g.alpha_tube = 8e-6f;
    g.alpha_stub = 6.5e-6f;
    g.tube_length = 200;
    EXPECT_EQ(kettle_stiffness(g).gamma, 0.0f);
    // A part without length gives no stiffness rather than a division by 0.
    g.cone_length = 0;
    const KettleResult r = kettle_stiffness(g);
    EXPECT_EQ(r.k_cone, 0.0f);
    EXPECT_TRUE(std::isfinite(r.ks));
}

}  // namespace
}  // namespace hx
