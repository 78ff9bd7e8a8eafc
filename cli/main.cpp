// hxmech: the command-line host of the engine. It plays the host
// application's part: installs the host services, calls the engine's C entry
// points and tells the engineer what happened.
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "check_command.h"
#include "command_line.h"
#include "entry/entry.h"
#include "entry/results_summary.h"
#include "hxmech/hxmech.h"
#include "options.h"
#include "platform/prompt/askbox.h"
#include "report_staging.h"
#include "run_files.h"
#include "run_messages.h"
#include "run_outcome.h"
#include "runhost.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

using hxcli::kExitMessages;
using hxcli::kExitOk;
using hxcli::kExitStopped;
using hxcli::kExitUsage;
using hxcli::Verbosity;

// What the run shows on standard error: quiet, the engine's console notes
// alone, or (verbose) also its status lines, as one updating line on a
// terminal and line by line elsewhere, and the start and end texts.
struct HostView {
    Verbosity verbosity = Verbosity::Normal;
    bool quiet = false;
    bool tty = false;
    bool progress_shown = false;
    bool stopped = false;
    std::string last_console;
    std::vector<std::string> failed_opens;
};

void end_progress(HostView& h) {
    if (h.progress_shown) {
        std::fputs("\r\033[K", stderr);
        h.progress_shown = false;
    }
}

void on_status(void* user, int64_t, const char* text, int64_t length) {
    auto& h = *static_cast<HostView*>(user);
    if (h.verbosity != Verbosity::Verbose) return;
    std::string line(text, static_cast<size_t>(length));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\0')) line.pop_back();
    if (!h.tty) {
        std::fprintf(stderr, "%s\n", line.c_str());
        return;
    }
    std::fprintf(stderr, "\r\033[K%.*s", 78, line.c_str());
    std::fflush(stderr);
    h.progress_shown = true;
}

void on_console(void* user, const char* text) {
    auto& h = *static_cast<HostView*>(user);
    h.last_console = text;
    if (h.quiet) return;
    end_progress(h);
    std::fprintf(stderr, "%s\n", text);
}

void on_message(void* user, const char* text) {
    auto& h = *static_cast<HostView*>(user);
    if (h.verbosity != Verbosity::Verbose) return;
    end_progress(h);
    std::fprintf(stderr, "%s\n", text);
}

void on_stop(void* user) {
    static_cast<HostView*>(user)->stopped = true;
}

void on_failed_open(void* user, const char* path, int64_t length) {
    static_cast<HostView*>(user)->failed_opens.emplace_back(path, static_cast<size_t>(length));
}

// The folder of this program's binary.
std::string binary_folder() {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    buf[n] = '\0';
    return fs::path(buf).parent_path().string();
}

std::string default_program_folder() {
    return (fs::path(binary_folder()) / ".." / "share" / "hxmech").lexically_normal().string();
}

bool is_plain_name(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

int fail_usage(const std::string& msg) {
    std::fprintf(stderr, "hxmech: %s\n", msg.c_str());
    return kExitUsage;
}

// What this run's own results say of it.
using MessageCounts = hx::ResultsSummary;
MessageCounts count_messages(const std::string& text) {
    return hx::summarise_results(text);
}

// Why a failed run failed, as its results and the console say it: the
// engine's reason, or the results that no number holds.
std::string failure_reason(const MessageCounts& c, const std::string& last_console) {
    if (!c.run_error.empty()) return c.run_error;
    if (!c.not_finite.empty())
        return "the run failed: " + std::to_string(c.not_finite.size()) +
               " result(s) not a finite number (written as 0), first " + c.not_finite.front();
    return last_console.empty() ? std::string("the engine stopped the run") : last_console;
}

int cmd_run(int argc, char** argv) {
    hxcli::RunOptions o;
    o.program = default_program_folder();
    if (const int status = hxcli::parse_run_options(argc, argv, o); status >= 0) return status;
    std::string job = o.job, program = o.program, output = o.output, results = o.results;
    const std::string options = o.options, answers = o.answers;
    const long year = o.year;
    const bool quiet = o.verbosity == Verbosity::Quiet;
    // The program folder is named or the default; the current folder is
    // never taken for it (its XEQ/ plug-ins would be loaded from there).
    if (program.empty()) return fail_usage("--program: an empty program folder is not taken");

    // The engine names the job file by its folder, its name and the
    // extension KMT of the application interface file (in any letter case).
    if (const std::string problem = hxcli::job_file_problem(job); !problem.empty())
        return fail_usage(problem);
    std::error_code ec;
    if (!fs::is_directory(fs::path(program) / "DAT" / "PDA", ec))
        return fail_usage(program + ": not a program folder (no DAT/PDA in it)");
    const fs::path job_path = fs::absolute(job, ec);
    // The report NAME.KMO and its copy NAME.KMX must be names the file system
    // takes (255 bytes): an output name of at most 251 characters.
    constexpr std::size_t kLongestOutputName = 251;
    if (output.empty()) {
        output = job_path.stem().string();
        if (!is_plain_name(output) || output.size() > kLongestOutputName) output.clear();
    } else if (!is_plain_name(output) || output.size() > kLongestOutputName) {
        return fail_usage("--output: at most 251 letters, digits, '_' and '-': " + output);
    }
    if (results.empty()) results = (job_path.parent_path() / job_path.stem()).string() + ".results";

    // The answers to the engine's prompts: checked here, so that a file that
    // cannot serve is named before the run; the engine reads it (only for
    // reading) through HXMECH_ANSWERS. Without --answers no inherited value
    // of the variable answers for this run.
    if (!answers.empty()) {
        std::string error;
        if (!hx::set_prompt_answers_file(answers, error)) return fail_usage("--answers: " + error);
        ::setenv(hx::kAnswersVariable, fs::absolute(answers, ec).c_str(), 1);
    } else {
        ::unsetenv(hx::kAnswersVariable);
    }

    // The results file is appended to where it stands: a symbolic link in
    // its place would send the run's results to whatever file it names, and
    // anything but a regular file takes no results (the report files are
    // replaced, never written through).
    if (const std::string problem = hxcli::results_file_problem(results); !problem.empty())
        return fail_usage(problem);
    // From here on an interruption (Ctrl-C, kill) removes what the run made.
    hxcli::RunCleanup& cleanup = hxcli::RunCleanup::instance();
    cleanup.watch_signals();
    hxcli::PrivateResults own;
    if (!own.make(results)) return fail_usage(results + ": cannot make the run's own results file");

    // The report NAME.KMO, its plain-text copy NAME.KMX and drawing file
    // NAME.BFD beside the job: the engine writes them into a folder of their
    // own there (HXMECH_REPORT_FOLDER), the copy as it writes the report
    // (HXMECH_REPORT_TEXT_COPY), and they replace the previous ones when the
    // run has ended; the report file is the run's lock on the output name.
    const fs::path report_base = job_path.parent_path() / (output.empty() ? "OUTPUT" : output);
    const fs::path report = report_base.string() + ".KMO";
    hxcli::OutputNameLock lock;
    std::string report_problem;
    if (!lock.take(report, quiet, report_problem))
        report_problem = report.string() + ": " + report_problem;
    hxcli::ReportStaging staging;
    std::string staging_problem;
    if (!staging.make(report_base, quiet, staging_problem)) {
        const std::string reason = "the report could not be written: " + staging_problem;
        hxcli::append_whole(results, hxcli::run_error_line(reason));
        std::fprintf(stderr, "hxmech: %s\n", reason.c_str());
        return kExitStopped;
    }
    staging.hand_to_engine();

    HostView view;
    view.verbosity = o.verbosity;
    view.quiet = quiet;
    view.tty = ::isatty(STDERR_FILENO) != 0;
    hxhost_config cfg{};
    cfg.user = &view;
    // Status lines only where they are shown: a run that is not verbose
    // leaves the engine's lines uncomposed.
    if (view.verbosity == Verbosity::Verbose) cfg.status_line = on_status;
    cfg.console_text = on_console;
    cfg.message = on_message;
    cfg.stop_run = on_stop;
    cfg.failed_open = on_failed_open;
    cfg.code_year = year;
    hxhost_configure(&cfg);
    hxhost_reset_stop();

    ASME(0, program.c_str(), job_path.c_str(), options.c_str(), output.c_str(), own.path().c_str());
    end_progress(view);

    std::string own_text = own.read();
    const MessageCounts c = count_messages(own_text);
    // A run that the engine stopped, or whose results hold a value that no
    // number holds, failed: its report does not replace the previous one.
    const bool failed = view.stopped || !c.run_error.empty() || !c.not_finite.empty();
    // The report moved into place and the results appended, both or neither
    // (the previous report is put back when the results cannot be
    // appended), and neither cut short by an interruption.
    std::string append_problem;
    bool report_written = false;
    {
        const std::lock_guard<std::mutex> hold(cleanup.commit());
        cleanup.begin_commit();
        if (report_problem.empty() && !failed)
            report_problem = staging.prepare(c.lost_report_writes, report_written);
        if (report_problem.empty() && !failed) report_problem = staging.install();
        if (!report_problem.empty()) {
            // The results say that this run's report was not written.
            report_written = false;
            own_text += hxcli::run_error_line("the report could not be written: " + report_problem);
        } else if (failed && c.run_error.empty()) {
            // Every failed run says so in its results, once.
            own_text += hxcli::run_error_line(failure_reason(c, view.last_console));
        }
        append_problem = hxcli::append_whole(results, own_text);
        if (!append_problem.empty() && report_problem.empty() && !failed) {
            staging.put_back();
            report_written = false;
        }
        // The empty report file made only to hold the lock: no empty report
        // is left where there was none.
        if (lock.made_file() && (failed || !report_problem.empty() || !append_problem.empty())) {
            std::error_code ec;
            if (fs::file_size(report, ec) == 0 && !ec) fs::remove(report, ec);
        }
    }
    for (const auto& f : view.failed_opens)
        if (!quiet) std::fprintf(stderr, "hxmech: could not open %s\n", f.c_str());
    if (view.stopped || !c.run_error.empty()) {
        std::string reason = !c.run_error.empty() ? c.run_error : view.last_console;
        std::fprintf(stderr, "hxmech: the run was stopped: %s\n", reason.c_str());
        return kExitStopped;
    }
    if (!append_problem.empty()) {
        std::fprintf(stderr,
                     "hxmech: %s: the run's results could not be appended (the file is as it "
                     "was, and so is the previous report): %s\n",
                     results.c_str(), append_problem.c_str());
        return kExitStopped;
    }
    // A report, or its plain-text copy, that could not be written whole is a
    // failed run; the previous report stays as it was.
    if (!report_problem.empty()) {
        std::fprintf(stderr, "hxmech: the report could not be written: %s\n",
                     report_problem.c_str());
        return kExitStopped;
    }
    if (!c.not_finite.empty()) {
        // A result that no number holds: the design is not one to take, and
        // its report does not replace the previous one.
        std::fprintf(stderr, "hxmech: %s; the previous report is kept\n",
                     failure_reason(c, view.last_console).c_str());
        return kExitStopped;
    }
    std::printf("%s\n", hxcli::outcome_line(job_path.filename().string(), c,
                                            hxcli::job_unit_set(job_path.string()))
                            .c_str());
    std::printf("results: %s\n", results.c_str());
    if (report_written) {
        std::printf("report:  %s\n", report.c_str());
        std::printf("text:    %s.KMX\n", report_base.c_str());
    } else {
        std::printf("report:  none written\n");
    }
    hxcli::print_run_messages(stdout, own_text, program, job_path.string());
    if (!c.missing_forms.empty())
        std::printf("missing forms: %s (report pages that had no form to be printed with)\n",
                    c.missing_forms.c_str());
    // A run that ended with a message of the --fail-on kind fails a batch.
    if (const int n = hxcli::messages_failing(c, o.fail_on); n > 0) {
        std::fflush(stdout);
        std::fprintf(stderr,
                     "hxmech: the run ended with %d message%s of kind %s or worse (--fail-on)\n", n,
                     n == 1 ? "" : "s", hxcli::fail_on_name(o.fail_on));
        return kExitMessages;
    }
    return kExitOk;
}

}  // namespace

// `hxmech print` and `hxmech preview` run the printing program beside this
// one (bin/hxmech-print) with the same arguments, as an argument vector.
int cmd_print(int argc, char** argv) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    const std::string tool = (ec ? fs::path(argv[0]) : self).parent_path() / "hxmech-print";
    std::vector<char*> args{const_cast<char*>(tool.c_str())};
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, args.data(), environ) != 0)
        return fail_usage(tool + ": the printing program cannot be started");
    int status = 0;
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return 1;
    return WEXITSTATUS(status);
}

// The end of a design run's command: what it printed is flushed and the
// process ends at once. The run has closed and put in place every file it
// wrote; ending through the destructors of the program and the engine
// library would only give back, piece by piece, memory that the system
// takes back whole at the exit. A sanitizer build checks for leaks first,
// as its exit would have.
[[noreturn]] static void end_run_command(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    ::_exit(status);
}

int main(int argc, char** argv) {
    // A file that reaches the size limit fails its write (and the run says
    // so) instead of ending the program half-way through the write.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc < 2) {
        std::fputs(hxcli::main_help(), stderr);
        return kExitUsage;
    }
    std::string cmd = argv[1];
    // `hxmech help COMMAND` is `hxmech COMMAND --help`.
    char help_option[] = "--help";
    std::vector<char*> help_args;
    if (cmd == "help" && argc > 2) {
        help_args = {argv[0], argv[2], help_option, nullptr};
        argc = 3;
        argv = help_args.data();
        cmd = argv[1];
    }
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        std::fputs(hxcli::main_help(), stdout);
        return kExitOk;
    }
    if (cmd == "--version") {
        hxcli::print_version("hxmech", HX_VERSION);
        return kExitOk;
    }
    if (cmd == "run") end_run_command(cmd_run(argc, argv));
    if (cmd == "check") return hxcli::cmd_check(argc, argv);
    if (cmd == "print" || cmd == "preview") return cmd_print(argc, argv);
    if (!cmd.empty() && cmd[0] == '-')
        return hxcli::usage_error("hxmech", "unknown option '" + cmd + "'");
    return hxcli::usage_error("hxmech", "unknown command '" + cmd + "'");
}
