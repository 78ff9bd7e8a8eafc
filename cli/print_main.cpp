// hxmech-print: prints a report file to PDF (and hands it to a printer) or
// renders its preview sheets to PNG images. The command-line host runs it
// for `hxmech print` and `hxmech preview`, so that the host itself does not
// carry the drawing library and the engine routines it uses.
//
//   hxmech-print print REPORT.KMO [--pdf OUT.pdf] [--per-sheet 1|2|4]
//                      [--pages A-B] [--fixed] [--printer NAME] [--letter]
//                      [--program DIR] [--copies N]
//   hxmech-print preview REPORT.KMO --png DIR [--per-sheet 1|2|4] [--fixed]
//   hxmech-print preview REPORT.KMO --copy-sheet N [--wmf OUT.wmf] [...]
//
// A copy of a preview sheet goes, in a window system, to the clipboard as a
// metafile picture; the command line has no clipboard, so the copy is
// written as a placeable metafile file (default: the report's name with
// "-sheet-N.wmf") and the program says so.
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "output/message_box.h"
#include "output/render/report_printer.h"
#include "runhost.h"

extern char** environ;

namespace {

// The messages of the printing routines go to standard error, one line each.
void console_text(void*, const char* text) {
    std::fprintf(stderr, "%s\n", text);
}

int usage(const std::string& msg) {
    std::fprintf(stderr, "hxmech print: %s\n", msg.c_str());
    return 2;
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

// Hands the PDF to the print spooler: lp -d NAME FILE, as an argument
// vector (no shell reads the names).
int send_to_printer(const std::string& printer, const std::string& pdf) {
    std::vector<std::string> args{"lp", "-d", printer, "--", pdf};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "lp", nullptr, nullptr, argv.data(), environ) != 0) {
        hx::show_message_box("Print", "Can not send to printer.");
        return 1;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        hx::show_message_box("Print", "Can not send to printer.");
        return 1;
    }
    return 0;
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
    std::string report, pdf, png, printer, wmf;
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
                   a == "--copy-sheet") {
            const char* v = value();
            if (!v) return usage(a + " needs a value");
            const std::string s = v;
            if (a == "--pdf") pdf = s;
            if (a == "--png") png = s;
            if (a == "--printer") printer = s;
            if (a == "--wmf") wmf = s;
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
    if (!std::filesystem::is_regular_file(report, ec))
        return usage(report + ": no such report file");
    o.folders.job = std::filesystem::path(report).parent_path().string();
    if (o.folders.job.empty()) o.folders.job = ".";
    if (o.folders.program.empty()) o.folders.program = o.folders.job;

    if (cmd == "preview" && copy_sheet > 0) {
        if (wmf.empty())
            wmf = std::filesystem::path(report).replace_extension("").string() + "-sheet-" +
                  std::to_string(copy_sheet) + ".wmf";
        if (!hx::copy_sheet_to_file(report, copy_sheet, wmf, o)) return 1;
        std::printf(
            "no clipboard on the command line: sheet %d copied as a metafile picture to %s\n",
            copy_sheet, wmf.c_str());
        return 0;
    }
    if (!wmf.empty()) return usage("--wmf goes with preview --copy-sheet N");
    if (cmd == "preview") {
        if (png.empty()) return usage("preview needs --png DIR");
        std::filesystem::create_directories(png, ec);
        const int n = hx::preview_report_to_png(report, png, o);
        if (n < 0) return 1;
        std::printf("%d sheet(s) written to %s\n", n, png.c_str());
        return 0;
    }
    if (pdf.empty()) pdf = std::filesystem::path(report).replace_extension(".pdf").string();
    if (!hx::print_report_to_pdf(report, pdf, o)) return 1;
    std::printf("%s\n", pdf.c_str());
    return printer.empty() ? 0 : send_to_printer(printer, pdf);
}
