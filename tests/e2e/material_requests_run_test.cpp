// The material requests a design run keeps live for that run only: two jobs
// of other units and materials (the US flanged-and-flued joint job and the
// SI floating-head job) run in one process in either order give each job's
// results file and report as its run alone in the process gave them. Each
// suite runs in a process of its own, so the first run of a suite is the
// job's run alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine_library.h"

namespace hxtest {
namespace {

class JobPair : public ::testing::Test {
  protected:
    EngineLibrary lib;
    HostCapture host;
    TempFolder dir;
    void SetUp() override {
        ASSERT_TRUE(lib.ok()) << ::dlerror();
        host.install();
    }
    // The results file and report of a run of the sample job `name`.
    std::pair<std::string, std::string> run(const std::string& name) {
        const std::string job = dir.file(name + ".KMT");
        copy_file(std::string(HX_SOURCE_DIR) + "/examples/" + name + ".KMT", job);
        const std::string out = dir.file(name + ".results");
        std::filesystem::remove(out);
        std::filesystem::remove(dir.file("RUN.KMO"));
        lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "RUN", out.c_str());
        return {read_file(out), read_file(dir.file("RUN.KMO"))};
    }
    // `first` alone, then `second`, then `first` again: the second run of
    // `first` is the first alike, and neither stopped.
    void expect_alike_after(const std::string& first, const std::string& second) {
        const auto alone = run(first);
        EXPECT_EQ(alone.first.find("RunError"), std::string::npos) << alone.first;
        EXPECT_FALSE(alone.second.empty());
        run(second);
        const auto after = run(first);
        EXPECT_EQ(after.first, alone.first);
        EXPECT_EQ(after.second, alone.second);
    }
};

class JointJobFirst : public JobPair {};
class FloatingHeadJobFirst : public JobPair {};

TEST_F(JointJobFirst, ItsResultsAfterTheOtherJobAreItsResultsAlone) {
    expect_alike_after("bem-ffjoint-us", "aes-floating-si");
}

TEST_F(FloatingHeadJobFirst, ItsResultsAfterTheOtherJobAreItsResultsAlone) {
    expect_alike_after("aes-floating-si", "bem-ffjoint-us");
}

}  // namespace
}  // namespace hxtest
