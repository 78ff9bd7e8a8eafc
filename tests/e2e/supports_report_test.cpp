// The section "DetSupports" of the BEM sample: the Zick saddle pages,
// checked against a golden page worked by hand.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "e2e/engine_library.h"
#include "e2e/job_text.h"
#include "e2e/report_text.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// The first printed page of the section "DetSupports" of a report text:
// trailing blanks and the empty lines at its end removed.
std::string first_supports_page(const std::string& report) {
    std::istringstream in(report);
    std::string page;
    bool section = false, in_page = false;
    for (std::string l; std::getline(in, l);) {
        while (!l.empty() && (l.back() == ' ' || l.back() == '\r')) l.pop_back();
        if (l == "[Section Start] DetSupports") section = true;
        if (!section) continue;
        if (l.find("Page Break") != std::string::npos) {
            if (in_page) break;
            in_page = true;
            continue;
        }
        if (in_page) page += l + "\n";
    }
    while (page.ends_with("\n\n")) page.pop_back();
    return page;
}

// The Zick pages of the BEM saddles (tests/fixtures/reports/bem_saddle_zick.txt),
// read line by line against this hand calculation (L. P. Zick, 1951):
//   shell 24 in ID, t = 0.375 in, c = 0.125 in: ts = 0.25 in, OD 24.75 in,
//   R = (24.75 - 0.25)/2 = 12.25 in; L = 187.625 in between the tangent
//   lines, A = 30 in, heads flat-ended bonnets (H = 0); theta = 120 deg,
//   b = 4.5 in; SA-516 70 at 300 F: S = 20 000 psi, E = 0.85.
//   Loads: the weight calculation gives W = 8672.21 lbf, split about the
//   centre of gravity into Q1 = 4701.34 lbf and Q2 = 3970.87 lbf (Q1 + Q2 =
//   W; DesignRun.SampleJobSaddlesByZick).
//   Pressure: P R/(2 ts) = 150 x 12.25 / 0.5 = 3675 psi.
//   Saddle bending (A/R = 30/12.25 = 2.449 > 0.5, shell not stiffened):
//     Delta = 5 theta/12 + 30 = 80 deg = 1.3963 rad; sin 0.98481, cos 0.17365;
//     K1 = (D + sin cos - 2 sin^2/D)/(sin/D - cos)
//        = (1.39626 + 0.17101 - 1.38920)/(0.70532 - 0.17365) = 0.33493;
//     1 - (1 - A/L + R^2/(2AL)) = 1 - (1 - 0.15989 + 0.01333) = 0.14656;
//     S1 = Q A x 0.14656 / (K1 R^2 ts) = 4701.34 x 30 x 0.14656 / 12.5650
//        = 1645.1 psi; with pressure 5320.1, printed 5320 psi (saddle 2:
//        1389.5 + 3675 = 5065).
//   Mid-span: S1 = Q L/(4 pi R^2 ts) x (1 + 2 R^2/L^2 - 4A/L)
//        = 882 088 / 471.44 x (1.00853 - 0.63958) = 690.3 psi; 4365 psi
//        (saddle 2: 583.1 + 3675 = 4258); both against S E = 17 000 psi.
//   Shear (A > R/2): alpha = 180 - (60 + 120/20) = 114 deg = 1.9897 rad,
//     K2 = sin a/(pi - a + sin a cos a) = 0.91355/0.78035 = 1.17069;
//     S2 = K2 Q/(R ts) (L - 2A)/L = 1.17069 x 1535.13 x 0.68021 = 1222.5 psi
//     (saddle 2: 1032.5 psi) against 0.8 S = 16 000 psi.
//   Horn (L = 187.625 >= 8 R = 98: the long-vessel form, "S71 = 3 * Q ..."):
//     beta = pi - theta/2 = 2.0944 rad, sin 0.86602, cos -0.50001;
//     e = (sin/beta)^2 = 0.17098, l = e - 1/2 - sin(2 beta)/(4 beta) = -0.22565;
//     K = (0.75 cos e - 5 sin cos^2/(4 beta) + cos^3/2 - sin/(4 beta) + cos/4
//         - beta sin l)/(2 pi l) = 0.0528517 for A/R >= 1 (Zick's table:
//     0.053 at 120 deg); b + 1.56 sqrt(R ts) = 4.5 + 1.56 x 1.75
//     = 7.23 in; S71 = -Q/(4 ts 7.23) - 3 K Q/(2 ts^2) = -650.3 - 5963.3
//     = -6613.6 psi, printed -6614 (saddle 2: -5586 psi) against
//     -1.25 S = -25 000 psi.
//   Ring compression: K5 = (1 + cos a)/(pi - a + sin a cos a) = 0.59326/
//     0.78035 = 0.76026; S72 = K5 Q/(ts 7.23) = 3574.2/1.8075 = 1977 psi
//     (saddle 2: 1670 psi) against 0.5 Sy = 16 835 psi.
//   The span ends at the tubesheets at both saddles (H = 0).
//   Not under internal pressure (no external pressure: -Pe R/(2 ts) = 0):
//     K1* = (D + sin cos - 2 sin^2/D)/(1 - sin/D) = 0.17807/0.29468 =
//     0.60428; at the saddles -Q A x 0.14656/(K1* R^2 ts) = -911.8 and
//     -770.1 psi (K1/K1* = 0.55427 of the tension values 1645.0 and
//     1389.5), printed -912 and -770; at mid-span -690 and -583 psi;
//     UG-23(b): A = 0.125/(12.25/0.25) = 0.002551, chart CS-2 at 300 F
//     between (0.002, 15 000) and (0.003, 16 200) log-log: B = 15 709 psi,
//     below S = 20 000: the allowable is 15 709 psi (printed negative).
// No stiffening rings in this job. Each check prints "ok".
TEST(SupportsReport, BemSaddlePagesMatchTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    const std::string job = dir.file("bem-fixed-us.KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT", job);
    ASSERT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                          dir.file("stdout.txt")),
              0);
    const std::string report = read_file(dir.file("bem-fixed-us.KMX"));
    const std::string golden =
        read_file(std::string(HX_TEST_DATA_DIR) + "/reports/bem_saddle_zick.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(first_supports_page(report), golden);
    // The horn and ring compression page follows.
    EXPECT_NE(report.find("S71, limit -1.25 S .. -6614           -5586           -25000     ok"),
              std::string::npos);
    EXPECT_NE(report.find("S72, limit 0.5 Sy ... 1977            1670            16835      ok"),
              std::string::npos);
    EXPECT_NE(report.find("S71 = 3 * Q * K7 / (2 * tsw**2)"), std::string::npos);
}

// The saddle design pages of the BEM sample (saddle 1, Q = 4701.34 lbf from
// the weights, as the Zick pages above), by hand from the saddle the
// diameter rules give a 24.75 in shell: base plate B = 21.4375 in wide,
// Lb = 4.5 in deep, tb = 0.5 in; web and ribs tw = tg = 0.5 in, n = 3 ribs;
// axis height h = 30 in, Ro = 12.375 in. Fh = 0.10 Q = 470.13 lbf (bearing
// surface 4, no bundle pull for a fixed-tubesheet unit, no wind or seismic
// force asked for). SA-516 70 yield at 300 F Sy = 33 670 psi: 2/3 Sy =
// 22 447 psi.
//   Strip method (ribs and web): S = 3 G - tg = 13.5 - 0.5 = 13.0 in;
//   loaded length S + B - 2 tg = 33.4375 in; q = Q/33.4375 = 140.60 lbf/in;
//   3 tg + tb = 2.0 in; e = Lb - 2.0 = 2.5 in; p = q/(2.0 + 1.25) =
//   43.26 psi; M = p e^2/6 = 45.06, printed 45; 6 M/tb^2 = 1081.5, printed
//   1082 psi; the largest bending stress is the beam method's
//   (Q Lb/8)/(B tb^2/6) = 2644.50/0.893229 = 2960.6, printed 2961 psi.
//   Web as a column: s = B/2 = 10.71875 in; loaded area s Lb = 48.23 in2;
//   P = s Lb Q/(B Lb) = 2350.67 lbf; A = s tg + tw Lb = 7.61 in2;
//   fa = 308.9 psi; I = tw Lb^3/12 = 3.797 in4; r = (I/A)^0.5 = 0.7064 in;
//   l = h - Ro = 17.625 in; K l/r = 2 (17.625)/0.70638 = 49.902; Fh/(2 B) =
//   10.965 lbf/in; M = s l Fh/(2 B) = 2071.5 lbf in; fb = M (Lb/2)/I =
//   1227.6 psi; Fa by AISC with the saddle's Fy = Sy = 33.67 ksi: Cc =
//   sqrt(2 pi^2 29 000/33.67) = 130.389, (K l/r)/Cc = 0.382718, Fa =
//   (1 - 0.073237) 33.67/(1.666667 + 0.143519 - 0.007007) = 17.305 ksi;
//   fa/Fa + fb/Fb = 0.0179 + 0.0547 = 0.07 (Fb = 2/3 Sy).
//   Outer ribs: area s Lb/2 = 24.12 in2, P = 1175.34 lbf, A = tw Lb + tg s/2
//   = 4.93 in2, fa = 238.4 psi; l = h - tb - Ro cos(asin(B/(2 Ro))) =
//   29.5 - 6.1846 = 23.3154 in; r = 0.87761 in, K l/r = 53.134; M = (s/2) l
//   Fh/(2 B) = 1370.2 lbf in; fb = 812.0 psi; Fa (K l/r/Cc = 0.407500) =
//   17.048 ksi; 0.0140 + 0.0362 = 0.05.
//   Anchor bolts, SA-193 B7 0.75 in: root area 0.302 in2 (the inch series
//   the flanges take, not the shank's 0.4418); shear capacity 0.4 Sy Ar =
//   0.4 (105 000)(0.302) = 12 684 lbf against Fh/2 = 235 lbf per bolt.
TEST(SupportsReport, BemSaddleDesignPagesMatchTheHandCalculation) {
    use_private_settings_home();
    TempFolder dir;
    const std::string job = dir.file("bem-fixed-us.KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT", job);
    ASSERT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                          dir.file("stdout.txt")),
              0);
    const std::string report = read_file(dir.file("bem-fixed-us.KMX"));
    for (const std::string line :
         {" Rib thickness, tg ............................. 0.5 in",
          " Effective rib length, S ....................... 13.0 in",
          " Loaded length, S + B - 2 tg ................... 33.4375 in",
          " Load per unit length q, in lbf    per in    ... 140.6",
          " Ribs and base plate, 3 tg + tb ................ 2.0 in",
          " Overhang, e = Lb - (3 tg + tb) ................ 2.5 in",
          " Bearing pressure, p = q/(3 tg + tb + e/2) ..... 43.26 psi",
          " Overhang moment/width, p*e**2/6 (p to 0 on e) . 45 lbf",
          " Overhang bending stress, 6 M/tb**2 ............ 1082 psi",
          " Largest bending stress ........................ 2961 psi",
          " Base plate bending stress, Mb/Z ............... 2961 psi",
          " Web thickness, tw ........... 0.5 in      Rib thickness, tg . 0.5 in",
          " Axial load, P = s Lr Q/(B Lb) ................. 2351 lbf",
          " Section area, A = s tg + tw Lr ................ 7.61 in2",
          " Axial stress, fa = P/A ........................ 309 psi",
          " Moment of inertia, I = tw Lr**3/12 ............ 3.8 in4",
          " Radius of gyration, r = (I/A)**0.5 ............ 0.7064 in",
          " Slenderness, K l/r ............................ 49.9",
          " Horizontal load per length, Fh/(2 B) .......... 10.97 lbf/in",
          " Bending moment, M = s l Fh/(2 B) .............. 2072 lbf*in",
          " Extreme fibre distance, c = Lr/2 .............. 2.25 in",
          " Bending stress, fb = M c/I .................... 1228 psi",
          " Allowable compression, Fa (AISC, Fy = S) ...... 17305 psi",
          " Effective length factor, K .................... 2",
          " Interaction, fa/Fa + fb/Fb .................... 0.07",
          " Loaded area, s Lr/2 ........................... 24.12 in2",
          " Axial load, P = (s Lr/2) Q/(B Lb) ............. 1175 lbf",
          " Section area, A = tw Lr + tg s/2 .............. 4.93 in2",
          " Axial stress, fa = P/A ........................ 238 psi",
          " Column height, l .............................. 23.3154 in",
          " Slenderness, K l/r ............................ 53.1",
          " Bending moment, M = (s/2) l Fh/(2 B) .......... 1370 lbf*in",
          " Bending stress, fb = M c/I .................... 812 psi",
          " Allowable compression, Fa (AISC, Fy = S) ...... 17048 psi",
          " Interaction, fa/Fa + fb/Fb .................... 0.05",
          " Bolt diameter ............... 0.75 in     Root area ......... 0.302 in2",
          " Allowable shear load ........ 12684 lbf   Verdict ........... ok"})
        EXPECT_NE(report.find(line), std::string::npos) << line;
}

// The BEM exchanger on a skirt lapped over the rear bonnet cylinder
// (junction A), by hand from the job:
//   Support position: the skirt sits below its lap, p = Lp - s0 - 3 ec - L0
//   with Lp = 2 (2.0625 - 0.1875) + 187.625 + 8 = 199.375 in (tubesheets less
//   their recess, shell, rear cylinder), s0 = 0.125, ec = 0.375 in (the
//   cylinder's wall), L0 = 6 in: p = 192.125 in. The empty vessel's centre
//   of gravity (DesignRun weights, without the saddles: 463 065.96 -
//   25 023.61 = 438 042.35 lb in / 4875.80 lb = 89.84 in, rounded up to the
//   0.5 in step) is 90.0 in: the
//   loads are worked again at the moved support, arm 102.125 in = 8.5104 ft.
//   Weights: W_E = 5135.79 - 259.99 (the saddles) = 4875.80 lb, W_C =
//   3536.42 lb (water), W = 8412.22 lb.
//   Seismic: Fp = 0.1 W = 841.22 lb (SDS = 1/3, as the saddled job), moment
//   841.22 (102.125) = 85 910 lb in; vertical 0.2 W SDS = 560.81 lb.
//   Wind: F = 23.04 (0.85)(0.63)(59.8447) = 738.36 lb, moment 75 405 lb in.
//   Skirt: D_Z = 24.75 + 3 (0.375) - 0.375 = 25.5 in; the skirt carries the
//   whole vessel once, W = W_E + W_C = 8412.22 lb: F_p = 4 M/D_Z - W =
//   13 476.04 - 8412.22 = 5063.8 lb; F_q = -21 888.3 lb.
//   Part wall at the junction less its 0.125 in allowance: e_B = 0.25 in;
//   D_B = 24.375 in; W_B = 1.082 (24.75 + 4)^2 (0.375)(0.283) = 94.91 lb
//   (the rear head); s_p = (F_p + W_B + W_C)/(pi D_B e_B) + P D_B/(4 e_B) =
//   8695.15/19.1441 + 3656.25 = 4110.4 psi; s_q = 3656.25 - (21 888.3 -
//   3536.42 - 94.91)/19.1441 = 2702.6 psi.
//   Reactions: no lug offset and a load per support 1.1 W/2 = 4626.7 lb
//   below 23 500 lb give e = 4 in, Dc = (2 x 4 + 24.75)/12 = 2.729167 ft;
//   wind 738.359 x 8.51042 / 2.729167 = 2302.44 lb; seismic 841.222 x
//   8.51042 / 2.729167 + 560.81 = 2623.20 + 560.81 = 3184.01 lb, the larger.
//   The loads run twice (before and after the support moved); each named
//   result is written once, at the support as placed.
TEST(SupportsReport, SkirtCarriesTheVesselOnceAtItsMovedSupport) {
    use_private_settings_home();
    TempFolder dir;
    const std::string job = dir.file("bem-vertical-skirt-us.KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-vertical-skirt-us.KMT", job);
    ASSERT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet", "--results",
                           dir.file("skirt.results")},
                          dir.file("stdout.txt")),
              0);
    const std::string report = read_file(dir.file("bem-vertical-skirt-us.KMX"));
    for (const std::string line :
         {" Part wall less corrosion, e_B ................... 0.25 in",
          " Overturning moment, M ........................... 85910 lbf*in",
          " Axial force, tension side, F_p = 4M/D_Z - W ..... 5064 lbf",
          " Axial force, compression side, F_q = -W - 4M/D_Z  -21888 lbf",
          " Axial stress of the part, tension side, s_p ..... 4110 psi",
          " Axial stress of the part, compression side, s_q . 2703 psi",
          " Support to vessel mid-length  8.036 ft", " Lever arm of the loads ...... 8.51 ft",
          " Seismic force, Fp ........... 841 lbf", " Vertical seismic force ...... 561 lbf"})
        EXPECT_NE(report.find(line), std::string::npos) << line;
    const std::string results = read_file(dir.file("skirt.results"));
    const auto last = [&](const std::string& name) {
        const std::size_t at = results.rfind("\n" + name + ",");
        return at == std::string::npos ? 0.0 : std::stod(results.substr(at + name.size() + 2));
    };
    EXPECT_NEAR(last("SeismicMoment"), 85909.8, 1.0);
    EXPECT_NEAR(last("WindMoment"), 75405.0, 1.0);
    for (const auto& [name, value] :
         {std::pair{"WindSeismicLoad", 3184.01}, std::pair{"WindLoad", 2302.44},
          std::pair{"SeismicLoad", 3184.01}}) {
        const std::string line = std::string("\n") + name + ",";
        const std::size_t first = results.find(line);
        ASSERT_NE(first, std::string::npos) << name;
        EXPECT_EQ(results.find(line, first + 1), std::string::npos) << name << " written twice";
        EXPECT_NEAR(last(name), value, 0.02) << name;
    }
}

// The BEM on four lugs with a 0.25 in wear plate (type 4: pad, more than two
// supports): the depth (lug height) the local shell stress asks, by hand,
// with D = 24.75 in, t = 0.25 in (0.375 less 0.125), S = 20 000 psi, P =
// 150 psi, W = 8412.22 lbf (the full weight, SupportsReport.SkirtCarries-
// TheVesselOnceAtItsMovedSupport), f = 1, the load class's lever e' =
// 2.875 in and gusset spacing b = 6 in:
//   beta = b/D = 0.242424; K = a0 + a1 beta + ... + a4 beta^4 per type:
//   0.0502389, 0.0416972, 0.0061815, 0.0061645 for types 1 to 4;
//   sigma_p = P R/t = 150 x 12.375/0.25 = 7425 psi; G = 6 D f W e' =
//   3 591 491; H = (1.25 S - sigma_p) t^2 = 17 575 x 0.0625 = 1098.44;
//   h = sqrt(K G/H): 12.8165, 11.6762 (printed 11.6763: K of type 2 to more
//   figures than the six carried here), 4.4957, 4.4895 in.
// Its own type asks 4.4895 in, below the 6.0 in lug; the 12.82 in of type
// 1 (no pad, two supports or fewer) is not this support's. The gussets,
// 0.375 in, meet the largest requirement, 6.0/16 = 0.375 in: ok.
TEST(SupportsReport, LugSizesPageNamesEachTypeAndStatesTheVerdict) {
    use_private_settings_home();
    TempFolder dir;
    const std::string job = dir.file("bem-vertical-lugs-us.KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-vertical-lugs-us.KMT", job);
    ASSERT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                          dir.file("stdout.txt")),
              0);
    const std::string report = read_file(dir.file("bem-vertical-lugs-us.KMX"));
    for (const std::string line : {" Depth required, K of type 1 (no pad, n <= 2) .. 12.8165 in",
                                   " Depth required, K of type 2 (pad, n <= 2) ..... 11.6763 in",
                                   " Depth required, K of type 3 (no pad, n > 2) ... 4.4957 in",
                                   " Depth required, K of type 4 (pad, n > 2) ...... 4.4895 in",
                                   " Base plate depth required by the local stress . 4.4895 in",
                                   " Base plate depth ............ 6.0 in",
                                   " Gusset thickness required, height / 16 ........ 0.375 in",
                                   " Verdict, depth (own type) and gussets ......... ok"})
        EXPECT_NE(report.find(line), std::string::npos) << line;
}

// The BEM saddles with stiffening rings at the saddles (item 1195 = 2): the
// ring section and the ring stresses of Zick's analysis, by hand.
//   Ring 3/16 x 6 in (tr = 0.1875, hr = 6.0 in, the least ring passes),
//   ts = 0.25 in, Rm = 12.25 in; strip we = tr + 1.56 sqrt(ts Rm) = 0.1875
//   + 2.73 = 2.9175 in; As = 0.25 x 2.9175 = 0.72938 in2, Ar = 1.125 in2,
//   A = 1.85438 in2; centroid from the shell's inside face ybar = (0.125 x
//   0.72938 + 3.25 x 1.125)/1.85438 = 2.02085 in = c1, c2 = 6.25 - 2.02085 =
//   4.22915 in; I = sum A d^2 + own = (0.72938 x 1.89585^2 + 1.125 x 1.22915^2)
//   + (0.25^3 x 2.9175/12 + 0.1875 x 6^3/12) = 4.32123 + 3.37880 = 7.70003 in4.
//   Zick's ring coefficients at 120 deg: K7 = 0.340 (direct), K8 = 0.053.
//   Saddle 1, Q = 4701.34 lbf: K7 Q/A = 861.99 psi; K8 Q Rm/I = 396.41 /in;
//     sigma_i = -861.99 + 396.41 x 2.02085 = -61 psi (limit S = 20 000);
//     sigma_o = -861.99 - 396.41 x 4.22915 = -2538 psi (|..| <= 0.5 Sy 16 835);
//     K5 Q/A = 0.76026 x 4701.34/1.85438 = 1927 psi (0.5 Sy);
//     sigma_p = we P Rm/A = 2.9175 x 150 x 12.25/1.85438 = 2891 psi;
//     sigma_i + P R/(2 ts) = -60.9 + 3675 = 3614 psi (1.5 S E = 25 500);
//     sigma_o - sigma_p = -2538.5 - 2890.9 = -5429 psi (0.9 Sy = 30 303).
//   Saddle 2, Q = 3970.87 lbf: -51, -2144, 1628, 3624 (3623.55), -5035 psi.
//   Shear in the ring-stiffened shell 0.318 Q/(R ts) (L - 2A)/L = 0.318 x
//   1535.13 x 0.680213 = 332.1, printed 332 psi (saddle 2: 0.318 x 1296.61
//   x 0.680213 = 280.5, printed 280 psi). Loads Q and L = 187.625 in:
//   DesignRun saddles.
TEST(SupportsReport, BemSaddleRingStressesMatchTheHandCalculation) {
    use_private_settings_home();
    TempFolder dir;
    std::string text = read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT");
    const std::string angle = "'','','SaddleAngle','1',1343,120.0\n";
    const std::size_t at = text.find(angle);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + angle.size(), "'','','SaddleRings','1',1195,2\n");
    const std::string job = dir.file("bem-rings.KMT");
    {
        std::ofstream out(job, std::ios::binary);
        out << text;
    }
    ASSERT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                          dir.file("stdout.txt")),
              0);
    const std::string report = read_file(dir.file("bem-rings.KMX"));
    for (const std::string line :
         {" Ring height, hr ............. 6.0 in      Corroded shell, ts  0.25 in",
          " Centroid to shell, c1 ....... 2.0209 in   Centroid to rim, c2 4.2291 in",
          " Moment of inertia, I ........ 7.7         Section area, A ... 1.85 in2",
          "    sigma_i ............. -61             -51             20000      ok",
          "    sigma_o ............. -2538           -2144           -16835     ok",
          "    K5*Q/A .............. 1927            1628            16835      ok",
          "    sigma_i + sigma_p ... 3614            3624            25500      ok",
          "    sigma_o - sigma_p ... -5429           -5035           -30303     ok",
          "    S2, limit 0.8 S ..... 332             280             16000      ok"})
        EXPECT_NE(report.find(line), std::string::npos) << line;
    EXPECT_EQ(report.find("SHEAR, HORN AND RING COMPRESSION"), std::string::npos);
}

// The Division 2 kettle: the saddles by VIII-2 4.15 ahead of the saddle
// design pages, no Zick page, on the corroded wall of the kettle cylinder.
// By hand for saddle 1 (Q = 7024 lbf from the weights, with the 2.0 in
// U-tube tubesheet that the like-with-like comparison of its corroded and
// new conditions gives; a = 30 in, h2 = 0, L = 132.875 in, P = 150 psi;
// the tubes at their own 0.75 in outside
// diameter): kettle cylinder Do = 36.875 in, 0.4375 in wall less the
// shell-side allowance 0.125 in: t = 0.3125 in, Rm = (Do - t)/2 =
// 18.28125 in;
//   P Rm/(2 t) = 150 x 18.28125/0.625 = 4387.5, printed 4388 psi;
//   M2 = Q L/4 x ((1 + 2 Rm^2/L^2) - 4a/L) = 233 328.5 x (1.037858 -
//      0.903104) = 31 442 lbf in (eq. 4.15.2);
//   sigma1 = 4387.5 - M2/(pi Rm^2 t) = 4387.5 - 31 442/328.104 = 4291.7,
//   printed 4292 psi; sigma2 = 4387.5 + 95.8 = 4483.3, printed 4483 psi
//   (eq. 4.15.6, 4.15.7), against the
//   shell's S = 20 000 psi (the limit the check takes) and Sc = kc Ey t/(16
//   Rm) = 1 x 28.1e6 x 0.3125/(16 x 18.28125) = 30 021 psi, not above S:
//   20 000 psi.
// Only saddle 1's column and the allowables are checked by hand; the
// saddle design page prints the corroded inside radius of the kettle
// cylinder, 36.875/2 - 0.4375 + 0.125 = 18.125 in.
TEST(SupportsReport, DivisionTwoKettlePrintsTheParagraph415Pages) {
    use_private_settings_home();
    TempFolder dir;
    const std::string job = dir.file("bku-div2-us.KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/bku-div2-us.KMT", job);
    ASSERT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                          dir.file("stdout.txt")),
              0);
    const std::string report = read_file(dir.file("bku-div2-us.KMX"));
    EXPECT_NE(
        report.find(" Corroded shell, t ........... 0.3125 in   Mean radius, Rm ... 18.2813 in"),
        std::string::npos);
    EXPECT_NE(report.find(" Pressure stress, P*Rm/(2*t) . 4388 psi"), std::string::npos);
    for (const std::string start :
         {" sigma1, mid-span top ... 4292 ", " sigma2, mid-span bottom  4483 "}) {
        const std::size_t at = report.find(start);
        ASSERT_NE(at, std::string::npos) << start;
        const std::string line = report.substr(at, report.find('\n', at) - at);
        EXPECT_NE(line.find("20000      20000"), std::string::npos) << line;
    }
    const std::size_t m2 = report.find(" Moment mid-span, M2 .... ");
    ASSERT_NE(m2, std::string::npos);
    EXPECT_NEAR(std::stod(report.substr(m2 + 26)), 31442, 31442 * 1e-3);
    EXPECT_NE(report.find(" Inside radius, Ri ........... 18.125 in"), std::string::npos);
    EXPECT_EQ(report.find("ZICK ANALYSIS"), std::string::npos);
    EXPECT_LT(report.find("ASME VIII-2 4.15: DESIGN DATA"), report.find("SADDLE DESIGN"));
}

// The BEM saddles with a 150 degree contact angle (item 1343), by hand from
// the angle alone (Zick): theta = 150 deg = 150/57.2958 = 2.617994 rad;
// beta = 180 - theta/2 = 105 deg = 105/57.2958 = 1.832596 rad; alpha =
// 0.95 (pi - theta/2) = 0.95 (3.141593 - 1.308997) = 1.740966 rad. The
// saddle design page prints its angles from the saddle record: "theta
// (rad)" once printed beta again (the two agree only at 120 degrees, the
// angle of every sample).
TEST(SupportsReport, SaddleDesignPageAnglesFollowTheContactAngle) {
    const VariantRun r = run_sample_variant("bem-fixed-us", {{1343, "150.0"}});
    ASSERT_EQ(r.status, 0);
    const std::string page =
        lines_between(r.report, "SADDLE DESIGN - GEOMETRY AND HORIZONTAL LOADS", "Coefficient, K");
    ASSERT_FALSE(page.empty()) << r.report;
    // Printed to four decimals.
    EXPECT_NEAR(number_after(page, "alpha (rad) ..."), 1.740966, 5e-5) << page;
    EXPECT_NEAR(number_after(page, "beta (rad) ...."), 1.832596, 5e-5) << page;
    EXPECT_NEAR(number_after(page, "theta (rad) ..."), 2.617994, 5e-5) << page;
    // Zick's geometry page: beta in degrees and the saddle angle as given.
    EXPECT_EQ(number_after(r.report, "beta (deg) ...."), 105.0);
    EXPECT_EQ(number_after(r.report, "Saddle angle, theta"), 150.0);
}

// The BEU sample (SI units) with a 10 mm wear plate given (item 1346): Zick's
// analysis keeps the thickness in inches, 10/25.4 = 0.393701 in, and the
// saddle sizing works in millimetres, so the design pages print the plate
// as given, 10 mm, beside its required thickness. They once printed the
// inch value as millimetres, 0.4 mm, and sized the saddle section with it.
TEST(SupportsReport, SiSaddleDesignTakesTheWearPlateInTheJobsUnit) {
    const VariantRun r = run_sample_variant("beu-utube-si", {{1346, "10.0"}});
    ASSERT_EQ(r.status, 0);
    // Zick's geometry page and the saddle design pages.
    EXPECT_EQ(number_after(r.report, "Wear plate, tw ...."), 10.0) << r.report;
    EXPECT_EQ(number_after(r.report, "Wear plate thick. ."), 10.0) << r.report;
    const std::string plate =
        lines_between(r.report, "Wear plate thick., req. .....", "Wear plate thick., req. .....");
    ASSERT_FALSE(plate.empty()) << r.report;
    EXPECT_EQ(number_after(plate, "Actual ............"), 10.0) << plate;
}

// The BEM saddles under design-code selector 2 (item 2), where Zick's
// analysis runs and the saddle sizing does not, with the saddle width given
// (item 1328, b = 5.0 in). By hand from the job's inputs: shell 24 in ID,
// t = 0.375 in, c = 0.125 in: ts = 0.25 in, Do = 24.75 in, R = (24.75 -
// 0.25)/2 = 12.25 in; b + 1.56 sqrt(R ts) = 5.0 + 1.56 x 1.75 = 7.73 in.
// Zick's geometry page printed the width as 0.0 in: it read the base plate
// depth of the sizing, which no routine of this run writes.
TEST(SupportsReport, ZickPagePrintsTheSaddleWidthTheAnalysisUsed) {
    const VariantRun r = run_sample_variant("bem-fixed-us", {{2, "2"}, {1328, "5.0"}});
    ASSERT_EQ(r.status, 0);
    const std::string page = lines_between(
        r.report, "SADDLE SUPPORTS - ZICK ANALYSIS: GEOMETRY AND LOADS", "Saddle width, b");
    ASSERT_FALSE(page.empty()) << r.report;
    EXPECT_EQ(number_after(page, "Shell mean radius, R ........"), 12.25) << page;
    EXPECT_EQ(number_after(page, "Saddle width, b ............."), 5.0) << page;
    EXPECT_EQ(number_after(page, "b+1.56*sqrt(R*ts) ."), 7.73) << page;
    // No saddle design pages under this selector.
    EXPECT_EQ(r.report.find("SADDLE DESIGN - GEOMETRY AND HORIZONTAL LOADS"), std::string::npos);
}

}  // namespace
}  // namespace hxtest
