// The sample job run through the command-line host: a fresh report file and
// its plain-text copy beside the job, and no page without a form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

const std::string kSampleJob = std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT";

// The section marks of the report, in their order: the output section of
// the BEM job (ASME, code option 1, with a tube side) opens all eight report
// sections. Inside "DetMAWP-MDMT-HY" the section separates its writers: a
// component break before the MDMT pages (code option not 4), a component
// and a page break before the hydrotest pages, and again before the forming
// strain pages (code option 1 or less).
std::vector<std::string> section_marks(const std::string& report) {
    std::vector<std::string> marks;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("[Section")) marks.push_back(line.substr(0, line.find('\r')));
    return marks;
}

std::vector<std::string> expected_sections() {
    std::vector<std::string> r;
    for (const char* name : {"DetMAWP-MDMT-HY", "DetMainComp", "DetFlanges", "DetTubesheets",
                             "DetNozzles", "DetSupports", "DetWindSeismic", "DetLiftLugs"}) {
        r.push_back(std::string("[Section Start] ") + name);
        r.push_back("[Section End]");
    }
    return r;
}

TEST(ReportRun, TheSampleJobGivesAFreshReportAndItsTextCopy) {
    use_private_settings_home();
    TempFolder dir;
    const std::string job = dir.file("bem.KMT");
    copy_file(kSampleJob, job);
    // What an earlier run left: replaced, not appended to.
    { std::ofstream(dir.file("bem.KMO")) << "an earlier report\r\n"; }
    { std::ofstream(dir.file("bem.KMX")) << "an earlier copy\r\n"; }
    // Its drawing file too: the sample report has no pictures, so none is left.
    { std::ofstream(dir.file("bem.BFD")) << "earlier pictures"; }

    std::string first_report;
    for (int run = 1; run <= 2; ++run) {
        const std::string out = dir.file("stdout.txt");
        ASSERT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"}, out),
                  0);
        const std::string report = read_file(dir.file("bem.KMO"));
        const std::string copy = read_file(dir.file("bem.KMX"));
        EXPECT_EQ(report.find("an earlier report"), std::string::npos) << "run " << run;
        EXPECT_EQ(copy.find("an earlier copy"), std::string::npos) << "run " << run;
        EXPECT_EQ(section_marks(report), expected_sections()) << "run " << run;
        // The marks stay as they are in the plain-text copy.
        EXPECT_EQ(section_marks(copy), expected_sections()) << "run " << run;
        if (run == 1) first_report = report;
        EXPECT_EQ(report, first_report) << "a second run writes the same report";
        const std::string printed = read_file(out);
        EXPECT_NE(printed.find("report:  " + dir.file("bem.KMO") + "\n"), std::string::npos)
            << printed;
        EXPECT_NE(printed.find("text:    " + dir.file("bem.KMX") + "\n"), std::string::npos)
            << printed;
        EXPECT_NE(printed.find("missing forms: 0 "), std::string::npos) << printed;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("bem.BFD")));
    const std::string results = read_file(dir.file("bem.results"));
    EXPECT_NE(results.find("MissingForms,0,0\n"), std::string::npos) << results;
}

// The command names the report after the job by default, also when the
// job's name is long; an output name may be as long as a file name allows
// with the report's extension (251 + ".KMO" = 255 characters), one more is
// a usage error.
TEST(ReportRun, TheReportTakesTheJobsNameOrALongOutputName) {
    use_private_settings_home();
    TempFolder dir;
    const std::string job = dir.file("bem-vertical-lugs-us.KMT");
    copy_file(kSampleJob, job);
    const std::string out = dir.file("stdout.txt");
    ASSERT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"}, out), 0);
    EXPECT_EQ(section_marks(read_file(dir.file("bem-vertical-lugs-us.KMO"))), expected_sections());
    EXPECT_FALSE(std::filesystem::exists(dir.file("OUTPUT.KMO")));

    const std::string longest(251, 'n');
    ASSERT_EQ(
        run_program(
            {HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--output", longest, "--quiet"}, out),
        0);
    EXPECT_EQ(section_marks(read_file(dir.file(longest + ".KMO"))), expected_sections());
    EXPECT_TRUE(std::filesystem::exists(dir.file(longest + ".KMX")));
    EXPECT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--output",
                           longest + "n", "--quiet"},
                          out),
              2);
}

// A run leaves nothing in the folder it is started from: every scratch file,
// the debug listings among them (run option CEGR: the weight listing), goes
// into the run's own scratch folder. The current folder is made read-only;
// as root that does not stop a write, so the check is that it stays empty.
TEST(ReportRun, NothingIsWrittenIntoTheCurrentFolder) {
    use_private_settings_home();
    TempFolder dir;
    std::string text = read_file(kSampleJob);
    const std::string arrays = "'[Input-Array]','','','',0,0\n";
    const std::size_t at = text.find(arrays);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + arrays.size(), "'','','RunOptions','',13001,1\n'CEGR','',0\n");
    const std::string job = dir.file("bem.KMT");
    { std::ofstream(job, std::ios::binary) << text; }
    const std::string here = dir.file("here");
    std::filesystem::create_directory(here);
    std::filesystem::permissions(
        here, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const int rc = run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                               dir.file("stdout.txt"), "", 0, here);
    std::filesystem::permissions(here, std::filesystem::perms::owner_all);
    EXPECT_EQ(rc, 0) << read_file(dir.file("stdout.txt"));
    EXPECT_TRUE(std::filesystem::is_empty(here));
    EXPECT_FALSE(std::filesystem::exists(dir.file("CEGR.TMP")));
    EXPECT_EQ(section_marks(read_file(dir.file("bem.KMO"))), expected_sections());
}

TEST(ReportRun, WithoutAnOutputNameTheReportIsOutputKmo) {
    EngineLibrary lib;
    ASSERT_TRUE(lib.ok()) << ::dlerror();
    HostCapture host;
    host.install();
    TempFolder dir;
    const std::string job = dir.file("bem.KMT");
    copy_file(kSampleJob, job);
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "", dir.file("bem.results").c_str());
    EXPECT_EQ(section_marks(read_file(dir.file("OUTPUT.KMO"))), expected_sections());
    EXPECT_NE(read_file(dir.file("bem.results")).find("MissingForms,0,0\n"), std::string::npos);
}

}  // namespace
}  // namespace hxtest
