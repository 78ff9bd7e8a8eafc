// The BEM sample job (fixed tubesheets, US units) gets its TEMA fixed-
// tubesheet thickness from the fixed-tubesheet driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine_library.h"

namespace hxtest {
namespace {

// The elements of the array result `name` ("name,0,n" then n lines).
std::vector<double> array_of(const std::string& results, const std::string& name) {
    std::vector<double> out;
    std::istringstream in(results);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(name + ",0,", 0) != 0) continue;
        const long n = std::strtol(line.c_str() + name.size() + 3, nullptr, 10);
        for (long i = 0; i < n && std::getline(in, line); ++i)
            out.push_back(std::strtod(line.c_str(), nullptr));
        break;
    }
    return out;
}

// BEM, TEMA RCB-7 fixed tubesheets worked by hand. G = 24 (the shell inside
// diameter; the bonnet gaskets do not enter the TEMA run, whose G is the
// shell's), ts = 0.375, Do = 24.75, 192 tubes 0.75 x 0.065 on 0.9375
// triangular, tube length 192, Ps = Pt = 150, F = 1 (no flange moments on
// the tubesheets), J = 1 (no expansion element).
// Tubesheet allowances 0.125 shell side + 0.125 tube side: the thickness in
// L and Fq is T + 0.25.
// Materials (the material data at their temperatures): tubesheet SA-105
// S = 20000 at 300 F, E = 28.66 at the tubesheet metal temperature 190 F
// (the modulus table's first value 29.2 stands to 100 F, 28.6 at 200 F:
// 29.2 - 0.6 x 90/100); shell SA-516 70 E = 28.86 (29.4 - 0.6 x 90/100),
// alpha 6.68 at 190 F (6.6 + 0.1 x 40/50); tubes SA-179 E = 29.22
// (29.4 - 0.6 x 30/100), alpha 6.56 at 130 F (6.5 + 0.1 x 30/50). Rises
// from 70 F: 120 and 60.
//   eta = 1 - 0.907/(0.9375/0.75)^2 = 0.41952
//   K = 28.86 x 0.375 x 24.375/(29.22 x 0.065 x 0.685 x 192) = 1.056056
//   ft = 1 - 192 (0.62/24)^2 = 0.871867, fs = 1 - 192 (0.75/24)^2 = 0.8125
//   Start max(12.125 sqrt(150/20000), 12 sqrt(150/20000)) = 1.050056
//     -> 1.0625 (1/16 in).
//   Condition 1 (uncorroded), T = 1.0625: T_tube = 0.941925 -> 1.0;
//     T = 1.0: 0.929602 -> 0.9375; T = 0.9375: L = 192 - 2 x 1.1875
//     = 189.625, Fq = 0.25 + 0.4 (300 x 0.375 x 28.86/(1.056056 x 189.625
//     x 28.66) x (24/1.1875)^3)^(1/4) = 3.556670,
//     Pd = 4 x 28.86 x 0.375 (120 x 6.68 - 60 x 6.56)/(23.625 (1 + K Fq))
//     = 157.1921, P't = (1 + 0.4 K (1.5 + ft))/(1 + K Fq) x 150 = 63.13847,
//     P_bt = max(P't, (Pd + P't)/2) = 110.1653,
//     T_tube = 24/3 sqrt(110.1653/(0.41952 x 20000)) = 0.916687 -> 0.9375
//     (within 1.5 %: converged).
//     Shell side: P's = 0.4 (1.5 + K (1.5 + fs))/(1 + K Fq) x 150 = 49.7321,
//     P_bs = max(P's, |P's - Pd|/2, Pd/2) = 78.596, T_shell = 0.774281.
//   Condition 3 (corroded, G = 24.25, ts = 0.25) settles at 0.875 with
//     T_tube = 0.835385, below condition 1.
//   Governing bending thickness 0.916687, tubesheet thickness 0.9375.
TEST(TemaFixedSampleJob, BemGetsItsTemaTubesheetThicknessHandCalculation) {
    EngineLibrary lib;
    HostCapture host;
    TempFolder dir;
    ASSERT_TRUE(lib.ok()) << ::dlerror();
    host.install();
    const std::string job = dir.file("bem-fixed-us.KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT", job);
    const std::string results = dir.file("job.results");
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "RUN", results.c_str());
    const std::string r = read_file(results);
    EXPECT_EQ(r.find("Message,Error"), std::string::npos) << r;
    const std::vector<double> effective = array_of(r, "ArTubShTEMAEffThk");
    const std::vector<double> bending = array_of(r, "ArTubShTEMABendThk");
    ASSERT_EQ(effective.size(), 2u) << r;
    ASSERT_EQ(bending.size(), 2u) << r;
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(effective[i], 0.9375) << i;
        EXPECT_NEAR(bending[i], 0.916687, 0.005 * 0.916687) << i;
    }
    EXPECT_NE(r.find("TEMALigEffEta,0.419520"), std::string::npos);
    // The pressure evaluation of both tubesheets: equal tubesheets give the
    // rear the front's entries, and with both design pressures 150 psi the
    // thickness margin scales both sides alike (entries 11, 12, 124, 125).
    const std::vector<double> mawp = array_of(r, "ArMAWPDesignAll");
    ASSERT_GE(mawp.size(), 125u) << r;
    const double front_shell = mawp[10];
    EXPECT_GT(front_shell, 150.0);
    EXPECT_DOUBLE_EQ(mawp[11], front_shell);
    EXPECT_DOUBLE_EQ(mawp[123], front_shell);
    EXPECT_DOUBLE_EQ(mawp[124], front_shell);
}

// The BEM job with a flanged-and-flued joint (bem-ffjoint-us): joint type
// 91 lies between 90 and 100, so the TEMA run always makes its pass with the
// element and designs the element in it. The sizing starts at OD_j = Do +
// 6 x 1 in = 30.75 in with a plate of ts = 0.375 in (rounded down to 1/16),
// sweeps the diameter up to 2 x 24.75 - 1 = 48.5 in before each 1/16 in of
// plate, and the joint passes its checks at t = 0.6875 in (corroded record
// 119: 0.6875 - 0.125 = 0.5625 in). Its spring rate (the joint pages: one
// joint, two plates, K = 2 558 697 lbf/in) sets J (RCB-7.161):
//   T = 0.9375, L = 192 - 2 (0.9375 + 0.25) = 189.625,
//   J = K L/(pi Es (Do - ts) ts 10^6 + K L)
//     = 4.851929e8/(3.1416e6 x 28.86 x 24.375 x 0.375 + 4.851929e8)
//     = 0.369265,
//   Fq = 3.556669 (as without the element), K_s = 1.056056,
//   Pd = 4 J 28.86 x 0.375 x 408.0/(23.625 (1 + J K_s Fq)) = 115.6555,
//   P't = (1 + 0.4 J K_s (1.5 + 0.871867))/(1 + J K_s Fq) x 150 = 86.09083,
//   P_bt = (Pd + P't)/2 = 100.8732,
//   T_tube = 8 sqrt(100.8732/(0.41952 x 20000)) = 0.877175 -> 0.9375.
TEST(TemaFixedSampleJob, FlangedAndFluedJointIsSizedInThePassWithTheElement) {
    EngineLibrary lib;
    HostCapture host;
    TempFolder dir;
    ASSERT_TRUE(lib.ok()) << ::dlerror();
    host.install();
    const std::string job = dir.file("bem-ffjoint-us.KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-ffjoint-us.KMT", job);
    const std::string results = dir.file("job.results");
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "RUN", results.c_str());
    const std::string r = read_file(results);
    const std::string report = read_file(dir.file("RUN.KMO"));
    EXPECT_EQ(r.find("Message,Error"), std::string::npos) << r;
    EXPECT_NE(r.find("MissingForms,0,0"), std::string::npos);
    // A passing joint: no joint check message (41 to 44, 53) on it.
    for (const char* m : {"Warning;  41;117", "Warning;  42;117", "Warning;  43;117"})
        EXPECT_EQ(r.find(m), std::string::npos) << m;
    EXPECT_NE(report.find("Plate thickness, t ........................... 0.6875 in"),
              std::string::npos);
    EXPECT_NE(report.find("Plate thickness, t ........................... 0.5625 in"),
              std::string::npos);
    EXPECT_NE(report.find("Spring rate of the joint set, K .............. 2558697 lbf/in"),
              std::string::npos);
    const std::vector<double> effective = array_of(r, "ArTubShTEMAEffThk");
    const std::vector<double> bending = array_of(r, "ArTubShTEMABendThk");
    ASSERT_EQ(effective.size(), 2u) << r;
    ASSERT_EQ(bending.size(), 2u) << r;
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(effective[i], 0.9375) << i;
        EXPECT_NEAR(bending[i], 0.877175, 0.005 * 0.877175) << i;
    }
}

}  // namespace
}  // namespace hxtest
