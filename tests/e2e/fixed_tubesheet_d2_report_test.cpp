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

// Step 3 of the front tubesheet, against the golden page
// tests/fixtures/reports/bem_div2_fixed_tubesheet_step_3.txt, read line by
// line against this hand calculation. Inputs as the analysis stored them
// for the reported load case 1: h = 1.4375 - 0.125 - 0.125 = 1.1875 in, p
// = 0.9375 in triangular, Nt = 192, tt = 0.065 in, dt = 0.763 in (the tube
// diameter of the Division 2 run), E = 28.1e6 psi, Et = 28.86e6 psi, Ett =
// 28.3e6 psi, S = 20000 psi, Stt = 13400 psi, rho = 1, AL = 35.56 in2, L =
// 189.125 in, Do = 23.5 in, ao = 11.75 in.
//   d* = MAX[0.763 - 2 (0.065)(28.3/28.1)(13400/20000)(1), 0.633] = 0.675280
//   p* = 0.9375/sqrt(1 - 4 (35.56)/(pi 23.5^2)) = 0.9375/0.958130 = 0.978468
//   mu* = (0.978468 - 0.675280)/0.978468 = 0.309860; h/p = 1.266667
// VIII-2 4.18.6.4 (the UHX-11.5.2 fits), triangular, mu*^2 = 0.0960132,
// mu*^3 = 0.0297507, mu*^4 = 0.00921856:
//   E*/E at h/p 0.5: 0.349475, at 2.0: 0.294103; at 1.266667 by linear
//        interpolation: 0.349475 - 0.511111 (0.055372) = 0.321174
//   nu* at h/p 1.0: 0.312815, at 2.0: 0.347356; at 1.266667: 0.322026
//   E* = 0.321174 x 28.1e6 = 9.0250e6 psi (printed 9024799)
//   Xa = [24 (1 - 0.322026^2) 192 (28.86e6)(0.065)(0.763 - 0.065)(11.75^2)
//        / (9.0248e6 (189.125)(1.1875^3))]^0.25
//      = (7.466314e11/2.858165e9)^0.25 = 261.2273^0.25 = 4.020265
// Kelvin functions at Xa (series): ber = -2.627249, bei = 2.282233, ber' =
// -3.165093, bei' = -0.541123; (1 - nu*)/Xa = 0.168639:
//   psi1 = bei + 0.168639 ber' = 1.748474
//   psi2 = ber - 0.168639 bei' = -2.535995
//   Z = bei' psi2 - ber' psi1 = 6.906369
//   Zd = (ber psi2 + bei psi1)/(Xa^3 Z) = 0.0237390
//   Zv = Zw = (ber' psi2 + bei' psi1)/(Xa^2 Z) = 0.0634316
//   Zm = (ber'^2 + bei'^2)/(Xa Z) = 0.371348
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
// operands, [6.56e-6 (130 - 70) - 6.68e-6 (190 - 70)] 189.125 = (3.936e-4 -
// 8.016e-4) 189.125 = -0.07716 in (the -0.0772 of the operating cases 5 to
// 8 in the load-case table), and the gamma of the design load case 1, 0.
TEST(FixedTubesheetD2Report, BemGammaByItsFormulaAndOfTheDesignCase) {
    use_private_settings_home();
    TempFolder dir;
    const std::string step5 =
        lines_between(run_bem_div2(dir).report, "STEP 5: AXIAL", "gamma of the load case");
    EXPECT_NE(step5.find("       = -0.0772 in\n"), std::string::npos) << step5;
    EXPECT_NE(step5.find("(0 in the design cases 1 to 4) ... 0.0 in"), std::string::npos) << step5;
}

// Step 10 of the same record, by hand (VIII-2 4.18.8.4): ao = 11.75, Pe =
// -64.94 psi, rhos = 1.031915, Ps = 0, Pt = 150 psi, Ds = 24.25, ts = 0.25,
// as = 12.125 in:
//   sigma s,m = 138.0625 [-64.94 + 0.064849 (-150)]/(24.5 x 0.25)
//             + 150 (147.0156)/6.125 = -1683.1 + 3600.4 = 1917.3 psi
// ks = 60663 lbf, nu* = 0.322026, E* = 9.0248e6 psi, h = 1.1875 in, betas
// = 0.734518 /in, Zv = 0.0634316, Zm = 0.371348, Q1 = -0.040241, Q2 =
// -489.765 lbf:
//   sigma s,b = (6 x 60663/0.0625)[0 + 6 (0.896299)/9.0248e6 (968.752)
//             (1.436120)(-64.94 (0.048488) + 2 (0.371348)(-489.765)/138.0625)]
//             = 5823648 (5.95887e-7)(968.752)(1.436120)(-5.783446)
//             = -27922 psi (printed -27924 from the stored stress)
//   sigma s = 1917 + 27924 = 29841 psi <= 1.5 S = 30000 psi (load case 1)
TEST(FixedTubesheetD2Report, BemShellStressesMatchTheHandCalculation) {
    use_private_settings_home();
    TempFolder dir;
    const std::string step10 =
        lines_between(run_bem_div2(dir).report, "STEP 10: SHELL", " sigma s = 29841");
    EXPECT_NE(step10.find("   = 1917 psi\n"), std::string::npos) << step10;
    EXPECT_NE(step10.find("   = -27924 psi\n"), std::string::npos) << step10;
    EXPECT_NE(step10.find(" sigma s = 29841 psi           limit 30000 psi"), std::string::npos)
        << step10;
}

// Tube buckling of the same record, by hand (VIII-2 4.18.8.4 step 9): dt =
// 0.763, tt = 0.065 in, lt = 14.4 in (the buckling length the analysis used,
// 0.6 of the 24 in span), Et = 28.86e6 psi, Syt = 23894 psi, St = 13400 psi:
//   rt = sqrt(0.763^2 + 0.633^2)/4 = sqrt(0.982858)/4 = 0.247848 in
//   Ft = 14.4/0.247848 = 58.100;  Ct = sqrt(2 pi^2 28.86e6/23894) = 154.408
//   fs = MAX[3.25 - 0.25 (0.023739 + 0.069 x 0.0634316)(261.2273), 1.25]
//      = MAX[1.41383, 1.25] = 1.41383
//   Ft < Ct: Stb = MIN[(23894/1.41383)(1 - 58.100/308.815), 13400]
//              = MIN[13721, 13400] = 13400 psi
// The smaller tube stress -3068 psi is compressive and within Stb.
TEST(FixedTubesheetD2Report, BemTubeBucklingMatchesTheHandCalculation) {
    use_private_settings_home();
    TempFolder dir;
    const std::string page =
        lines_between(run_bem_div2(dir).report, "TUBE BUCKLING", "|sigma t,min|");
    for (const char* line :
         {"    = 0.2478 in\n", " Ft = lt/rt = 14.4        /0.2478      = 58.1001\n",
          "      ) = 154.4076\n", "MAX[1.4138     , 1.25] = 1.4138\n",
          "     )), 13400        ] = 13400 psi\n",
          " |sigma t,min| = 3068 psi          <= Stb = 13400 psi\n"})
        EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
}

}  // namespace
}  // namespace hxtest
