// The files of a run of the command around the engine: the results block is
// appended whole or not at all, a report that could not be written whole
// leaves the previous one, and an interrupted run leaves no scratch folder,
// no results of its own and the previous report.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "e2e/command_run.h"
#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

namespace fs = std::filesystem;

class RunFiles : public CommandRun {};

// A full disk met by the results append: with the results file grown to
// P bytes by earlier runs and files limited to P plus half a block, the
// run's block cannot be appended whole. The run fails (exit 3) and the
// results file is byte for byte as it was: no torn block for later runs to
// append after. (Every other file of the run is smaller than P.)
TEST_F(RunFiles, AResultsBlockThatCannotBeAppendedWholeIsTakenBack) {
    ASSERT_EQ(run(), 0) << printed;
    const Files first = files();
    const std::size_t block = first.results.size();
    ASSERT_GT(block, 1000u);
    // Earlier runs' lines, more than every file of a run.
    std::string earlier;
    while (earlier.size() < 4 * (first.report.size() + block) + (1u << 20))
        earlier += "Filler,1.000000,0\n";
    { std::ofstream(dir.file("bem.results"), std::ios::binary) << earlier; }

    EXPECT_EQ(run(static_cast<long long>(earlier.size() + block / 2)), 3) << printed;
    EXPECT_NE(printed.find("the run's results could not be appended"), std::string::npos)
        << printed;
    EXPECT_EQ(read_file(dir.file("bem.results")), earlier);
    EXPECT_TRUE(names_in(temp.path).empty());
    expect_job_folder_clean();

    // The next run appends its block after the earlier lines.
    EXPECT_EQ(run(), 0) << printed;
    EXPECT_EQ(read_file(dir.file("bem.results")), earlier + first.results);
}

// A full disk met by the report: files limited to a size that the results
// (the file as the first run left it and the second block), the scratch
// files and the run's own results hold, and the report does not (the
// kettle job in Division 2, whose report is the largest of the samples).
// The run fails (exit 3, the reason printed), the previous report and its
// copy stay byte for byte, and the run's results are appended whole.
TEST_F(RunFiles, AReportThatCannotBeWrittenWholeLeavesThePreviousOne) {
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/bku-div2-us.KMT", job);
    // The first run keeps its scratch files, to know the largest of them.
    ::setenv("HXMECH_KEEP_SCRATCH", "1", 1);
    const int first_status = run();
    ::unsetenv("HXMECH_KEEP_SCRATCH");
    ASSERT_EQ(first_status, 0) << printed;
    std::uintmax_t largest_scratch = 0;
    for (const auto& e : fs::recursive_directory_iterator(temp.path))
        if (e.is_regular_file()) largest_scratch = std::max(largest_scratch, e.file_size());
    for (const auto& e : fs::directory_iterator(temp.path)) fs::remove_all(e.path());
    const Files first = files();
    const std::size_t block = first.results.size();
    const std::uintmax_t held = std::max<std::uintmax_t>(2 * block, largest_scratch);
    ASSERT_GT(first.report.size(), held + 8192) << "the sizes this case relies on";
    const auto limit = static_cast<long long>((held + first.report.size()) / 2);

    EXPECT_EQ(run(limit), 3) << printed;
    EXPECT_NE(printed.find("the report could not be written: " + dir.file("bem.KMO")),
              std::string::npos)
        << printed;
    const Files second = files();
    EXPECT_EQ(second.report, first.report);
    EXPECT_EQ(second.copy, first.copy);
    ASSERT_GT(second.results.size(), first.results.size());
    EXPECT_EQ(second.results.substr(0, first.results.size()), first.results);
    EXPECT_NE(second.results.find("LostReportWrites,", first.results.size()), std::string::npos);
    EXPECT_TRUE(names_in(temp.path).empty());
    expect_job_folder_clean();
}

// A run interrupted while it runs, by Ctrl-C (SIGINT) or kill (SIGTERM):
// the command ends by the signal; its scratch folder and its own results are
// gone, nothing is appended, and the previous report is as it was.
TEST_F(RunFiles, AnInterruptedRunLeavesNothingAndThePreviousReport) {
    ASSERT_EQ(run(), 0) << printed;
    const Files first = files();
    hold_the_run();
    for (const int sig : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sig);
        const int status = interrupted_run(sig);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
        EXPECT_TRUE(names_in(temp.path).empty());
        const Files after = files();
        EXPECT_EQ(after.report, first.report);
        EXPECT_EQ(after.copy, first.copy);
        EXPECT_EQ(after.results, first.results);
        EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"HOLD.KMI", "bem.KMO", "bem.KMT",
                                                                "bem.KMX", "bem.results"}));
    }
}

// A run makes one folder: the report's folder beside the job
// (".hxmech-report-XXXXXX"), which is the engine's scratch folder too;
// nothing is made in the temporary folder. Seen while the run is held at
// its include file, after run set-up has written its scratch files: they
// are kept in memory, so none of them is in the folder.
TEST_F(RunFiles, ARunMakesOneFolderForItsReportAndScratchFiles) {
    hold_the_run();
    const std::string out = dir.file("out.txt");
    const pid_t pid = start_program(args(), out, out);
    ASSERT_GT(pid, 0);
    const int writer = hold_until_under_way(pid);
    const std::vector<std::string> in_temp = names_in(temp.path);
    std::vector<std::string> folders;
    for (const std::string& name : names_in(dir.path))
        if (fs::is_directory(dir.path / name)) folders.push_back(name);
    std::vector<std::string> in_folder;
    if (folders.size() == 1) in_folder = names_in(dir.path / folders[0]);
    ::kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    if (writer >= 0) ::close(writer);
    EXPECT_TRUE(in_temp.empty());
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].rfind(".hxmech-report-", 0), 0u) << folders[0];
    bool scratch_file = false;
    for (const std::string& name : in_folder) scratch_file = scratch_file || name.ends_with(".TMP");
    EXPECT_FALSE(scratch_file) << "a scratch file in " << folders[0];
    EXPECT_EQ(names_in(dir.path),
              (std::vector<std::string>{"HOLD.KMI", "bem.KMT", "bem.results", "out.txt"}));
}

// A job folder so deep that the report's folder in it (22 characters more
// with its separator) is too long to be the engine's scratch folder (255
// characters): the scratch folder goes into a temporary folder of the run's
// own, and the run ends as any other, leaving nothing there.
TEST_F(RunFiles, AJobFolderTooDeepToHoldTheScratchFilesStillRuns) {
    // A job folder of 240 characters: its report folder's path with the
    // separator is 240 + 1 + 21 + 1 = 263 characters; the job file's path,
    // 248, is within the 255 the engine takes.
    std::string deep = dir.path.string();
    while (deep.size() < 240) {
        // A folder name and its separator; never a single character left.
        const std::size_t left = 240 - deep.size();
        std::size_t part = std::min<std::size_t>(left - 1, 60);
        if (left - (part + 1) == 1) --part;
        deep += "/" + std::string(part, 'd');
    }
    ASSERT_EQ(deep.size(), 240u);
    fs::create_directories(deep);
    job = deep + "/bem.KMT";
    copy_file(kCommandRunJob, job);
    ASSERT_EQ(run(), 0) << printed;
    EXPECT_EQ(names_in(deep),
              (std::vector<std::string>{"bem.KMO", "bem.KMT", "bem.KMX", "bem.results"}));
    EXPECT_GT(read_file(deep + "/bem.KMX").size(), 1000u);
    EXPECT_TRUE(names_in(temp.path).empty());
}

// Without a previous report an interrupted run leaves no report at all, not
// an empty one; the results file that the command made empty before the run
// (it checks that it can be written) stays empty.
TEST_F(RunFiles, AnInterruptedFirstRunLeavesNoReport) {
    hold_the_run();
    const int status = interrupted_run(SIGINT);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    EXPECT_TRUE(names_in(temp.path).empty());
    EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"HOLD.KMI", "bem.KMT", "bem.results"}));
    EXPECT_EQ(read_file(dir.file("bem.results")), "");
}

// An interruption that comes once the run has begun to put its report in
// place and append its results lets the run finish: it ends with exit 0,
// its report in place and its results appended, never by the signal after a
// part of it. The test holds the lock on the results file, so that the run
// waits at its append (its report already in place) while the test
// interrupts it, and then lets it append.
TEST_F(RunFiles, AnInterruptionDuringTheCommitLetsTheRunFinish) {
    const std::string results = dir.file("bem.results");
    const int held = ::open(results.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const std::string out = dir.file("out.txt");
    const pid_t pid = start_program(args(), out, out);
    ASSERT_GT(pid, 0);
    // The report comes into place before the results are appended.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    std::error_code ec;
    while ((!fs::exists(dir.file("bem.KMO")) || fs::file_size(dir.file("bem.KMO"), ec) == 0) &&
           std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GT(fs::file_size(dir.file("bem.KMO"), ec), 0u);
    ::kill(pid, SIGINT);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "the run ended before its append";
    ::close(held);  // the lock given up: the run appends
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << read_file(out);
    EXPECT_NE(read_file(results).find("MissingForms,"), std::string::npos);
    EXPECT_GT(read_file(dir.file("bem.KMX")).size(), 1000u);
    EXPECT_TRUE(names_in(temp.path).empty());
}

}  // namespace
}  // namespace hxtest
