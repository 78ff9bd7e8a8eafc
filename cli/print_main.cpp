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
    if (argc < 3) return usage("usage: hxmech-print print|preview REPORT.KMO [options]");
    const std::string cmd = argv[1];
    if (cmd != "print" && cmd != "preview") return usage("unknown command " + cmd);
    hx::PrintOptions o;
    o.per_sheet = hx::read_print_format();
    std::string report, pdf, png, printer, wmf, job, results;
    int copy_sheet = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--fixed") {
            o.fixed = true;
        } else if (a == "--letter") {
            o.letter = true;
        } else if (a == "--pdf" || a == "--png" || a == "--printer" || a == "--pages" ||
                   a == "--per-sheet" || a == "--program" || a == "--copies" || a == "--wmf" ||
                   a == "--copy-sheet" || a == "--job" || a == "--results") {
            const char* v = value();
            if (!v) return usage(a + " needs a value");
            const std::string s = v;
            if (a == "--pdf") pdf = s;
            if (a == "--png") png = s;
            if (a == "--printer") printer = s;
            if (a == "--wmf") wmf = s;
            if (a == "--job") job = s;
            if (a == "--results") results = s;
            if (a == "--copy-sheet") {
                int lo = 0, hi = 0;
                if (!parse_range(s, lo, hi) || lo != hi)
                    return usage("--copy-sheet: a sheet number from 1: " + s);
                copy_sheet = lo;
            }
            if (a == "--program") o.folders.program = s;
            if (a == "--copies") {
                int lo = 0, hi = 0;
                if (!parse_range(s, lo, hi) || lo != hi || lo > 99)
                    return usage("--copies: a number of copies from 1 to 99: " + s);
                o.copies = lo;
            }
            if (a == "--pages" && !parse_range(s, o.first_page, o.last_page))
                return usage("--pages: a range A-B of page numbers from 1: " + s);
            if (a == "--per-sheet") {
                if (s != "1" && s != "2" && s != "4") return usage("--per-sheet: 1, 2 or 4");
                o.per_sheet = s[0] - '0';
            }
        } else if (!a.empty() && a[0] == '-') {
            return usage("unknown option " + a);
        } else if (report.empty()) {
            report = a;
        } else {
            return usage("more than one report file given: " + a);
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
