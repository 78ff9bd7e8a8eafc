// Runs one of the built programs as a child process, as an engineer's shell
// would, with its standard output (and, when a file is named, its standard
// error) into files.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace hxtest {

// Start the program; its process id, or -1. An error file named as the
// output file takes both streams in their order. With a file size limit
// (bytes, 0 for none) every file the program writes stops growing there, as
// on a full disk: a write beyond it fails (SIGXFSZ ignored). With `cwd` the
// program runs in that folder.
inline pid_t start_program(const std::vector<std::string>& args, const std::string& out_file,
                           const std::string& err_file = "", long long file_size_limit = 0,
                           const std::string& cwd = "") {
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (file_size_limit > 0) {
            const rlimit limit{static_cast<rlim_t>(file_size_limit),
                               static_cast<rlim_t>(file_size_limit)};
            ::signal(SIGXFSZ, SIG_IGN);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
        }
        const int fo = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fo >= 0) ::dup2(fo, STDOUT_FILENO);
        if (err_file == out_file) {
            if (fo >= 0) ::dup2(fo, STDERR_FILENO);
        } else if (!err_file.empty()) {
            const int fe = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fe >= 0) ::dup2(fe, STDERR_FILENO);
        }
        if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(126);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// Returns the program's exit status, -1 when it could not run or did not
// exit.
inline int run_program(const std::vector<std::string>& args, const std::string& out_file,
                       const std::string& err_file = "", long long file_size_limit = 0,
                       const std::string& cwd = "") {
    const pid_t pid = start_program(args, out_file, err_file, file_size_limit, cwd);
    if (pid < 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Processor time (user and system, seconds) of every child process this
// process has waited for so far. The difference across one run_program call
// is that program's own processor time, which, unlike the time on the clock,
// does not grow when the run shares the machine's cores with other tests.
inline double children_cpu_seconds() {
    rusage use{};
    ::getrusage(RUSAGE_CHILDREN, &use);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

// As run_program, but a program still running after `seconds` is killed
// and -2 returned, so that a run that never ends fails its test instead of
// hanging it.
inline int run_program_within(double seconds, const std::vector<std::string>& args,
                              const std::string& out_file, const std::string& err_file = "") {
    const pid_t pid = start_program(args, out_file, err_file);
    if (pid < 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0) return -1;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One run of a batch of runs that do not depend on one another: the
// program's arguments and output files, and, once it ended, its exit status
// (as run_program gives it).
struct ProgramRun {
    std::vector<std::string> args;
    std::string out_file, err_file;
    int exit_code = -1;
};

// The test run's job count: CTEST_PARALLEL_LEVEL (which `make test` sets to
// the jobs it runs the tests with), 1 when the run does not give it. A test
// that starts programs side by side starts no more than that, so that a
// test run takes the processors it was given and not every core of the
// machine.
inline unsigned test_job_count() {
    const char* text = std::getenv("CTEST_PARALLEL_LEVEL");
    if (text == nullptr) return 1;
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    return end != text && n >= 1 ? static_cast<unsigned>(std::min(n, 64L)) : 1;
}

// Runs the batch side by side, at most `width` programs at a time (0: the
// test run's job count), each to its end, and fills in the exit statuses.
// The batch then takes about the time of its longest runs rather than the
// sum of them all.
inline void run_programs(std::vector<ProgramRun>& runs, unsigned width = 0) {
    if (width == 0) width = test_job_count();
    std::vector<std::pair<pid_t, std::size_t>> running;  // process id, run
    std::size_t next = 0;
    while (next < runs.size() || !running.empty()) {
        while (next < runs.size() && running.size() < width) {
            ProgramRun& r = runs[next];
            const pid_t pid = start_program(r.args, r.out_file, r.err_file);
            if (pid < 0)
                r.exit_code = -1;
            else
                running.emplace_back(pid, next);
            ++next;
        }
        bool reaped = false;
        for (auto it = running.begin(); it != running.end();) {
            int status = 0;
            const pid_t done = ::waitpid(it->first, &status, WNOHANG);
            if (done == 0) {
                ++it;
                continue;
            }
            runs[it->second].exit_code =
                done == it->first && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            it = running.erase(it);
            reaped = true;
        }
        if (!reaped && !running.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace hxtest
