// The ASME fixed-tubesheet report of the BEM sample job: the calculation
// pages of UHX-13.5 steps 1 to 5, checked against a hand calculation.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

std::string run_bem(const TempFolder& dir) {
    const std::string job = dir.file("bem-fixed-us.KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT", job);
    EXPECT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                          dir.file("stdout.txt")),
              0);
    return read_file(dir.file("bem-fixed-us.KMX"));
}

// The report lines from the one holding `first` to the one holding `last`,
// trailing blanks removed.
std::string lines_between(const std::string& report, const std::string& first,
                          const std::string& last) {
    std::istringstream in(report);
    std::string out;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.find(first) != std::string::npos) inside = true;
        if (!inside) continue;
        out += line + "\n";
        if (line.find(last) != std::string::npos) break;
    }
    return out;
}

// Steps 3 and 4 of the front tubesheet of the BEM job, against the golden
// page tests/fixtures/reports/bem_fixed_tubesheet_steps_3_4.txt, read line
// by line against this hand calculation.
// The reported record is that of the corroded 1.4375 in plate, h = 1.4375 -
// 0.125 - 0.125 = 1.1875 in, in its governing load case 1; tube length L =
// 192 - 2 (1.1875) - 4 (0.125) = 189.125 in. Tube field (UHX-11.5.1): dt =
// 0.75, tt = 0.065, p = 0.9375 in triangular, Nt = 192, Do = 23.5 in, ao =
// 11.75 in, mu* = 0.322882, h/p = 1.1875/0.9375 = 1.266667.
// UHX-11.5.2, triangular fits at mu* and h/p: E*/E = 0.338801, nu* =
// 0.315701. E = 28.1e6 psi (SA-105 at 300 F, Table TM-1): E* = 0.338801 x
// 28.1e6 = 9.52031e6 psi. The tube modulus the analysis stored for this
// case is that at 190 F, Et = 29.4 - 0.6 (0.9) = 28.86e6 psi (the shell's
// mean metal temperature is passed where the design temperature is meant;
// the page prints what the analysis used).
//   Xa = [24 (1 - nu*^2) Nt Et tt (dt - tt) ao^2 / (E* L h^3)]^0.25
//      = [24 (0.900333) 192 (28.86e6)(0.065)(0.685)(138.0625)
//         / (9.52031e6 (189.125)(1.674561))]^0.25
//      = (7.360233e11 / 3.015094e9)^0.25 = 244.1129^0.25 = 3.952735
// Kelvin functions at Xa (series ber, bei and their derivatives):
//   ber = -2.416954, bei = 2.313223, ber' = -3.062617, bei' = -0.378614
//   psi1 = bei + (1 - nu*)/Xa ber' = 1.783021
//   psi2 = ber - (1 - nu*)/Xa bei' = -2.351408
//   Z = bei' psi2 - ber' psi1 = 6.350987
//   Zd = (ber psi2 + bei psi1)/(Xa^3 Z) = 0.0250055
//   Zv = Zw = (ber' psi2 + bei' psi1)/(Xa^2 Z) = 0.0657712
//   Zm = (ber'^2 + bei'^2)/(Xa Z) = 0.379344
// Step 4 (UHX-13.5.4), shell Ds = 24.25, ts = 0.25 in, Es = 28.86e6 psi,
// vs = 0.3: betas = (10.92)^0.25/sqrt(24.5 x 0.25) = 0.734518 /in, ks =
// 60663.34 lbf, lambdas = 6 Ds ks/h^3 (1 + h betas + (h betas)^2/2) =
// 1.187355e7 psi; configuration b: lambdac = 0; K = A/Do = 26.25/23.5 =
// 1.117021, ln K = 0.110666:
//   F = (1 - nu*)/E* (lambdas + E ln K) = 0.684299/9.52031e6 (1.187355e7 +
//       3.109703e6) = 1.076964
//   Phi = (1 + nu*) F = 1.416962
//   rhos = 12.125/11.75 = 1.031915
//   Q1 = (rhos - 1 - Phi Zv)/(1 + Phi Zm) = -0.0398568
//   QZ1 = (Zd + Q1 Zw) Xa^4/2 = 2.732123
//   QZ2 = (Zv + Q1 Zm) Xa^4/2 = 6.182379
//   U = (Zw + (rhos - 1) Zm) Xa^4/(1 + Phi Zm) = 12.36476
// The two pages share one report sheet (two forms to a sheet): the four
// data pages before the calculation pages shift the pairing by one, so no
// page break falls between them.
TEST(FixedTubesheetReport, BemStepsThreeAndFourMatchTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    const std::string page = lines_between(run_bem(dir), "STEP 3 - EFFECTIVE ELASTIC", " U = (Zw");
    const std::string golden =
        read_file(std::string(HX_TEST_DATA_DIR) + "/reports/bem_fixed_tubesheet_steps_3_4.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(page, golden);
}

// Step 1 and 2 of the same record: 4 Do p = 4 (23.5)(0.9375) = 88.125 in2;
// A_L from the pass lane: p* = p/sqrt(1 - 4 A_L/(pi Do^2)) = 0.9781 in gives
// 4 A_L/(pi Do^2) = 1 - (0.9375/0.9781)^2 = 0.0813, A_L = 35.3 in2; the
// plain shell Ks = pi ts (Ds + ts) Es/L = pi 0.25 (24.5) 28.86e6/189.125 =
// 2.936320e6 lbf/in, printed (never the dash of a shell with bands).
TEST(FixedTubesheetReport, BemGeometryAndShellStiffnessArePrinted) {
    use_private_settings_home();
    TempFolder dir;
    const std::string report = run_bem(dir);
    const std::string step1 = lines_between(report, "STEP 1 - EFFECTIVE GEOMETRY", "xt = 1");
    EXPECT_NE(step1.find("4 Do p ............ 88.13 in2"), std::string::npos) << step1;
    EXPECT_NE(step1.find("Area of untubed lanes, AL ..................... 35.25 in2"),
              std::string::npos)
        << step1;
    const std::string step2 = lines_between(report, "STEP 2 - STIFFNESSES", "deltas");
    EXPECT_NE(step2.find("Es/L  2936320 lbf/in"), std::string::npos) << step2;
}

// The table of load cases 1 to 8 of the front tubesheet of the BEM job,
// by hand (UHX-13.4): design pressures Psd = Ptd = 150 psi, no vacuum so
// Psmin = Ptmin = 0:
//   case 1: Pt = Ptd = 150, Ps = Psmin = 0;   case 2: Pt = 0, Ps = 150;
//   case 3: Pt = Ps = 150;                    case 4: Pt = Ps = 0;
//   cases 5 to 8 repeat them with the thermal expansion gamma, which is 0
//   in cases 1 to 4.
// Limits of the pressure cases 1 to 4, tubesheet SA-105 at 300 F, S =
// 20000 psi (II-D Table 1A): bending 1.5 S = 30000 psi (UHX-13.5.7), shear
// 0.8 S = 16000 psi in every case (UHX-13.5.8).
// Thickness h = 1.4375 - 0.125 - 0.125 = 1.1875 in, printed 1.188, in
// every case. "***" stands under case 1, the governing case of the record
// (the step pages above report it).
TEST(FixedTubesheetReport, BemLoadCaseTableMatchesTheHandCalculation) {
    use_private_settings_home();
    TempFolder dir;
    const std::string table =
        lines_between(run_bem(dir), "UHX-13.4 LOAD CASES - FIXED TUBESHEET", " h ..........");
    const std::string expected_rows[] = {
        " Load case   1       2       3       4       5       6       7       8\n"
        "             ***\n"
        " Pt .........150     0       150     0       150     0       150     0\n"
        " Ps .........0       150     150     0       0       150     150     0\n",
        " gamma ......0.0     0.0     0.0     0.0     ",
        " sigma limit.30000   30000   30000   30000   ",
        " tau limit...16000   16000   16000   16000   16000   16000   16000   16000\n",
        " h ..........1.188   1.188   1.188   1.188   1.188   1.188   1.188   1.188\n"};
    for (const std::string& rows : expected_rows)
        EXPECT_NE(table.find(rows), std::string::npos) << rows << "\n" << table;
}

}  // namespace
}  // namespace hxtest
