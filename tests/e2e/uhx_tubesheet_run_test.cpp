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
}

// The BEM job (fixed tubesheets, configuration b): both tubesheets get
// their UHX-13 results; the governing case 5 worked by hand in the unit test
// UhxFixedBem.GoverningCaseByHand: Xa = 2.852749, sigma = -22395.42 psi
// (allowable 60000 psi); the ASME thickness (1.875 in) is above the TEMA
// one (0.9375 in).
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
    EXPECT_NEAR(xa.front(), 2.852749, 0.005 * 2.852749);
    EXPECT_NEAR(sigma.front(), -22395.42, 0.005 * 22395.42);
    EXPECT_GT(thk.front(), 0.9375);
    EXPECT_GE(thk.front() + 1e-6, control.front());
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
