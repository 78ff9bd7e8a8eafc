// The SI sample jobs of examples/ reach the ASME tubesheet analyses: the
// U-tube exchanger (BEU) gets its UHX-12 results, the floating-head
// exchanger (AES) its UHX-14 results for both tubesheets, all finite.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine_library.h"

namespace hxtest {
namespace {

// Every value written under `name` ("name,value,0" lines), in file order.
std::vector<double> values_of(const std::string& results, const std::string& name) {
    std::vector<double> out;
    std::istringstream in(results);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(name + ",", 0) != 0) continue;
        out.push_back(std::strtod(line.c_str() + name.size() + 1, nullptr));
    }
    return out;
}

class UhxSampleJob : public ::testing::Test {
  protected:
    EngineLibrary lib;
    HostCapture host;
    TempFolder dir;
    std::string run(const char* name, const char* results_name = "job.results") {
        const std::string job = dir.file(name);
        copy_file(std::string(HX_SOURCE_DIR) + "/examples/" + name, job);
        const std::string results = dir.file(results_name);
        lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "RUN", results.c_str());
        return read_file(results);
    }
    void SetUp() override {
        ASSERT_TRUE(lib.ok()) << ::dlerror();
        host.install();
    }
};

TEST_F(UhxSampleJob, UtubeExchangerGetsItsUhx12Thickness) {
    const std::string r = run("beu-utube-si.KMT");
    EXPECT_EQ(r.find("RunError"), std::string::npos) << r;
    EXPECT_EQ(r.find("Message,Error"), std::string::npos) << r;
    const std::vector<double> thk = values_of(r, "TubSh_thk");
    const std::vector<double> control = values_of(r, "TubSh_h_Control");
    ASSERT_FALSE(thk.empty()) << r;
    ASSERT_FALSE(control.empty()) << r;
    // A 600 mm shell at 1.6 MPa: a tubesheet of some tens of millimetres.
    EXPECT_GT(thk.back(), 10.0);
    EXPECT_LT(thk.back(), 200.0);
    EXPECT_GE(thk.back() + 1e-3, control.back() - 10.0);
    EXPECT_FALSE(values_of(r, "TubSh_xMuStar").empty());
    // UHX-12 computes no gamma: none is written.
    EXPECT_TRUE(values_of(r, "TubSh_Gamma").empty());
}

TEST_F(UhxSampleJob, FloatingExchangerGetsBothTubesheets) {
    const std::string r = run("aes-floating-si.KMT");
    EXPECT_EQ(r.find("RunError"), std::string::npos) << r;
    // The analyses ask the material data for no value they lack.
    EXPECT_EQ(r.find("Message,Error"), std::string::npos) << r;
    const std::vector<double> governing = values_of(r, "CalcResIndex");
    const std::vector<double> sigma = values_of(r, "TubSh_Sigma");
    const std::vector<double> allowable = values_of(r, "TubSh_Sigma_Max");
    ASSERT_FALSE(governing.empty()) << r;
    ASSERT_EQ(sigma.size(), allowable.size());
    for (double g : governing) {
        EXPECT_GE(g, 1);
        EXPECT_LE(g, 8);
    }
    // The last pass of each tubesheet meets its bending allowable.
    ASSERT_FALSE(sigma.empty());
    EXPECT_LE(std::abs(sigma.back()), allowable.back() * 1.001);
    EXPECT_FALSE(values_of(r, "TubSh_Xa").empty());
    // Both tubesheets: front and rear each end with a completed pass.
    EXPECT_GE(governing.size(), 2u);
    // UHX-14 computes no gamma: none is written.
    EXPECT_TRUE(values_of(r, "TubSh_Gamma").empty());
}

// The BEM job (fixed tubesheets, configuration b): both tubesheets get
// their UHX-13 results, above the TEMA thickness (0.9375 in). Worked by
// hand with the steps of UhxFixedBem.GoverningCaseByHand: Nt = 192 tubes
// 0.75 x 0.065 in, Do = 23.5 in (ao = 11.75), mu* = 0.322882, nu = 0.3,
// tube length 192 in, projection 0.125 in, allowances ct = cs = 0.125 in,
// shell 24 in x 0.375 in (CA 0.125), channel gasket Gc = 25.75 in (ac =
// 12.875), case 5: Ps = 0, Pt = 150 psi, gamma = (6.56e-6 (130 - 70) -
// 6.68e-6 (190 - 70)) L = -4.08e-4 L.
// Moduli (Table TM-1, the first row serving up to 100 F, then linear in
// 100 F steps): tubes (C <= 0.30 %) at their operating 130 F: 29.4 - 0.6
// (0.3) = 29.22e6; shell at its operating 190 F: 29.4 - 0.6 (0.9) =
// 28.86e6; the SA-105 tubesheet (C > 0.30 %) of the operating cases at the
// mean of the set-up metal-temperature call, (300 + 250)/2 = 275 F (no film
// coefficients: the design temperatures): 28.6 - 0.5 (0.75) = 28.225e6.
// Limits of the operating case (UHX-13.4, UG-23(e); both materials below
// their time-dependent range, SMYS/SMTS = 36/70 and 38/70 <= 0.7, so 2 Sy
// is admitted), Sy from Table Y-1 as carried, linear in 50 F steps:
//   tubesheet at the case's own mean (190 + 130)/2 = 160 F: S = 20 000,
//   Sy = 33.78 - (10/50)(33.78 - 33.09) = 33.642 ksi:
//   SPS = max(3 x 20 000, 2 x 33 642) = 67 284 psi ("TubSh_Sigma_Max");
//   shell (SA-516 70): Ss and Sy,s are taken at the shell DESIGN
//   temperature 300 F (UHX-13.4; only the shell modulus of the operating
//   cases is at the operating 190 F): Ss = 20 000, Sy,s = 33.67 ksi (the
//   300 F row): SPS,s = max(3 x 20 000, 2 x 33 670) = 67 340 psi, the limit
//   of the shell in cases 5 to 8 and the ceiling of the section's
//   shell-stress scan.
// E*/E and nu* (UHX-11.5.2, triangular fits, linear in h/p between the
// rows): at mu*: E*/E(0.5) = 0.367582, E*/E(2) = 0.311271, nu*(1) =
// 0.306986, nu*(2) = 0.339669.
// Xa = (24 (1 - nu*^2) Nt Et tt (dt - tt) ao^2 / (E* L h^3))^0.25;
// P_gamma = Nt Kt gamma/(pi ao^2) = -738.1928 psi in every pass (Kt gamma
// does not depend on L); sigma = 1.5 Fm/mu* (2 ao/h)^2 Pe; shell sigma_s =
// |sigma_s,m| + |sigma_s,b|; h_b = 2 ao sqrt(1.5 Fm |Pe|/(mu* SPS)).
// The run writes four calls, each front then rear.
//
// Xa of a plate h (its L = 192 - 2 h - 2 (0.125) new, - 4 (0.125)
// corroded), operating case: E = 28.225e6, Et = 29.22e6; E*/E and nu*
// linear in h/p between the rows 1 and 2 (E*/E(1) = 0.348812, slope
// -0.037542; nu*(1) = 0.306986, slope 0.032683):
//   h = 1.4375, L = 188.875, h/p = 1.533333: E*/E = 0.328790, nu* =
//     0.324417, Xa = (7.405866e11 / 5.206550e9)^0.25 = 3.453476
//   h = 1.5, L = 188.75, h/p = 1.6: E*/E = 0.326287, nu* = 0.326596,
//     Xa = (7.394125e11 / 5.866704e9)^0.25 = 3.350604
//   h = 1.25, L = 189.0, h/p = 1.333333: E*/E = 0.336298, nu* = 0.317880,
//     Xa = (7.440616e11 / 3.503887e9)^0.25 = 3.817374
//   h = 1.1875, L = 189.125: Xa = 3.960607 (below)
// The pressure case 1 of the front (design values: E = 28.1e6 for SA-105
// at 300 F, Et = 28.3e6 for the tubes at max(300, 250) = 300 F) at h =
// 1.25, L = 189.0: Xa = (7.206346e11 / 3.488369e9)^0.25 = 3.791169.
//
// Call 1, design at A = tubesheet outside diameter 29.125 in (K =
// 1.239362, ln K = 0.214597). The corroded shell at the joint sizes the
// plate (Ds = 24.25, ts = 0.25): corroded h = 1.125 in gives sigma_s =
// 68 025.9 psi (L = 189.25; case 5 takes the operating shell modulus,
// which the design temperatures leave as it was) > SPS,s =
// 67 340 psi, so h = 1.1875 in: 1.1875 + 0.25 = 1.4375 in, both tubesheets
// written in the new condition with Xa = 3.453476.
//
// Call 2: the 1.4375 in plate re-checked at the front gasket's outside
// diameter, A = 26.25 in (K = 1.117021, ln K = 0.110666), corroded h =
// 1.1875 in (the rear):
//   L = 192 - 2 (1.1875) - 4 (0.125) = 189.125; h/p = 1.266667:
//   E*/E = 0.338801, nu* = 0.315701, E* = 9.562653e6
//   Xa = (7.452042e11 / 3.028504e9)^0.25 = 3.960607
//   psi1 = 1.778933, psi2 = -2.372525, Za = 6.411512, Zd = 0.0248567,
//   Zv = Zw = 0.0655107, Zm = 0.378499
//   Ds = 24.25, ts = 0.25: Ks = pi 0.25 (24.5) 28.86e6/189.125 = 2.936320e6,
//   Kt = 21611.51, Ks,t = 0.707648; beta = (10.92)^0.25/sqrt(24.5 x 0.25)
//   = 0.734518, ks = 60663.34, lambda_s = 1.187355e7, omega_s* =
//   -1.419575, omega_c* = 5.069357
//   F = 1.073184, Phi = 1.411990, Q1 = -0.0394839, QZ1 = 2.739927,
//   QZ2 = 6.221235, U = 12.44247, P_omega = 68.52909, P't = (0.866356 +
//   0.0801864 + 1/0.707648) 150 = 353.9513
//   Pe = 0.229800 (-1023.615) = -235.2267 psi; Q2 = -495.5585,
//   Q3 = -0.00896546; Fm at i = 34 (x = 2.693213, Qm = 0.652105,
//   Qv = 0.122692) = 0.0584226
//   sigma = 1.5 (0.0584226)/0.322882 (23.5/1.1875)^2 (-235.2267)
//         = 0.271411 (391.6180)(-235.2267) = -25002.51 psi
//   shell: sigma_s = |-1921.08| + |-66876.92| = 68798.00 psi > 67 340
//   h_b = 23.5 sqrt(1.5 (0.0584226)(235.2267)/(0.322882 (67 284)))
//       = 0.723885 in ("TubSh_h_Control")
//   The front, whose pass-partition groove (hg = 0.1875 in) leaves h'g =
//   0.1875 - 0.125 = 0.0625 in in the pressure cases, is governed by case
//   1 (Ps = 0, Pt = 150, no gamma, design moduli) at 1.1875 in (worked in
//   full in tests/e2e/pressure_report_test.cpp: Xa = 3.933419, Pe =
//   -65.77179 psi, Fm = 0.0867376): h_b = 23.5 sqrt(1.5 (0.0867376)
//   (65.77179)/(0.322882 (30 000))) + 0.0625 = 0.760981 in, written at
//   1.1875 - 0.0625 = 1.125 in.
//
// Call 3, design afresh at A = 26.25 in: corroded h = 1.1875 fails as
// above (68 798.0 > 67 340), h = 1.25 in holds: 1.5 in, written in the new
// condition with Xa = 3.350604.
//
// Call 4, the corroded condition of the 1.5 in plate, h = 1.25 in: the
// rear's Xa = 3.817374; the front's case 1 written at 1.25 - 0.0625 =
// 1.1875 in, with the design Xa = 3.791169 (worked in full in
// tests/e2e/fixed_tubesheet_report_test.cpp: Pe = -68.36236 psi, Fm =
// 0.0881645): sigma = 1.5 (0.0881645)/0.322882 (23.5/1.1875)^2 (-68.36236)
// = 0.409582 (391.6233)(-68.36236) = -10965.46 psi; h_b = 23.5 sqrt(1.5
// (0.0881645)(68.36236)/(0.322882 (30 000))) + 0.0625 = 0.780437 in.
// No thickness is left failing: no Warning 151, no 769.
TEST_F(UhxSampleJob, FixedExchangerGetsItsUhx13Results) {
    const std::string r = run("bem-fixed-us.KMT");
    EXPECT_EQ(r.find("Message,Error"), std::string::npos) << r;
    const std::vector<double> governing = values_of(r, "CalcResIndex");
    const std::vector<double> xa = values_of(r, "TubSh_Xa");
    const std::vector<double> sigma = values_of(r, "TubSh_Sigma");
    const std::vector<double> sigma_max = values_of(r, "TubSh_Sigma_Max");
    const std::vector<double> thk = values_of(r, "TubSh_thk");
    const std::vector<double> control = values_of(r, "TubSh_h_Control");
    const std::vector<double> shell = values_of(r, "ShellTotalStress");
    const std::vector<double> ceiling = values_of(r, "ShellTotalStress_Max");
    // Four calls, each with the front and the rear tubesheet.
    ASSERT_EQ(thk.size(), 8u) << r;
    ASSERT_EQ(governing.size(), 8u);
    ASSERT_EQ(xa.size(), 8u);
    ASSERT_EQ(sigma.size(), 8u);
    ASSERT_EQ(sigma_max.size(), 8u);
    ASSERT_EQ(control.size(), 8u);
    ASSERT_EQ(shell.size(), 8u);
    ASSERT_EQ(ceiling.size(), 8u);
    // The front's corroded calls (2 and 4) are governed by the pressure case
    // 1 on the grooved plate, every other entry by case 5.
    const double want_case[8] = {5, 5, 1, 5, 5, 5, 1, 5};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(governing[i], want_case[i]) << i;
        if (want_case[i] != 5) continue;
        EXPECT_DOUBLE_EQ(ceiling[i], 67340.0) << i;
        EXPECT_DOUBLE_EQ(sigma_max[i], 67284.0) << i;
    }
    // The groove depth beyond the allowance comes off the front's corroded
    // plates: 1.1875 - 0.0625 and 1.25 - 0.0625.
    EXPECT_DOUBLE_EQ(thk[2], 1.125);
    EXPECT_DOUBLE_EQ(thk[6], 1.1875);
    const struct {
        std::size_t at;
        double thk, xa;
    } plates[] = {
        // Call 1: designed at A = 29.125 in, new condition, front and rear.
        {0, 1.4375, 3.453476},
        {1, 1.4375, 3.453476},
        // Call 2: the rear's corroded plate.
        {3, 1.1875, 3.960607},
        // Call 3: designed afresh at A = 26.25 in, new condition.
        {4, 1.5, 3.350604},
        {5, 1.5, 3.350604},
        // Call 4: its corroded condition; the front at the design values.
        {6, 1.1875, 3.791169},
        {7, 1.25, 3.817374},
    };
    for (const auto& w : plates) {
        EXPECT_DOUBLE_EQ(thk[w.at], w.thk) << w.at;
        EXPECT_NEAR(xa[w.at], w.xa, 0.005 * w.xa) << w.at;
    }
    // Call 2, the rear worked in full above: above SPS,s, so call 3
    // designs afresh.
    EXPECT_NEAR(sigma[3], -25002.51, 0.005 * 25002.51);
    EXPECT_NEAR(shell[3], 68798.00, 0.005 * 68798.00);
    EXPECT_GT(shell[3], 67340.0);
    EXPECT_LE(shell[7], 67340.0);
    EXPECT_NEAR(control[2], 0.760981, 0.001 * 0.760981);
    EXPECT_NEAR(control[3], 0.723885, 0.005 * 0.723885);
    EXPECT_NEAR(sigma[6], -10965.46, 0.005 * 10965.46);
    EXPECT_NEAR(control[6], 0.780437, 0.001 * 0.780437);
    EXPECT_EQ(r.find("Message,Warning; 151;"), std::string::npos) << r;
    EXPECT_EQ(r.find("Message,Warning; 769;"), std::string::npos) << r;
    // The end of the run finds every UHX-13 check of the last design calls
    // passed (the 1.5 in plate holds SPS,s 67 340 in every case).
    for (const char* n :
         {" 776;", " 777;", " 780;", " 781;", " 782;", " 783;", " 784;", " 793;", " 876;"})
        EXPECT_EQ(r.find(std::string("Message,Warning;") + n), std::string::npos) << n;
    EXPECT_GT(thk.front(), 0.9375);
    EXPECT_GE(thk.front() + 1e-6, control.front());
    EXPECT_GE(thk.back() + 1e-6, control.back());
    EXPECT_FALSE(values_of(r, "TubesLongStrMaxCalc").empty());
    EXPECT_FALSE(values_of(r, "ShellMaxStr4567").empty());
}

// The tubesheet result blocks are run-scoped: a floating-head job, a U-tube
// job and the floating-head job again in one process give the first
// results again.
TEST_F(UhxSampleJob, ResultsDoNotDependOnAnEarlierJob) {
    const std::string first = run("aes-floating-si.KMT", "first.results");
    run("beu-utube-si.KMT", "between.results");
    const std::string again = run("aes-floating-si.KMT", "again.results");
    EXPECT_EQ(again, first);
}

}  // namespace
}  // namespace hxtest
