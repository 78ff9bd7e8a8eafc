#include "parts/tubesheets/floating_tubesheet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

// A stationary tubesheet of a floating-head exchanger, US units, load case 3
// (Ps = 150 psi, Pt = 300 psi, design properties): Do = 30 in (ao = 15),
// A = 36 in, Ds = Dc = 31 in, ts = tc = 0.5 in, Es = Ec = E = Et = 27.9e6
// psi, nu_s = nu_c = 0.3, E*/E = 0.35, nu* = 0.32, h = 3 in, hg' = 0.1 in,
// mu = 0.25, mu* = 0.3, dt = 0.75 in, tt = 0.065 in, Nt = 500, L = 192 in,
// S = 20000, Sy = 30000, St = 15000, Ss = Sc = 20000 psi, Sy,t = 30000 psi,
// k l = 40 in.
Uhx14Input stationary_case(char config) {
    Uhx14Input in;
    in.config = config;
    in.load_case = 3;
    in.ps = 150;
    in.pt = 300;
    in.e = in.et = in.es = in.ec = 27.9e6f;
    in.s = 20000;
    in.sy = 30000;
    in.st = 15000;
    in.ss = in.sc = 20000;
    in.sy_s = in.sy_c = in.sy_t = 30000;
    in.e_ratio = 0.35f;
    in.nu_star = 0.32f;
    in.h = 3;
    in.hg_eff = 0.1f;
    in.ds = in.dc = 31;
    in.ts = in.tc = 0.5f;
    in.otl = 30;
    in.outside = 36;
    in.mu = 0.25f;
    in.mu_star = 0.3f;
    in.dt = 0.75f;
    in.tt = 0.065f;
    in.nt = 500;
    in.tube_length = 192;
    // xs = 1 - 500 (0.75/30)^2 = 0.6875; xt = 1 - 500 (0.62/30)^2 = 0.786444
    in.xs = 0.6875f;
    in.xt = 0.786444f;
    // rt = 0.25 sqrt(0.62^2 + 0.75^2) = 0.243273; Ft = 40/rt = 164.425;
    // Ct = sqrt(19.73921 x 27.9e6/30000) = 135.490
    in.ct = 135.490f;
    in.ft = 164.425f;
    if (config == 'a') {
        in.a_s = in.a_c = 15.5f;
    } else {
        in.gc = 32.5f;
        in.gs = 32;
        in.a_c = 16.25f;
        in.a_s = 16;
        in.bolt_load = 400000;
    }
    return in;
}

using test::expect_hand_value;

// Hand calculation by UHX-14.5 (Kelvin functions from the published tables
// of ber, bei and their derivatives at Xa):
//   Xa = [24 x 27.9e6 x 500 x 0.065 x 0.685 x 225 x (1 - 0.1024)
//        / (9.765e6 x 192 x 27)]^(1/4) = 2.77702
//   F = 0.68/9.765e6 (2 x 6.68811e6 + 27.9e6 ln 1.2) = 1.28570;
//   Phi = 1.32 F = 1.69712
//   at Xa: ber = 0.0946302, bei = 1.730742, ber' = -1.269823,
//   bei' = 0.965057; psi1 = bei + 0.68/Xa ber' = 1.41981,
//   psi2 = ber - 0.68/Xa bei' = -0.141683, Z = psi2 bei' - psi1 ber'
//   = 1.66618, Zd = 0.0684900, Zv = Zw = 0.120637, Zm = 0.549771
//   Q1 = (rho_s - 1 - Phi Zv)/(1 + Phi Zm) = (0.033333 - 0.204735)/1.933025
//      = -0.0886707
//   omega_s* = omega_c* = 225 x 0.067778 x 0.033333/4 - 4.81294 = -4.68586
//   Q2 = (omega_s* Ps - omega_c* Pt)/(1 + Phi Zm) = 702.879/1.933025
//      = 363.616
//   Pe = -150; Q3 = Q1 + 2 Q2/(ao^2 Pe) = -0.110218
//   scan of 0 <= x <= Xa (UHX-14.5: the largest |Fm| and the extremes of Ft
//   over the whole radius): the centre x = 0 and x = Xa/50 .. Xa. At the
//   centre ber = 1, bei = 0 and ber'(x)/x -> 0, bei'(x)/x -> 1/2, so psi1(0)
//   = 0, psi2(0) = 1 - (1 - 0.32)/2 = 0.66:
//   Qm(0) = bei'(Xa) 0.66/Z = 0.965056 x 0.66/1.666175 = 0.382275
//   Qv(0) = psi1 0.66/(Xa Z) = 1.419807 x 0.66/(2.777022 x 1.666175)
//         = 0.202522
//   Fm(0) = (Q3 Qm(0) + Qv(0))/2 = (-0.0421337 + 0.202522)/2 = 0.0801943,
//   the largest |Fm| (0.0801772 at x = Xa/50, Q3/2 = -0.0551092 at Xa);
//   Zd(0) = psi2/(Z Xa^3) = -0.141683/(1.666175 x 21.41599) = -0.00397062
//   Zw(0) = ber'(Xa)/(Z Xa^2) = -1.269826/(1.666175 x 7.711853) = -0.0988245
//   Ft,min = Ft(0) = (Zd(0) + Q3 Zw(0)) Xa^4/2 = 0.00692165 x 29.73634
//          = 0.205825; Ft,max = Ft(Xa) = 1.64126
//   sigma = 1.5 x 0.0801943 (30/2.9)^2 (-150)/0.3 = -6436.53 psi
//   h_b = 30 sqrt(1.5 x 0.0801943 x 150/(0.3 x 30000)) + 0.1 = 1.44327 in
//   tau = (30/3)(-150)/(4 x 0.25) = -1500 psi;
//   h_s = 0.1 + 30 x 150/(4 x 0.25 x 15990) = 0.381426 in
//   Fs = min(2, max(1.25, 3.25 - 0.25 Xa^4 (Q3 Zw + Zd))) = 2
//   sigma_t,o = 1145.90, sigma_t,2 = 1145.90 psi
//   sigma_t,1 = (Ps xs - Pe Ft,min - Pt xt)/(xt - xs)
//      = (103.125 + 150 x 0.205825 - 235.9332)/0.098944 = -1030.22 psi
//   Ct = 135.490 <= Ft = 164.425: Stb = pi^2 x 27.9e6/(2 x 164.425^2)
//      = 5092.58 psi
//   sigma_s,m = 2288.10, sigma_s,b = -292.829, sigma_s = 2580.92 psi
//   sigma_c,m = 4576.19, sigma_c,b = 21480.5, sigma_c = 26056.7 psi
TEST(Uhx14Case, IntegralStationaryTubesheetByHand) {
    const Uhx14Result r = uhx14_case(stationary_case('a'));
    expect_hand_value(r.xa, 2.77702, "Xa");
    expect_hand_value(r.f, 1.28570, "F");
    expect_hand_value(r.phi, 1.69712, "Phi");
    expect_hand_value(r.psi1, 1.41981, "psi1");
    expect_hand_value(r.psi2, -0.141683, "psi2");
    expect_hand_value(r.z, 1.66618, "Z");
    expect_hand_value(r.zd, 0.0684900, "Zd");
    expect_hand_value(r.zv, 0.120637, "Zv");
    expect_hand_value(r.zm, 0.549771, "Zm");
    expect_hand_value(r.zw, 0.120637, "Zw");
    expect_hand_value(r.q1, -0.0886707, "Q1");
    expect_hand_value(r.omega_s_star, -4.68586, "omega_s*");
    expect_hand_value(r.q2, 363.616, "Q2");
    expect_hand_value(r.q3, -0.110218, "Q3");
    expect_hand_value(r.fm_max, 0.0801943, "Fm max");
    expect_hand_value(r.ft_min, 0.205825, "Ft,min");
    expect_hand_value(r.ft_max, 1.64126, "Ft,max");
    expect_hand_value(r.sigma, -6436.53, "sigma");
    expect_hand_value(r.h_b, 1.44327, "h_b");
    expect_hand_value(r.tau, -1500, "tau");
    expect_hand_value(r.h_s, 0.381426, "h_s");
    EXPECT_FLOAT_EQ(r.fs, 2.0f);
    expect_hand_value(r.sigma_to, 1145.90, "sigma_t,o");
    expect_hand_value(r.sigma_t1, -1030.22, "sigma_t,1");
    expect_hand_value(r.stb, 5092.58, "Stb");
    expect_hand_value(r.sigma_sm, 2288.10, "sigma_s,m");
    expect_hand_value(r.sigma_sb, -292.829, "sigma_s,b");
    expect_hand_value(r.sigma_cm, 4576.19, "sigma_c,m");
    expect_hand_value(r.sigma_cb, 21480.5, "sigma_c,b");
    expect_hand_value(r.sigma_c, 26056.7, "sigma_c");
    // Allowables of a design case: 1.5 S, 1.5 Ss, 1.5 Sc.
    EXPECT_FLOAT_EQ(r.sigma_all, 30000.0f);
    EXPECT_FALSE(r.over_bending);
    EXPECT_FALSE(r.over_channel);
}

// Configuration "d": gasketed both sides, Gc = 32.5, Gs = 32 in, W =
// 400000 lb; as = 16, ac = 16.25 (rho_s = 1.066667, rho_c = 1.083333):
//   F = 0.68/9.765e6 x 27.9e6 ln 1.2 = 0.354225; Phi = 0.467577
//   gamma_b = (Gc - Gs)/Do = 0.016667
//   Q1 = (0.066667 - 0.467577 x 0.120637)/(1 + 0.467577 x 0.549771)
//      = 0.00816145
//   omega_s* = 225 x 0.137778 x 0.066667/4 = 0.516667
//   omega_c* = 225 (2.173611 x 0.083333/4 - 0.033333) = 2.68880
//   Q2 = (0.516667 x 150 - 2.68880 x 300 + 0.016667 x 400000/6.2831855)
//      / 1.257061 = 264.023
//   Q3 = Q1 + 2 Q2/(ao^2 Pe) = 0.00816145 + 528.046/(225 x -150)
//      = -0.00748434
//   largest |Fm| = 0.100627 (at x = 14 Xa/50 = 0.777566; 0.100608 at 13 Xa/50,
//   0.100627 again to six figures on a scan of 5000 steps); sigma = 1.5 x
//   0.100627 (30/2.9)^2 (-150)/0.3 = -8076.46 psi; h_b = 1.60469 in
//   Ft,min at the centre (Zd(0), Zw(0) of the integral case above):
//   Ft(0) = (-0.00397062 + 0.00748434 x 0.0988245) x 29.73634 = -0.0960776
//   sigma_t,o = 1704.60 psi; sigma_t,1 = (Ps xs - Pe Ft,min - Pt xt)/(xt - xs)
//      = (103.125 - 14.41165 - 235.9332)/0.098944 = -1487.91 psi
TEST(Uhx14Case, GasketedTubesheetCarriesTheBoltMoment) {
    const Uhx14Result r = uhx14_case(stationary_case('d'));
    expect_hand_value(r.f, 0.354225, "F");
    expect_hand_value(r.phi, 0.467577, "Phi");
    expect_hand_value(r.gamma_b, 0.0166667, "gamma_b");
    expect_hand_value(r.q1, 0.00816145, "Q1");
    expect_hand_value(r.omega_s_star, 0.516667, "omega_s*");
    expect_hand_value(r.omega_c_star, 2.68880, "omega_c*");
    expect_hand_value(r.q2, 264.023, "Q2");
    expect_hand_value(r.fm_max, 0.100627, "Fm max");
    expect_hand_value(r.sigma, -8076.46, "sigma");
    expect_hand_value(r.h_b, 1.60469, "h_b");
    expect_hand_value(r.sigma_to, 1704.60, "sigma_t,o");
    expect_hand_value(r.sigma_t1, -1487.91, "sigma_t,1");
    EXPECT_EQ(r.sigma_s, 0.0f);
    EXPECT_EQ(r.sigma_c, 0.0f);
}

// Radial thermal expansion (input item 1610 = 2) in operating case 7 of the
// integral tubesheet above, with shell and channel strains against the
// tubesheet of 1e-4 and -5e-5:
//   Tsh = Es ts / as x 1e-4 = 27.9e6 x 0.5/15.5 x 1e-4 = 90.0000
//   Tch = Ec tc / ac x (-5e-5) = -45.0000
//   Q2 = (omega_s* Ps - omega_c* Pt - omega_s Tsh + omega_c Tch)/(1 + Phi Zm)
//      = (-4.685857 x 150 + 4.685857 x 300 - 4.812940 x 90 - 4.812940 x 45)
//        /1.933027 = (702.8786 - 649.7470)/1.933027 = 53.13161/1.933027
//      = 27.48622
//   (the two terms of the numerator are worked to seven figures: their
//   difference is a thirteenth of either, so six-figure terms would leave
//   Q2 uncertain in its fifth figure)
// The same strains outside the operating cases leave Q2 = 363.616.
TEST(Uhx14Case, RadialThermalTermsOfTheOperatingCases) {
    Uhx14Input in = stationary_case('a');
    in.radial_terms = true;
    in.shell_strain = 1e-4f;
    in.channel_strain = -5e-5f;
    in.load_case = 7;
    const Uhx14Result r = uhx14_case(in);
    expect_hand_value(r.tsh, 90.0, "Tsh");
    expect_hand_value(r.tch, -45.0, "Tch");
    expect_hand_value(r.q2, 27.48622, "Q2");
    in.load_case = 3;
    const Uhx14Result design = uhx14_case(in);
    EXPECT_EQ(design.tsh, 0.0f);
    expect_hand_value(design.q2, 363.616, "Q2 of a design case");
}

// Pe = 0 (Ps = Pt): Q3 = 0, sigma = 6 Q2/(hn^2 mu*), Fs = 1.25 and no
// division by Pe anywhere.
TEST(Uhx14Case, EqualPressuresTakeTheQ2Forms) {
    Uhx14Input in = stationary_case('d');
    in.ps = in.pt = 300;
    const Uhx14Result r = uhx14_case(in);
    EXPECT_EQ(r.pe, 0.0f);
    EXPECT_EQ(r.q3, 0.0f);
    EXPECT_FLOAT_EQ(r.fs, 1.25f);
    EXPECT_NEAR(r.sigma, 6 * r.q2 / (2.9f * 2.9f * 0.3f), 1e-3f * std::abs(r.sigma));
    EXPECT_TRUE(std::isfinite(r.sigma_t2));
    EXPECT_TRUE(std::isfinite(r.sigma_to));
}

// A shell over 1.5 Ss in a design case gets the elastic-plastic factor
// facts = 1.4 - 0.4 |sigma_s,b| / min(Sy,s, A3/2) (UHX-14.6), is computed
// again with Es* = facts Es and is then checked against A3 = max(3 Ss,
// SPS,s). With Ss = 1500 psi: 1.5 Ss = 2250 < sigma_s = 2580.92 psi;
// A3 = 4500 (no SPS); facts = 1.4 - 0.4 x 292.829/2250 = 1.347941 > 1, so
// the flag clears without a recompute.
TEST(Uhx14Case, ShellOverDesignAllowableTakesThePlasticFactor) {
    Uhx14Input in = stationary_case('a');
    in.ss = 1500;
    const Uhx14Result r = uhx14_case(in);
    EXPECT_FALSE(r.over_shell);
    EXPECT_FLOAT_EQ(r.facts, 1.0f);
    in.plasticity = 2;
    const Uhx14Result fixed = uhx14_case(in);
    EXPECT_TRUE(fixed.over_shell);
}

// Simply-supported re-run (input item 1654 = 2), configuration "a", case 3
// of the integral case above with the shell re-run: both marks set, so the
// shell and the channel have no coefficients (UHX-14.5 with the edge simply
// supported):
//   F = 0.68/9.765e6 x 27.9e6 ln 1.2 = 0.354225; Phi = 1.32 F = 0.467577
//   Xa, Zd, Zv, Zm as above (the tube field does not change)
//   Q1 = (0.033333 - 0.467577 x 0.120637)/(1 + 0.467577 x 0.549771)
//      = -0.0230738/1.257060 = -0.0183554
//   omega_s = omega_c = 0: omega_s* = 225 x 0.067778 x 0.033333/4
//      = 0.127083; omega_c* = 225 (2.067778 x 0.033333/4 - 0.016667)
//      = 0.127083
//   Q2 = (0.127083 x 150 - 0.127083 x 300)/1.257060 = -15.1643
//   Q3 = Q1 + 2 Q2/(ao^2 Pe) = -0.0183554 + 30.3286/33750 = -0.0174568
//   scan of 0 <= x <= Xa as above; with Q3 this small Fm follows Qv/2,
//   which rises off the centre: Fm(0) = 0.0979245, Fm(Xa/50) = 0.0979301,
//   Fm(11 Xa/50) = 0.0983086, Fm(13 Xa/50) = 0.0983021, and the largest at
//   x = 12 Xa/50 = 0.666485: ber = 0.996917, bei = 0.111013, ber' =
//   -0.0185002, bei' = 0.332900; 0.68/x = 1.020277;
//   psi1(x) = bei + 0.68/x ber' = 0.111013 - 0.0188754 = 0.0921373
//   psi2(x) = ber - 0.68/x bei' = 0.996917 - 0.339651 = 0.657267
//   Qm(x) = (bei'(Xa) psi2(x) - ber'(Xa) psi1(x))/Z
//         = (0.634299 + 0.116998)/1.666175 = 0.450911
//   Qv(x) = (psi1 psi2(x) - psi2 psi1(x))/(Xa Z)
//         = (0.933192 + 0.0130543)/4.627007 = 0.204505
//   Fm = (Q3 Qm + Qv)/2 = (-0.00787148 + 0.204505)/2 = 0.0983167 (on a scan
//   of 5000 steps 0.0983169 at x = 0.661: the 50 steps hold five figures)
//   sigma = 1.5 x 0.0983167 (30/2.9)^2 (-150)/0.3 = -7891.06 psi
//   h_b = 30 sqrt(1.5 x 0.0983167 x 150/(0.3 x 30000)) + 0.1 = 1.58732 in
//   shear, tubes and shell are not checked; channel: sigma_c,m = 15.5^2
//   x 300/(31.5 x 0.5) = 4576.19 psi, sigma_c,b = 0 (k_c = 0), against
//   A3 = max(3 Sc, SPS,c) = 60000 psi.
TEST(Uhx14Case, SimplySupportedShellRerunByHand) {
    Uhx14Input in = stationary_case('a');
    in.ss_shell = in.ss_channel = true;
    in.mark_s = in.mark_c = true;
    const Uhx14Result r = uhx14_case(in);
    EXPECT_EQ(r.lambda_s, 0.0f);
    EXPECT_EQ(r.lambda_c, 0.0f);
    expect_hand_value(r.f, 0.354225, "F");
    expect_hand_value(r.phi, 0.467577, "Phi");
    expect_hand_value(r.q1, -0.0183554, "Q1");
    expect_hand_value(r.omega_s_star, 0.127083, "omega_s*");
    expect_hand_value(r.omega_c_star, 0.127083, "omega_c*");
    expect_hand_value(r.q2, -15.1643, "Q2");
    expect_hand_value(r.q3, -0.0174568, "Q3");
    expect_hand_value(r.fm_max, 0.0983167, "Fm max");
    expect_hand_value(r.sigma, -7891.06, "sigma");
    expect_hand_value(r.h_b, 1.58732, "h_b");
    EXPECT_EQ(r.tau, 0.0f);
    EXPECT_EQ(r.h_s, 0.0f);
    EXPECT_EQ(r.sigma_to, 0.0f);
    EXPECT_FALSE(r.tube_load_set);
    EXPECT_EQ(r.sigma_s, 0.0f);
    expect_hand_value(r.sigma_cm, 4576.19, "sigma_c,m");
    EXPECT_EQ(r.sigma_cb, 0.0f);
    EXPECT_FLOAT_EQ(r.channel_allowable, 60000.0f);
}

// The channel re-run (mark Mc only): the shell keeps its coefficients
// (lambda_s = 6.68811e6 psi as above), the channel has none:
//   F = 0.68/9.765e6 (6.68811e6 + 27.9e6 ln 1.2) = 0.819961;
// only the tubesheet bending is checked (no shear, tube, shell or channel
// stress).
TEST(Uhx14Case, SimplySupportedChannelRerunChecksBendingOnly) {
    Uhx14Input in = stationary_case('a');
    in.ss_shell = in.ss_channel = true;
    in.mark_c = true;
    const Uhx14Result r = uhx14_case(in);
    expect_hand_value(r.lambda_s, 6.68811e6, "lambda_s");
    EXPECT_EQ(r.lambda_c, 0.0f);
    expect_hand_value(r.f, 0.819961, "F");
    EXPECT_NE(r.sigma, 0.0f);
    EXPECT_EQ(r.tau, 0.0f);
    EXPECT_EQ(r.sigma_s, 0.0f);
    EXPECT_EQ(r.sigma_c, 0.0f);
}

// With the option but before a re-run (no mark) the integral analysis is
// the one above, and the shell and channel are held to A3 = max(3 S, SPS)
// = 60000 psi instead of 1.5 S = 30000 psi: sigma_c = 26056.7 psi passes
// either way, so take Sc = 15000 psi (1.5 Sc = 22500, A3 = 45000 psi).
TEST(Uhx14Case, SimplySupportedOptionHoldsTheSidesToA3) {
    Uhx14Input in = stationary_case('a');
    in.sc = 15000;
    in.plasticity = 2;
    const Uhx14Result plain = uhx14_case(in);
    EXPECT_FLOAT_EQ(plain.channel_allowable, 22500.0f);
    EXPECT_TRUE(plain.over_channel);
    in.ss_shell = in.ss_channel = true;
    const Uhx14Result r = uhx14_case(in);
    expect_hand_value(r.sigma_c, 26056.7, "sigma_c");
    EXPECT_FLOAT_EQ(r.channel_allowable, 45000.0f);
    EXPECT_FLOAT_EQ(r.shell_allowable, 60000.0f);
    EXPECT_FALSE(r.over_channel);
}

// Conical channel (half-apex angle 30 deg) on the integral stationary
// tubesheet above; Dc = 31, tc = 0.5 in, Ec = 27.9e6 psi:
//   beta_c = 0.458053 /in, k_c = 292575 lb, delta_c = 1.46389e-5 in^3/lb
//   s = sqrt(sin 30) = 0.707107, cos 30 = 0.866025, tan 30 = 0.577350
//   g1 = 3 - 2 s/(Dc beta_c) = 3 - 1.414214/14.19964 = 2.900405
//   gC = t/g1 = 0.199059; gE = t^2/(s g1) = 0.162531;
//   gW = (0.0995951 - 1) t/g1 = -0.179233; gY = s/g1 = 0.243796
//   gB = (3 t/(4 tc Ec c) - 1/(4 beta_c k_c))(Dc + tc/c)
//      = (3.58422e-8 - 1.86546e-6)(31.57735) = -5.77747e-5
//   lambda_c = 6 x 31/27 x 292575 ((3 x 0.458053 x 0.162531 + 0.199059
//      - 0.179233) x 0.458053 x 1.5 + 0.243796) = 828118 psi
//   F = 0.68/9.765e6 (6.68811e6 + 828118 + 5.08677e6) = 0.877628;
//   Phi = 1.158469
//   Q1 = (0.033333 - 1.158469 x 0.120637)/(1 + 1.158469 x 0.549771)
//      = -0.0650144
//   omega_c = ((3 gE beta_c + gC) delta_c - (1.5 gW + gY/beta_c) gB)
//      k_c rho_c beta_c = 2.96365 in^2; omega_c* = 0.127083 - 2.96365
//      = -2.83657; omega_s* = -4.68586 (as above)
//   Q2 = (-4.68586 x 150 + 2.83657 x 300)/1.636893 = 90.4715
//   sigma_c,m = 15.5^2 x 300/(31.5 x 0.5)/cos 30 = 5284.13 psi
//   Mt = (Zv + Q1 Zm) Pe + 2 Zm Q2/ao^2 = -12.2921
//   Bc = (beta_c gC delta_c - gB gY) Pt = 0.00462600
//   Gm = (gC h beta_c/2 + gY) 6 (1 - nu*^2)/E* (ao/h)^3 = 2.62362e-5
//   sigma_c,b = 6 k_c/tc^2 (Bc - Mt Gm) = 34747.3 psi
TEST(Uhx14Case, ConicalChannelByHand) {
    Uhx14Input in = stationary_case('a');
    in.cone = true;
    in.cone_alpha = 30;
    in.plasticity = 2;
    const Uhx14Result r = uhx14_case(in);
    expect_hand_value(r.cone.g1, 2.900405, "g1");
    expect_hand_value(r.cone.gc, 0.199059, "gC");
    expect_hand_value(r.cone.ge, 0.162531, "gE");
    expect_hand_value(r.cone.gw, -0.179233, "gW");
    expect_hand_value(r.cone.gy, 0.243796, "gY");
    expect_hand_value(r.cone.gb, -5.77747e-5, "gB");
    expect_hand_value(r.lambda_s, 6.68811e6, "lambda_s");
    expect_hand_value(r.lambda_c, 828118, "lambda_c");
    expect_hand_value(r.f, 0.877628, "F");
    expect_hand_value(r.q1, -0.0650144, "Q1");
    expect_hand_value(r.omega_c, 2.96365, "omega_c");
    expect_hand_value(r.omega_c_star, -2.83657, "omega_c*");
    expect_hand_value(r.q2, 90.4715, "Q2");
    expect_hand_value(r.sigma_cm, 5284.13, "sigma_c,m");
    expect_hand_value(r.sigma_cb, 34747.3, "sigma_c,b");
}

}  // namespace
}  // namespace hx
