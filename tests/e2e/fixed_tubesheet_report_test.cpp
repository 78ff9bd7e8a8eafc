// The ASME fixed-tubesheet report of the BEM sample job: the calculation
// pages of UHX-13.5 steps 1 to 5, checked against a hand calculation.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "e2e/engine_library.h"
#include "e2e/report_text.h"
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

// Steps 3 and 4 of the front tubesheet of the BEM job, against the golden
// page tests/fixtures/reports/bem_fixed_tubesheet_steps_3_4.txt, read line
// by line against this hand calculation.
// The reported record is that of the corroded 1.5 in plate, h = 1.5 -
// 0.125 - 0.125 = 1.25 in, in its governing load case 1; tube length L =
// 192 - 2 (1.25) - 4 (0.125) = 189.0 in. Tube field (UHX-11.5.1): dt =
// 0.75, tt = 0.065, p = 0.9375 in triangular, Nt = 192, Do = 23.5 in, ao =
// 11.75 in, mu* = 0.322882, h/p = 1.25/0.9375 = 1.333333.
// UHX-11.5.2, triangular fits at mu*, linear in h/p between the rows 1 and
// 2 (E*/E = 0.348812 and 0.311271, nu* = 0.306986 and 0.339669): E*/E =
// 0.348812 - 0.333333 (0.037541) = 0.336298, nu* = 0.306986 + 0.333333
// (0.032683) = 0.317880. E = 28.1e6 psi (SA-105 at 300 F, Table TM-1): E* =
// 0.336298 x 28.1e6 = 9.44997e6 psi. The design values of a pressure case
// are at the design temperatures: tubes at max(300, 250) = 300 F, Et =
// 28.3e6 psi (Table TM-1, carbon steel C <= 0.30 %).
//   Xa = [24 (1 - nu*^2) Nt Et tt (dt - tt) ao^2 / (E* L h^3)]^0.25
//      = [24 (0.898952) 192 (28.3e6)(0.065)(0.685)(138.0625)
//         / (9.44997e6 (189.0)(1.953125))]^0.25
//      = (7.206346e11 / 3.488369e9)^0.25 = 206.5821^0.25 = 3.791169
// Kelvin functions at Xa (series ber, bei and their derivatives):
//   ber = -1.942564, bei = 2.345821, ber' = -2.808000, bei' = -0.0353647
//   psi1 = bei + (1 - nu*)/Xa ber' = 1.840596
//   psi2 = ber - (1 - nu*)/Xa bei' = -1.936201
//   Z = bei' psi2 - ber' psi1 = 5.236867
//   Zd = (ber psi2 + bei psi1)/(Xa^3 Z) = 0.0283114
//   Zv = Zw = (ber' psi2 + bei' psi1)/(Xa^2 Z) = 0.0713672
//   Zm = (ber'^2 + bei'^2)/(Xa Z) = 0.397208
// Step 4 (UHX-13.5.4), shell Ds = 24.25, ts = 0.25 in, Es = 28.3e6 psi (SA-516
// 70 at its design temperature 300 F), vs = 0.3: betas = (10.92)^0.25/
// sqrt(24.5 x 0.25) = 0.734518 /in, ks = betas Es ts^3/(6 (1 - vs^2)) =
// 59486.23 lbf, lambdas = 6 Ds ks/h^3 (1 + h betas + (h betas)^2/2) =
// 1.036811e7 psi; configuration b: lambdac = 0; K = A/Do = 26.25/23.5 =
// 1.117021, ln K = 0.110666:
//   F = (1 - nu*)/E* (lambdas + E ln K) = 0.682120/9.44997e6 (1.036811e7 +
//       3.109702e6) = 0.972858
//   Phi = (1 + nu*) F = 1.282110
//   rhos = 12.125/11.75 = 1.031915
//   Q1 = (rhos - 1 - Phi Zv)/(1 + Phi Zm) = -0.0394800
//   QZ1 = (Zd + Q1 Zw) Xa^4/2 = 2.633284
//   QZ2 = (Zv + Q1 Zm) Xa^4/2 = 5.751807
//   U = (Zw + (rhos - 1) Zm) Xa^4/(1 + Phi Zm) = 11.50361
// The golden prints E* = 9449989 psi (the fits' own coefficients, 1.6e-6
// above the six-digit interpolation) and the rest to its printed digits.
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

// Steps 6 and 7 of the same record (configuration b, load case 1: Ps = 0,
// Pt = 150 psi, no gamma), against the golden page
// tests/fixtures/reports/bem_fixed_tubesheet_steps_6_7.txt, read line by
// line against this hand calculation (UHX-13.5.6, 13.5.7), with the values
// of steps 3 and 4 above (Xa = 3.791169, Zm = 0.397208, Phi = 1.282110,
// Q1 = -0.0394800, QZ1 = 2.633284, QZ2 = 5.751807, U = 11.50361):
//   Kt = pi tt (dt - tt) Et/L = pi (0.065)(0.685)(28.3e6)/189.0 = 20944.91,
//   Ks = 2.881248e6 (step 2), Ks,t = Ks/(Nt Kt) = 0.716475, J = 1;
//   xt = 1 - Nt ((dt - 2 tt)/(2 ao))^2 = 1 - 192 (0.62/23.5)^2 = 0.866356,
//   nu_t = 0.3: Pt' = (xt + 2 (1 - xt) nu_t + 1/(J Ks,t)) Pt = (0.866356 +
//   0.0801864 + 1.395722) 150 = 351.3397 psi; Ps' = 0 (Ps = 0);
//   Pgamma = 0 (case 1); W* = 0 (no bolt load handed to the analysis in
//   this job): PW = 0;
//   rhoc = ac/ao = 12.875/11.75 = 1.095745, rhos = 1.031915, omegac (of a
//   gasketed channel) = 0: omegac* = ao^2 [(rhoc^2 + 1)(rhoc - 1)/4 -
//   (rhos - 1)/2] = 138.0625 (0.0526751 - 0.0159574) = 5.069357 in2;
//   Prim = -(U/ao^2)(omegas* Ps - omegac* Pt) = (11.50361/138.0625)(5.069357)
//   (150) = 63.35817 psi;
//   Pe = J Ks,t/(1 + J Ks,t [QZ1 + (rhos - 1) QZ2]) (Ps' - Pt' + Pgamma + PW
//   + Prim) = 0.716475/(1 + 0.716475 (2.633284 + 0.031915 (5.751807)))
//   (-287.9816) = 0.237385 (-287.9816) = -68.36236 psi;
//   Q2 = (omegas* Ps - omegac* Pt)/(1 + Phi Zm) = -760.4035/1.509262 =
//   -503.8239 (printed -503.8241, single precision);
//   Q3 = Q1 + 2 Q2/(Pe ao^2) = -0.0394800 + 2 (-503.8239)/(-68.36236
//   (138.0625)) = 0.0672819;
//   scan x = i Xa/50, Fm(x) = (Q3 Qm(x) + Qv(x))/2: the largest |Fm| at
//   i = 36, x = 2.729642 (Qm = 0.741810, Qv = 0.126419): Fm = 0.0881645;
//   sigma = (1.5 Fm/mu*)(2 ao/(h - h'g))^2 Pe with h'g = 0.1875 - 0.125 =
//   0.0625 in: 0.409582 (23.5/1.1875)^2 (-68.36236) = 0.409582 (391.6233)
//   (-68.36236) = -10965.46 psi; |sigma| = 10965 <= 1.5 S = 1.5 (20 000) =
//   30 000 psi (SA-105 at 300 F, load case 1).
TEST(FixedTubesheetReport, BemStepsSixAndSevenMatchTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    const std::string page =
        lines_between(run_bem(dir), "STEP 6 - EFFECTIVE PRESSURE", "Limit of the load case");
    const std::string golden =
        read_file(std::string(HX_TEST_DATA_DIR) + "/reports/bem_fixed_tubesheet_steps_6_7.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(page, golden);
}

// Step 1 and 2 of the same record: 4 Do p = 4 (23.5)(0.9375) = 88.125 in2;
// A_L from the pass lane: p* = p/sqrt(1 - 4 A_L/(pi Do^2)) = 0.9781 in gives
// 4 A_L/(pi Do^2) = 1 - (0.9375/0.9781)^2 = 0.0813, A_L = 35.3 in2; the
// plain shell at its design temperature (case 1), Ks = pi ts (Ds + ts) Es/L
// = pi 0.25 (24.5) 28.3e6/189.0 = 2.881248e6 lbf/in, printed (never the
// dash of a shell with bands).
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
    EXPECT_NE(step2.find("Es/L  2881248 lbf/in"), std::string::npos) << step2;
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
// Thickness h = 1.5 - 0.125 - 0.125 = 1.25 in, printed 1.25, in every
// case. "***" stands under case 1, the governing case of the record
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
        " h ..........1.25    1.25    1.25    1.25    1.25    1.25    1.25    1.25\n"};
    for (const std::string& rows : expected_rows)
        EXPECT_NE(table.find(rows), std::string::npos) << rows << "\n" << table;
}

// Step 9 of the same record (load case 1), the tube pages, by hand
// (UHX-13.5.9, UHX-15). Tubes SA-179 at 300 F: Et = 28.3e6 psi (Table
// TM-1), Sy,t = 22.94 ksi (Table Y-1), St = 13400 psi (Table 1A).
//   rt = sqrt(dt^2 + (dt - 2 tt)^2)/4 = sqrt(0.5625 + 0.3844)/4 = 0.243272 in;
//   lt, the buckling length of the analysis, is the governing k l of the
//   tube spans: L = 192 in, 14 segmental baffles at 12 in, end lengths
//   (192 - 13 x 12)/2 = 18 in; the end zone span from the tube end offset
//   (1.625 in at h = 1.5 in) skipping the first baffle window: 18 - 1.625
//   + 12 = 28.375 in, 0.8 x 28.375 = 22.70 in; the central span 2 x 12 =
//   24 in exceeds it, so k = 1, lt = 24.0 in (printed beside l);
//   Ft = lt/rt = 24/0.243272 = 98.655;
//   Ct = sqrt(2 pi^2 Et/Sy,t) = sqrt(2 (9.869604)(28.3e6)/22940)
//      = sqrt(24351.33) = 156.0491;
//   fs term = 3.25 - 0.25 (Zd + Q3 Zw) Xa^4 with Zd = 0.0283114, Q3 =
//   0.0672819, Zw = 0.0713672, Xa^4 = 206.5821 (steps 4 and 7 above):
//   3.25 - 0.25 (0.0331131)(206.5821) = 1.53986, within 1.25 .. 2.0, so
//   fs = 1.5399;
//   (fs does not depend on lt);
//   Ft < Ct: Stb = MIN[(Sy,t/fs)(1 - Ft/(2 Ct)), St] = MIN[(22940/1.53986)
//   (1 - 98.655/312.098), 13400] = MIN[14897.5 (0.683898), 13400] = 10188
//   psi, the elastic form a dash.
// Joint load of the expanded joint with two grooves (Table A-2, fr = 0.70
// untested, 0.90 tested; fe = fy = fT = 1 in this design case):
//   At = pi tt (dt - tt) = pi (0.065)(0.685) = 0.139880 in2, At St =
//   1874.4 lbf: Lmax = 0.70 (1874.4) = 1312 lbf untested, 0.90 (1874.4) =
//   1687 lbf tested; no joint load given and no weld load (dashes); the
//   smaller, 1312 lbf, governs. Wt = At sigma,t,max with the sigma,t,max of
//   the tube-stress page.
TEST(FixedTubesheetReport, BemTubeJointAndBucklingPagesMatchTheHandCalculation) {
    use_private_settings_home();
    TempFolder dir;
    const std::string report = run_bem(dir);
    const std::string length =
        lines_between(report, "TUBE BUCKLING LENGTH (ASME", "Factor of safety, fs");
    for (const char* line : {" Span factor, k ................................ 1\n",
                             " Unsupported tube span, l ...................... 24.0 in\n",
                             " Buckling length of the analysis, lt ........... 24.0 in\n",
                             " Radius of gyration, rt ........................ 0.2433 in\n",
                             " Slenderness, Ft = lt/rt ....................... 98.655\n",
                             " Ct = sqrt(2*Pi**2*Et/Sy,t) .................... 156.0491\n",
                             " 3.25 - 0.25*(Zd + Q3*Zw)*Xa**4 ................ 1.5399\n",
                             " Factor of safety, fs .......................... 1.5399\n"})
        EXPECT_NE(length.find(line), std::string::npos) << line << length;
    const std::string check = lines_between(report, "TUBE BUCKLING CHECK (ASME", "Limit, B");
    EXPECT_NE(check.find("Stb = Pi**2*Et/(Fs*Ft**2) ....................... -\n"),
              std::string::npos)
        << check;
    EXPECT_NE(check.find("Stb = Sy,t/Fs*(1-Ft/(2*Ct)) ..................... 10188 psi\n"),
              std::string::npos)
        << check;
    EXPECT_NE(check.find("Limit, B ........................................ 10188 psi"),
              std::string::npos)
        << check;
    const std::string joint =
        lines_between(report, "TUBE-TO-TUBESHEET JOINT LOAD (ASME", "Allowable joint load used");
    for (const char* line : {" Tube joint load given ......................... -\n",
                             " User's allowable joint load ................... -\n",
                             " Lmax, joint not tested ........................ 1312 lbf\n",
                             " Lmax, joint tested ............................ 1687 lbf\n",
                             " Allowable joint load used ..................... 1312 lbf\n"})
        EXPECT_NE(joint.find(line), std::string::npos) << line << joint;
    // Wt = At sigma,t,max = 0.139880 x sigma,t,max of the tube-stress page.
    const std::string tubes = lines_between(report, "AXIAL TUBE STRESSES", "Tube limit");
    const std::string key = "sigma,t,max = MAX[|sigma,t,1|, |sigma,t,2|] ... ";
    const std::size_t at = tubes.find(key);
    ASSERT_NE(at, std::string::npos) << tubes;
    const double sigma_t_max = std::stod(tubes.substr(at + key.size()));
    const std::string wt_key = "Joint load, Wt (UHX-13.5) ..................... ";
    const std::size_t wt_at = joint.find(wt_key);
    ASSERT_NE(wt_at, std::string::npos) << joint;
    EXPECT_NEAR(std::stod(joint.substr(wt_at + wt_key.size())), 0.139880 * sigma_t_max, 1.0);
}

// A copy of the BEM job asking for the detail pages (input item 1719 = 2):
// the intermediate results of the same record (load case 1), by hand with
// the values of steps 3 to 7 above (Nt = 192, Kt = 20944.91 lbf/in, ao^2 =
// 138.0625 in2, Zd = 0.0283114, Zv = Zw = 0.0713672, Zm = 0.397208, rhos =
// 1.031915, Q3 = 0.0672819, Pe = -68.36236 psi, Xa^4/2 = 103.2911):
//   kw = 2 Nt Kt/(pi ao^2) = 8042845/433.7378 = 18543;
//   Zw' = Zm (rhos - 1) + Zw = 0.012677 + 0.0713672 = 0.0840;
//   Zd' = Zv (rhos - 1) + Zd = 0.0022777 + 0.0283114 = 0.0306;
//   w = (Pe/kw) [(Xa^4/2)(Q3 Zw' + Zd') - Ft] with Ft,min = -0.9592 of the
//   tube-stress page: (-0.00368669)(103.2911 (0.0362436) + 0.9592) =
//   (-0.00368669)(4.70284) = -0.0173 in.
TEST(FixedTubesheetReport, BemDetailPagesMatchTheHandCalculation) {
    use_private_settings_home();
    TempFolder dir;
    const std::string job = dir.file("bem-detail.KMT");
    std::string text = read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT");
    const std::size_t arrays = text.find("'[Input-Array]'");
    ASSERT_NE(arrays, std::string::npos);
    text.insert(arrays, "'','','DetailPages','1',1719,2\n");
    std::ofstream(job, std::ios::binary) << text;
    ASSERT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                          dir.file("stdout.txt")),
              0);
    const std::string report = read_file(dir.file("bem-detail.KMX"));
    const std::string page =
        lines_between(report, "INTERMEDIATE RESULTS (ASME", "Larger deflection, w");
    for (const char* line : {" Configuration ............ b      Load case ........ 1\n",
                             " kw = 2 Nt Kt/(Pi ao**2) (force/length**3) ..... 18543\n",
                             " Zw' = Zm (rhos - 1) + Zw ...................... 0.084\n",
                             " Zd' = Zv (rhos - 1) + Zd ...................... 0.0306\n",
                             " Deflection with Ft,min, w1 .................... -0.0173 in\n"})
        EXPECT_NE(page.find(line), std::string::npos) << line << page;
    // The same deflection stands under load case 1 of the per-case page.
    const std::string cases = lines_between(report, "TUBESHEET DEFLECTIONS PER LOAD", "w1 ....");
    EXPECT_NE(cases.find(" w1 .........-0.0173 "), std::string::npos) << cases;
}

}  // namespace
}  // namespace hxtest
