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
// their UHX-13 results, above the TEMA thickness (1.1875 in). Worked by
// hand (python3, Kelvin functions by mpmath 1.3.0) as in
// tests/parts/tubesheets/uhx_fixed_flange_load_test.cpp: Nt = 192 tubes
// 0.75 x 0.065 in, Do = 23.5 in (ao = 11.75), mu* = 0.322882, nu = 0.3,
// tube length 192 in, projection 0.125 in, allowances ct = cs = 0.125 in,
// shell 24 in x 0.375 in (CA 0.125), channel gasket Gc = 25.75 in (ac =
// 12.875), bolt circle C = 27.5 in (gammab = -0.0744681), A = 29.125 in
// (K = 1.239362); the governing case 5: Ps = 0, Pt = 150 psi, gamma =
// (6.56e-6 (130 - 70) - 6.68e-6 (190 - 70)) L = -4.08e-4 L, W* the bonnet
// flange's seating load W (front 260 692 lbf, rear with 28 bolts 206 820
// lbf).
// Moduli (Table TM-1, the first row serving up to 100 F, then linear in
// 100 F steps): tubes (C <= 0.30 %) at their operating 130 F: 29.4 - 0.6
// (0.3) = 29.22e6; shell at its operating 190 F: 29.4 - 0.6 (0.9) =
// 28.86e6; the SA-105 tubesheet (C > 0.30 %) of case 5 at its metal
// temperature, the mean (190 + 130)/2 = 160 F: 29.2 - 0.6 (0.6) = 28.84e6.
// Limits of the operating case (UHX-13.4, UG-23(e); both materials below
// their time-dependent range, SMYS/SMTS = 36/70 and 38/70 <= 0.7, so 2 Sy
// is admitted), Sy from Table Y-1 as carried, linear in 50 F steps:
//   tubesheet at 160 F: S = 20 000, Sy = 33.78 - (10/50)(33.78 - 33.09) =
//   33.642 ksi: SPS = max(3 x 20 000, 2 x 33 642) = 67 284 psi
//   ("TubSh_Sigma_Max");
//   shell (SA-516 70): Ss and Sy,s at the shell DESIGN temperature 300 F:
//   SPS,s = max(3 x 20 000, 2 x 33 670) = 67 340 psi, the limit of the
//   shell in cases 5 to 8 and the ceiling of the section's shell scan.
// The run writes two design calls, each front then rear.
//
// Call 1 designs both plates. The corroded shell at the joint sizes them,
// case 5 (Ds = 24.25, ts = 0.25, h = nominal - 0.25, L = 191.75 - 2 h -
// 0.25):
//   front: nominal 2.0 in, sigma_s = 68 364.33 psi > 67 340; 2.0625 in,
//   65 998.55 psi: holds. The new condition at 2.0625 in (L = 187.625,
//   h/p = 2.2: E*/E = 0.311272, nu* = 0.339668) needs more than the
//   corroded one (h_b 1.229515 against 1.098261 + 0.25 in), so the record
//   written is the new one: Xa = 2.653115, Pe = -347.6885 psi, sigma =
//   -23 910.65 psi, sigma_s = |-2985.941| + |-56 499.28| = 59 485.22 psi,
//   h_b = 1.229515 in ("TubSh_h_Control").
//   rear (no pass-partition groove on the rear of a two-pass bundle):
//   nominal 1.875 in, sigma_s = 69 256.49 psi > 67 340; 1.9375 in,
//   66 859.35 psi: holds; the new condition at 1.9375 in (L = 187.875):
//   Xa = 2.779558, sigma = -23 335.24 psi, sigma_s = 60 199.81 psi, h_b =
//   1.141017 in.
// The tubesheet section then makes the rear as thick as the front (2.0625
// in) and fixes both, so call 2 only checks the 2.0625 in plates, where
// the corroded condition is the one shown (1.229515 is not above 1.098261
// + 0.25): h = 1.8125 in, L = 187.875, E*/E = 0.313774, nu* = 0.337490,
// Xa = 2.917494 for both;
//   front: Pe = -269.2567 psi, sigma = -24 703.97 psi, sigma_s = 65 998.55
//   psi, h_b = 1.098261 in;
//   rear: sigma = -23 651.76 psi, sigma_s = 62 406.60 psi, h_b = 1.074617.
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
    // Two calls, each with the front and the rear tubesheet.
    ASSERT_EQ(thk.size(), 4u) << r;
    ASSERT_EQ(governing.size(), 4u);
    ASSERT_EQ(xa.size(), 4u);
    ASSERT_EQ(sigma.size(), 4u);
    ASSERT_EQ(sigma_max.size(), 4u);
    ASSERT_EQ(control.size(), 4u);
    ASSERT_EQ(shell.size(), 4u);
    ASSERT_EQ(ceiling.size(), 4u);
    const struct {
        double thk, xa, sigma, shell, control;
    } plates[] = {
        {2.0625, 2.653115, -23910.65, 59485.22, 1.229515},
        {1.9375, 2.779558, -23335.24, 60199.81, 1.141017},
        {1.8125, 2.917494, -24703.97, 65998.55, 1.098261},
        {1.8125, 2.917494, -23651.76, 62406.60, 1.074617},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& w = plates[i];
        EXPECT_EQ(governing[i], 5) << i;
        EXPECT_DOUBLE_EQ(ceiling[i], 67340.0) << i;
        EXPECT_DOUBLE_EQ(sigma_max[i], 67284.0) << i;
        EXPECT_DOUBLE_EQ(thk[i], w.thk) << i;
        EXPECT_NEAR(xa[i], w.xa, 2e-5 * w.xa) << i;
        EXPECT_NEAR(sigma[i], w.sigma, 2e-5 * 30000) << i;
        EXPECT_NEAR(shell[i], w.shell, 2e-5 * 30000) << i;
        EXPECT_NEAR(control[i], w.control, 2e-5 * w.control) << i;
    }
    EXPECT_EQ(r.find("Message,Warning; 151;"), std::string::npos) << r;
    EXPECT_EQ(r.find("Message,Warning; 769;"), std::string::npos) << r;
    // The end of the run finds every UHX-13 check of the last design calls
    // passed (the 2.0625 in plates hold SPS,s 67 340 in every case).
    for (const char* n :
         {" 776;", " 777;", " 780;", " 781;", " 782;", " 783;", " 784;", " 793;", " 876;"})
        EXPECT_EQ(r.find(std::string("Message,Warning;") + n), std::string::npos) << n;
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

// The fixed-tubesheet jobs, whose MAWP calls follow the design calls of
// each tubesheet, in both orders in one process: each job's results are
// those of its first run, whichever job ran just before it.
TEST_F(UhxSampleJob, FixedTubesheetJobsDoNotDependOnTheJobBefore) {
    const std::string kettle = run("bkm-kettle-fixed-us.KMT", "kettle1.results");
    const std::string fixed_after_kettle = run("bem-fixed-us.KMT", "fixed1.results");
    const std::string fixed_after_fixed = run("bem-fixed-us.KMT", "fixed2.results");
    const std::string kettle_after_fixed = run("bkm-kettle-fixed-us.KMT", "kettle2.results");
    ASSERT_EQ(kettle.find("RunError"), std::string::npos) << kettle;
    ASSERT_FALSE(values_of(kettle, "TubSh_thk").empty()) << kettle;
    EXPECT_EQ(kettle_after_fixed, kettle);
    EXPECT_EQ(fixed_after_kettle, fixed_after_fixed);
}

}  // namespace
}  // namespace hxtest
