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

// BEM, G = 24, ts = 0.375 (Do = 24.75, shell allowance 0.125: corroded
// G = 24.25, ts = 0.25), 192 tubes 0.75 x 0.065 on 0.9375 triangular
// (eta = 1 - 0.907/1.5625 = 0.41952), tube length 192, Ps = Pt = 150.
// Materials at their temperatures (the material data): tubesheet SA-105
// S = 20000 at 300 F, E = 28.84 at the tubesheet metal temperature
// (190 + 130)/2 = 160 F; shell SA-516 70 E = 28.86, alpha 6.68 at 190 F;
// tubes SA-179 E = 29.22, alpha 6.56 at 130 F. Rises 120 F and 60 F.
// TEMA RCB-7 fixed tubesheets, F = 1, J = 1, no tubesheet allowance:
//   K = 28.86 x 0.375 x 24.375/(29.22 x 0.065 x 0.685 x 192) = 1.056056
//   Start max(12.125 sqrt(150/20000), 12 sqrt(150/20000), 0.5625)
//     = 1.050054 -> 1.0625 (1/16 in).
//   Condition 1: T = 1.0625 -> 0.9375 -> 0.875; at T = 0.875, L = 190.25,
//     Fq = 0.25 + 0.4 (300 x 0.375 x 28.86/(1.056056 x 190.25 x 28.84)
//     x (24/0.875)^3)^(1/4) = 4.397849,
//     Pd = 4 x 28.86 x 0.375 (120 x 6.68 - 60 x 6.56)/(23.625 (1 + K Fq))
//     = 132.4525, P't = (1 + 0.4 K (1.5 + 0.871867))/(1 + K Fq) x 150
//     = 53.20155, P_bt = (Pd + P't)/2 = 92.82703,
//     T_tube = 8 sqrt(92.82703/(0.41952 x 20000)) = 0.841465 -> 0.875.
//   Condition 3 (corroded): settles at 0.875 with T_tube = 0.835951.
//   Governing bending thickness 0.841465, tubesheet thickness 0.875.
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
    for (int i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(effective[static_cast<std::size_t>(i)], 0.875);
        EXPECT_NEAR(bending[static_cast<std::size_t>(i)], 0.841465, 0.005 * 0.841465);
    }
    EXPECT_NE(r.find("TEMALigEffEta,0.419520"), std::string::npos);
}

}  // namespace
}  // namespace hxtest
