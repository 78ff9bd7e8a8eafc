// The BEM sample job (fixed tubesheets, US units) gets its TEMA fixed-
// tubesheet thickness from the fixed-tubesheet driver.
#include <gtest/gtest.h>

#include <cmath>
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

// BEM: 192 tubes 0.75 x 0.065 on 0.9375 triangular, eta = 1 - 0.907/1.5625
// = 0.41952 (RCB-7.132). The tubesheet thickness is the governing bending
// thickness rounded up to the 1/16 in step, the same for both tubesheets
// (equal materials and pressures). The full TEMA fixed-tubesheet hand
// calculation is the unit test of the run on an argument block filled by
// hand; in the sample job the tube-side G is now the reaction diameter of the
// bonnet gaskets that the flange section designs (26.25 x 0.5 in inside a
// 27.5 in bolt circle, b0 = 0.25 in = b, G = 26.25 - 0.5 = 25.75 in), above
// the shell's 24 in, so the bending thickness lies above the 0.841465 in it
// has with G = 24 in.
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
        const double t = effective[static_cast<std::size_t>(i)];
        const double b = bending[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(t, std::ceil(b / 0.0625 - 1e-6) * 0.0625) << i;
        EXPECT_GT(b, 0.841465) << i;
    }
    EXPECT_DOUBLE_EQ(effective[0], effective[1]);
    EXPECT_NE(r.find("TEMALigEffEta,0.419520"), std::string::npos);
}

}  // namespace
}  // namespace hxtest
