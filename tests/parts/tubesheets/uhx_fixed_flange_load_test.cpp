// The flange bolt load W* that the ASME fixed-tubesheet analysis (UHX-13)
// takes by load case from the body flange of the side (UHX-8), through the
// whole calculation section of two sample jobs: bem-fixed-us (configuration
// b: tubesheet integral with the shell, extended as the bonnet's flange) and
// bem-tsflange-us (configuration c: tubesheet integral with the shell,
// clamped by a loose ring flange). The per-case values are those of the
// final run of the design call at the designed thickness, front tubesheet.
//
// Worked by hand (python3 with mpmath 1.3.0 for the Kelvin functions
// ber, bei and their derivatives, double precision) from the jobs' inputs:
//
// Flange loads (ASME VIII-1 Appendix 2, the front bonnet joint of both jobs,
// see tests/parts/flanges/ts_flange_bem_test.cpp): gasket 26.25 x 0.5 in
// (m = 3, y = 10 000 psi), b = 0.25, G = Gc = 25.75 in, rib 0.1875 x 25.25,
// 36 bolts of 3/4 in, Sa = Sb = 25 000 psi, P = 150 psi:
//   Wm1 = H + Hp = 78 115.4 + 22 462.6 = 100 578 lbf (operating);
//   W = (Am + Ab) Sa/2 = (9.98337 + 10.872) 12 500 = 260 692 lbf (seating).
// W* by case (UHX-13.5.6 with UHX-8): cases 1, 3, 4 W_op = Wm1; case 2 (no
// tube-side pressure on the channel flange) 0; operating cases 5 to 8 the
// gasket-seating load W_g = W.
//
// Tube field: dt = 0.75, tt = 0.065, p = 0.9375 in triangular, Nt = 192,
// Do = 23.5 in (ao = 11.75), mu = 0.2; AL = U Do = 1.5 x 23.5 = 35.25 in2
// (the two-pass lane U = dt + 0.75 in of TEMA class R), p* = p/sqrt(1 - 4
// AL/(pi Do^2)) = 0.9780870 in; d* = dt - 2 tt (St/S)(Et/E) with the tube's
// S and E at the tubesheet design temperature 300 F.
// Pass 1 (corroded): Ds = 24.25, ts = 0.25 in; h = nominal - 0.125 - 0.125;
//   L = 192 - 2 (0.125) - 2 h - 2 (0.125) (inner faces, the shell-side
//   allowance corroded away); h'g = 0.1875 - 0.125 = 0.0625 in cases 1-4.
// Pass 2 (new): Ds = 24, ts = 0.375; h = nominal; L = 191.75 - 2 h;
//   h'g = hg = 0.1875 in (no allowance taken from the groove).
// Design values (cases 1-4) at 300 F (shell and tubes, Table TM-1, Table
// 1A, Table Y-1): Es = Et = 28.3e6 psi, Ss = 20 000, Sy,s = 33 670 psi
// (SPS,s = max(3 Ss, 2 Sy,s) = 67 340); operating values (cases 5-8): shell
// at 190 F Es = 28.86e6, tubes at 130 F Et = 29.22e6 psi, tubesheet at the
// case's metal temperature (190 + 130)/2 = 160 F; gamma = (alpha_t (130 -
// 70) - alpha_s (190 - 70)) L = (6.56 x 60 - 6.68 x 120) 1e-6 L = -408e-6 L
// (Table TE-1, mean coefficients from 70 F).
//   Pe = J Ks,t/(1 + J Ks,t [QZ1 + (rhos - 1) QZ2]) (Ps' - Pt' + Pgamma +
//        Pomega + PW), PW = -U gammab W*/(2 pi ao^2);
//   sigma = (1.5 Fm/mu*)(2 ao/(h - h'g))^2 Pe, Fm the largest |Fm(x)| over
//        x = i Xa/50, i = 0..50;
//   sigma_s = |sigma_s,m| + |sigma_s,b| (UHX-13.5.10); h_b, h_s the
//        thicknesses bending and shear require (UHX-13.5.7, 13.5.8).
#include <gtest/gtest.h>

#include <cmath>

#include "data/access.h"
#include "data/fixed_ts_results.h"
#include "data/uhx_fixed_results.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "run/sample_job_fixture.h"

namespace hx {
namespace {

using F = FIXED_TS_RESULTS;
using U = UHX_FIXED_RESULTS;

// One load case of the front tubesheet by hand: PW, Pe, sigma, sigma_s, h_b
// and h_s.
struct HandCase {
    int load_case;
    double pw, pe, sigma, sigma_s, h_b, h_s;
};

// The hand values and the engine's single-precision ones meet to 2e-5 of
// the case's scale: of the tube-side pressure Pt' (about 350 psi) for the
// pressures, of the shell limit 1.5 Ss = 30 000 psi for the stresses and of
// the thickness for h_b and h_s (Pe of case 3 and 4 is the small difference
// of terms of some hundred psi).
void expect_cases(int pass, const HandCase (&rows)[8], double pressure_scale) {
    const FIXED_TS_RESULTS& f = *engine().fixed_ts_results;
    const UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
    for (const HandCase& c : rows) {
        const int k = c.load_case;
        EXPECT_NEAR(f.at(F::PW, 1, k, pass), c.pw, 2e-5 * pressure_scale) << "PW " << k;
        EXPECT_NEAR(f.at(F::Pe, 1, k, pass), c.pe, 2e-5 * pressure_scale) << "Pe " << k;
        EXPECT_NEAR(f.at(F::Sigma, 1, k, pass), c.sigma, 2e-5 * 30000) << "sigma " << k;
        EXPECT_NEAR(u.at(U::SigmaS, 1, k, pass), c.sigma_s, 2e-5 * 30000) << "sigma_s " << k;
        EXPECT_NEAR(u.at(U::Hb, 1, k, pass), c.h_b, 2e-5 * c.h_b) << "h_b " << k;
        EXPECT_NEAR(u.at(U::Hs, 1, k, pass), c.h_s, 2e-5 * c.h_b) << "h_s " << k;
    }
}

class UhxFlangeLoad : public test::SampleJobRun {};

// bem-fixed-us, configuration b: gammab = (Gc - C)/Do = (25.75 - 27.5)/23.5
// = -0.0744681; A = 29.125 in (the tubesheet extended to the flange's
// outside diameter), K = A/Do = 1.239362. Tubesheet SA-105: E = 28.1e6 psi,
// S = 20 000, Sy = 31 790 psi at 300 F; at 160 F E = 29.2 - 0.6 (0.6) =
// 28.84e6 psi, Sy = 33 780 - 690 (0.2) = 33 642 psi (limit of cases 5-8:
// max(3 S, 2 Sy) = 67 284 psi).
// The design: at the nominal 2.0 in (pass 1 h = 1.75) case 5 gives sigma_s
// = 68 364 psi > SPS,s = 67 340 psi; at 2.0625 in every check passes, so
// the tubesheet is 2.0625 in. Pass 1, h = 1.8125, L = 187.875 in:
//   E*/E = 0.3137744, nu* = 0.3374896 (UHX-11.5.2, h/p = 1.933333, mu* =
//   0.3228822).
//   case 1: W* = 100 578, gammab W*/(2 pi) = -1192.06, U = 5.927208:
//     PW = 51.17617 psi; Q2 = (omegas* Ps - omegac* Pt + gammab W*/(2 pi))/
//     (1 + Phi Zm) = -1250.868; Pe = -78.29845 psi, Fm = 0.1537065 (x =
//     1.922661), sigma = -10 082.13 psi;
//   case 5: W* = 260 692, U = 5.959500: PW = 133.3681 psi, Pgamma =
//     -738.1928, Pe = -269.2567 psi, Q2 = -2470.366, Q3 = 0.0765567, Fm =
//     0.1174825 (x = 1.633796), sigma = -24 703.97 psi (limit 67 284);
//     sigma_s,m = -2688.144, sigma_s,b = -63 310.41, sigma_s = 65 998.55
//     psi (limit 67 340); h_b = 1.098261 in, the largest need of pass 1.
constexpr HandCase kConfigBPass1[8] = {
    {1, 51.17617, -78.29845, -10082.13, 26445.49, 1.077003, 0.2062511},
    {2, 0, 79.00912, 5062.413, 21250.6, 0.7813797, 0.2075558},
    {3, 51.17617, 0.7106762, 8664.76, 9195.275, 1.002993, 0.06380476},
    {4, 51.17617, 14.97846, 4989.401, 7422.31, 0.7761769, 0.08999952},
    {5, 133.3681, -269.2567, -24703.97, 65998.55, 1.098261, 0.4943385},
    {6, 133.3681, -96.92463, -14428.44, 28452.2, 0.8393282, 0.1779476},
    {7, 133.3681, -190.3051, -21096.59, 44814.38, 1.014912, 0.3493883},
    {8, 133.3681, -175.8762, -17585.1, 49636.37, 0.9266048, 0.3228977},
};
// Pass 2, h = 2.0625, L = 187.625 in, h'g = 0.1875 in cases 1 to 4:
// case 1 sigma = (1.5 Fm/mu*)(2 ao/(2.0625 - 0.1875))^2 Pe = -8980.049 psi
// (with h'g = hg - ct = 0.0625 it would be -7930).
constexpr HandCase kConfigBPass2[8] = {
    {1, 32.58425, -86.50815, -8980.049, 21317.96, 1.213341, 0.3463236},
    {2, 0, 88.30744, 5539.661, 15118.88, 0.9932165, 0.3496269},
    {3, 32.58425, 1.799294, 7214.178, 9061.597, 1.106963, 0.1908034},
    {4, 32.58425, 12.47873, 3883.858, 5852.968, 0.8621404, 0.2104102},
    {5, 85.00173, -347.6885, -23910.65, 59485.22, 1.229515, 0.6383343},
    {6, 85.00173, -160.4759, -13223.03, 30575.41, 0.9143312, 0.2946238},
    {7, 85.00173, -259.4872, -19557.34, 44417.42, 1.11197, 0.4764023},
    {8, 85.00173, -248.6772, -17393.1, 45643.21, 1.04864, 0.4565558},
};

TEST_F(UhxFlangeLoad, ConfigurationBTakesTheBonnetFlangeLoadsByCase) {
    run_calculation("bem-fixed-us.KMT");
    EXPECT_FLOAT_EQ(ZTKS(11), 2.0625f);
    expect_cases(1, kConfigBPass1, 350);
    expect_cases(2, kConfigBPass2, 350);
    // h'g of the design cases: 0.0625 in corroded, the whole 0.1875 new;
    // 0 in the operating cases.
    const FIXED_TS_RESULTS& f = *engine().fixed_ts_results;
    EXPECT_FLOAT_EQ(f.at(F::HgPrime, 1, 1, 1), 0.0625f);
    EXPECT_FLOAT_EQ(f.at(F::HgPrime, 1, 1, 2), 0.1875f);
    EXPECT_FLOAT_EQ(f.at(F::HgPrime, 1, 5, 2), 0.0f);
    // The tube forces of case 5, pass 1, by the scan over 0 <= x <= Xa
    // (UHX-13.5.9): Ft,min = (Zd(0) + Q3 Zw(0)) Xa^4/2 = -0.4714201 at the
    // centre x = 0, Ft,max = 2.467935 at x = Xa; sigma_t,1 = (Ps xs - Pe
    // Ft,min - Pt xt)/(xt - xs) = -4148.698 psi, sigma_t,2 = 8633.020 psi
    // (xs = 0.8044364, xt = 0.8663562).
    EXPECT_NEAR(f.at(F::XFtMin, 1, 5, 1), 0.0, 1e-6);
    EXPECT_NEAR(f.at(F::FtMin, 1, 5, 1), -0.4714201, 2e-5 * 2.5);
    EXPECT_NEAR(f.at(F::FtMax, 1, 5, 1), 2.467935, 2e-5 * 2.5);
    EXPECT_NEAR(f.at(F::SigmaTFtMin, 1, 5, 1), -4148.698, 2e-5 * 13400);
    EXPECT_NEAR(f.at(F::SigmaTFtMax, 1, 5, 1), 8633.020, 2e-5 * 13400);
    // The stored record of pass 1 (component 15) is that of case 5: W* =
    // 260 692 lbf (word 145), E at the case's 160 F: 28.84e6 psi (word 5,
    // its temperature in word 207).
    EXPECT_NEAR(word(15, uhxw::W_STAR), 260692.1, 1.0);
    EXPECT_NEAR(word(15, uhxw::E), 28.84e6, 28.84e6 * 1e-6);
    EXPECT_FLOAT_EQ(word(15, uhxw::TUBESHEET_TEMPERATURE), 160.0f);
}

// bem-tsflange-us, configuration c: the ring's contact diameter G1 =
// (2 w0' + Go + B')/2 = 25.8125 in (ts_flange_bem_test.cpp), gammab =
// (Gc - G1)/Do = (25.75 - 25.8125)/23.5 = -0.00265957; the tubesheet is not
// extended: A = 26.25 in, K = 1.117021. Tubesheet SA-516 70: E = 28.3e6
// psi, Sy = 33 670 psi at 300 F; at 160 F E = 29.4 - 0.6 (0.6) = 29.04e6
// psi, Sy = 35 660 - 800 (0.2) = 35 500 psi (limit of cases 5-8: 71 000).
// d* = 0.75 - 2 (0.065)(0.67)(1) = 0.6629 in, mu* = 0.3222484. The TEMA
// thickness governs: 1.5625 in. Pass 1, h = 1.3125, L = 188.875 in:
//   case 1: W* = 100 578, PW = -U gammab W*/(2 pi ao^2) = 3.319023 psi,
//     Pe = -70.20060 psi, sigma = -10 680.85 psi, sigma_s = 27 664.94 psi;
//   case 5: W* = 260 692, PW = 8.650061 psi, Pe = -247.4491 psi, sigma =
//     -24 233.60 psi, sigma_s = 65 610.04 psi.
constexpr HandCase kConfigCPass1[8] = {
    {1, 3.319023, -70.2006, -10680.85, 27664.94, 0.8083514, 0.1913839},
    {2, 0, 67.08055, 5232.449, 23734.9, 0.5845377, 0.1856557},
    {3, 3.319023, -3.120048, -8225.43, 7392.66, 0.7170287, 0.06822821},
    {4, 3.319023, 0.8069475, 366.7863, 443.4635, 0.2007152, 0.06398151},
    {5, 8.650061, -247.4491, -24233.6, 65610.04, 0.7667947, 0.454301},
    {6, 8.650061, -109.2477, -10468.45, 18430.98, 0.5039778, 0.2005719},
    {7, 8.650061, -180.3835, -19848.1, 41956.79, 0.6939522, 0.3311728},
    {8, 8.650061, -176.3132, -15047.74, 42084.22, 0.6042348, 0.3237001},
};
constexpr HandCase kConfigCPass2[8] = {
    {1, 1.938854, -79.34667, -8964.019, 21621.72, 0.9391116, 0.3331755},
    {2, 0, 77.5491, 6007.255, 16861.71, 0.8027903, 0.3298753},
    {3, 1.938854, -1.797568, -6693.932, 7297.527, 0.8370053, 0.1908002},
    {4, 1.938854, 0.6391859, 264.4932, 324.0951, 0.3166069, 0.1886735},
    {5, 5.059168, -320.3209, -21921.94, 59225.77, 0.8682212, 0.5880891},
    {6, 5.059168, -162.8353, -11041.19, 23347.07, 0.6161676, 0.2989555},
    {7, 5.059168, -242.8487, -17761.74, 42426.58, 0.7815084, 0.4458551},
    {8, 5.059168, -240.3075, -15356.57, 40146.26, 0.7266711, 0.4411895},
};

TEST_F(UhxFlangeLoad, ConfigurationCTakesTheClampingFlangeLoadsByCase) {
    run_calculation("bem-tsflange-us.KMT");
    EXPECT_FLOAT_EQ(ZTKS(11), 1.5625f);
    expect_cases(1, kConfigCPass1, 350);
    expect_cases(2, kConfigCPass2, 350);
    // The record names the contact diameter G1 the analysis used.
    EXPECT_FLOAT_EQ(word(15, uhxw::G1), 25.8125f);
}

// bem-bellows-si: the toroidal bellows (ASME VIII-1 Appendix 26-8) that the
// TEMA pass with the element designs last is the one the analysis takes
// (joint rigidity KJ of UHX-13.5.2 and its diameter DJ), not one an earlier
// pass of the pressure-part chain designed at another thickness. The bellows
// settles at t = 0.608 mm, one ply, N = 2 convolutions, torus radius r = 35
// mm, on the 610 mm shell (Db = 630 - 2 x 10 = 610 mm); SA-240 304 at 150 C
// (302 F): Eb = 26.988e6 psi (Table TM-1, 27.0 at 300 F, 26.4 at 400 F) =
// 186 075.7 N/mm2, nu = 0.31. Root radius 3 t = 1.824 mm:
//   Dm = Db + 2 n t + 4 (3 t) + 2 r = 610 + 1.216 + 7.296 + 70 = 688.512 mm
//   tp = t sqrt(Db/Dm) = 0.572285 mm; x = 6.61 r^2/(tp Dm) = 20.55, so
//   B3 = 10.0 (Table 26-8, last row, x >= 20);
//   Kb = (n/N) Dm Eb (tp/r)^3 B3/(12 (1 - nu^2)) = 258.1687 N/mm (26-8.7);
//   Do = 4 (r + 3 t) + Db + 2 n t = 758.512 mm, DJ = Do - 2 t = 757.296 mm.
// Pass 1 of the front tubesheet (h = 48 - 3 - 3 = 42 mm, L = 4880 - 2 (3)
// - 2 (42) - 2 (3) = 4784 mm, shell Ds = 616, ts = 7 mm, SA-516 70 at 150 C:
// Es = 28.292e6 psi = 195 066.5 N/mm2): Ks = pi ts (Ds + ts) Es/L =
// 558 634.0 N/mm, J = 1/(1 + Ks/KJ) = 4.619294e-4 (with the 2.005 mm
// bellows of the first pass, KJ = 2622.5, it was 0.0047).
TEST_F(UhxFlangeLoad, AnalysisTakesTheBellowsThatWasDesigned) {
    run_calculation("bem-bellows-si.KMT");
    EXPECT_NEAR(ZDIME(117), 258.1687, 258.1687 * 2e-5);
    EXPECT_NEAR(ZDIMF(117), 258.1687, 258.1687 * 2e-5);
    EXPECT_NEAR(word(15, uhxw::KJ), 258.1687, 258.1687 * 2e-5);
    EXPECT_NEAR(word(15, uhxw::DJ), 757.296, 757.296 * 1e-6);
    EXPECT_FLOAT_EQ(word(15, uhxw::L), 4784.0f);
    EXPECT_NEAR(word(15, uhxw::J), 4.619294e-4, 4.619294e-4 * 2e-5);
}

}  // namespace
}  // namespace hx
