// The joint analyses a design run keeps serve that run only: the US
// flanged-and-flued joint job gives the same results file and report run
// alone, after the fixed-tubesheet job and after a run of itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine_library.h"

namespace hxtest {
namespace {

class JointJobRuns : public ::testing::Test {
  protected:
    EngineLibrary lib;
    HostCapture host;
    TempFolder dir;
    void SetUp() override {
        ASSERT_TRUE(lib.ok()) << ::dlerror();
        host.install();
    }
    std::pair<std::string, std::string> run(const std::string& name) {
        const std::string job = dir.file(name + ".KMT");
        copy_file(std::string(HX_SOURCE_DIR) + "/examples/" + name + ".KMT", job);
        const std::string out = dir.file(name + ".results");
        std::filesystem::remove(out);
        std::filesystem::remove(dir.file("RUN.KMO"));
        lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "RUN", out.c_str());
        return {read_file(out), read_file(dir.file("RUN.KMO"))};
    }
};

TEST_F(JointJobRuns, ItsResultsAfterAnotherJobAndAfterItselfAreItsResultsAlone) {
    const auto alone = run("bem-ffjoint-us");
    EXPECT_EQ(alone.first.find("RunError"), std::string::npos) << alone.first;
    EXPECT_FALSE(alone.second.empty());
    run("bem-fixed-us");
    const auto after_other = run("bem-ffjoint-us");
    EXPECT_EQ(after_other.first, alone.first);
    EXPECT_EQ(after_other.second, alone.second);
    const auto after_itself = run("bem-ffjoint-us");
    EXPECT_EQ(after_itself.first, alone.first);
    EXPECT_EQ(after_itself.second, alone.second);
}

}  // namespace
}  // namespace hxtest
