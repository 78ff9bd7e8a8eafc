// The options of hxmech's commands: each command's option table, its help
// text and what its command line gives.
#pragma once

#include <string>

namespace hxcli {

// Exit statuses of the commands.
constexpr int kExitOk = 0;
constexpr int kExitFound = 1;     // check: an item in error or missing
constexpr int kExitUsage = 2;     // bad usage, or a file that cannot be used
constexpr int kExitStopped = 3;   // run: the run was stopped or failed
constexpr int kExitMessages = 4;  // run --fail-on: a message of that kind or worse

// How much a run says on standard error: nothing but a failure's reason,
// the engine's console notes, or also its status lines and start and end
// texts.
enum class Verbosity { Quiet, Normal, Verbose };

// The message kind from which --fail-on fails a run that ended.
enum class FailOn { Never, Warning, Limit, Error };

struct RunOptions {
    std::string job, program, output, results, options, answers;
    long year = 2023;
    Verbosity verbosity = Verbosity::Normal;
    FailOn fail_on = FailOn::Never;
};

struct CheckOptions {
    std::string job;
    bool quiet = false;
};

// The overview that `hxmech --help` prints.
const char* main_help();

// Read the command line of `hxmech run` (argv[1] is "run"). Returns -1 to go
// on with the run, else the exit status to end with: 0 after --help or
// --version (printed on standard output), 2 after a usage error (printed
// on standard error).
int parse_run_options(int argc, char** argv, RunOptions& o);
int parse_check_options(int argc, char** argv, CheckOptions& o);

// Empty when `job` names a job file that run and check both take: a
// regular file that can be read, whose extension is .KMT in any letter
// case; else what is wrong with it ("... is a directory").
std::string job_file_problem(const std::string& job);

// The name of the --fail-on level, as the option takes it.
const char* fail_on_name(FailOn f);

}  // namespace hxcli
