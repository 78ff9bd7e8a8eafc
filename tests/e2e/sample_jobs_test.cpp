// The SI sample jobs of examples/ run through the C entry point to the end:
// run set-up accepts them (minimum data present) and the run is not stopped.
#include <gtest/gtest.h>

#include <string>

#include "engine_library.h"

namespace hxtest {
namespace {

class SampleJobRun : public ::testing::TestWithParam<const char*> {
  protected:
    EngineLibrary lib;
    HostCapture host;
    TempFolder dir;
    void SetUp() override {
        ASSERT_TRUE(lib.ok()) << ::dlerror();
        host.install();
    }
};

TEST_P(SampleJobRun, RunsToTheEndWithoutAStop) {
    const std::string name = GetParam();
    const std::string job = dir.file(name);
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/" + name, job);
    const std::string results = dir.file("job.results");
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "RUN", results.c_str());
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1], "ZELKA -> ASME calculation is done.");
    EXPECT_EQ(host.stops, 0);
    EXPECT_EQ(read_file(results).find("RunError"), std::string::npos) << read_file(results);
}

INSTANTIATE_TEST_SUITE_P(SiJobs, SampleJobRun,
                         ::testing::Values("beu-utube-si.KMT", "aes-floating-si.KMT",
                                           "bfu-longbaffle-si.KMT", "deu-hpclosure-si.KMT",
                                           "beu-div2-si.KMT", "beu-double-si.KMT"));

}  // namespace
}  // namespace hxtest
