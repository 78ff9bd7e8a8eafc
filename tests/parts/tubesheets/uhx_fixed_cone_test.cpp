// A conical channel joined to a fixed tubesheet (UHX-13, configuration a):
// the channel coefficients of the cone in place of the cylinder's, and the
// cone values of the pass for the report.
#include "parts/tubesheets/uhx_fixed_cone.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "parts/tubesheets/uhx_fixed_case.h"
#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

using test::expect_within_half_percent;

// Channel Dc = 31 in, tc = 0.5 in, Ec = 27.9e6 psi, nu_c = 0.3, cone
// half-apex angle 30 degrees, h = 3 in, ao = 15 in, ac = 15.5 in (rho_c =
// 1.033333), Pt = 300 psi (case 1, Ps = 0). By hand:
//   beta_c = (12 x 0.91)^(1/4) / sqrt(tan 30 x 31.5 x 0.5) = 0.6028312
//     (the cylinder's: (12 x 0.91)^(1/4) / sqrt(31.5 x 0.5) = 0.4580526)
//   kc = beta_c Ec tc^3 / (6 x 0.91) = 385050.1
//   s = sqrt(sin 30) = 0.7071068; f = 2 s/(Dc beta_c) = 0.0756759;
//   g = 3 - f = 2.924324; c1 = tan 30/g = 0.1974303; c2 = s/g = 0.2418018;
//   c3 = tan^2 30/(s g) = 0.1612012; c4 = (f - 1) tan 30/g = -0.1824896
//   D'' = Dc + tc/cos 30 = 31.57735;
//   c5 = (3 tan 30/(4 tc Ec cos 30) - 1/(4 beta_c kc)) D'' = -3.287789e-5
//   lambda_c = (6 Dc/h^3) kc ((c1 + c4 + c3 beta_c h) h beta_c/2 + c2)
//     = 1376492
//   delta_c = (1 - 0.15) D''^2/(4 tc Ec cos 30) - cos 30 D''/(4 beta_c^2 kc
//     s) = 1.753903e-5 - 6.909597e-5 = -5.155694e-5
//   omega_c = ((h c3 beta_c + c1) delta_c - (c4 h/2 + c2/beta_c) c5) kc
//     rho_c beta_c = -5.042169
//   sigma_c,m = ac^2 Pt/((2 ac + tc) tc cos 30) = 5284.13 psi
Uhx13Input conical(float alpha) {
    Uhx13Input in;
    in.config = 1;
    in.load_case = 1;
    in.pt = 300;
    in.e = in.et = in.es = in.ec = 27.9e6f;
    in.s = in.ss = in.sc = 20000;
    in.st = 15000;
    in.e_ratio = 0.35f;
    in.nu_star = 0.32f;
    in.h = 3;
    in.ds = in.dc = 31;
    in.ts = in.tc = 0.5f;
    in.a_s = in.a_c = 15.5f;
    in.otl = 30;
    in.outside = 36;
    in.mu = 0.25f;
    in.mu_star = 0.3f;
    in.dt = 0.75f;
    in.tt = 0.065f;
    in.nt = 500;
    in.xs = 0.6875f;
    in.xt = 0.786444f;
    in.tube_length = 192;
    in.cone_alpha = alpha;
    return in;
}

TEST(UhxFixedCone, ChannelCoefficientsOfTheCone) {
    const Uhx13Result r = uhx13_case(conical(30));
    expect_within_half_percent(r.beta_c, 0.6028312, "beta_c");
    expect_within_half_percent(r.k_c, 385050.1, "kc");
    expect_within_half_percent(r.cone.g1, 2.924324, "g");
    expect_within_half_percent(r.cone.gc, 0.1974303, "c1");
    expect_within_half_percent(r.cone.gy, 0.2418018, "c2");
    expect_within_half_percent(r.cone.ge, 0.1612012, "c3");
    expect_within_half_percent(r.cone.gw, -0.1824896, "c4");
    expect_within_half_percent(r.cone.gb, -3.287789e-5, "c5");
    expect_within_half_percent(r.lambda_c, 1376492, "lambda_c");
    expect_within_half_percent(r.delta_c, -5.155694e-5, "delta_c");
    expect_within_half_percent(r.omega_c, -5.042169, "omega_c");
    expect_within_half_percent(r.sigma_cm, 5284.13, "sigma_c,m");
}

// No angle: the cylinder's beta_c and no cone terms.
TEST(UhxFixedCone, NoAngleKeepsTheCylinder) {
    const Uhx13Result r = uhx13_case(conical(0));
    expect_within_half_percent(r.beta_c, 0.4580526, "beta_c");
    EXPECT_EQ(r.cone.g1, 0.0f);
}

// With the cylinder (angle 0) the plate is the configuration-a plate of
// the case tests, whose case 1 (Ps = 0, Pt = 300 psi) gives by hand Pe =
// -226.370 psi, Q3 = -0.117227, Xa = 2.777022, Zm = 0.549771, Zw = Zv =
// 0.120637, Zd = 0.0684900, Ft,min = 0.227131, Ft,max = 1.61611 (the rim).
// Deflections (Pe/Kw)((Xa^4/2)(Q3 (Zm (rho_s - 1) + Zw) + Zv (rho_s - 1) +
// Zd) - Ft) with Kw = 2 Nt Kt/(pi ao^2) = 2 x 500 x 20326.2/(pi 225) =
// 28755.69 psi/in, Xa^4/2 = 29.73632 and the plate term 1.671807:
//   at Ft,min: -226.370/28755.69 (1.671807 - 0.227131) = -0.01137275 in
//   at Ft,max: -226.370/28755.69 (1.671807 - 1.61611) = -0.000438461 in
// and the larger magnitude of the two: -0.01137275 in.
TEST(UhxFixedCone, DeflectionsAtTheTubeForceExtremes) {
    const Uhx13Result r = uhx13_case(conical(0));
    expect_within_half_percent(r.pe, -226.370, "Pe");
    expect_within_half_percent(r.w_ft_min, -0.01137275, "w at Ft,min");
    expect_within_half_percent(r.w_ft_max, -0.000438461, "w at Ft,max");
    EXPECT_EQ(r.w_max, r.w_ft_min);
}

// The angle of a conical front channel: configuration a, head type 25
// without a channel cylinder material; item 261 over ZDIMG of the head.
TEST(UhxFixedCone, AngleOfTheConicalChannel) {
    reset_run_state(engine());
    ZTYP(2) = 25;
    ZDIMG(5) = 30;
    EXPECT_EQ(uhx13::fixed_cone_angle(1, 1), 30.0f);
    EXPECT_EQ(uhx13::fixed_cone_angle(1, 2), 0.0f);  // configuration b
    EXPECT_EQ(uhx13::fixed_cone_angle(2, 1), 0.0f);  // the rear head is no cone
    X(261) = 22.5f;
    EXPECT_EQ(uhx13::fixed_cone_angle(1, 1), 22.5f);
    ZMAT(2) = 1001;  // a channel cylinder: no cone at the tubesheet
    EXPECT_EQ(uhx13::fixed_cone_angle(1, 1), 0.0f);
    reset_run_state(engine());
}

// The report values of the pass: D' = array 21 of component 118 + 2 c' =
// 20 + 2 x 0.125 = 20.25 in (pass 1); Lc = 0.7 (sqrt(31 x 0.5/cos 30) +
// sqrt(20.25 x 0.5/cos 30)) = 0.7 (4.230586 + 3.419261) = 5.354893 in; in
// pass 2 c' = 0, D' = 20 in and Lc = 0.7 (4.230586 + 3.398088) = 5.340072.
TEST(UhxFixedCone, ReportValuesByPass) {
    reset_run_state(engine());
    A(21, 118) = 20;
    A(25, 118) = 7;
    A(26, 118) = 0.125f;
    const Uhx13Input in = conical(30);
    const Uhx13Result r = uhx13_case(in);
    uhx13::store_cone_values(1, 1, in, r);
    uhx13::store_cone_values(1, 2, in, r);
    const auto& w = engine().uhx_float_results.word;
    EXPECT_EQ(w(12), 30.0f);
    EXPECT_EQ(w(16), 7.0f);
    EXPECT_FLOAT_EQ(w(20), 20.25f);
    EXPECT_FLOAT_EQ(w(21), 20.0f);
    expect_within_half_percent(w(24), 5.354893, "Lc pass 1");
    expect_within_half_percent(w(25), 5.340072, "Lc pass 2");
    EXPECT_FLOAT_EQ(w(28), 0.125f);
    EXPECT_EQ(w(29), 0.0f);
    EXPECT_FLOAT_EQ(w(40), r.cone.gc);
    EXPECT_FLOAT_EQ(w(57), r.cone.gb);
    reset_run_state(engine());
}

}  // namespace
}  // namespace hx
