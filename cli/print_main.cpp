// hxmech-print: prints a report file to PDF (and hands it to a printer) or
// renders its preview sheets to PNG images. The command-line host runs it
// for `hxmech print` and `hxmech preview`, so that the host itself does not
// carry the drawing library and the engine routines it uses.
//
//   hxmech-print print REPORT.KMO [--pdf OUT.pdf] [--per-sheet 1|2|4]
//                      [--pages A-B] [--fixed] [--printer NAME] [--letter]
//                      [--program DIR] [--copies N] [--job JOB.KMT]
//                      [--results FILE]
//   hxmech-print preview REPORT.KMO --png DIR [--per-sheet 1|2|4] [--fixed]
//   hxmech-print preview REPORT.KMO --copy-sheet N [--wmf OUT.wmf] [...]
//   hxmech-print --help | --version    (and --help after either command)
//
// Only a report prints (exit 2 for a file that is not one, for bad usage and
// for a page range the report does not reach; 1 when the report cannot be
// read, the PDF not written, the face not installed or the printer refuses
// the job, with the reason). --job and --results name the job file and the
// results file of the report's run, whose title and Code edition year each
// sheet carries (default: NAME.KMT and NAME.results beside the report).
//
// A copy of a preview sheet goes, in a window system, to the clipboard as a
// metafile picture; the command line has no clipboard, so the copy is
// written as a placeable metafile file (default: the report's name with
// "-sheet-N.wmf") and the program says so.
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "command_line.h"
#include "output/message_box.h"
#include "output/render/report_printer.h"
#include "platform/draw/print_fonts.h"
#include "runhost.h"

extern char** environ;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;  // the report could not be read or the output not written
constexpr int kExitUsage = 2;   // bad usage, or a file that is not a report

// The messages of the printing routines go to standard error, one line each.
void console_text(void*, const char* text) {
    std::fprintf(stderr, "%s\n", text);
}

int fail(int status, const std::string& msg) {
    std::fprintf(stderr, "hxmech print: %s\n", msg.c_str());
    return status;
}

int usage(const std::string& msg) {
    return fail(kExitUsage, msg);
}

const char* kPrintHelp =
    "usage: hxmech print [OPTIONS] REPORT.KMO\n"
    "\n"
    "Print a report to a PDF: proportional type with the fields aligned by the\n"
    "report's marks, box characters as ruled lines, the pictures in their cells.\n"
    "\n"
    "      --pdf=OUT.pdf       the PDF (default: the report's name with .pdf)\n"
    "      --per-sheet=1|2|4   pages to a sheet (default: the print format of\n"
    "                          KMORSCRN.INI)\n"
    "      --pages=A-B         only pages A to B (or one page A)\n"
    "      --fixed             Courier New, each line as it stands\n"
    "      --letter            US letter sheets (default A4)\n"
    "      --printer=NAME      hand the PDF to lp -d NAME\n"
    "      --copies=N          copies for the printer (1 to 99)\n"
    "      --program=DIR       the program folder of the pictures\n"
    "      --job=JOB.KMT       the job whose title each sheet carries (default:\n"
    "                          NAME.KMT beside the report)\n"
    "      --results=FILE      the results of the run, for the Code edition year\n"
    "                          each sheet carries (default: NAME.results)\n"
    "  -h, --help              show this help and exit\n"
    "      --version           show the version and exit\n"
    "\n"
    "Only a report prints. Exit status: 0 printed, 1 the print failed (the\n"
    "report unreadable, the PDF not written, the face not installed, the\n"
    "printer refused), 2 bad usage, a file that is not a report or a page\n"
    "range the report does not reach.\n";

const char* kPreviewHelp =
    "usage: hxmech preview [OPTIONS] REPORT.KMO --png=DIR\n"
    "       hxmech preview [OPTIONS] REPORT.KMO --copy-sheet=N [--wmf=OUT.wmf]\n"
    "\n"
    "The sheets print would print, as PNG images DIR/sheet-001.png ...; or the\n"
    "copy of sheet N that a window puts on the clipboard, written as a\n"
    "metafile picture (default: the report's name with -sheet-N.wmf).\n"
    "\n"
    "      --png=DIR           the folder of the images\n"
    "      --copy-sheet=N      the copy of sheet N\n"
    "      --wmf=OUT.wmf       the metafile of the copy\n"
    "      --per-sheet=1|2|4   pages to a sheet\n"
    "      --fixed             Courier New, each line as it stands\n"
    "  -h, --help              show this help and exit\n"
    "      --version           show the version and exit\n"
    "\n"
    "Exit status: 0 written, 1 the preview failed, 2 bad usage.\n";

enum OptionId {
    kPdf = 1,
    kPng,
    kPrinter,
    kPages,
    kPerSheet,
    kProgram,
    kCopies,
    kWmf,
    kCopySheet,
    kFixed,
    kLetter,
    kJob,
    kResults
};

const std::vector<hxcli::OptionSpec> kOptions = {
    {"pdf", 0, true, kPdf},
    {"png", 0, true, kPng},
    {"printer", 0, true, kPrinter},
    {"pages", 0, true, kPages},
    {"per-sheet", 0, true, kPerSheet},
    {"program", 0, true, kProgram},
    {"copies", 0, true, kCopies},
    {"wmf", 0, true, kWmf},
    {"copy-sheet", 0, true, kCopySheet},
    {"fixed", 0, false, kFixed},
    {"letter", 0, false, kLetter},
    {"job", 0, true, kJob},
    {"results", 0, true, kResults},
};

bool parse_range(const std::string& v, int& a, int& b) {
    const std::size_t dash = v.find('-');
    try {
        std::size_t used = 0;
        if (dash == std::string::npos) {
            a = b = std::stoi(v, &used);
            return used == v.size() && a >= 1;
        }
        a = std::stoi(v.substr(0, dash), &used);
        if (used != dash) return false;
        const std::string rest = v.substr(dash + 1);
        b = std::stoi(rest, &used);
        return used == rest.size() && a >= 1 && b >= a;
    } catch (...) {
        return false;
    }
}

// lp's own words: what it wrote to its standard error, on one line.
std::string one_line(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Hands the PDF to the print spooler: lp -d NAME -- FILE, as an argument
// vector (no shell reads the names). A refusal is told in lp's own words.
int send_to_printer(const std::string& printer, const std::string& pdf) {
    std::vector<std::string> args{"lp", "-d", printer, "--", pdf};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int err[2];
    if (::pipe(err) != 0) return fail(kExitFailed, "Can not send to printer: " + pdf);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    posix_spawn_file_actions_addclose(&actions, err[1]);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "lp", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(err[1]);
    std::string said;
    char buf[512];
    for (ssize_t n; (n = ::read(err[0], buf, sizeof buf)) > 0;)
        said.append(buf, static_cast<std::size_t>(n));
    ::close(err[0]);
    const std::string where = "Can not send to printer " + printer + " (" + pdf + " is written)";
    if (spawned != 0) return fail(kExitFailed, where + ": lp: " + std::strerror(spawned));
    int status = 0;
    if (::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        said = one_line(said);
        return fail(kExitFailed, where + ": " + (said.empty() ? "lp failed" : said));
    }
    if (!said.empty()) std::fputs(said.c_str(), stderr);
    return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    // The memory of one page is given back and taken again for the next:
    // the heap keeps what it freed (up to 64 MiB) for the pages after, so
    // the program does not shrink and grow its heap, and fault its pages
    // in again, on every page.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    hxhost_config host{};
    host.console_text = console_text;
    hxhost_configure(&host);
    if (argc < 2) return usage("usage: hxmech-print print|preview REPORT.KMO [options]");
    const std::string cmd = argv[1];
    if (cmd == "--help" || cmd == "-h") {
        std::fputs(kPrintHelp, stdout);
        return 0;
    }
    if (cmd == "--version") {
        hxcli::print_version("hxmech-print", HX_VERSION);
        return 0;
    }
    if (cmd != "print" && cmd != "preview") return usage("unknown command " + cmd);
    hx::PrintOptions o;
    o.per_sheet = hx::read_print_format();
    std::string report, pdf, png, printer, wmf, job, results;
    int copy_sheet = 0;
    hxcli::CommandLine line;
    const std::string error = hxcli::parse_command_line(argc, argv, 2, kOptions, line);
    if (!error.empty()) return hxcli::usage_error("hxmech " + cmd, error);
    if (line.help) {
        std::fputs(cmd == "print" ? kPrintHelp : kPreviewHelp, stdout);
        return 0;
    }
    if (line.version) {
        hxcli::print_version("hxmech", HX_VERSION);
        return 0;
    }
    if (line.operands.size() > 1)
        return usage("more than one report file given: " + line.operands[1]);
    if (!line.operands.empty()) report = line.operands[0];
    for (const hxcli::GivenOption& g : line.options) {
        const std::string& s = g.value;
        if (g.id == kFixed) o.fixed = true;
        if (g.id == kLetter) o.letter = true;
        if (g.id == kPdf) pdf = s;
        if (g.id == kPng) png = s;
        if (g.id == kPrinter) printer = s;
        if (g.id == kWmf) wmf = s;
        if (g.id == kJob) job = s;
        if (g.id == kResults) results = s;
        if (g.id == kCopySheet) {
            int lo = 0, hi = 0;
            if (!parse_range(s, lo, hi) || lo != hi)
                return usage("--copy-sheet: a sheet number from 1: " + s);
            copy_sheet = lo;
        }
        if (g.id == kProgram) o.folders.program = s;
        if (g.id == kCopies) {
            int lo = 0, hi = 0;
            if (!parse_range(s, lo, hi) || lo != hi || lo > 99)
                return usage("--copies: a number of copies from 1 to 99: " + s);
            o.copies = lo;
        }
        if (g.id == kPages && !parse_range(s, o.first_page, o.last_page))
            return usage("--pages: a range A-B of page numbers from 1: " + s);
        if (g.id == kPerSheet) {
            if (s != "1" && s != "2" && s != "4") return usage("--per-sheet: 1, 2 or 4");
            o.per_sheet = s[0] - '0';
        }
    }
    if (report.empty()) return usage("no report file given");
    std::error_code ec;
    if (!std::filesystem::exists(report, ec)) return usage(report + ": no such report file");
    // A job, a text copy or a PDF given for the report is refused before
    // anything is written, so that no PDF is replaced by its print.
    if (const std::string why = hx::not_a_report(report); !why.empty()) return usage(why);
    for (const std::string* f : {&job, &results})
        if (!f->empty() && !std::filesystem::is_regular_file(*f, ec))
            return usage(*f + ": no such file");
    // The package is set in the faces whose metrics its layout takes (the
    // identification at the foot of a sheet in the proportional one).
    for (const char* face : {hx::draw::kPrintSansFace, hx::draw::kPrintMonoFace}) {
        if (face == hx::draw::kPrintMonoFace && !o.fixed) continue;
        if (!hx::draw::face_installed(face))
            return fail(kExitFailed, std::string("the font ") + face +
                                         " is not installed (Debian package " +
                                         hx::draw::kPrintFontPackage +
                                         "); the package is laid out in its metrics and is not "
                                         "printed in another face");
    }
    o.folders.job = std::filesystem::path(report).parent_path().string();
    if (o.folders.job.empty()) o.folders.job = ".";
    if (o.folders.program.empty()) o.folders.program = o.folders.job;
    o.identity = hx::read_print_identity(report, job, results, "hxmech " HX_VERSION);

    if (cmd == "preview" && copy_sheet > 0) {
        if (wmf.empty())
            wmf = std::filesystem::path(report).replace_extension("").string() + "-sheet-" +
                  std::to_string(copy_sheet) + ".wmf";
        if (!hx::copy_sheet_to_file(report, copy_sheet, wmf, o)) return kExitFailed;
        std::printf(
            "no clipboard on the command line: sheet %d copied as a metafile picture to %s\n",
            copy_sheet, wmf.c_str());
        return kExitOk;
    }
    if (!wmf.empty()) return usage("--wmf goes with preview --copy-sheet N");
    if (cmd == "preview") {
        if (png.empty()) return usage("preview needs --png DIR");
        std::filesystem::create_directories(png, ec);
        const int n = hx::preview_report_to_png(report, png, o);
        if (n < 0) return kExitFailed;
        std::printf("%d sheet(s) written to %s\n", n, png.c_str());
        return kExitOk;
    }
    if (pdf.empty()) pdf = std::filesystem::path(report).replace_extension(".pdf").string();
    const hx::PrintOutcome out = hx::print_report_to_pdf(report, pdf, o);
    switch (out.result) {
        case hx::PrintOutcome::Written:
            break;
        case hx::PrintOutcome::NoPageInRange:
        case hx::PrintOutcome::BadSetup:
            return usage(out.reason);
        default:
            return fail(kExitFailed, out.reason);
    }
    std::printf("%s\n", pdf.c_str());
    return printer.empty() ? kExitOk : send_to_printer(printer, pdf);
}
