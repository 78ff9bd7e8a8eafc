// Command-line runs side by side that share a results file or an output
// name: each run's results reach the shared file whole, each run counts only
// its own messages, and runs with one output name write one report each,
// never their pages into one report.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

const std::string kSampleJob = std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT";

int wait_program(pid_t pid) {
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::vector<std::string> run_args(const std::string& job, const std::string& output,
                                  const std::string& results) {
    return {HX_CLI,     "run",  job,         "--program", HX_PROGRAM_DIR,
            "--output", output, "--results", results,     "--quiet"};
}

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class SharedFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        use_private_settings_home();
        good = dir.file("bem.KMT");
        copy_file(kSampleJob, good);
        // An empty job file: the run is stopped with a RunError line.
        bad = dir.file("bad.KMT");
        { std::ofstream(bad) << ""; }
    }
    TempFolder dir;
    std::string good, bad;
};

TEST_F(SharedFiles, RunsOnOneResultsFileAppendWholeAndCountTheirOwnMessages) {
    // Each job alone first, on a results file of its own (the two side by
    // side: they share no file).
    std::vector<ProgramRun> alone = {
        {run_args(good, "GOOD", dir.file("good.results")), dir.file("o1"), ""},
        {run_args(bad, "BAD", dir.file("bad.results")), dir.file("o2"), ""}};
    run_programs(alone);
    ASSERT_EQ(alone[0].exit_code, 0) << read_file(dir.file("o1"));
    ASSERT_EQ(alone[1].exit_code, 3);
    const std::string good_alone = read_file(dir.file("good.results"));
    const std::string bad_alone = read_file(dir.file("bad.results"));
    ASSERT_EQ(count_of(bad_alone, "RunError,"), 1);
    ASSERT_EQ(count_of(good_alone, "RunError,"), 0);

    // Side by side on one results file, three times over: the good job never
    // takes the other job's RunError for its own, and the file holds each
    // run's lines as one block.
    const std::string shared = dir.file("shared.results");
    for (int round = 1; round <= 3; ++round) {
        std::filesystem::remove(shared);
        const pid_t a =
            start_program(run_args(good, "GOOD", shared), dir.file("oa"), dir.file("oa"));
        const pid_t b = start_program(run_args(bad, "BAD", shared), dir.file("ob"), dir.file("ob"));
        EXPECT_EQ(wait_program(a), 0) << "round " << round << ": " << read_file(dir.file("oa"));
        EXPECT_EQ(wait_program(b), 3) << "round " << round << ": " << read_file(dir.file("ob"));
        const std::string text = read_file(shared);
        EXPECT_TRUE(text == good_alone + bad_alone || text == bad_alone + good_alone)
            << "round " << round << ":\n"
            << text;
    }
}

TEST_F(SharedFiles, RunsWithOneOutputNameWriteOneReportEach) {
    // The report of the job run alone: its eight report sections.
    ASSERT_EQ(run_program(run_args(good, "SAME", dir.file("alone.results")), dir.file("o1")), 0);
    const std::string alone = read_file(dir.file("SAME.KMO"));
    const std::string alone_copy = read_file(dir.file("SAME.KMX"));
    ASSERT_EQ(count_of(alone, "[Section Start] "), 8);

    for (int round = 1; round <= 3; ++round) {
        const pid_t a = start_program(run_args(good, "SAME", dir.file("a.results")), dir.file("oa"),
                                      dir.file("oa"));
        const pid_t b = start_program(run_args(good, "SAME", dir.file("b.results")), dir.file("ob"),
                                      dir.file("ob"));
        EXPECT_EQ(wait_program(a), 0) << read_file(dir.file("oa"));
        EXPECT_EQ(wait_program(b), 0) << read_file(dir.file("ob"));
        // The later run's report replaced the earlier one whole: never the
        // pages of both runs in one report.
        EXPECT_EQ(read_file(dir.file("SAME.KMO")), alone) << "round " << round;
        // Its plain-text copy too (the copy of the report run alone: the
        // report's pages without their line controls and marks).
        EXPECT_EQ(read_file(dir.file("SAME.KMX")), alone_copy) << "round " << round;
    }
}

}  // namespace
}  // namespace hxtest
