// The answers file of `hxmech run --answers FILE`: checked before the run,
// a file that cannot serve is a usage error naming it (exit 2), a good one
// lets the run go on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

const std::string kSampleJob = std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT";

// Run the command with its standard output and error into `out_file`.
int run_program(const std::vector<std::string>& args, const std::string& out_file) {
    return hxtest::run_program(args, out_file, out_file);
}

class AnswersOption : public ::testing::Test {
  protected:
    void SetUp() override {
        use_private_settings_home();
        job = dir.file("bem.KMT");
        copy_file(kSampleJob, job);
    }
    int run(const std::string& answers) {
        return run_program(
            {HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet", "--answers", answers},
            dir.file("out.txt"));
    }
    std::string printed() { return read_file(dir.file("out.txt")); }

    TempFolder dir;
    std::string job;
};

TEST_F(AnswersOption, AGoodFileLetsTheRunGoOn) {
    const std::string answers = dir.file("answers.txt");
    std::ofstream(answers) << "# answers of the sample job\n"
                           << "dialog 480 => USER PLATE; 5; 1; 0; 0.283; 102\n"
                           << "prompt allowable stress => 17500\n";
    EXPECT_EQ(run(answers), 0) << printed();
    EXPECT_NE(printed().find("results:"), std::string::npos);
}

TEST_F(AnswersOption, AFileThatCannotServeIsAUsageError) {
    const std::string bad = dir.file("bad.txt");
    std::ofstream(bad) << "prompt allowable 17500\n";
    const std::string pipe = dir.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        std::string path;
        std::string said;
    } cases[] = {{dir.file("missing.txt"), "missing.txt"},
                 {bad, "bad.txt:1: no \"=>\""},
                 {pipe, "pipe: not a readable answers file"},
                 {dir.path.string(), "not a readable answers file"}};
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.path), 2) << c.path;
        EXPECT_NE(printed().find("hxmech: --answers: "), std::string::npos) << printed();
        EXPECT_NE(printed().find(c.said), std::string::npos) << printed();
    }
}

}  // namespace
}  // namespace hxtest
