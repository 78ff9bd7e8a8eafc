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
// 0.75 x 0.065 in, Do = 23.5 in (ao = 11.75), mu* = 0.322882, E = 28.66e6,
// Et = 29.22e6, Es = 28.86e6 psi, nu = 0.3, tube length 192 in, projection
// 0.125 in, allowances ct = cs = 0.125 in, shell 24 in x 0.375 in (CA
// 0.125), channel gasket Gc = 25.75 in (ac = 12.875), case 5: Ps = 0,
// Pt = 150 psi, gamma = (6.56e-6 (130 - 70) - 6.68e-6 (190 - 70)) L
// = -4.08e-4 L, governing in every pass.
// E*/E and nu* (UHX-11.5.2, triangular fits, linear in h/p between the
// rows): at mu*: E*/E(0.5) = 0.367582, E*/E(2) = 0.311271, nu*(1) =
// 0.306986, nu*(2) = 0.339669.
// Xa = (24 (1 - nu*^2) Nt Et tt (dt - tt) ao^2 / (E* L h^3))^0.25
//
// First tubesheet pass: no thickness yet, A = tubesheet outside diameter
// 29.125 in; the design gives h = 1.625 in, the new condition (pass 2)
// governs:
//   L = 192 - 2 (1.625) - 2 (0.125) = 188.5; h/p = 1.733333:
//   E*/E = 0.321282, nu* = 0.330953, E* = 9.207945e6
//   Xa = (7.370409e11 / 7.447907e9)^0.25 = 3.154019
//   ber = -0.480285, bei = 2.066272, ber' = -1.794259, bei' = 0.785041
//   psi1 = 1.685664, psi2 = -0.646812, Za = 2.516745, Zd = 0.0480430,
//   Zv = Zw = 0.0992110, Zm = 0.483210
//   Ks = pi 0.375 (24.375) 28.86e6/188.5 = 4.396537e6, Kt = 21683.16,
//   Ks,t = 1.056056; beta = 0.601268, ks = 167596.6, lambda_s = 6 Ds/h^3 ks
//   (1 + h beta + (h beta)^2/2) = 1.380416e7; omega_s = 2.301176,
//   omega_s* = -2.269594; rho_c = 12.875/11.75 = 1.095745, omega_c* =
//   ((rho_c^2 + 1)(rho_c - 1)/4 - (rho_s - 1)/2) ao^2 = 5.803732
//   K = 29.125/23.5 = 1.239362, ln K = 0.214597
//   F = (1 - nu*)/E* (lambda_s + E ln K) = 1.449888, Phi = 1.929733
//   Q1 = -0.0880606, QZ1 = 1.944872, QZ2 = 2.803484, U = 5.606968
//   P_omega = 35.35501, P_gamma = Nt Kt gamma/(pi ao^2) = -738.1928
//   (gamma = -0.076908), P't = 284.0193, P's = 0
//   Pe = 0.338818 (-986.8571) = -334.3646 psi; Q2 = -450.4916,
//   Q3 = -0.0685432; Fm at i = 18 (x = 1.135447, Qm = 0.391130,
//   Qv = 0.158224) = 0.0657071
//   sigma = 1.5 (0.0657071)/0.322882 (23.5/1.625)^2 (-334.3646)
//         = 0.305253 (209.1361)(-334.3646) = -21345.62 psi
//
// Later passes: the totals give the plate 1.625 in and the extension
// re-check takes the front gasket's outside diameter, A = 26.25 in; the
// plate is checked as given: corroded pass h = 1.625 - 0.125 - 0.125 =
// 1.375 in governs (0.853686 + 0.25 > the new pass' 0.976148):
//   L = 192 - 2 (1.375) - 2 (0.125) - 2 (0.125) = 188.75; h/p = 1.466667:
//   E*/E = 0.331293, nu* = 0.322238, E* = 9.494855e6
//   Xa = (7.417528e11 / 4.658899e9)^0.25 = 3.552172
//   ber = -1.317677, bei = 2.304121, ber' = -2.420553, bei' = 0.363886
//   psi1 = 1.842274, psi2 = -1.387107, Za = 3.954572, Zd = 0.0342604,
//   Zv = Zw = 0.0807228, Zm = 0.426522
//   corroded shell: Ds = 24.25, ts = 0.25, as = 12.125 (rho_s = 1.031915)
//   Ks = pi 0.25 (24.5) 28.86e6/188.75 = 2.942154e6, Kt = 21654.44,
//   Ks,t = 0.707648; beta = (12 x 0.91)^0.25/sqrt(24.5 x 0.25) = 0.734518,
//   ks = 60663.34, lambda_s = 8.556131e6, delta_s = 1.731993e-5,
//   omega_s = 1.600689, omega_s* = -1.529254, omega_c* = 5.069357
//   K = 26.25/23.5 = 1.117021, ln K = 0.110666
//   F = 0.837155, Phi = 1.106918, Q1 = -0.0390175, QZ1 = 2.476603,
//   QZ2 = 5.101230, U = 10.20246
//   P_omega = 56.19184, P_gamma = -738.1928 (gamma = -0.077010),
//   P't = (xt + 2 (1 - xt) nu + 1/Ks,t) 150 = 353.9513
//   Pe = 0.246759 (-1035.952) = -255.6303 psi; Q2 = -516.5347,
//   Q3 = -0.00974620; Fm at i = 31 (x = 2.202346, Qm = 0.619960,
//   Qv = 0.139389) = 0.0666734
//   sigma = 0.309742 (23.5/1.375)^2 (-255.6303)
//         = 0.309742 (292.0992)(-255.6303) = -23128.23 psi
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
    // First pass of the tubesheet step: designed, new condition governs.
    EXPECT_DOUBLE_EQ(thk.front(), 1.625);
    EXPECT_NEAR(xa.front(), 3.154019, 0.005 * 3.154019);
    EXPECT_NEAR(sigma.front(), -21345.62, 0.005 * 21345.62);
    // Last pass: the 1.625 in plate checked, corroded pass governs.
    EXPECT_DOUBLE_EQ(thk.back(), 1.375);
    EXPECT_NEAR(xa.back(), 3.552172, 0.005 * 3.552172);
    EXPECT_NEAR(sigma.back(), -23128.23, 0.005 * 23128.23);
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
