// Runs of the command on the sample job bem-fixed-us in a folder of their
// own, with a temporary folder of their own (TMPDIR) to see what a run
// leaves there; a run can be held at a stage where it is under way.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {

inline const std::string kCommandRunJob = std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT";

class CommandRun : public ::testing::Test {
  protected:
    void SetUp() override {
        use_private_settings_home();
        job = dir.file("bem.KMT");
        copy_file(kCommandRunJob, job);
        const char* old = std::getenv("TMPDIR");
        had_tmpdir = old != nullptr;
        if (old) old_tmpdir = old;
        ::setenv("TMPDIR", temp.path.c_str(), 1);
    }
    void TearDown() override {
        if (had_tmpdir)
            ::setenv("TMPDIR", old_tmpdir.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    std::vector<std::string> args() const {
        return {HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"};
    }
    // One run, its exit status; what it printed in `printed`.
    int run(long long file_size_limit = 0) {
        const std::string out = dir.file("out.txt");
        const int status = run_program(args(), out, out, file_size_limit);
        printed = read_file(out);
        std::filesystem::remove(out);
        return status;
    }
    // The files of the job folder: the report, its copy and the results.
    struct Files {
        std::string report, copy, results;
    };
    Files files() const {
        return {read_file(dir.file("bem.KMO")), read_file(dir.file("bem.KMX")),
                read_file(dir.file("bem.results"))};
    }
    // Nothing of a run is left in the job folder but the job, its report,
    // the report's copy and the results.
    void expect_job_folder_clean() const {
        EXPECT_EQ(names_in(dir.path),
                  (std::vector<std::string>{"bem.KMO", "bem.KMT", "bem.KMX", "bem.results"}));
    }

    // The job (or the job file `held`) with the change code "FILE=HOLD" (or
    // FILE= another name): the run opens the include file HOLD.KMI, a named
    // pipe that no one writes, and waits there, so it is sure to be under
    // way (its scratch folder made, its report begun) when it is interrupted.
    void hold_the_run(const std::string& held = "", const std::string& include = "HOLD") {
        std::string text = read_file(kCommandRunJob);
        text.insert(text.find("'[Results-Scalar]'"),
                    "'','','ChangeCodes','',18001,1\n'FILE=" + include + "','',0\n");
        std::ofstream(held.empty() ? job : held, std::ios::binary) << text;
        ASSERT_EQ(::mkfifo(dir.file(include + ".KMI").c_str(), 0644), 0);
    }
    // Start a held run and wait until it holds the include file open: the
    // run is then under way (its folders made, its report begun). The
    // writing end of the pipe is opened, and kept open so that the run stays
    // held; its descriptor, or -1 when the run never came there.
    int hold_until_under_way(pid_t pid, const std::string& include = "HOLD") {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int writer = -1;
        while (writer < 0 && std::chrono::steady_clock::now() < give_up) {
            writer = ::open(dir.file(include + ".KMI").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            int status = 0;
            if (writer < 0 && ::waitpid(pid, &status, WNOHANG) == pid) break;  // it ended
            if (writer < 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_GE(writer, 0) << "the run never came to its include file";
        return writer;
    }
    // Start a held run, wait until it is under way, send the signal; the
    // wait status of the command.
    int interrupted_run(int sig) {
        const std::string out = dir.file("out.txt");
        const pid_t pid = start_program(args(), out, out);
        if (pid <= 0) return -1;
        const int writer = hold_until_under_way(pid);
        ::kill(pid, sig);
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, 0);
        if (writer >= 0) ::close(writer);
        if (ended != pid) return -1;
        std::filesystem::remove(out);
        return status;
    }

    TempFolder dir, temp;
    std::string job, printed;
    bool had_tmpdir = false;
    std::string old_tmpdir;
};

}  // namespace hxtest
