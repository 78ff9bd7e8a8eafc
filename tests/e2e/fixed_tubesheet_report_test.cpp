// The ASME fixed-tubesheet report of the BEM sample job: the calculation
// pages of UHX-13.5, checked against a hand calculation.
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
// by line against this hand calculation (python3, Kelvin functions by
// mpmath 1.3.0).
// The tubesheet is 2.0625 in (bem-fixed-us with the bonnet flanges' bolt
// loads W* of UHX-8, uhx_fixed_flange_load_test.cpp). The reported record
// is that of the corroded pass, h = 2.0625 - 0.125 - 0.125 = 1.8125 in, in
// its governing load case 5 (operating: Ps = 0, Pt = 150 psi, the
// differential expansion); L between the inner faces = 192 - 2 (0.125) -
// 2 (1.8125) - 2 (0.125) = 187.875 in. Tube field (UHX-11.5.1): dt = 0.75,
// tt = 0.065, p = 0.9375 in triangular, Nt = 192, Do = 23.5 in, ao = 11.75
// in, d* = 0.75 - 2 (0.065)(13400/20000)(28.3/28.1) = 0.662280 in, p* =
// 0.978087 in, mu* = 0.322882; h/p = 1.8125/0.9375 = 1.933333.
// UHX-11.5.2, triangular fits at mu*, linear in h/p between the rows 0.5
// and 2.0: E*/E = 0.313774, nu* = 0.337490. Case 5 takes the tubesheet at
// its metal temperature (190 + 130)/2 = 160 F: E = 29.2 - 0.6 (60/100) =
// 28.84e6 psi (SA-105, Table TM-1): E* = 0.313774 x 28.84e6 = 9 049 254 psi;
// tubes at 130 F: Et = 29.4 - 0.6 (30/100) = 29.22e6 psi.
//   Xa = [24 (1 - nu*^2) Nt Et tt (dt - tt) ao^2/(E* L h^3)]^0.25 = 2.917494
// Kelvin functions at Xa: psi1 = bei + (1 - nu*)/Xa ber' = 1.532861,
//   psi2 = ber - (1 - nu*)/Xa bei' = -0.305224, Z = bei' psi2 - ber' psi1 =
//   1.950211, Zd = (ber psi2 + bei psi1)/(Xa^3 Z) = 0.0595850, Zv = Zw =
//   0.111587, Zm = (ber'^2 + bei'^2)/(Xa Z) = 0.520496.
// Step 4 (UHX-13.5.4), shell Ds = 24.25, ts = 0.25 in, Es = 28.86e6 psi
// (SA-516 70 at its operating 190 F), vs = 0.3: betas = 0.734518 /in, ks =
// betas Es ts^3/(6 (1 - vs^2)) = 60663.34 lbf, lambdas = 6 Ds ks/h^3 (1 +
// h betas + (h betas)^2/2) = 4.769531e6 psi; configuration b: lambdac = 0;
// K = A/Do = 29.125/23.5 = 1.239362 (the tubesheet extended to the flange
// outside diameter):
//   F = (1 - nu*)/E* (lambdas + E ln K) = 0.802289
//   Phi = (1 + nu*) F = 1.073053
//   rhos = 12.125/11.75 = 1.031915
//   Q1 = (rhos - 1 - Phi Zv)/(1 + Phi Zm) = -0.0563507
//   QZ1 = (Zd + Q1 Zw) Xa^4/2 = 1.930691
//   QZ2 = (Zv + Q1 Zm) Xa^4/2 = 2.979750
//   U = (Zw + (rhos - 1) Zm) Xa^4/(1 + Phi Zm) = 5.959500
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

// Steps 6 and 7 of the same record (configuration b, load case 5: Ps = 0,
// Pt = 150 psi, gamma), against the golden page
// tests/fixtures/reports/bem_fixed_tubesheet_steps_6_7.txt, read line by
// line against this hand calculation (UHX-13.5.6, 13.5.7), with the values
// of steps 3 and 4 above (Xa = 2.917494, Zm = 0.520496, Phi = 1.073053,
// Q1 = -0.0563507, QZ1 = 1.930691, QZ2 = 2.979750, U = 5.959500):
//   Kt = pi tt (dt - tt) Et/L = pi (0.065)(0.685)(29.22e6)/187.875 =
//   21755.30, Ks = pi ts (Ds + ts) Es/L = 2.955856e6, Ks,t = Ks/(Nt Kt) =
//   0.707648, J = 1;
//   xt = 1 - Nt ((dt - 2 tt)/(2 ao))^2 = 0.866356, nu_t = 0.3: Pt' = (xt +
//   2 (1 - xt) nu_t + 1/(J Ks,t)) Pt = 353.9513 psi; Ps' = 0 (Ps = 0);
//   gamma = (alpha_t (130 - 70) - alpha_s (190 - 70)) L = (6.56 (60) - 6.68
//   (120)) 1e-6 (187.875) = -0.0766530 in (Table TE-1);
//   Pgamma = Nt Kt gamma/(pi ao^2) = -738.1928 psi;
//   W* = W = (Am + Ab) Sa/2 = 260 692 lbf of the front bonnet flange, the
//   gasket-seating load of the operating cases (UHX-8); gammab = (Gc - C)/Do
//   = (25.75 - 27.5)/23.5 = -0.0744681: PW = -(U/ao^2)(gammab/(2 pi)) W* =
//   133.3681 psi;
//   rhoc = ac/ao = 12.875/11.75 = 1.095745, omegac = 0, omegas = ks deltas
//   rhos betas (1 + h betas) = 1.856606 in2 (deltas with Es of 300 F),
//   omegas* = ao^2 (rhos^2 - 1)(rhos - 1)/4 - omegas = -1.785171 in2,
//   omegac* = ao^2 [(rhoc^2 + 1)(rhoc - 1)/4 - (rhos - 1)/2] = 5.069357 in2;
//   Pomega = -(U/ao^2)(omegas* Ps - omegac* Pt) = 32.82299 psi (the page
//   once captioned it Prim, the radial-expansion term, 0 here);
//   Pe = J Ks,t/(1 + J Ks,t [QZ1 + (rhos - 1) QZ2]) (Ps' - Pt' + Pgamma
//   + Pomega + PW) = 0.290789 (-925.9532) = -269.2567 psi;
//   Q2 = (omegas* Ps - omegac* Pt + gammab W*/(2 pi))/(1 + Phi Zm) =
//   (-760.4035 - 3089.713)/1.558520 = -2470.366 (printed -2470.3669,
//   single precision);
//   Q3 = Q1 + 2 Q2/(Pe ao^2) = 0.0765567;
//   scan x = i Xa/50, i = 0..50 (51 points with the centre), Fm(x) = (Q3
//   Qm(x) + Qv(x))/2: the largest |Fm| at i = 28, x = 1.633796: Fm =
//   0.1174825;
//   sigma = (1.5 Fm/mu*)(2 ao/(h - h'g))^2 Pe with h'g = 0 in an operating
//   case: 0.545784 (168.1046)(-269.2567) = -24 703.97 psi; |sigma| = 24 704
//   <= max(3 S, 2 Sy) = 2 (33 642) = 67 284 psi (SA-105 at 160 F, Table Y-1
//   between 33.78 at 150 F and 33.09 ksi at 200 F).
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
// 4 A_L/(pi Do^2) = 1 - (0.9375/0.9781)^2 = 0.0813, A_L = 35.3 in2; h'g of
// the operating case 5 is 0 (UHX-13.5.7), its rule printed as used; the
// plain shell at its operating temperature (case 5, 190 F: Es = 28.86e6
// psi), Ks = pi ts (Ds + ts) Es/L = pi 0.25 (24.5) 28.86e6/187.875 =
// 2.955856e6 lbf/in, printed (never the dash of a shell with bands).
TEST(FixedTubesheetReport, BemGeometryAndShellStiffnessArePrinted) {
    use_private_settings_home();
    TempFolder dir;
    const std::string report = run_bem(dir);
    const std::string step1 = lines_between(report, "STEP 1 - EFFECTIVE GEOMETRY", "xt = 1");
    EXPECT_NE(step1.find("4 Do p ............ 88.13 in2"), std::string::npos) << step1;
    EXPECT_NE(step1.find("Area of untubed lanes, AL ..................... 35.25 in2"),
              std::string::npos)
        << step1;
    EXPECT_NE(step1.find(
                  "h'g = 0, operating case\n                                               0.0 in"),
              std::string::npos)
        << step1;
    const std::string step2 = lines_between(report, "STEP 2 - STIFFNESSES", "deltas");
    EXPECT_NE(step2.find("Es/L  2955856 lbf/in"), std::string::npos) << step2;
}

// The channel page of the BEM job prints the channel's expansion
// coefficient at its metal temperature T'c: the channel SA-516 70 at T'c =
// 130 F (the tube-side operating temperature), ASME II-D Table TE-1 group 1
// coefficient B: 6.5 at 100 F and 6.6 at 150 F, 6.5 + (30/50)(0.1) = 6.56
// (x 1e-6 /F). It printed 0.0: the record word held nothing.
TEST(FixedTubesheetReport, BemChannelExpansionCoefficientIsPrinted) {
    use_private_settings_home();
    TempFolder dir;
    const std::string report = run_bem(dir);
    const std::string page =
        lines_between(report, "CHANNEL AND FIFTH MATERIAL", "Elastic modulus, Ec");
    EXPECT_NE(page.find("alpha x 1e6 at T, /deg .6.56"), std::string::npos) << page;
    EXPECT_EQ(report.find("Allowable stress, Sc ...20000 psi       alpha x 1e6 at T, /deg .0.0"),
              std::string::npos);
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
// Limits of the operating cases 5 to 8, the tubesheet at its metal
// temperature 160 F: max(3 S, 2 Sy) = max(60 000, 2 (33 642)) = 67 284 psi.
// gamma of the operating cases = (6.56 (60) - 6.68 (120)) 1e-6 L with L =
// 187.875 in: -0.07665 in, printed -0.0767.
// Thickness h = 2.0625 - 0.125 - 0.125 = 1.8125 in, printed 1.813, in every
// case. "***" stands under case 5, the governing case of the record (the
// step pages above report it: h_b = 1.098261 in the largest need).
TEST(FixedTubesheetReport, BemLoadCaseTableMatchesTheHandCalculation) {
    use_private_settings_home();
    TempFolder dir;
    const std::string table =
        lines_between(run_bem(dir), "UHX-13.4 LOAD CASES - FIXED TUBESHEET", " h ..........");
    const std::string expected_rows[] = {
        " Load case   1       2       3       4       5       6       7       8\n"
        "                                             ***\n"
        " Pt .........150     0       150     0       150     0       150     0\n"
        " Ps .........0       150     150     0       0       150     150     0\n",
        " gamma ......0.0     0.0     0.0     0.0     -0.0767 -0.0767 -0.0767 -0.0767\n",
        " sigma limit.30000   30000   30000   30000   67284   67284   67284   67284\n",
        " tau limit...16000   16000   16000   16000   16000   16000   16000   16000\n",
        " h ..........1.813   1.813   1.813   1.813   1.813   1.813   1.813   1.813\n"};
    for (const std::string& rows : expected_rows)
        EXPECT_NE(table.find(rows), std::string::npos) << rows << "\n" << table;
}

// Step 9 of the same record (load case 5), the tube pages, by hand
// (UHX-13.5.9, UHX-15). Tubes SA-179: Sy,t = 22.94 ksi at the tube design
// temperature 300 F (Table Y-1), Et = 28.3e6 psi there (Table TM-1), St =
// 13400 psi (Table 1A), twice that in an operating case.
//   rt = sqrt(dt^2 + (dt - 2 tt)^2)/4 = sqrt(0.5625 + 0.3844)/4 = 0.243272 in;
//   lt, the buckling length of the analysis, is the governing k l of the
//   tube spans: L = 192 in, 14 segmental baffles at 12 in, end lengths
//   (192 - 13 x 12)/2 = 18 in; the end zone span from the tube end offset
//   (1.9375 in at h = 1.8125 in) skipping the first baffle window: 18 -
//   1.9375 + 12 = 28.0625 in, 0.8 x 28.0625 = 22.45 in; the central span
//   2 x 12 = 24 in exceeds it, so k = 1, lt = 24.0 in (printed beside l);
//   Ft = lt/rt = 24/0.243272 = 98.655;
//   Ct = sqrt(2 pi^2 Et/Sy,t) = sqrt(2 (9.869604)(28.3e6)/22940)
//      = sqrt(24351.33) = 156.0491;
//   fs term = 3.25 - 0.25 (Zd + Q3 Zw) Xa^4 with Zd = 0.0595850, Q3 =
//   0.0765567, Zw = 0.111587, Xa^4 = 72.45813 (steps 4 and 7 above):
//   3.25 - 0.25 (0.0681277)(72.45813) = 2.015949, above 2.0, so fs = 2.0;
//   Ft < Ct: Stb = MIN[(Sy,t/fs)(1 - Ft/(2 Ct)), St] = MIN[(22940/2.0)
//   (1 - 98.655/312.098), 13400] = MIN[11470 (0.683898), 13400] = 7844
//   psi, the elastic form a dash;
//   sigma,t,1 = (Ps xs - Pe Ft,min - Pt xt)/(xt - xs) with Ft,min =
//   -0.4714201 at the centre x = 0: (0 - 126.9330 - 129.9534)/0.0619198 =
//   -4148.70 psi, printed -4149 (the most compressive tube stress);
//   sigma,t,2 with Ft,max = 2.467935 at x = Xa: 8633.02 psi.
// Joint load of the expanded joint with two grooves (Table A-2, fr = 0.70
// untested, 0.90 tested, fe = fy = fT = 1), in the operating case with the
// tube allowable 2 St = 26 800 psi:
//   At = pi tt (dt - tt) = pi (0.065)(0.685) = 0.139880 in2, At (2 St) =
//   3748.8 lbf: Lmax = 0.70 (3748.8) = 2624 lbf untested, 0.90 (3748.8) =
//   3374 lbf tested; no joint load given and no weld load (dashes); the
//   smaller, 2624 lbf, governs. Wt = At sigma,t,max = 0.139880 x 8633.02 =
//   1207.6 lbf.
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
                             " 3.25 - 0.25*(Zd + Q3*Zw)*Xa**4 ................ 2.016\n",
                             " Factor of safety, fs .......................... 2.0\n"})
        EXPECT_NE(length.find(line), std::string::npos) << line << length;
    const std::string check = lines_between(report, "TUBE BUCKLING CHECK (ASME", "Limit, B");
    EXPECT_NE(check.find("Stb = Pi**2*Et/(Fs*Ft**2) ....................... -\n"),
              std::string::npos)
        << check;
    EXPECT_NE(check.find("Stb = Sy,t/Fs*(1-Ft/(2*Ct)) ..................... 7844 psi\n"),
              std::string::npos)
        << check;
    EXPECT_NE(check.find("Limit, B ........................................ 7844 psi"),
              std::string::npos)
        << check;
    const std::string joint =
        lines_between(report, "TUBE-TO-TUBESHEET JOINT LOAD (ASME", "Allowable joint load used");
    for (const char* line : {" Tube joint load given ......................... -\n",
                             " User's allowable joint load ................... -\n",
                             " Lmax, joint not tested ........................ 2624 lbf\n",
                             " Lmax, joint tested ............................ 3374 lbf\n",
                             " Allowable joint load used ..................... 2624 lbf\n"})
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
// the intermediate results of the same record (load case 5), by hand with
// the values of steps 3 to 7 above (Nt = 192, Kt = 21755.30 lbf/in, ao^2 =
// 138.0625 in2, Zd = 0.0595850, Zv = Zw = 0.111587, Zm = 0.520496, rhos =
// 1.031915, Q3 = 0.0765567, Pe = -269.2567 psi, Xa^4/2 = 36.22906):
//   kw = 2 Nt Kt/(pi ao^2) = 8354034/433.7378 = 19261;
//   Zw' = Zm (rhos - 1) + Zw = 0.0166117 + 0.111587 = 0.1282;
//   Zd' = Zv (rhos - 1) + Zd = 0.0035613 + 0.0595850 = 0.0631;
//   w = (Pe/kw) [(Xa^4/2)(Q3 Zw' + Zd') - Ft] with Ft,min = -0.4714201 of
//   the tube-stress page: (-0.0139798)(36.22906 (0.0729607) + 0.4714201) =
//   (-0.0139798)(3.114716) = -0.0435 in.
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
    for (const char* line : {" Configuration ............ b      Load case ........ 5\n",
                             " kw = 2 Nt Kt/(Pi ao**2) (force/length**3) ..... 19261\n",
                             " Zw' = Zm (rhos - 1) + Zw ...................... 0.1282\n",
                             " Zd' = Zv (rhos - 1) + Zd ...................... 0.0631\n",
                             " Deflection with Ft,min, w1 .................... -0.0435 in\n"})
        EXPECT_NE(page.find(line), std::string::npos) << line << page;
    // The same deflection stands under load case 5 of the per-case page.
    const std::string cases = lines_between(report, "TUBESHEET DEFLECTIONS PER LOAD", "w1 ....");
    EXPECT_NE(cases.find(" -0.0435 "), std::string::npos) << cases;
}

}  // namespace
}  // namespace hxtest
