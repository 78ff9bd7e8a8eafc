// The VIII-2 4.18 fixed-tubesheet report of the BEM Division 2 sample job:
// the run ends cleanly with every page printed, and the data and equation
// pages of the reported load case are checked against a hand calculation.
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

// The material rows of the reported load case print the temperatures its
// values were taken at. The reported case is the operating case 5 (see
// below), so each row prints the operating temperature of its part: the
// tubesheet its metal temperature of the case, (190 + 130)/2 = 160 F, where
// SA-105 (TM-1, C > 0.30 %, the first row serving up to 100 F, then linear
// in 100 F steps) has E = 29.2 - 0.6 (0.6) = 28.84e6 psi; the shell its
// operating 190 F, SA-516 70 (TM-1, C <= 0.30 %) Es = 29.4 - 0.6 (0.9) =
// 28.86e6 psi; the tubes the tube-side operating 130 F, SA-179 (C <= 0.30
// %) Et = 29.4 - 0.6 (0.3) = 29.22e6 psi; the channel 130 F. Not the design
// temperatures 300 F / 250 F of the design cases.
TEST(FixedTubesheetD2Report, BemMaterialRowsPrintTheTemperaturesOfTheCase) {
    use_private_settings_home();
    TempFolder dir;
    const std::string page =
        lines_between(run_bem_div2(dir).report, "4.18 FIXED TUBESHEET DATA", "T'c");
    for (const char* line :
         {"rule 4.18.8 case 5", "   T 160 F           T' 190 F           S 20000 psi",
          "   alpha 6.9        E 28840000 psi",
          "   Ts 190 F          T's 190 F          Ss 20000 psi", "Es 28859998 psi",
          "   Tt 130 F          Tt,m 130 F         St 13400 psi",
          "   Et 29220000 psi   Et,T 28300000 psi", "   Syt 22940 psi",
          "   Tc 130 F          T'c 130 F"})
        EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
}

// Step 3 of the front tubesheet, against the golden page
// tests/fixtures/reports/bem_div2_fixed_tubesheet_step_3.txt, read line by
// line against this hand calculation. The reported case is the one that
// needs the thickest plate: the operating case 5 of the corroded pass
// (Ps = 0, Pt = 150 psi, gamma = -4.08e-4 L, W* = the bonnet flange's
// gasket-seating bolt load W = 260 692 lbf; UHX-8 / 4.18.8 step 1 for
// configuration b). The plate settles at 2.0625 in: at 2.0 in (h = 1.75)
// sigma s = 68 364 psi > SPS,s = max(3 x 20 000, 2 x 33 670) = 67 340 psi
// (SA-516 70 at the shell design temperature 300 F), at 2.0625 in it holds
// (65 999 psi, step 10 below). So h = 2.0625 - 0.125 - 0.125 = 1.8125 in;
// L = (192 - 2 x 0.125 projections) - 2 (2.0625 - 0.125) = 187.875 in (the
// inner faces corroded by cs on the shell side); p = 0.9375 in triangular,
// Nt = 192, tt = 0.065 in, dt = 0.75 in, rho = 1, ro = 11.375 in, Do =
// 23.5 in, ao = 11.75 in, AL = 1.5 x 23.5 = 35.25 in2 (pass-lane centre
// distance dt + 0.75 in lane, less than 4 Do p = 88.125).
// d*, p* and mu* take the values at the design temperatures in every case
// (SA-105 E = 28.1e6 and S = 20 000 psi at 300 F, SA-179 Ett = 28.3e6 and
// Stt = 13 400 psi):
//   d* = MAX[0.75 - 2 (0.065)(28.3/28.1)(13400/20000)(1), 0.62] = 0.662280
//   p* = 0.9375/sqrt(1 - 4 (35.25)/(pi 23.5^2)) = 0.978087
//   mu* = (0.978087 - 0.662280)/0.978087 = 0.322882; h/p = 1.933333
// VIII-2 4.18.6.4 (the UHX-11.5.2 fits), triangular, mu*^2 = 0.104253,
// mu*^3 = 0.0336614, mu*^4 = 0.0108687:
//   E*/E at h/p 0.5: 0.367582, at 2.0: 0.311272; at 1.9333 by linear
//        interpolation: 0.367582 - 0.955556 (0.056310) = 0.313774
//   nu* at h/p 1.0: 0.306986, at 2.0: 0.339668; at 1.9333:
//        0.306986 + 0.933333 (0.032682) = 0.337490
//   E* = 0.313774 x 28.84e6 (E of the case at 160 F) = 9049254 psi
//   Xa = [24 (1 - 0.337490^2) 192 (29.22e6)(0.065)(0.75 - 0.065)(11.75^2)
//        / (9049254 (187.875)(1.8125^3))]^0.25
//      = (7.334246e11/1.012315e10)^0.25 = 72.45021^0.25 = 2.917494
// Kelvin functions at Xa (series): ber = -0.0966160, bei = 1.863308, ber'
// = -1.455189, bei' = 0.918644; (1 - nu*)/Xa = 0.227082:
//   psi1 = bei + 0.227082 ber' = 1.532861
//   psi2 = ber - 0.227082 bei' = -0.305224
//   Z = bei' psi2 - ber' psi1 = 1.950211
//   Zd = (ber psi2 + bei psi1)/(Xa^3 Z) = 0.0595850
//   Zv = Zw = (ber' psi2 + bei' psi1)/(Xa^2 Z) = 0.111587
//   Zm = (ber'^2 + bei'^2)/(Xa Z) = 0.520496
TEST(FixedTubesheetD2Report, BemStepThreeMatchesTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    const SampleRun run = run_bem_div2(dir);
    const std::string page = lines_between(run.report, "STEP 3: EFFECTIVE ELASTIC", "   Zm ....");
    const std::string golden =
        read_file(std::string(HX_TEST_DATA_DIR) + "/reports/bem_div2_fixed_tubesheet_step_3.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(page, golden);
    // The d* line of step 1 prints the design-temperature E it was worked
    // with, not the 28.84e6 of the case.
    const std::string step1 = lines_between(run.report, " d* = MAX[", "] = ");
    EXPECT_NE(step1.find("*(28300000       /28100000"), std::string::npos) << step1;
    EXPECT_NE(step1.find("] = 0.6623 in"), std::string::npos) << step1;
}

// Step 5 of the same record: gamma by its formula from the printed
// operands (SA-179 alpha,t,m = 6.56e-6 /F at Tt,m = 130 F, SA-516 70
// alpha,s,m = 6.68e-6 /F at Ts,m = 190 F, TE-1 from 70 F; L = 187.875 in),
// [6.56e-6 (130 - 70) - 6.68e-6 (190 - 70)] 187.875 = (3.936e-4 -
// 8.016e-4) 187.875 = -4.08e-4 x 187.875 = -0.076653 in, printed -0.0767,
// and the same value as the gamma of the reported operating case 5.
TEST(FixedTubesheetD2Report, BemGammaByItsFormulaAndOfTheReportedCase) {
    use_private_settings_home();
    TempFolder dir;
    const std::string step5 =
        lines_between(run_bem_div2(dir).report, "STEP 5: AXIAL", "gamma of the load case");
    EXPECT_NE(step5.find("load case 5"), std::string::npos) << step5;
    EXPECT_NE(step5.find("       = -0.0767 in\n"), std::string::npos) << step5;
    EXPECT_NE(step5.find("(0 in the design cases 1 to 4) ... -0.0767 in"), std::string::npos)
        << step5;
}

// Steps 6 and 10 of the same record, by hand (VIII-2 4.18.8.4), with the
// values of the step-3 calculation above: SA-516 70 Es = 28.86e6 psi at
// 190 F, nu,s = 0.3, Ds = 24.25, ts = 0.25, A = 29.125 in (the tubesheet
// extended as the bonnet flange), K = 29.125/23.5 = 1.239362, Gc = 25.75,
// C = 27.5 in, as = 12.125, ac = 12.875 in, rhos = 1.031915, rhoc =
// 1.095745, Ps = 0, Pt = 150 psi:
//   betas = [12 (0.91)]^0.25/(24.5 x 0.25)^0.5 = 0.734518 /in; h betas =
//   1.331314
//   ks = 0.734518 (28.86e6)(0.25^3)/(6 x 0.91) = 60663.34 lbf
//   lambdas = 6 (24.25)/1.8125^3 (60663.34)(1 + 1.331314 + 1.331314^2/2)
//           = 4769531 psi
//   deltas = 24.25^2/(4 (28.86e6)(0.25)) (0.85) = 1.731993e-5 in3/lbf
//   F = (1 - 0.337490)/9049254 (4769531 + 28.84e6 ln 1.239362) = 0.802289
//   Phi = 1.337490 F = 1.073053
//   Q1 = (0.031915 - 1.073053 x 0.111587)/(1 + 1.073053 x 0.520496)
//      = -0.0563507
//   QZ1 = (Zd + Q1 Zw) Xa^4/2 = 1.930691; QZ2 = (Zv + Q1 Zm) Xa^4/2 =
//   2.979750; U = (Zw + (rhos - 1) Zm) Xa^4/(1 + Phi Zm) = 5.959500
//   omegas = rhos ks betas deltas (1 + h betas) = 1.856606
//   omegas* = 138.0625 (0.064849)(0.031915)/4 - 1.856606 = -1.785171
//   omegac* = 138.0625 [(2.200657)(0.095745)/4 - 0.015957] = 5.069357
//   Ks = pi (0.25)(24.5)(28.86e6)/187.875 = 2955856 lbf/in
//   Kt = pi (0.065)(0.685)(29.22e6)/187.875 = 21755.30 lbf/in
//   Kst = 2955856/(192 x 21755.30) = 0.707648
//   xs = 0.804436; xt = 0.866356; Pt' = [0.866356 + 2 (0.133644)(0.3) +
//   1/0.707648] 150 = 353.951 psi; Pgamma = 192 (21755.30)(-0.076653)/
//   (pi 138.0625) = -738.193 psi; gammab = (25.75 - 27.5)/23.5 =
//   -0.0744681, PW = -(5.959500/138.0625)(-0.0744681/(2 pi)) 260692 =
//   133.368 psi; Prim = -(5.959500/138.0625)(-5.069357 x 150) = 32.823
//   Pe = 0.707648 (0 - 353.951 - 738.193 + 133.368 + 32.823)/(1 +
//      0.707648 [1.930691 + 0.031915 x 2.979750]) = -269.257 psi
//   Q2 = [(-5.069357 x 150) + (-0.0744681/(2 pi)) 260692]/(1 + 1.073053 x
//      0.520496) = -2470.366 lbf
//   sigma s,m = 138.0625 [-269.257 + 0.064849 (-150)]/(24.5 x 0.25)
//             + 150 (147.0156)/6.125 = -6288.53 + 3600.38 = -2688.1 psi
//   sigma s,b = (6 x 60663.34/0.0625)[0 + 6 (1 - 0.337490^2)/9049254
//             (11.75^3/1.8125^3)(1 + 1.8125 (0.734518)/2)(-269.257
//             (0.111587 + 0.520496 (-0.0563507)) + 2 (0.520496)
//             (-2470.366)/138.0625)]
//             = 5823681 (5.875185e-7)(272.4454)(1.665657)(-40.77470)
//             = -63310.4 psi
//   sigma s = 2688.1 + 63310.4 = 65998.6, printed 65999 psi <= SPS,s =
//   67340 psi (load case 5)
TEST(FixedTubesheetD2Report, BemShellStressesMatchTheHandCalculation) {
    use_private_settings_home();
    TempFolder dir;
    const SampleRun run = run_bem_div2(dir);
    const std::string step6 = lines_between(run.report, "STEP 6: EQUIVALENT", "   = -269.26 psi");
    for (const char* line : {"   = 353.95 psi\n", "   gamma = -0.0767      Pgamma = -738.19 psi\n",
                             "   = -(5.9595     /ao^2)*(-0.0745    /(2 pi))*260692\n",
                             "     with ao = 11.75        PW = 133.37 psi\n", "   = 32.82 psi\n",
                             "   = -269.26 psi\n"})
        EXPECT_NE(step6.find(line), std::string::npos) << line << "\n" << step6;
    const std::string step10 = lines_between(run.report, "STEP 10: SHELL", " sigma s = 65999");
    EXPECT_NE(step10.find("   = -2688 psi\n"), std::string::npos) << step10;
    EXPECT_NE(step10.find("   = -63310 psi\n"), std::string::npos) << step10;
    EXPECT_NE(step10.find(" sigma s = 65999 psi           limit 67340 psi"), std::string::npos)
        << step10;
}

// Tube buckling of the same record, by hand (VIII-2 4.18.8.4 step 9): dt =
// 0.75, tt = 0.065 in, SA-179: Syt = 22940 psi (Y-1), St = 13400 psi; Ct
// with Et at the tube design temperature 300 F, 28.3e6 psi, in every load
// case (the page prints that Et, not the 29.22e6 of the case); Xa, Zd, Zw,
// Q1, Q2, Pe, xs, xt from the step-3 and step-10 calculations above.
// Buckling length lt from the tube spans: L = 192 in, 14 segmental baffles
// at 12 in, central span 2 x 12 = 24 in governs with k = 1 (the inlet
// zone, printed inlet spacing 15.8125 in + 12 = 27.8125 in, with k = 0.8
// gives 22.25 in):
//   lt = 1.0 x 24 = 24.0 in
//   rt = sqrt(0.75^2 + 0.62^2)/4 = 0.243272 in
//   Ft = 24/0.243272 = 98.6550;  Ct = sqrt(2 pi^2 28.3e6/22940) = 156.0491
//   Q3 = Q1 + 2 Q2/(Pe ao^2) = -0.0563507 + 2 (-2470.366)/(-269.257 x
//        138.0625) = -0.0563507 + 0.1329074 = 0.0765567
//   fs = MAX[3.25 - 0.25 (0.0595850 + 0.0765567 x 0.111587)(72.45021),
//        1.25] = MAX[2.016032, 1.25], need not exceed 2.0: fs = 2.0
//   Ft < Ct: Stb = MIN[(22940/2.0)(1 - 98.6550/312.0983), 13400]
//              = MIN[11470 x 0.683898, 13400] = 7844.3, printed 7844 psi
// Tube stresses over the radial scan x = 0 ... Xa (51 points, the centre
// included): Ft(x) = (Zd(x) + Q3 Zw(x)) Xa^4/2 is least at the centre x =
// 0, Ft,min = -0.471420; sigma t,1 = [0 - 150 (0.866356) - (-269.257)
// (-0.471420)]/(0.866356 - 0.804436) = (-129.953 - 126.933)/0.061920 =
// -4148.7 psi, printed -4149, compressive and within Stb.
TEST(FixedTubesheetD2Report, BemTubeBucklingMatchesTheHandCalculation) {
    use_private_settings_home();
    TempFolder dir;
    const std::string page =
        lines_between(run_bem_div2(dir).report, "TUBE BUCKLING", "|sigma t,min|");
    for (const char* line :
         {" Buckling length of the analysis, lt ........ 24.0 in\n", "    = 0.2433 in\n",
          " Ft = lt/rt = 24.0        /0.2433      = 98.655\n",
          " Ct = sqrt(2 pi^2 Et/Syt) = sqrt(2 pi^2*28300000       /22940\n", "      ) = 156.0491\n",
          "MAX[2.016      , 1.25] = 2.0\n", "     )), 13400        ] = 7844 psi\n",
          " |sigma t,min| = 4149 psi          <= Stb = 7844 psi\n"})
        EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
}

}  // namespace
}  // namespace hxtest
