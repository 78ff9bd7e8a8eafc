// The options of hxmech's commands.
#include "options.h"

#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "command_line.h"

namespace hxcli {

namespace {

const char* kMainHelp =
    "usage: hxmech [--help] [--version] COMMAND [ARGS]\n"
    "\n"
    "Mechanical design of shell-and-tube heat exchangers and pressure vessels.\n"
    "\n"
    "Commands:\n"
    "  run      design the exchanger of a job file; write its results and report\n"
    "  check    check a job's input items against their limits, without a run\n"
    "  print    print a report to a PDF (or to a printer)\n"
    "  preview  the printed sheets of a report as PNG images\n"
    "\n"
    "'hxmech COMMAND --help' (or 'hxmech help COMMAND') tells more of a command.\n";

// The default year and the exit statuses are written out here by hand; they must change together
// with RunOptions::year and the kExit constants in options.h.
const char* kRunHelp =
    "usage: hxmech run [OPTIONS] JOB.KMT\n"
    "\n"
    "Design the exchanger of JOB.KMT (an application interface file; the\n"
    "extension in any letter case). Named results and messages are appended to\n"
    "the results file; the report NAME.KMO and its plain-text copy NAME.KMX are\n"
    "written afresh beside the job. One line tells the run's outcome: the MAWP\n"
    "of each side, the MDMT verdict and the messages of each kind.\n"
    "\n"
    "  -o, --output=NAME    the name of the report and scratch files (letters,\n"
    "                       digits, '_' and '-', at most 251; default: the job's\n"
    "                       name, or OUTPUT when that is not such a name)\n"
    "      --results=FILE   the results file (default: the job's name with the\n"
    "                       extension .results, beside the job)\n"
    "      --program=DIR    the program folder holding DAT/ and XEQ/ (default:\n"
    "                       the one installed beside this program)\n"
    "      --options=TEXT   the run-option text (for example BATCH)\n"
    "      --year=N         the code edition year (default 2023)\n"
    "      --answers=FILE   answers to the engine's prompts for user-entered\n"
    "                       materials (without it every prompt is cancelled and\n"
    "                       the substitute material 1107 gives the values)\n"
    "      --fail-on=KIND   exit 4 when the run ended with a message of KIND or\n"
    "                       worse: error, limit (a Limit or an Error) or warning\n"
    "                       (a Warning, a Limit or an Error)\n"
    "  -q, --quiet          say nothing on standard error but why a run failed\n"
    "  -v, --verbose        also show the engine's status lines as the run goes\n"
    "                       and its start and end texts\n"
    "  -h, --help           show this help and exit\n"
    "      --version        show the version and exit\n"
    "\n"
    "Exit status:\n"
    "  0  the run ended\n"
    "  2  bad usage, or a job file, program folder or results file that cannot\n"
    "     be used\n"
    "  3  the run failed: the engine stopped it, a result came out as no finite\n"
    "     number, or the report or the results could not be written whole (the\n"
    "     reason is printed; the previous report is kept)\n"
    "  4  with --fail-on: the run ended with a message of that kind or worse\n"
    "     (its report and results are written)\n";

const char* kCheckHelp =
    "usage: hxmech check [OPTIONS] JOB.KMT\n"
    "\n"
    "Check the input of JOB.KMT as the input screens do, without a design run:\n"
    "every item against its limits, with defaults for items not given. Each\n"
    "item in error, missing or outside its usual range and each default\n"
    "substituted is listed by number and name, in the job's units (unit set 1\n"
    "or 2), followed by the counts and whether the minimum data for a design\n"
    "run are there.\n"
    "\n"
    "  -q, --quiet      list only the items in error, missing or outside their\n"
    "                   range, and the verdict\n"
    "  -h, --help       show this help and exit\n"
    "      --version    show the version and exit\n"
    "\n"
    "Exit status:\n"
    "  0  no item in error or missing\n"
    "  1  an item in error or missing, or the minimum data for a run missing\n"
    "  2  bad usage, or a job file that cannot be read\n";

// These ids tie a table row to the case that handles it in parse_run_options. The check command's
// table shares kQuiet, so its parser tests for the same id.
enum RunId {
    kOutput = 1,
    kResults,
    kProgram,
    kRunOptions,
    kYear,
    kAnswers,
    kFailOn,
    kQuiet,
    kVerbose
};

// Each row gives the long name, the short letter or 0 for none, whether a value follows, and the
// id. Help and version have no row, since they arrive as flags of CommandLine and common_outcome
// deals with them. A new row also needs its case in parse_run_options, as the switch there has no
// default and would pass over an unknown id in silence.
const std::vector<OptionSpec> kRunTable = {
    {"output", 'o', true, kOutput},    {"results", 0, true, kResults},
    {"program", 0, true, kProgram},    {"options", 0, true, kRunOptions},
    {"year", 0, true, kYear},          {"answers", 0, true, kAnswers},
    {"fail-on", 0, true, kFailOn},     {"quiet", 'q', false, kQuiet},
    {"verbose", 'v', false, kVerbose},
};

const std::vector<OptionSpec> kCheckTable = {
    {"quiet", 'q', false, kQuiet},
};

// Help, version or a usage error of a command line: the exit status, or -1
// to go on. The command takes exactly one job file.
int common_outcome(const std::string& command, const std::string& error, const CommandLine& line,
                   const char* help) {
    const std::string program = "hxmech " + command;
    // The order decides which outcome wins. A parse error comes before help, and help and version
    // come before the operand tests, so that "hxmech run --help" works without a job file.
    if (!error.empty()) return usage_error(program, error);
    if (line.help) {
        std::fputs(help, stdout);
        return kExitOk;
    }
    if (line.version) {
        print_version("hxmech", HX_VERSION);
        return kExitOk;
    }
    if (line.operands.empty()) return usage_error(program, "no job file given");
    if (line.operands.size() > 1)
        return usage_error(program, "more than one job file given: " + line.operands[1]);
    // No exit status is negative, so the callers take any status from 0 up as final. Getting -1
    // also assures them that operands[0] exists.
    return -1;
}

}  // namespace

const char* main_help() {
    return kMainHelp;
}

// Gives back the words that parse_run_options accepts for --fail-on. "never" is the exception: it
// stands for the default and is refused as an option value.
const char* fail_on_name(FailOn f) {
    switch (f) {
        case FailOn::Warning:
            return "warning";
        case FailOn::Limit:
            return "limit";
        case FailOn::Error:
            return "error";
        case FailOn::Never:
            break;
    }
    return "never";
}

// Parsing starts at argument 2, past the program name and "run". The values go straight into `o`,
// so after a usage error some fields may already be changed, and fields whose option is not given
// keep what the caller had in them. Where an option occurs twice in line.options, the later entry
// overwrites the earlier.
int parse_run_options(int argc, char** argv, RunOptions& o) {
    CommandLine line;
    const std::string error = parse_command_line(argc, argv, 2, kRunTable, line);
    if (const int status = common_outcome("run", error, line, kRunHelp); status >= 0) return status;
    o.job = line.operands[0];
    for (const GivenOption& g : line.options) {
        switch (g.id) {
            case kOutput:
                o.output = g.value;
                break;
            case kResults:
                o.results = g.value;
                break;
            case kProgram:
                o.program = g.value;
                break;
            case kRunOptions:
                o.options = g.value;
                break;
            case kAnswers:
                o.answers = g.value;
                break;
            // The braces keep `end` local to this case; without them the later case labels would
            // jump past its initialisation, which does not compile.
            case kYear: {
                char* end = nullptr;
                // strtol sets errno on overflow but does not clear it on success, so an old error
                // would otherwise make a good year fail.
                errno = 0;
                o.year = std::strtol(g.value.c_str(), &end, 10);
                // The empty test is needed because strtol reads nothing from an empty value and
                // leaves `end` at the terminator, as after a full read. "2023x" stops at the x and
                // is refused, and 1900 and 2999 are the outermost years taken.
                if (g.value.empty() || *end || errno != 0 || o.year < 1900 || o.year > 2999)
                    return usage_error("hxmech run", "--year: not a code edition year: " + g.value);
                break;
            }
            case kFailOn:
                // The comparison is exact, so "Error" in capitals is a usage error.
                if (g.value == "error")
                    o.fail_on = FailOn::Error;
                else if (g.value == "limit")
                    o.fail_on = FailOn::Limit;
                else if (g.value == "warning")
                    o.fail_on = FailOn::Warning;
                else
                    return usage_error("hxmech run",
                                       "--fail-on: error, limit or warning, not '" + g.value + "'");
                break;
            // Quiet and verbose set the same field, so when both are given the later entry in
            // line.options decides.
            case kQuiet:
                o.verbosity = Verbosity::Quiet;
                break;
            case kVerbose:
                o.verbosity = Verbosity::Verbose;
                break;
        }
    }
    return -1;
}

// Follows the same steps as parse_run_options. Its one option takes no value, so nothing can fail
// once common_outcome has returned -1.
int parse_check_options(int argc, char** argv, CheckOptions& o) {
    CommandLine line;
    const std::string error = parse_command_line(argc, argv, 2, kCheckTable, line);
    if (const int status = common_outcome("check", error, line, kCheckHelp); status >= 0)
        return status;
    o.job = line.operands[0];
    for (const GivenOption& g : line.options)
        if (g.id == kQuiet) o.quiet = true;
    return -1;
}

// Reports the first problem found, going from the kind of file to its access rights and last its
// name, so a directory called X.KMT is reported as a directory.
std::string job_file_problem(const std::string& job) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Passing `ec` keeps a failed query from throwing. The code itself is not read, because the
    // file type returned after a failure does not count as a regular file and so ends in one of
    // the messages below.
    const fs::file_status st = fs::status(job, ec);
    if (fs::is_directory(st)) return job + ": is a directory, not a job file";
    if (!fs::exists(st)) return job + ": no such job file";
    if (!fs::is_regular_file(st)) return job + ": not a regular file";
    // access asks about read permission without opening the file, and errno then supplies the
    // system's reason.
    if (::access(job.c_str(), R_OK) != 0) return job + ": " + std::strerror(errno);
    const std::string ext = fs::path(job).extension().string();
    // The extension includes its dot, hence a length of 4: "a.b.kmt" gives ".kmt" and passes. A
    // file named just ".KMT" has no extension by the library's rules and is refused.
    if (ext.size() != 4 || strcasecmp(ext.c_str(), ".KMT") != 0)
        return job + ": a job file has the extension .KMT";
    return {};
}

}  // namespace hxcli
