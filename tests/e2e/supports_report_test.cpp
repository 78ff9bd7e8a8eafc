// The section "DetSupports" of the BEM sample: the Zick saddle pages,
// checked against a golden page worked by hand.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "e2e/engine_library.h"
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
//   R = (24.75 - 0.25)/2 = 12.25 in; L = 188.75 in between the tangent
//   lines, A = 30 in, heads flat-ended bonnets (H = 0); theta = 120 deg,
//   b = 4.5 in; SA-516 70 at 300 F: S = 20 000 psi, E = 0.85.
//   Loads: the weight calculation gives W = 8559.55 lbf, split about the
//   centre of gravity into Q1 = 4637.12 lbf and Q2 = 3922.43 lbf (Q1 + Q2 =
//   W; DesignRun.SampleJobSaddlesByZick).
//   Pressure: P R/(2 ts) = 150 x 12.25 / 0.5 = 3675 psi.
//   Saddle bending (A/R = 30/12.25 = 2.449 > 0.5, shell not stiffened):
//     Delta = 5 theta/12 + 30 = 80 deg = 1.3963 rad; sin 0.98481, cos 0.17365;
//     K1 = (D + sin cos - 2 sin^2/D)/(sin/D - cos)
//        = (1.39626 + 0.17101 - 1.38920)/(0.70532 - 0.17365) = 0.33493;
//     1 - (1 - A/L + R^2/(2AL)) = 1 - (1 - 0.15894 + 0.01325) = 0.14569;
//     S1 = Q A x 0.14569 / (K1 R^2 ts) = 4637.12 x 30 x 0.14569 / 12.5650
//        = 1613 psi; with pressure 5288 psi (saddle 2: 1364 + 3675 = 5039).
//   Mid-span: S1 = Q L/(4 pi R^2 ts) x (1 + 2 R^2/L^2 - 4A/L)
//        = 875 255 / 471.44 x (1.00842 - 0.63576) = 691.9 psi; 4367 psi
//        (saddle 2: 585 + 3675 = 4260); both against S E = 17 000 psi.
//   Shear (A > R/2): alpha = 180 - (60 + 120/20) = 114 deg = 1.9897 rad,
//     K2 = sin a/(pi - a + sin a cos a) = 0.91355/0.78035 = 1.17069;
//     S2 = K2 Q/(R ts) (L - 2A)/L = 1.17069 x 1514.16 x 0.68212 = 1209 psi
//     (saddle 2: 1023 psi) against 0.8 S = 16 000 psi.
//   Horn (L = 188.75 >= 8 R = 98: the long-vessel form, "S71 = 3 * Q ..."):
//     beta = pi - theta/2 = 2.0944 rad, sin 0.86602, cos -0.50001;
//     e = (sin/beta)^2 = 0.17098, l = e - 1/2 - sin(2 beta)/(4 beta) = -0.22565;
//     K = (0.75 cos e - 5 sin cos^2/(4 beta) + cos^3/2 - sin/(4 beta) + cos/4
//         - beta sin l)/(2 pi l) = 0.05285 for A/R >= 1 (Zick's table: 0.053
//     at 120 deg); b + 1.56 sqrt(R ts) = 4.5 + 1.56 x 1.75
//     = 7.23 in; S71 = -Q/(4 ts 7.23) - 3 K Q/(2 ts^2) = -641.4 - 5881.7
//     = -6523 psi (saddle 2: -5518 psi) against -1.25 S = -25 000 psi.
//   Ring compression: K5 = (1 + cos a)/(pi - a + sin a cos a) = 0.59326/
//     0.78035 = 0.76026; S72 = K5 Q/(ts 7.23) = 3525.4/1.8075 = 1950 psi
//     (saddle 2: 1650 psi) against 0.5 Sy = 16 835 psi.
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
    EXPECT_NE(report.find("S71, limit -1.25 S .. -6523           -5518           -25000     ok"),
              std::string::npos);
    EXPECT_NE(report.find("S72, limit 0.5 Sy ... 1950            1650            16835      ok"),
              std::string::npos);
    EXPECT_NE(report.find("S71 = 3 * Q * K7 / (2 * tsw**2)"), std::string::npos);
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
//   Saddle 1, Q = 4637.12 lbf: K7 Q/A = 850.21 psi; K8 Q Rm/I = 390.99 /in;
//     sigma_i = -850.21 + 390.99 x 2.02085 = -60 psi (limit S = 20 000);
//     sigma_o = -850.21 - 390.99 x 4.22915 = -2504 psi (|..| <= 0.5 Sy 16 835);
//     K5 Q/A = 0.76026 x 4637.12/1.85438 = 1901 psi (0.5 Sy);
//     sigma_p = we P Rm/A = 2.9175 x 150 x 12.25/1.85438 = 2891 psi;
//     sigma_i + P R/(2 ts) = -60 + 3675 = 3615 psi (1.5 S E = 25 500);
//     sigma_o - sigma_p = -2503.8 - 2890.9 = -5395 psi (0.9 Sy = 30 303).
//   Saddle 2, Q = 3922.43 lbf: -51, -2118, 1608, 3624, -5009 psi.
//   Shear in the ring-stiffened shell 0.318 Q/(R ts) (L - 2A)/L = 0.318 x
//   1514.16 x 0.682119 = 328 psi (saddle 2: 0.318 x 1280.79 x 0.682119 =
//   277.8, printed 278 psi). Loads Q and L = 188.75 in: DesignRun saddles.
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
          "    sigma_i ............. -60             -51             20000      ok",
          "    sigma_o ............. -2504           -2118           -16835     ok",
          "    K5*Q/A .............. 1901            1608            16835      ok",
          "    sigma_i + sigma_p ... 3615            3624            25500      ok",
          "    sigma_o - sigma_p ... -5395           -5009           -30303     ok",
          "    S2, limit 0.8 S ..... 328             278             16000      ok"})
        EXPECT_NE(report.find(line), std::string::npos) << line;
    EXPECT_EQ(report.find("SHEAR, HORN AND RING COMPRESSION"), std::string::npos);
}

// The Division 2 kettle: the saddles by VIII-2 4.15 ahead of the saddle
// design pages, no Zick page. By hand for saddle 1 (Q = 7091 lbf, a = 30 in,
// h2 = 0, L = 132.875 in, t = 0.4375 in, Rm = 18.21875 in, P = 150 psi; the
// tubes at their own 0.75 in outside diameter; Q and L with the 2.0 in
// U-tube tubesheet that the like-with-like comparison of its corroded and
// new conditions gives, once 7163 lbf and 132.75 in with a 2.125 in plate):
//   P Rm/(2 t) = 150 x 18.21875/0.875 = 3123 psi;
//   M2 = Q L/4 x ((1 + 2 Rm^2/L^2) - 4a/L) = 235 554 x (1.037599 - 0.903104)
//      = 31 681 lbf in (eq. 4.15.2);
//   sigma1 = 3123.2 - M2/(pi Rm^2 t) = 3123.2 - 31 681/456.21 = 3054 psi,
//   sigma2 = 3123.2 + 69.4 = 3193 psi (eq. 4.15.6, 4.15.7), against S E =
//   0.85 x 20 000 = 17 000 psi and Sc = kc Ey t/(16 Rm) = 1 x 28.1e6 x
//   0.4375/(16 x 18.21875) = 42 174 psi.
// Only saddle 1's column and the allowables are checked by hand.
TEST(SupportsReport, DivisionTwoKettlePrintsTheParagraph415Pages) {
    use_private_settings_home();
    TempFolder dir;
    const std::string job = dir.file("bku-div2-us.KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/bku-div2-us.KMT", job);
    ASSERT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                          dir.file("stdout.txt")),
              0);
    const std::string report = read_file(dir.file("bku-div2-us.KMX"));
    EXPECT_NE(report.find(" Pressure stress, P*Rm/(2*t) . 3123 psi"), std::string::npos);
    for (const std::string start :
         {" sigma1, mid-span top ... 3054 ", " sigma2, mid-span bottom  3193 "}) {
        const std::size_t at = report.find(start);
        ASSERT_NE(at, std::string::npos) << start;
        const std::string line = report.substr(at, report.find('\n', at) - at);
        EXPECT_NE(line.find("17000      42174"), std::string::npos) << line;
    }
    const std::size_t m2 = report.find(" Moment mid-span, M2 .... ");
    ASSERT_NE(m2, std::string::npos);
    EXPECT_NEAR(std::stod(report.substr(m2 + 26)), 31681, 31681 * 1e-3);
    EXPECT_EQ(report.find("ZICK ANALYSIS"), std::string::npos);
    EXPECT_LT(report.find("ASME VIII-2 4.15: DESIGN DATA"), report.find("SADDLE DESIGN"));
}

}  // namespace
}  // namespace hxtest
