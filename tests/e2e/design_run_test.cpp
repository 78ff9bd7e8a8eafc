// Whole design runs through the C entry points of the loaded library.
#include <gtest/gtest.h>

#include "e2e/engine_library.h"

namespace hxtest {
namespace {

const std::string kSampleJob = std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT";

class DesignRun : public ::testing::Test {
protected:
    EngineLibrary lib;
    HostCapture host;
    TempFolder dir;
    void SetUp() override {
        ASSERT_TRUE(lib.ok()) << ::dlerror();
        host.install();
    }
};

TEST_F(DesignRun, SendsTheStartAndEndTextsAndWritesTheResultsFile) {
    const std::string job = dir.file("bem.KMT");
    copy_file(kSampleJob, job);
    const std::string results = dir.file("bem.results");
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "BEM", results.c_str());
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0], "ZELKA -> Starting the ASME calculation...");
    EXPECT_EQ(host.messages[1], "ZELKA -> ASME calculation is done.");
    EXPECT_TRUE(std::filesystem::exists(results));
    EXPECT_EQ(host.stops, 0);
}

TEST_F(DesignRun, TwoRunsInOneProcessAppendTheSameLinesTwice) {
    const std::string job = dir.file("bem.KMT");
    copy_file(kSampleJob, job);
    const std::string results = dir.file("bem.results");
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "BEM", results.c_str());
    const std::string once = read_file(results);
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "BEM", results.c_str());
    EXPECT_EQ(read_file(results), once + once);
}

TEST_F(DesignRun, AMissingJobPathIsAnErrorLineAndNoDoneText) {
    const std::string results = dir.file("none.results");
    lib.asme(0, HX_PROGRAM_DIR, nullptr, nullptr, nullptr, results.c_str());
    const std::string text = read_file(results);
    EXPECT_NE(text.find("RunError,\"no job file was given\",0"), std::string::npos) << text;
    ASSERT_EQ(host.messages.size(), 1u);
}

}  // namespace
}  // namespace hxtest
