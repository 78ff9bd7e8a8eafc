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
#include "entry/entry.h"
#include "hxmech/hxmech.h"
#include "platform/prompt/askbox.h"
#include "report_staging.h"
#include "run_files.h"
#include "run_messages.h"
#include "runhost.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitUsage = 2;
constexpr int kExitStopped = 3;

const char* kUsage =
    "usage: hxmech run JOB.KMT [--program DIR] [--output NAME] [--results FILE]\n"
    "                          [--options TEXT] [--year N] [--answers FILE] [--quiet]\n"
    "       hxmech check JOB.KMT\n"
    "       hxmech print REPORT.KMO [--pdf OUT.pdf] [--per-sheet 1|2|4] [--pages A-B]\n"
    "                               [--fixed] [--printer NAME] [--letter] [--program DIR]\n"
    "                               [--copies N]\n"
    "       hxmech preview REPORT.KMO --png DIR [--per-sheet 1|2|4] [--fixed]\n"
    "       hxmech preview REPORT.KMO --copy-sheet N [--wmf OUT.wmf] [--per-sheet 1|2|4]\n"
    "       hxmech --help | --version\n"
    "\n"
    "  run        design the exchanger of JOB.KMT (an application interface file):\n"
    "             named results and messages are appended to the results file\n"
    "             (default: the job's name with extension .results, beside the job);\n"
    "             the report NAME.KMO and its plain-text copy NAME.KMX are written\n"
    "             afresh beside the job (NAME: the output name, else the job's\n"
    "             name, else OUTPUT when the job's name is not a plain name)\n"
    "  --program  the program folder holding DAT/ and XEQ/ (default: the one\n"
    "             installed beside this program)\n"
    "  --output   the output name of the report and scratch files (letters,\n"
    "             digits, '_' and '-'; default: the job's name)\n"
    "  --options  the run-option text (for example BATCH)\n"
    "  --year     the code edition year (default 2023)\n"
    "  --answers  a file of answers to the engine's prompts: the material dialog\n"
    "             of user materials 480 to 499 and the values that they or the\n"
    "             material data lack (format: platform/prompt/askbox.h); without\n"
    "             it every prompt is cancelled and the substitute material 1107\n"
    "             gives the values. The engine reads the file named by the\n"
    "             environment variable HXMECH_ANSWERS, which this option sets.\n"
    "  --quiet    no progress line and no engine texts on standard error\n"
    "  check      check the input of JOB.KMT as the input screens do: every item\n"
    "             against its limits, with defaults for items not given; prints\n"
    "             each item in error, missing or doubtful and each default\n"
    "             substituted, in the job's units (unit set 1 or 2)\n"
    "  print      print the report to a PDF (default: REPORT with extension .pdf):\n"
    "             proportional type with the fields aligned by the report's marks\n"
    "             (--fixed: Courier New, each line as it stands), box characters\n"
    "             as ruled lines, the pictures in their cells; 1, 2 or 4 pages to\n"
    "             a sheet (default: the print format of KMORSCRN.INI), A4 or\n"
    "             --letter; --printer hands the PDF to lp -d NAME\n"
    "  preview    the same sheets as PNG images DIR/sheet-001.png ...;\n"
    "             --copy-sheet N: the copy of sheet N that a window would put on\n"
    "             the clipboard, written as a metafile picture (no clipboard here)\n"
    "\n"
    "Exit status of run: 0 the run ended, 2 bad usage or a file that cannot be\n"
    "used, 3 the engine stopped the run or a result is not a finite number (the\n"
    "reason is printed).\n"
    "Exit status of check: 0 no item in error or missing, 1 an item in error or\n"
    "missing (or the minimum data for a run missing), 2 bad usage or a job file\n"
    "that cannot be read.\n";

struct HostView {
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
    if (h.quiet || !h.tty) return;
    std::string line(text, static_cast<size_t>(length));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\0')) line.pop_back();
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
    if (h.quiet) return;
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

struct MessageCounts {
    int warning = 0, limit = 0, error = 0, suggestion = 0, note = 0;
    std::string run_error;
    std::string missing_forms;  // the count of report pages without a form, as written
    int lost_report_writes = 0;
    std::vector<std::string> not_finite;  // results that were NaN or infinite (written as 0)
};

// The text of a text result's value, `"text",0`: the text between the
// quotes (a value that is not quoted is taken as it stands).
std::string text_result_value(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"') {
        const std::size_t close = value.rfind('"');
        if (close > 0) return value.substr(1, close - 1);
    }
    return value;
}

// Count the message lines of this run's own results.
MessageCounts count_messages(const std::string& text) {
    MessageCounts c;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("Message,Warning", 0) == 0)
            ++c.warning;
        else if (line.rfind("Message,Limit", 0) == 0)
            ++c.limit;
        else if (line.rfind("Message,Error", 0) == 0)
            ++c.error;
        else if (line.rfind("Message,Suggestion", 0) == 0)
            ++c.suggestion;
        else if (line.rfind("Message,Note", 0) == 0)
            ++c.note;
        else if (line.rfind("RunError,", 0) == 0)
            c.run_error = text_result_value(line.substr(9));
        else if (line.rfind("LostReportWrites,", 0) == 0)
            c.lost_report_writes = std::atoi(line.c_str() + 17);
        else if (line.rfind("NotFinite,\"", 0) == 0)
            c.not_finite.push_back(line.substr(11, line.rfind('"') - 11));
        else if (line.rfind("MissingForms,", 0) == 0) {
            const std::string rest = line.substr(13);
            c.missing_forms = rest.substr(0, rest.find(','));
        }
    }
    return c;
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
    std::string job, program = default_program_folder(), output, results, options, answers;
    long year = 2023;
    bool quiet = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char* opt) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)opt;
            return argv[++i];
        };
        if (a == "--quiet") {
            quiet = true;
        } else if (a == "--program" || a == "--output" || a == "--results" || a == "--options" ||
                   a == "--year" || a == "--answers") {
            const char* v = value(a.c_str());
            if (!v) return fail_usage(a + " needs a value");
            if (a == "--program")
                program = v;
            else if (a == "--output")
                output = v;
            else if (a == "--results")
                results = v;
            else if (a == "--options")
                options = v;
            else if (a == "--answers")
                answers = v;
            else {
                char* end = nullptr;
                year = std::strtol(v, &end, 10);
                if (!end || *end || year < 1900 || year > 2999)
                    return fail_usage(std::string("--year: not a code edition year: ") + v);
            }
        } else if (!a.empty() && a[0] == '-') {
            return fail_usage("unknown option " + a + " (see hxmech --help)");
        } else if (job.empty()) {
            job = a;
        } else {
            return fail_usage("more than one job file given: " + a);
        }
    }
    if (job.empty()) return fail_usage("no job file given (see hxmech --help)");
    // The program folder is named or the default; the current folder is
    // never taken for it (its XEQ/ plug-ins would be loaded from there).
    if (program.empty()) return fail_usage("--program: an empty program folder is not taken");

    std::error_code ec;
    if (!fs::is_regular_file(job, ec)) return fail_usage(job + ": no such job file");
    if (::access(job.c_str(), R_OK) != 0) return fail_usage(job + ": " + std::strerror(errno));
    if (!fs::is_directory(fs::path(program) / "DAT" / "PDA", ec))
        return fail_usage(program + ": not a program folder (no DAT/PDA in it)");
    const fs::path job_path = fs::absolute(job, ec);
    // The engine names the job file by its folder, its name and the
    // extension KMT of the application interface file.
    if (job_path.extension() != ".KMT")
        return fail_usage(job + ": a job file has the extension .KMT");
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
    view.quiet = quiet;
    view.tty = ::isatty(STDERR_FILENO) != 0;
    hxhost_config cfg{};
    cfg.user = &view;
    // Status lines only where they are shown: a quiet run or one whose
    // standard error is no terminal leaves the engine's lines uncomposed.
    if (!view.quiet && view.tty) cfg.status_line = on_status;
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
    std::printf("results: %s\n", results.c_str());
    if (report_written) {
        std::printf("report:  %s\n", report.c_str());
        std::printf("text:    %s.KMX\n", report_base.c_str());
    } else {
        std::printf("report:  none written\n");
    }
    std::printf("messages: %d warning, %d limit, %d error, %d suggestion, %d note\n", c.warning,
                c.limit, c.error, c.suggestion, c.note);
    hxcli::print_run_messages(stdout, own_text, program, job_path.string());
    if (!c.missing_forms.empty())
        std::printf("missing forms: %s (report pages that had no form to be printed with)\n",
                    c.missing_forms.c_str());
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
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    const std::string cmd = argv[1];
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        std::fputs(kUsage, stdout);
        return kExitOk;
    }
    if (cmd == "--version") {
        std::printf("hxmech %s\n", HX_VERSION);
        return kExitOk;
    }
    if (cmd == "run") end_run_command(cmd_run(argc, argv));
    if (cmd == "check") return hxcli::cmd_check(argc, argv);
    if (cmd == "print" || cmd == "preview") return cmd_print(argc, argv);
    return fail_usage("unknown command " + cmd + " (see hxmech --help)");
}
