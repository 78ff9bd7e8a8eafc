// `hxmech print` given what is not a report, a page range the report does
// not reach, a place the PDF cannot be written, a printer that refuses the
// job, or a machine without the package's face: each is told with its
// reason and the exit status, and no PDF is written or replaced by a print
// that is not the report's.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

namespace fs = std::filesystem;

// An environment variable set for the programs a case runs, and put back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had_)
            ::setenv(name_, old_.c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

void write_file(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// bem-fixed-us is designed once; each case works on a copy of its files
// (the job, the report and its text copy, the results) and on a PDF printed
// from it before, as the package of the job.
class PrintCommand : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        use_private_settings_home();
        run_ = std::make_unique<TempFolder>();
        copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT",
                  run_->file("bem-fixed-us.KMT"));
        run_ok_ = run_program({HX_CLI, "run", run_->file("bem-fixed-us.KMT"), "--program",
                               HX_PROGRAM_DIR, "--quiet"},
                              run_->file("run.txt")) == 0 &&
                  run_program({HX_CLI, "print", run_->file("bem-fixed-us.KMO")},
                              run_->file("print.txt")) == 0;
    }
    static void TearDownTestSuite() { run_.reset(); }
    void SetUp() override {
        ASSERT_TRUE(run_ok_) << read_file(run_->file("run.txt"))
                             << read_file(run_->file("print.txt"));
        use_private_settings_home();
        for (const auto& e : fs::directory_iterator(run_->path))
            if (e.is_regular_file()) fs::copy_file(e.path(), dir_.path / e.path().filename());
        pdf_ = dir_.file("bem-fixed-us.pdf");
        package_ = read_file(pdf_);
        ASSERT_EQ(package_.rfind("%PDF-", 0), 0u);
    }
    // Runs `hxmech ARGS...`; its exit status, its output in `said`.
    int hxmech(std::vector<std::string> args) {
        args.insert(args.begin(), HX_CLI);
        const int rc = run_program(args, dir_.file("said.txt"), dir_.file("said.txt"));
        said = read_file(dir_.file("said.txt"));
        return rc;
    }
    static std::unique_ptr<TempFolder> run_;
    static bool run_ok_;
    TempFolder dir_;
    std::string pdf_, package_, said;
};
std::unique_ptr<TempFolder> PrintCommand::run_;
bool PrintCommand::run_ok_ = false;

// The job file given in place of its report printed, with exit 0, as a
// 3-page PDF over the package. Now a job, the report's plain-text copy, the
// results file, the PDF itself, an empty file and a folder are refused with
// exit 2 and the reason, and the package stays byte for byte.
TEST_F(PrintCommand, WhatIsNotAReportIsRefusedAndThePackageKept) {
    write_file(dir_.file("empty.KMO"), "");
    struct Case {
        std::string file, reason;
    } cases[] = {
        {dir_.file("bem-fixed-us.KMT"), "is not a report (it reads as a job file"},
        {dir_.file("bem-fixed-us.KMX"), "is not a report (no line of it is a report page line"},
        {dir_.file("bem-fixed-us.results"), "is not a report: a report's lines are its pages"},
        {pdf_, "is not a report"},
        {dir_.file("empty.KMO"), "is not a report (it is empty)"},
        {dir_.path.string(), "Is a directory"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hxmech({"print", c.file, "--pdf", pdf_}), 2) << c.file << "\n" << said;
        EXPECT_NE(said.find("hxmech print: " + c.file), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_EQ(read_file(pdf_), package_) << c.file;
    }
    // The default PDF of the job is the package's own name.
    EXPECT_EQ(hxmech({"print", dir_.file("bem-fixed-us.KMT")}), 2) << said;
    EXPECT_EQ(read_file(pdf_), package_);
    // The report itself prints.
    EXPECT_EQ(hxmech({"print", dir_.file("bem-fixed-us.KMO")}), 0) << said;
}

// A page range that the report does not reach: exit 2, the reason with the
// report's page count, and no file written. A range that reaches it prints
// its pages.
TEST_F(PrintCommand, NoPageInTheRangeWritesNothing) {
    const std::string out = dir_.file("range.pdf");
    EXPECT_EQ(hxmech({"print", dir_.file("bem-fixed-us.KMO"), "--pdf", out, "--pages", "200-300"}),
              2);
    EXPECT_NE(said.find("no page of " + dir_.file("bem-fixed-us.KMO") +
                        " lies in the range 200-300: the report prints on "),
              std::string::npos)
        << said;
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(hxmech({"print", dir_.file("bem-fixed-us.KMO"), "--pdf", out, "--pages", "90-300"}),
              0)
        << said;
    EXPECT_TRUE(fs::exists(out));
    // Nothing is left beside it.
    for (const auto& e : fs::directory_iterator(dir_.path))
        EXPECT_EQ(e.path().filename().string().find(".range.pdf."), std::string::npos);
}

// A PDF that cannot be written is named with the system's reason: a folder
// that does not exist, a folder in the PDF's place, the report itself as the
// PDF, and a write that fails half-way (the files limited to 64 KiB, as on a
// full disk), which leaves the earlier package as it was and nothing beside.
TEST_F(PrintCommand, AFailedPrintNamesThePathAndTheReasonAndKeepsThePackage) {
    const std::string report = dir_.file("bem-fixed-us.KMO");
    const std::string missing = dir_.file("no-such-folder/out.pdf");
    EXPECT_EQ(hxmech({"print", report, "--pdf", missing}), 1);
    EXPECT_NE(said.find("Can not start the print job: " + missing + ": No such file or directory"),
              std::string::npos)
        << said;
    fs::create_directory(dir_.file("a-folder.pdf"));
    EXPECT_EQ(hxmech({"print", report, "--pdf", dir_.file("a-folder.pdf")}), 1);
    EXPECT_NE(said.find(dir_.file("a-folder.pdf") + ": Is a directory"), std::string::npos) << said;
    const std::string kmo = read_file(report);
    EXPECT_EQ(hxmech({"print", report, "--pdf", report}), 1);
    EXPECT_NE(said.find("the PDF would replace the report itself"), std::string::npos) << said;
    EXPECT_EQ(read_file(report), kmo);

    const int rc = run_program({HX_CLI, "print", report, "--pdf", pdf_}, dir_.file("said.txt"),
                               dir_.file("said.txt"), 64 * 1024);
    said = read_file(dir_.file("said.txt"));
    EXPECT_EQ(rc, 1) << said;
    EXPECT_NE(said.find("Printing error occured: " + pdf_ + ": File too large"), std::string::npos)
        << said;
    EXPECT_EQ(read_file(pdf_), package_);
    for (const auto& e : fs::directory_iterator(dir_.path))
        EXPECT_EQ(e.path().filename().string().rfind(".bem-fixed-us.pdf.", 0), std::string::npos)
            << e.path();
}

// The printer: the PDF goes to lp -d NAME as one argument each (a name with
// blanks and a semicolon reaches lp as it is, no shell reads it); when lp
// refuses the job, its own words are shown with the printer's name and the
// exit status is 1. A stand-in lp on the PATH plays the spooler.
TEST_F(PrintCommand, ThePrinterGetsTheNameAsItIsAndARefusalInLpsOwnWords) {
    const std::string bin = dir_.file("bin");
    fs::create_directory(bin);
    const std::string args = dir_.file("lp-args.txt");
    write_file(bin + "/lp",
               "#!/bin/sh\n"
               "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                   args +
                   "'\n"
                   "case \"$2\" in refuse*) echo 'lp: The printer or class does not exist.' >&2; "
                   "exit 1;; esac\n"
                   "echo \"request id is $2-1 (1 file(s))\"\n");
    fs::permissions(bin + "/lp", fs::perms::owner_all);
    const ScopedEnv path("PATH", bin + ":" + std::getenv("PATH"));
    const std::string report = dir_.file("bem-fixed-us.KMO");
    const std::string name = "office 2; rm -rf x";
    EXPECT_EQ(hxmech({"print", report, "--printer", name}), 0) << said;
    EXPECT_EQ(read_file(args), "-d\n" + name + "\n--\n" + pdf_ + "\n");
    EXPECT_NE(said.find("request id is office 2; rm -rf x-1"), std::string::npos) << said;

    EXPECT_EQ(hxmech({"print", report, "--printer", "refuse-me"}), 1) << said;
    EXPECT_NE(said.find("hxmech print: Can not send to printer refuse-me (" + pdf_ +
                        " is written): lp: The printer or class does not exist."),
              std::string::npos)
        << said;
    // No lp at all: the system's reason.
    const ScopedEnv bare("PATH", dir_.file("empty-bin"));
    EXPECT_EQ(hxmech({"print", report, "--printer", "office"}), 1) << said;
    EXPECT_NE(said.find("Can not send to printer office"), std::string::npos) << said;
    EXPECT_NE(said.find("lp: No such file or directory"), std::string::npos) << said;
}

// A font configuration of the fonts of the machine in which "Arial" stands
// for another face: the package is still set in Liberation Sans (and
// --fixed in Liberation Mono). A configuration without the face: the print
// refuses, names the face and its package, and writes no PDF.
TEST_F(PrintCommand, ThePackageIsSetInItsOwnFaceOrNotPrinted) {
    const std::string cache = dir_.file("font-cache");
    write_file(dir_.file("fonts.conf"),
               "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>/usr/share/fonts</dir>\n"
               "<cachedir>" +
                   cache +
                   "</cachedir>\n"
                   "<alias binding=\"same\"><family>Arial</family>"
                   "<prefer><family>DejaVu Sans</family></prefer></alias>\n"
                   "<alias binding=\"same\"><family>Courier New</family>"
                   "<prefer><family>DejaVu Sans Mono</family></prefer></alias>\n</fontconfig>\n");
    write_file(dir_.file("none.conf"), "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>" +
                                           dir_.file("no-fonts") + "</dir>\n<cachedir>" + cache +
                                           "</cachedir>\n</fontconfig>\n");
    const std::string report = dir_.file("bem-fixed-us.KMO");
    {
        const ScopedEnv conf("FONTCONFIG_FILE", dir_.file("fonts.conf"));
        for (const bool fixed : {false, true}) {
            const std::string out = dir_.file(fixed ? "fixed.pdf" : "sans.pdf");
            std::vector<std::string> args{"print", report, "--pdf", out, "--pages", "1-2"};
            if (fixed) args.push_back("--fixed");
            ASSERT_EQ(hxmech(args), 0) << said;
            run_program({"/usr/bin/pdffonts", out}, dir_.file("fonts.txt"));
            const std::string fonts = read_file(dir_.file("fonts.txt"));
            EXPECT_NE(fonts.find(fixed ? "+LiberationMono " : "+LiberationSans "),
                      std::string::npos)
                << fonts;
            EXPECT_EQ(fonts.find("DejaVu"), std::string::npos) << fonts;
        }
    }
    const ScopedEnv conf("FONTCONFIG_FILE", dir_.file("none.conf"));
    const std::string out = dir_.file("none.pdf");
    EXPECT_EQ(hxmech({"print", report, "--pdf", out}), 1) << said;
    EXPECT_NE(said.find("the font Liberation Sans is not installed (Debian package "
                        "fonts-liberation2)"),
              std::string::npos)
        << said;
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace hxtest
