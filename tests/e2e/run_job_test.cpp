// The library's job call and version beside the five entry points, through
// the loaded library as a host calls them: hxmech_run_job checks its
// arguments before it runs anything, returns the statuses of `hxmech run`
// and counts the run's messages by kind as its results file holds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"

namespace hxtest {
namespace {

namespace fs = std::filesystem;

const std::string kSampleJob = std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT";

int count_lines_starting(const std::string& text, const std::string& start) {
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0) ++n;
    return n;
}

TEST(RunJob, TheVersionIsTheBuildsOwn) {
    EngineLibrary lib;
    ASSERT_TRUE(lib.ok() && lib.version && lib.run_job);
    EXPECT_STREQ(lib.version(), HX_VERSION);
}

// Arguments that cannot be used: status 2, nothing run, nothing written to
// the results file, the reason on the console.
TEST(RunJob, ArgumentsThatCannotBeUsedRunNothing) {
    EngineLibrary lib;
    ASSERT_TRUE(lib.ok() && lib.run_job);
    TempFolder dir;
    const std::string job = dir.file("job.KMT"), results = dir.file("job.results");
    copy_file(kSampleJob, job);
    copy_file(kSampleJob, dir.file("job.txt"));
    fs::create_directory(dir.file("folder.KMT"));
    const std::string program = HX_PROGRAM_DIR;
    struct Case {
        std::string program, job, results, reason;
    };
    const std::vector<Case> cases = {
        {"", job, results, "no program folder was given"},
        {program, "", results, "no job file was given"},
        {program, job, "", "no results file was given"},
        {program, dir.file("none.KMT"), results, "none.KMT: No such file or directory"},
        {program, dir.file("folder.KMT"), results, "folder.KMT: is a directory, not a job file"},
        {program, dir.file("job.txt"), results, "job.txt: a job file has the extension .KMT"},
        {dir.path.string(), job, results, "not a program folder (no DAT/PDA in it)"},
        {program, job, dir.file("no/such/folder.results"), "folder.results: No such file"},
    };
    for (const Case& c : cases) {
        HostCapture host;
        host.install();
        hxmech_message_counts counts{1, 1, 1, 1, 1};
        EXPECT_EQ(lib.run_job(c.program.c_str(), c.job.c_str(), "", "", c.results.c_str(),
                              HXMECH_FAIL_ON_NONE, &counts),
                  HXMECH_RUN_UNUSABLE)
            << c.reason;
        EXPECT_EQ(counts.warning + counts.limit + counts.error + counts.suggestion + counts.note, 0)
            << c.reason;
        ASSERT_EQ(host.console.size(), 1u) << c.reason;
        EXPECT_NE(host.console[0].find(c.reason), std::string::npos) << host.console[0];
        EXPECT_TRUE(host.messages.empty()) << c.reason;  // no run was started
        EXPECT_FALSE(fs::exists(dir.file("job.KMO"))) << c.reason;
    }
    EXPECT_EQ(read_file(results), "");
}

// A run that ended returns 0 whatever its messages, unless the call fails
// it from a message kind the run gave: bem-ffjoint-us ends with a Warning;
// the sample with an external design pressure of 1e4 psi, outside the input
// check's limits, with Errors (991) too. The counts are the run's message
// lines of the results file.
TEST(RunJob, AnEndedRunReturnsItsStatusByTheMessageKindAsked) {
    EngineLibrary lib;
    ASSERT_TRUE(lib.ok() && lib.run_job);
    TempFolder dir;
    const std::string warned = dir.file("warned.KMT"), failed = dir.file("failed.KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-ffjoint-us.KMT", warned);
    std::string text = read_file(kSampleJob);
    const std::string from = "'ShellExtPress','1',9,0.0";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), "'ShellExtPress','1',9,1.0E4");
    std::ofstream(failed, std::ios::binary) << text;
    struct Case {
        const std::string& job;
        int fail_on, status;
        bool errors;
    };
    const Case cases[] = {
        {warned, HXMECH_FAIL_ON_NONE, HXMECH_RUN_ENDED, false},
        {warned, HXMECH_FAIL_ON_LIMIT, HXMECH_RUN_ENDED, false},
        {warned, HXMECH_FAIL_ON_WARNING, HXMECH_RUN_MESSAGES, false},
        {failed, HXMECH_FAIL_ON_NONE, HXMECH_RUN_ENDED, true},
        {failed, HXMECH_FAIL_ON_ERROR, HXMECH_RUN_MESSAGES, true},
    };
    int k = 0;
    for (const Case& c : cases) {
        const std::string label = c.job + " fail_on " + std::to_string(c.fail_on);
        HostCapture host;
        host.install();
        const std::string results = dir.file("run" + std::to_string(++k) + ".results");
        hxmech_message_counts counts{};
        EXPECT_EQ(
            lib.run_job(HX_PROGRAM_DIR, c.job.c_str(), "", "", results.c_str(), c.fail_on, &counts),
            c.status)
            << label;
        const std::string out = read_file(results);
        EXPECT_EQ(counts.warning, count_lines_starting(out, "Message,Warning")) << label;
        EXPECT_EQ(counts.limit, count_lines_starting(out, "Message,Limit")) << label;
        EXPECT_EQ(counts.error, count_lines_starting(out, "Message,Error")) << label;
        EXPECT_EQ(counts.suggestion, count_lines_starting(out, "Message,Suggestion")) << label;
        EXPECT_EQ(counts.note, count_lines_starting(out, "Message,Note")) << label;
        EXPECT_GT(counts.warning, 0) << label;
        EXPECT_EQ(counts.error > 0, c.errors) << label;
        EXPECT_EQ(host.stops, 0) << label;
    }
    bool report = false;  // the runs wrote a report
    for (const std::string& n : names_in(dir.path)) report = report || n.ends_with(".KMO");
    EXPECT_TRUE(report);
}

// A job the engine stops (not an interface file): status 3 whatever the
// message kind asked.
TEST(RunJob, AStoppedRunFails) {
    EngineLibrary lib;
    ASSERT_TRUE(lib.ok() && lib.run_job);
    TempFolder dir;
    const std::string job = dir.file("job.KMT"), results = dir.file("job.results");
    std::ofstream(job) << "this is no job file\n";
    HostCapture host;
    host.install();
    EXPECT_EQ(lib.run_job(HX_PROGRAM_DIR, job.c_str(), "", "", results.c_str(), HXMECH_FAIL_ON_NONE,
                          nullptr),
              HXMECH_RUN_FAILED);
    EXPECT_NE(read_file(results).find("RunError,"), std::string::npos) << read_file(results);
}

}  // namespace
}  // namespace hxtest
