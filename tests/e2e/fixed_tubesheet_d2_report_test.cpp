// The VIII-2 4.18 fixed-tubesheet report of the BEM Division 2 sample job:
// the run ends cleanly with every page printed, and the equation pages of
// step 3 are checked against a hand calculation.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "e2e/engine_library.h"
#include "e2e/report_text.h"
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
// own, at the higher side, 300 F): the tubesheet the design run settled
// on, 1.5 in, less the shell- and tube-side allowances, h = 1.5 - 0.125 -
// 0.125 = 1.25 in; L = 192 - 2 (1.5) = 189.0 in; p = 0.9375 in
// triangular, Nt = 192, tt = 0.065 in, dt = 0.75 in (the tubes keep their
// given outside diameter), SA-105 E = 28.1e6 psi and S = 20000 psi at
// 300 F (TM-1, C > 0.30 %; Table 1A), SA-179 Et = Ett = 28.3e6 psi (TM-1,
// C <= 0.30 %, 300 F) and Stt = 13400 psi, rho = 1, ro = 11.375 in, Do =
// 2 ro + dt = 22.75 + 0.75 = 23.5 in, ao = 11.75 in, AL = 1.5 x 23.5 =
// 35.25 in2 (pass-lane centre distance dt + 0.75 in lane = 1.5 in, over
// the tube field; less than 4 Do p = 88.125).
// The 1.5 in is the thinnest 1/16-in step the shell stress of the
// operating load case 5 allows (its data page: E = 28.225e6, Es = 28.86e6,
// Et = 29.22e6 psi; gamma = -4.08e-4 L, Pgamma = 192 Kt
// gamma/(pi ao^2) = -738.19 psi; SPS,s = 67340 psi): at h = 1.25 in, Xa =
// 3.817373, Pe = -241.841 psi, sigma s = 2070.2 + 64780.3 = 66850 <= 67340;
// at 1.4375 in (h = 1.1875, L = 189.125 in), Xa = 3.960606, Pe = -235.227
// psi, sigma s = 1921.1 + 66876.9 = 68798 > 67340.
//   d* = MAX[0.75 - 2 (0.065)(28.3/28.1)(13400/20000)(1), 0.62] = 0.662280
//   p* = 0.9375/sqrt(1 - 4 (35.25)/(pi 23.5^2)) = 0.978087
//   mu* = (0.978087 - 0.662280)/0.978087 = 0.322882; h/p = 1.333333
// VIII-2 4.18.6.4 (the UHX-11.5.2 fits), triangular, mu*^2 = 0.104253,
// mu*^3 = 0.0336614, mu*^4 = 0.0108687:
//   E*/E at h/p 0.5: 0.367582, at 2.0: 0.311272; at 1.3333 by linear
//        interpolation: 0.311272 + 0.444444 (0.056310) = 0.336299
//   nu* at h/p 1.0: 0.306986, at 2.0: 0.339668; at 1.3333:
//        0.339668 - 0.666667 (0.032682) = 0.317880
//   E* = 0.336299 x 28.1e6 = 9449988 psi (printed 9449989, the
//        single-precision product 0.33629853 x 28.1e6)
//   Xa = [24 (1 - 0.317880^2) 192 (28.3e6)(0.065)(0.75 - 0.065)(11.75^2)
//        / (9449988 (189.0)(1.25^3))]^0.25
//      = (7.206346e11/3.488375e9)^0.25 = 206.5818^0.25 = 3.791168
// Kelvin functions at Xa (series): ber = -1.942560, bei = 2.345821, ber' =
// -2.807997, bei' = -0.0353620; (1 - nu*)/Xa = 0.179923:
//   psi1 = bei + 0.179923 ber' = 1.840597
//   psi2 = ber - 0.179923 bei' = -1.936197
//   Z = bei' psi2 - ber' psi1 = 5.236858
//   Zd = (ber psi2 + bei psi1)/(Xa^3 Z) = 0.0283114
//   Zv = Zw = (ber' psi2 + bei' psi1)/(Xa^2 Z) = 0.0713672
//   Zm = (ber'^2 + bei'^2)/(Xa Z) = 0.397208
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
// alpha,s,m = 6.68e-6 /F at Ts,m = 190 F, TE-1 from 70 F; L = 189.0 in),
// [6.56e-6 (130 - 70) - 6.68e-6 (190 - 70)] 189.0 = (3.936e-4 -
// 8.016e-4) 189.0 = -4.08e-4 x 189.0 = -0.077112 in, printed -0.0771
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
//   betas = [12 (0.91)]^0.25/(24.5 x 0.25)^0.5 = 0.734518 /in; h betas =
//   0.918148
//   ks = 0.734518 (28.3e6)(0.25^3)/(6 x 0.91) = 59486.2 lbf
//   lambdas = 6 (24.25)/1.25^3 (59486.2)(1 + 0.918148 + 0.421498)
//           = 10368107 psi
//   deltas = 24.25^2/(4 (28.3e6)(0.25)) (0.85) = 1.766265e-5 in3/lbf
//   F = (1 - 0.317880)/9449988 (10368107 + 28.1e6 ln(26.25/23.5))
//     = 0.972856
//   Phi = 1.317880 F = 1.282108
//   Q1 = (0.031915 - 1.282108 x 0.0713672)/(1 + 1.282108 x 0.397208)
//      = -0.0394799
//   QZ1 = (Zd + Q1 Zw) Xa^4/2 = 2.633283; QZ2 = (Zv + Q1 Zm) Xa^4/2 =
//   5.751804; U = (Zw + (rhos - 1) Zm) Xa^4/(1 + Phi Zm) = 11.503608
//   omegas = rhos ks betas deltas (1 + h betas) = 1.527570
//   omegas* = 138.0625 (0.064849)(0.031915)/4 - 1.527570 = -1.456135
//   omegac* = 138.0625 [(2.200657)(0.095745)/4 - 0.015957] = 5.069357
//   Ks = pi (0.25)(24.5)(28.3e6)/189.0 = 2881248 lbf/in
//   Kt = pi (0.065)(0.685)(28.3e6)/189.0 = 20944.9 lbf/in
//   Kst = 2881248/(192 x 20944.9) = 0.716475
//   xs = 1 - 192 (0.75/23.5)^2 = 0.804436; xt = 1 - 192 (0.62/23.5)^2 =
//   0.866356; Pt' = [0.866356 + 2 (0.133644)(0.3) + 1/0.716475] 150 =
//   351.340 psi; Prim = -(11.503608/138.0625)(-5.069357 x 150) = 63.358
//   Pe = 0.716475 (0 - 351.340 + 63.358)/(1 + 0.716475 [2.633283 +
//      0.031915 x 5.751804]) = -287.982 (0.716475)/3.018203 = -68.362 psi
//   Q2 = (-5.069357 x 150)/(1 + 1.282108 x 0.397208) = -503.824 lbf
//   sigma s,m = 138.0625 [-68.362 + 0.064849 (-150)]/(24.5 x 0.25)
//             + 150 (147.0156)/6.125 = -1760.2 + 3600.4 = 1840.2 psi
//   sigma s,b = (6 x 59486.2/0.0625)[0 + 6 (0.898952)/9449988 (830.584)
//             (1.459074)(-68.362 (0.0713672 + 0.397208 (-0.0394799))
//             + 2 (0.397208)(-503.824)/138.0625)]
//             = 5710678 (5.707640e-7)(830.584)(1.459074)(-6.705815)
//             = -26488.5 psi
//   sigma s = 1840.2 + 26488.5 = 28328.6, printed 28329 psi <= 1.5 S =
//   30000 psi (load case 1)
TEST(FixedTubesheetD2Report, BemShellStressesMatchTheHandCalculation) {
    use_private_settings_home();
    TempFolder dir;
    const std::string step10 =
        lines_between(run_bem_div2(dir).report, "STEP 10: SHELL", " sigma s = 28329");
    EXPECT_NE(step10.find("   = 1840 psi\n"), std::string::npos) << step10;
    EXPECT_NE(step10.find("   = -26488 psi\n"), std::string::npos) << step10;
    EXPECT_NE(step10.find(" sigma s = 28329 psi           limit 30000 psi"), std::string::npos)
        << step10;
}

// Tube buckling of the same record, by hand (VIII-2 4.18.8.4 step 9): dt =
// 0.75, tt = 0.065 in, SA-179 at 300 F: Et = 28.3e6 psi, Syt = 22940 psi
// (Y-1), St = 13400 psi; Xa, Zd, Zw, Q1, Q2, Pe, xs, xt from the step-3
// and step-10 calculations above. Buckling length lt from the tube spans:
// L = 192 in, 14 segmental baffles at 12 in, central length 13 x 12 =
// 156 in, end lengths (192 - 156)/2 = 18 in each; inlet spacing printed
// 16.375 in, so the inlet zone span (tube skips the first baffle window)
// = 16.375 + 12 = 28.375 in, k = 0.8: 0.8 x 28.375 = 22.70 in (same at the
// outlet); central span 2 x 12 = 24 in > 22.70, so it governs with k = 1:
//   lt = 1.0 x 24 = 24.0 in (the end span is 18 - offset + 12 with the
//   tube-end offset >= 0; 0.8 x that reaches 24 only at an offset of 0,
//   so the central span governs at every h the design loop tries)
//   rt = sqrt(0.75^2 + 0.62^2)/4 = sqrt(0.9469)/4 = 0.243272 in
//   Ft = 24/0.243272 = 98.6550;  Ct = sqrt(2 pi^2 28.3e6/22940) = 156.0491
//   Q3 = Q1 + 2 Q2/(Pe ao^2) = -0.0394799 + 2 (-503.824)/(-68.362 x
//        138.0625) = -0.0394799 + 0.1067618 = 0.0672819
//   fs = MAX[3.25 - 0.25 (0.0283114 + 0.0672819 x 0.0713672)(206.5818),
//        1.25] = MAX[1.539856, 1.25] = 1.539856  (fs does not hold lt)
//   Ft < Ct: Stb = MIN[(22940/1.539856)(1 - 98.6550/312.0983), 13400]
//              = MIN[14897.50 x 0.683898, 13400] = MIN[10188.4, 13400]
//              = 10188 psi
// Tube stresses over the radial scan x = Xa/50 ... Xa, with Zd(x) = (psi2
// ber(x) + psi1 bei(x))/(Z Xa^3), Zw(x) = (ber'(Xa) ber(x) + bei'(Xa)
// bei(x))/(Z Xa^2), Ft(x) = (Zd(x) + Q3 Zw(x)) Xa^4/2: least at the first
// point x = 0.0758234, Ft,min = -0.959154; sigma t = [0 - 150 (0.866356)
// - (-68.362)(-0.959154)]/(0.866356 - 0.804436) = (-129.953 - 65.570)/
// 0.061920 = -3157.7 psi, printed -3158, compressive and within Stb.
TEST(FixedTubesheetD2Report, BemTubeBucklingMatchesTheHandCalculation) {
    use_private_settings_home();
    TempFolder dir;
    const std::string page =
        lines_between(run_bem_div2(dir).report, "TUBE BUCKLING", "|sigma t,min|");
    for (const char* line :
         {" Buckling length of the analysis, lt ........ 24.0 in\n", "    = 0.2433 in\n",
          " Ft = lt/rt = 24.0        /0.2433      = 98.655\n",
          "      ) = 156.0491\n", "MAX[1.5399     , 1.25] = 1.5399\n",
          "     )), 13400        ] = 10188 psi\n",
          " |sigma t,min| = 3158 psi          <= Stb = 10188 psi\n"})
        EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
}

}  // namespace
}  // namespace hxtest
