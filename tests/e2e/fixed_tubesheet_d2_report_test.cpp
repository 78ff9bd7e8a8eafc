// The VIII-2 4.18 fixed-tubesheet report of the BEM Division 2 sample job:
// the run ends cleanly with every page printed, and the equation pages of
// step 3 are checked against a hand calculation.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

struct SampleRun {
    std::string report, results, printed;
};

SampleRun run_bem_div2(const TempFolder& dir) {
    const std::string job = dir.file("bem-div2-us.KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-div2-us.KMT", job);
    EXPECT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR}, dir.file("out.txt")),
              0);
    return {read_file(dir.file("bem-div2-us.KMX")), read_file(dir.file("bem-div2-us.results")),
            read_file(dir.file("out.txt"))};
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

// The job runs to the end with no page lacking its form, no value cut by
// its form, no error and no NaN, and both tubesheets print the Division 2
// pages.
TEST(FixedTubesheetD2Report, SampleRunsCleanWithTheDivisionTwoPages) {
    use_private_settings_home();
    TempFolder dir;
    const SampleRun run = run_bem_div2(dir);
    EXPECT_NE(run.printed.find("missing forms: 0 "), std::string::npos) << run.printed;
    EXPECT_NE(run.printed.find(" 0 error"), std::string::npos) << run.printed;
    EXPECT_NE(run.results.find("MissingForms,0,0\n"), std::string::npos);
    EXPECT_EQ(run.results.find("CutFields,"), std::string::npos);
    EXPECT_EQ(run.results.find(",nan"), std::string::npos);
    EXPECT_EQ(run.results.find(",-nan"), std::string::npos);
    EXPECT_EQ(run.report.find("NaN"), std::string::npos);
    std::size_t pages = 0;
    for (std::size_t at = run.report.find("VIII-2 4.18 FIXED TUBESHEET DATA");
         at != std::string::npos; at = run.report.find("VIII-2 4.18 FIXED TUBESHEET DATA", at + 1))
        ++pages;
    EXPECT_EQ(pages, 2u);
}

// The material rows of the design load case 1 print the design temperatures
// the values were taken at: the job gives the tubes no design temperature
// of their own, so the tube row shows the larger of the shell-side 300 F and
// the tube-side 250 F, MAX[300, 250] = 300 F, where SA-179 has St = 13400 psi
// (Table 1A), Et = 28.3e6 psi (TM-1, C <= 0.30 %) and Syt = 22.94 ksi (Y-1),
// not the 0 F of the unset input.
TEST(FixedTubesheetD2Report, BemTubeRowPrintsTheTubeDesignTemperature) {
    use_private_settings_home();
    TempFolder dir;
    const std::string page = lines_between(run_bem_div2(dir).report, " TUBES SA-179", "Syt ");
    EXPECT_NE(page.find("   Tt 300 F          Tt,m 130 F         St 13400 psi"), std::string::npos)
        << page;
    EXPECT_NE(page.find("   Et 28300000 psi"), std::string::npos) << page;
    EXPECT_NE(page.find("   Syt 22940 psi"), std::string::npos) << page;
}

// Step 3 of the front tubesheet, against the golden page
// tests/fixtures/reports/bem_div2_fixed_tubesheet_step_3.txt, read line by
// line against this hand calculation. Inputs of the reported load case 1,
// the material values at the design temperatures (tubesheet and shell
// 300 F, tube side 250 F; the tubes, with no design temperature of their
// own, at the higher side, 300 F): h = 1.5625 - 0.125 - 0.125 = 1.3125 in,
// p = 0.9375 in triangular, Nt = 192, tt = 0.065 in, dt = 0.763 in (the
// tube diameter of the Division 2 run), SA-105 E = 28.1e6 psi and S =
// 20000 psi at 300 F (TM-1, C > 0.30 %; Table 1A), SA-179 Et = Ett =
// 28.3e6 psi (TM-1, C <= 0.30 %, 300 F) and Stt = 13400 psi, rho = 1, L =
// 188.875 in (printed), Do = 23.5 in, ao = 11.75 in, AL = 1.513 x 23.5 =
// 35.5555 in2 (pass-lane centre distance over the tube field; printed
// rounded to 35.56).
//   d* = MAX[0.763 - 2 (0.065)(28.3/28.1)(13400/20000)(1), 0.633] = 0.675280
//   p* = 0.9375/sqrt(1 - 4 (35.5555)/(pi 23.5^2)) = 0.978462
//   mu* = (0.978462 - 0.675280)/0.978462 = 0.309856; h/p = 1.4
// VIII-2 4.18.6.4 (the UHX-11.5.2 fits), triangular, mu*^2 = 0.0960105,
// mu*^3 = 0.0297494, mu*^4 = 0.00921802:
//   E*/E at h/p 0.5: 0.349469, at 2.0: 0.294096; at 1.4 by linear
//        interpolation: 0.294096 + 0.4 (0.055373) = 0.316245
//   nu* at h/p 1.0: 0.312815, at 2.0: 0.347357; at 1.4:
//        0.347357 - 0.6 (0.034542) = 0.326632
//   E* = 0.316245 x 28.1e6 = 8886490 psi (printed 8886491, the
//        single-precision product; with AL = 35.56 as printed E* would be
//        8886637)
//   Xa = [24 (1 - 0.326632^2) 192 (28.3e6)(0.065)(0.763 - 0.065)(11.75^2)
//        / (8886490 (188.875)(1.3125^3))]^0.25
//      = (7.297034e11/3.794920e9)^0.25 = 192.2843^0.25 = 3.723796
// Kelvin functions at Xa (series): ber = -1.757036, bei = 2.343932, ber' =
// -2.699345, bei' = 0.0897263; (1 - nu*)/Xa = 0.180828:
//   psi1 = bei + 0.180828 ber' = 1.855814
//   psi2 = ber - 0.180828 bei' = -1.773261
//   Z = bei' psi2 - ber' psi1 = 4.850375
//   Zd = (ber psi2 + bei psi1)/(Xa^3 Z) = 0.0298079
//   Zv = Zw = (ber' psi2 + bei' psi1)/(Xa^2 Z) = 0.0736436
//   Zm = (ber'^2 + bei'^2)/(Xa Z) = 0.403864
TEST(FixedTubesheetD2Report, BemStepThreeMatchesTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    const std::string page =
        lines_between(run_bem_div2(dir).report, "STEP 3: EFFECTIVE ELASTIC", "   Zm ....");
    const std::string golden =
        read_file(std::string(HX_TEST_DATA_DIR) + "/reports/bem_div2_fixed_tubesheet_step_3.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(page, golden);
}

// Step 5 of the same record: gamma by its formula from the printed
// operands (SA-179 alpha,t,m = 6.56e-6 /F at Tt,m = 130 F, SA-516 70
// alpha,s,m = 6.68e-6 /F at Ts,m = 190 F, TE-1 from 70 F; L = 188.875 in),
// [6.56e-6 (130 - 70) - 6.68e-6 (190 - 70)] 188.875 = (3.936e-4 -
// 8.016e-4) 188.875 = -4.08e-4 x 188.875 = -0.077061 in, printed -0.0771
// (the -0.0771 of the operating cases 5 to 8 in the load-case table), and
// the gamma of the design load case 1, 0.
TEST(FixedTubesheetD2Report, BemGammaByItsFormulaAndOfTheDesignCase) {
    use_private_settings_home();
    TempFolder dir;
    const std::string step5 =
        lines_between(run_bem_div2(dir).report, "STEP 5: AXIAL", "gamma of the load case");
    EXPECT_NE(step5.find("       = -0.0771 in\n"), std::string::npos) << step5;
    EXPECT_NE(step5.find("(0 in the design cases 1 to 4) ... 0.0 in"), std::string::npos) << step5;
}

// Step 10 of the same record, by hand (VIII-2 4.18.8.4), with the values of
// the step-3 calculation above: SA-516 70 Es = 28.3e6 psi at 300 F, nu,s =
// 0.3, Ds = 24.25, ts = 0.25, A = 26.25, Gc = 25.75 in, as = 12.125, ac =
// 12.875 in, rhos = 1.031915, rhoc = 1.095745, Ps = 0, Pt = 150 psi:
//   betas = [12 (0.91)]^0.25/(24.5 x 0.25)^0.5 = 0.734518 /in
//   ks = 0.734518 (28.3e6)(0.25^3)/(6 x 0.91) = 59486.2 lbf
//   lambdas = 6 (24.25)/1.3125^3 (59486.2)(1 + 0.964055 + 0.464701)
//           = 9297485 psi
//   deltas = 24.25^2/(4 (28.3e6)(0.25)) (0.85) = 1.766265e-5 in3/lbf
//   F = (1 - 0.326632)/8886490 (9297485 + 28.1e6 ln(26.25/23.5)) = 0.940147
//   Phi = 1.326632 F = 1.247229
//   Q1 = (0.031915 - 1.247229 x 0.0736436)/(1 + 1.247229 x 0.403864)
//      = -0.0398584
//   QZ1 = (Zd + Q1 Zw) Xa^4/2 = 2.583583; QZ2 = (Zv + Q1 Zm) Xa^4/2 =
//   5.532618; U = (Zw + (rhos - 1) Zm) Xa^4/(1 + Phi Zm) = 11.065236
//   omegas = rhos ks betas deltas (1 + h betas) = 1.564129
//   omegas* = 138.0625 (0.064849)(0.031915)/4 - 1.564129 = -1.492695
//   omegac* = 138.0625 [(2.200657)(0.095745)/4 - 0.015957] = 5.069357
//   Ks = pi (0.25)(24.5)(28.3e6)/188.875 = 2883155 lbf/in
//   Kt = pi (0.065)(0.698)(28.3e6)/188.875 = 21356.5 lbf/in
//   Kst = 2883155/(192 x 21356.5) = 0.703131
//   xs = 1 - 192 (0.763/23.5)^2 = 0.797598; xt = 1 - 192 (0.633/23.5)^2 =
//   0.860693; Pt' = [0.860693 + 2 (0.139307)(0.3) + 1/0.703131] 150 =
//   354.973 psi; Prim = -(11.065236/138.0625)(-5.069357 x 150) = 60.944
//   Pe = 0.703131 (0 - 354.973 + 60.944)/(1 + 0.703131 [2.583583 +
//      0.031915 x 5.532618]) = -70.302 psi
//   Q2 = (-5.069357 x 150)/(1 + 1.247229 x 0.403864) = -505.685 lbf
//   sigma s,m = 138.0625 [-70.302 + 0.064849 (-150)]/(24.5 x 0.25)
//             + 150 (147.0156)/6.125 = -1803.9 + 3600.4 = 1796.5 psi
//   sigma s,b = (6 x 59486.2/0.0625)[0 + 6 (0.893312)/8886490 (717.4897)
//             (1.482028)(-70.302 (0.0736436 + 0.403864 (-0.0398584))
//             + 2 (0.403864)(-505.685)/138.0625)]
//             = 5710678 (6.031481e-7)(717.4897)(1.482028)(-7.004110)
//             = -25652.9 psi
//   sigma s = 1796 + 25653 = 27449 psi <= 1.5 S = 30000 psi (load case 1)
TEST(FixedTubesheetD2Report, BemShellStressesMatchTheHandCalculation) {
    use_private_settings_home();
    TempFolder dir;
    const std::string step10 =
        lines_between(run_bem_div2(dir).report, "STEP 10: SHELL", " sigma s = 27449");
    EXPECT_NE(step10.find("   = 1796 psi\n"), std::string::npos) << step10;
    EXPECT_NE(step10.find("   = -25653 psi\n"), std::string::npos) << step10;
    EXPECT_NE(step10.find(" sigma s = 27449 psi           limit 30000 psi"), std::string::npos)
        << step10;
}

// Tube buckling of the same record, by hand (VIII-2 4.18.8.4 step 9): dt =
// 0.763, tt = 0.065 in, lt = 14.4 in (the buckling length the analysis used,
// 0.6 of the 24 in span), SA-179 at 300 F: Et = 28.3e6 psi, Syt = 22940 psi
// (Y-1), St = 13400 psi; Xa, Zd, Zw, Q1, Q2, Pe, xs, xt from the step-3
// and step-10 calculations above:
//   rt = sqrt(0.763^2 + 0.633^2)/4 = sqrt(0.982858)/4 = 0.247848 in
//   Ft = 14.4/0.247848 = 58.1001;  Ct = sqrt(2 pi^2 28.3e6/22940) = 156.0491
//   Q3 = Q1 + 2 Q2/(Pe ao^2) = -0.0398584 + 2 (-505.685)/(-70.302 x
//        138.0625) = 0.0643410
//   fs = MAX[3.25 - 0.25 (0.0298079 + 0.0643410 x 0.0736436)(192.2843),
//        1.25] = MAX[1.589329, 1.25] = 1.589329
//   Ft < Ct: Stb = MIN[(22940/1.589329)(1 - 58.1001/312.0983), 13400]
//              = MIN[14433.76 x 0.813840, 13400] = MIN[11746.8, 13400]
//              = 11747 psi
// Tube stresses over the radial scan x = Xa/50 ... Xa, Ft(x) = (Zd(x) +
// Q3 Zw(x)) Xa^4/2: least at the first point x = 0.074476, Ft,min =
// -0.927960; sigma t = [0 - 150 (0.860693) - (-70.302)(-0.927960)]/
// (0.860693 - 0.797598) = (-129.104 - 65.238)/0.063095 = -3080.1 psi,
// compressive and within Stb.
TEST(FixedTubesheetD2Report, BemTubeBucklingMatchesTheHandCalculation) {
    use_private_settings_home();
    TempFolder dir;
    const std::string page =
        lines_between(run_bem_div2(dir).report, "TUBE BUCKLING", "|sigma t,min|");
    for (const char* line :
         {"    = 0.2478 in\n", " Ft = lt/rt = 14.4        /0.2478      = 58.1001\n",
          "      ) = 156.0491\n", "MAX[1.5893     , 1.25] = 1.5893\n",
          "     )), 13400        ] = 11747 psi\n",
          " |sigma t,min| = 3080 psi          <= Stb = 11747 psi\n"})
        EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
}

}  // namespace
}  // namespace hxtest
