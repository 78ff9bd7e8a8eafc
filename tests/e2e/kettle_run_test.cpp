// The kettle sample jobs through the command-line host: both run to the end
// (exit 0), the Division 2 variant says that its junction-stress check has
// no coefficient tables, and neither sends a page without a form.
#include <gtest/gtest.h>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

TEST(KettleRun, BothKettleJobsRunToTheEndWithoutMissingForms) {
    use_private_settings_home();
    for (const char* name : {"bku-kettle-us", "bku-div2-us"}) {
        SCOPED_TRACE(name);
        TempFolder dir;
        const std::string job = dir.file(std::string(name) + ".KMT");
        copy_file(std::string(HX_SOURCE_DIR) + "/examples/" + name + ".KMT", job);
        const std::string out = dir.file("stdout.txt");
        const std::string err = dir.file("stderr.txt");
        ASSERT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR}, out, err), 0);
        const std::string printed = read_file(out);
        EXPECT_NE(printed.find("missing forms: 0 "), std::string::npos) << printed;
        const std::string results = read_file(dir.file(std::string(name) + ".results"));
        EXPECT_NE(results.find("MissingForms,0,0\n"), std::string::npos);
        EXPECT_EQ(results.find(",nan"), std::string::npos);
        EXPECT_EQ(results.find(",-nan"), std::string::npos);
        EXPECT_EQ(results.find(",inf"), std::string::npos);
        const bool div2 = std::string(name) == "bku-div2-us";
        EXPECT_EQ(read_file(err).find("coefficient tables not carried") != std::string::npos, div2)
            << read_file(err);
    }
}

}  // namespace
}  // namespace hxtest
