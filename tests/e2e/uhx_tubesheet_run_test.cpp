// The SI sample jobs of examples/ reach the ASME tubesheet analyses: the
// U-tube exchanger (BEU) gets its UHX-12 results, the floating-head
// exchanger (AES) its UHX-14 results for both tubesheets, all finite.
#include <gtest/gtest.h>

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
// 6.68e-6 (190 - 70)) L = -4.08e-4 L, governing in every pass.
// Moduli (Table TM-1, the first row serving up to 100 F, then linear in
// 100 F steps): tubes (C <= 0.30 %) at their operating 130 F: 29.4 - 0.6
// (0.3) = 29.22e6; shell at its operating 190 F: 29.4 - 0.6 (0.9) =
// 28.86e6; the tubesheet (C > 0.30 %) of the operating cases at the mean
// of the set-up metal-temperature call, (300 + 250)/2 = 275 F (no film
// coefficients: the design temperatures): 28.6 - 0.5 (0.75) = 28.225e6.
// The case's own mean (190 + 130)/2 = 160 F gives the tubesheet S = 20 000
// and 2 Sy = 60 000 psi again: SPS = max(3 S, 2 Sy) = 60 000 psi. The
// shell: SPS,s = max(3 x 20 000, 2 x 30 000) = 60 000 psi, the ceiling of
// the section's shell-stress scan.
// E*/E and nu* (UHX-11.5.2, triangular fits, linear in h/p between the
// rows): at mu*: E*/E(0.5) = 0.367582, E*/E(2) = 0.311271, nu*(1) =
// 0.306986, nu*(2) = 0.339669.
// Xa = (24 (1 - nu*^2) Nt Et tt (dt - tt) ao^2 / (E* L h^3))^0.25;
// P_gamma = Nt Kt gamma/(pi ao^2) = -738.1928 psi in every pass (Kt gamma
// does not depend on L).
//
// First tubesheet pass: no thickness yet, A = tubesheet outside diameter
// 29.125 in (K = 1.239362, ln K = 0.214597). The shell at the joint sizes
// the plate: corroded h = 1.375 in gives sigma_s = 60 050.3 > 60 000 psi,
// h = 1.4375 in 58 301.0 psi: the design gives 1.6875 in, the new
// condition (pass 2) governs:
//   L = 192 - 2 (1.6875) - 2 (0.125) = 188.375; h/p = 1.8:
//   E*/E = 0.318779, nu* = 0.333132, E* = 8.997550e6
//   Xa = (7.358433e11 / 8.144771e9)^0.25 = 3.083022
//   psi1 = 1.643400, psi2 = -0.536852, Za = 2.328798, Zd = 0.0511800,
//   Zv = Zw = 0.102825, Zm = 0.494114
//   Ks = pi 0.375 (24.375) 28.86e6/188.375 = 4.399454e6, Kt = 21697.55,
//   Ks,t = 1.056056; beta = 0.601267, ks = 167596.6, lambda_s = 1.270315e7;
//   omega_s = 2.344916, omega_s* = -2.313334, omega_c* = 5.803732
//   F = (1 - nu*)/E* (lambda_s + E ln K) = 1.390437, Phi = 1.853637
//   Q1 = -0.0883774, QZ1 = 1.901438, QZ2 = 2.672245, U = 5.344490
//   P_omega = 33.69994, P't = 284.0193, P's = 0
//   Pe = 0.344209 (-988.5122) = -340.2546 psi; Q2 = -454.3850,
//   Q3 = -0.0690321; Fm at i = 15 (x = 0.924907, Qm = 0.363919,
//   Qv = 0.163554) = 0.0692161
//   sigma = 1.5 (0.0692161)/0.322882 (23.5/1.6875)^2 (-340.2546)
//         = 0.321554 (193.9314)(-340.2546) = -21218.09 psi
//   shell: sigma_s,m = -2873.66, sigma_s,b = -50435.50, sigma_s = 53309.16
//   psi <= 60 000
//
// Second pass: the totals give the plate 1.6875 in and the extension
// re-check takes the front gasket's outside diameter, A = 26.25 in (K =
// 1.117021, ln K = 0.110666); the plate checked as given fails the shell at
// the joint in the corroded pass h = 1.4375 in (Ds = 24.25, ts = 0.25, as =
// 12.125, L = 188.625):
//   E*/E = 0.328790, nu* = 0.324417, Xa = 3.454618, Pe = -261.4504 psi,
//   sigma = -22441.37 psi, sigma_s,m = -2512.18, sigma_s,b = -59075.33,
//   sigma_s = 61587.51 psi > SPS,s = 60 000 psi,
// which no elastic-plastic correction can cure: the section clears both
// thicknesses and designs them afresh at A = 26.25 in (design method 1).
// Corroded h = 1.4375 fails as above, h = 1.5 in gives sigma_s = 59 975.7
// psi: 1.75 in, the new condition governing (its requirement, below, above
// the corroded pass's 0.908955 of PressureReport.BemMawpSummary...):
//   L = 192 - 2 (1.75) - 2 (0.125) = 188.25; h/p = 1.866667:
//   E*/E = 0.316277, nu* = 0.335311, E* = 8.926912e6
//   Xa = (7.346378e11 / 9.006383e9)^0.25 = 3.005251
//   psi1 = 1.593346, psi2 = -0.423782, Za = 2.141175, Zd = 0.0549234,
//   Zv = Zw = 0.106888, Zm = 0.506355
//   Ks = 4.402376e6, Kt = 21711.96, Ks,t = 1.056056, lambda_s = 1.173423e7,
//   omega_s = 2.388656, omega_s* = -2.357074, omega_c* = 5.803732
//   F = 1.106294, Phi = 1.477247, Q1 = -0.0781589, QZ1 = 1.899293,
//   QZ2 = 2.745245, U = 5.490491
//   P_omega = 34.62055, P't = 284.0193
//   Pe = 0.344279 (-987.5916) = -340.0069 psi; Q2 = -498.0285,
//   Q3 = -0.0569401; Fm at i = 15 (x = 0.901575, Qm = 0.394599,
//   Qv = 0.174194) = 0.0758629
//   sigma = 0.352433 (23.5/1.75)^2 (-340.0069)
//         = 0.352433 (180.3265)(-340.0069) = -21608.48 psi
//   shell: sigma_s = |-2869.92| + |-52297.59| = 55167.51 psi <= 60 000
//   h_b = 2 ao sqrt(1.5 Fm |Pe|/(mu* SPS)) = 23.5 sqrt(1.5 (0.0758629)
//   (340.0069)/(0.322882 (60 000))) = 1.050206 in ("TubSh_h_Control")
// No thickness is left failing: no Warning 151, no 769.
TEST_F(UhxSampleJob, FixedExchangerGetsItsUhx13Results) {
    const std::string r = run("bem-fixed-us.KMT");
    EXPECT_EQ(r.find("Message,Error"), std::string::npos) << r;
    const std::vector<double> governing = values_of(r, "CalcResIndex");
    const std::vector<double> xa = values_of(r, "TubSh_Xa");
    const std::vector<double> sigma = values_of(r, "TubSh_Sigma");
    const std::vector<double> thk = values_of(r, "TubSh_thk");
    const std::vector<double> control = values_of(r, "TubSh_h_Control");
    ASSERT_GE(governing.size(), 2u) << r;
    ASSERT_FALSE(xa.empty());
    ASSERT_FALSE(sigma.empty());
    ASSERT_FALSE(thk.empty());
    ASSERT_FALSE(control.empty());
    for (double g : governing) EXPECT_EQ(g, 5);
    const std::vector<double> shell = values_of(r, "ShellTotalStress");
    const std::vector<double> ceiling = values_of(r, "ShellTotalStress_Max");
    // Three tubesheet passes, each with the front and the rear call.
    ASSERT_EQ(thk.size(), 6u) << r;
    ASSERT_EQ(shell.size(), 6u);
    ASSERT_EQ(xa.size(), 6u);
    ASSERT_EQ(sigma.size(), 6u);
    for (double c : ceiling) EXPECT_DOUBLE_EQ(c, 60000.0);
    // First pass of the tubesheet step: designed, new condition governs.
    EXPECT_DOUBLE_EQ(thk.front(), 1.6875);
    EXPECT_NEAR(xa.front(), 3.083022, 0.005 * 3.083022);
    EXPECT_NEAR(sigma.front(), -21218.09, 0.005 * 21218.09);
    EXPECT_NEAR(shell.front(), 53309.16, 0.005 * 53309.16);
    // Second pass: the 1.6875 in plate checked at A = 26.25 in, the
    // corroded shell above SPS,s.
    EXPECT_DOUBLE_EQ(thk[2], 1.4375);
    EXPECT_NEAR(xa[2], 3.454618, 0.005 * 3.454618);
    EXPECT_NEAR(sigma[2], -22441.37, 0.005 * 22441.37);
    EXPECT_NEAR(shell[2], 61587.51, 0.005 * 61587.51);
    // Last pass: designed afresh at A = 26.25 in, new condition governs.
    EXPECT_DOUBLE_EQ(thk.back(), 1.75);
    EXPECT_NEAR(xa.back(), 3.005251, 0.005 * 3.005251);
    EXPECT_NEAR(sigma.back(), -21608.48, 0.005 * 21608.48);
    EXPECT_NEAR(shell.back(), 55167.51, 0.005 * 55167.51);
    EXPECT_NEAR(control.back(), 1.050206, 0.005 * 1.050206);
    EXPECT_EQ(r.find("Message,Warning; 151;"), std::string::npos) << r;
    EXPECT_EQ(r.find("Message,Warning; 769;"), std::string::npos) << r;
    // The end of the run finds every UHX-13 check of the last design calls
    // passed (the governing shell 55 167.51 <= SPS,s 60 000 above).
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
