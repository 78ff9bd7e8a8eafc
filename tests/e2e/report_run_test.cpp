// The sample job run through the command-line host: a fresh report file and
// its plain-text copy beside the job, and no page without a form.
#include <gtest/gtest.h>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

const std::string kSampleJob = std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT";

// The output section of the BEM job (ASME, code option 1, with a tube side)
// opens all eight report sections; their writers add no pages yet. Inside
// "DetMAWP-MDMT-HY" the section itself separates its writers: a component
// break before the MDMT pages (code option not 4), a component and a page
// break before the hydrotest pages, and again before the forming strain
// pages (code option 1 or less).
std::string sample_report() {
    const std::string component =
        "------------------------- Component Break "
        "--------------------------\r\n";
    const std::string page =
        "------------------------------ Page Break "
        "------------------------------\r\n";
    std::string r;
    for (const char* name : {"DetMAWP-MDMT-HY", "DetMainComp", "DetFlanges", "DetTubesheets",
                             "DetNozzles", "DetSupports", "DetWindSeismic", "DetLiftLugs"}) {
        r += std::string("[Section Start] ") + name + "\r\n";
        if (std::string(name) == "DetMAWP-MDMT-HY")
            r += component + component + page + component + page;
        r += "[Section End]\r\n";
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

    for (int run = 1; run <= 2; ++run) {
        const std::string out = dir.file("stdout.txt");
        ASSERT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"}, out),
                  0);
        EXPECT_EQ(read_file(dir.file("bem.KMO")), sample_report()) << "run " << run;
        // The marks stay as they are in the plain-text copy.
        EXPECT_EQ(read_file(dir.file("bem.KMX")), sample_report()) << "run " << run;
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

TEST(ReportRun, WithoutAnOutputNameTheReportIsOutputKmo) {
    EngineLibrary lib;
    ASSERT_TRUE(lib.ok()) << ::dlerror();
    HostCapture host;
    host.install();
    TempFolder dir;
    const std::string job = dir.file("bem.KMT");
    copy_file(kSampleJob, job);
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "", dir.file("bem.results").c_str());
    EXPECT_EQ(read_file(dir.file("OUTPUT.KMO")), sample_report());
    EXPECT_NE(read_file(dir.file("bem.results")).find("MissingForms,0,0\n"), std::string::npos);
}

}  // namespace
}  // namespace hxtest
