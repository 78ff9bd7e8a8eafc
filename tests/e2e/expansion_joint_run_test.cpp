// The fixed-tubesheet sample jobs with an expansion joint, run through the
// C entry point: a flanged-and-flued joint in US units (with and without the
// thick-joint server) and a toroidal bellows in SI units. Each runs to the
// end, stores its joint, prints its pages from authored forms and gives no
// NaN.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "engine_library.h"

namespace hxtest {
namespace {

class ExpansionJointRun : public ::testing::Test {
  protected:
    EngineLibrary lib;
    HostCapture host;
    TempFolder dir;
    std::string results, report;
    void SetUp() override {
        ASSERT_TRUE(lib.ok()) << ::dlerror();
        host.install();
    }
    // Runs `name` from examples/, with `extra` item lines added before the
    // array part, from the program folder `program`.
    void run(const std::string& name, const std::string& extra = {},
             const std::string& program = HX_PROGRAM_DIR) {
        std::string text = read_file(std::string(HX_SOURCE_DIR) + "/examples/" + name);
        const std::size_t at = text.find("'[Input-Array]'");
        ASSERT_NE(at, std::string::npos);
        text.insert(at, extra);
        const std::string job = dir.file("job.KMT");
        { std::ofstream(job, std::ios::binary) << text; }
        const std::string out = dir.file("job.results");
        // Each run with a fresh results file and report.
        std::filesystem::remove(out);
        std::filesystem::remove(dir.file("RUN.KMO"));
        host.messages.clear();
        lib.asme(0, program.c_str(), job.c_str(), "", "RUN", out.c_str());
        results = read_file(out);
        report = read_file(dir.file("RUN.KMO"));
        ASSERT_EQ(host.stops, 0);
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_EQ(host.messages[1], "ZELKA -> ASME calculation is done.");
        EXPECT_EQ(results.find("RunError"), std::string::npos) << results;
        EXPECT_NE(results.find("MissingForms,0,0"), std::string::npos) << results;
        EXPECT_EQ(results.find("nan"), std::string::npos);
        EXPECT_EQ(report.find("nan"), std::string::npos);
    }
};

TEST_F(ExpansionJointRun, FlangedAndFluedJointUs) {
    run("bem-ffjoint-us.KMT");
    EXPECT_NE(report.find("JOINT SPRING RATE (TEMA RCB-8)"), std::string::npos);
    EXPECT_NE(report.find("FLANGED-AND-FLUED JOINT ANALYSIS"), std::string::npos);
    EXPECT_NE(report.find("JUNCTION ELEMENTS (CHECK 2)"), std::string::npos);
}

// The joint of the sample as type 8 (no outer knuckle, ro = lo = 0) and
// without an outer cylinder (input item 150 = 1): the plate's outer element
// is the outer cylinder, whose wall is then 0, so no diameter, plate or
// convolution count of the sizing can be analysed. The run ends with the
// refusal as an Error (3951: new condition, reason 2, thickness) and the
// joint's failed plate and fatigue checks as Warnings 41 and 42 after the
// sizing, instead of a joint of zero stresses taken as passing.
TEST_F(ExpansionJointRun, RefusedFlangedAndFluedGeometryFails) {
    run("bem-ffjoint-us.KMT",
        "'','','ExpJointKind','1',1377,8\n'','','NoOuterCylinder','1',150,1\n");
    EXPECT_NE(results.find("Message,Error;3951;117;2.000000; 0;2.000000; 0,0"), std::string::npos)
        << results;
    EXPECT_NE(results.find("Message,Warning;  41;117;"), std::string::npos);
    EXPECT_NE(results.find("Message,Warning;  42;117;"), std::string::npos);
}

// A shell-side (item 9) or tube-side (item 10) external pressure of 1e12
// psi: the first evaluation of the joint (OD 30.75 in, t = ts = 0.375 in,
// one convolution on this 24.75 in shell) fails its plate check by a ratio
// far above what any size could gain (at most 10 x 9 x 15.7 x 5, some
// 7000, at the start of the sizing), so the sizing ends at once with Limit
// 3956 on the element, and never runs into its bound (3957). Before, these
// runs restarted the pass with the element about 1600 and 20000 times
// (10 s and over 100 s, some 5 and 50 times the sample's own run); each now
// costs about what the unchanged sample costs. The bound is taken against
// the sample's run timed here, so that a loaded machine moves both alike.
TEST_F(ExpansionJointRun, UnworkableJointEndsTheSizingAtOnce) {
    const auto timed_run = [this](const char* items) {
        const auto start = std::chrono::steady_clock::now();
        run("bem-ffjoint-us.KMT", items);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double sample_seconds = timed_run("");
    for (const char* item :
         {"'','','ShellExtPress','1',9,1e12\n", "'','','TubeExtPress','1',10,1e12\n"}) {
        const double seconds = timed_run(item);
        EXPECT_LT(seconds, 2.0 * sample_seconds + 1.0) << item;
        EXPECT_NE(results.find("Message,Limit;3956;117;"), std::string::npos) << item << results;
        EXPECT_EQ(results.find(";3957;"), std::string::npos) << item;
    }
}

TEST_F(ExpansionJointRun, ThickJointServerRowsReachTheReport) {
    run("bem-ffjoint-us.KMT", "'','','ThickJointOpt','1',586,2\n");
    EXPECT_NE(report.find("THICK EXPANSION JOINT - SERVER ANALYSIS"), std::string::npos);
    EXPECT_NE(report.find("Plate, load case 2"), std::string::npos);
    EXPECT_NE(report.find("Inner Knuckle, case 8"), std::string::npos);
}

TEST_F(ExpansionJointRun, MissingServerFallsBackCleanly) {
    // A program folder with the data but without the plug-in folder.
    const std::filesystem::path program = dir.path / "program";
    std::filesystem::create_directories(program);
    std::filesystem::create_directory_symlink(std::filesystem::path(HX_PROGRAM_DIR) / "DAT",
                                              program / "DAT");
    run("bem-ffjoint-us.KMT", "'','','ThickJointOpt','1',586,2\n", program.string() + "/");
    bool told = false;
    for (const std::string& line : host.console)
        told = told ||
               line.find("Thick-joint server XEQ/THICKJNT.so not available") != std::string::npos;
    EXPECT_TRUE(told);
    EXPECT_NE(results.find("Message,Warning; 896;117;"), std::string::npos);
    EXPECT_NE(report.find("JOINT SPRING RATE (TEMA RCB-8)"), std::string::npos);
    EXPECT_EQ(report.find("THICK EXPANSION JOINT"), std::string::npos);
}

TEST_F(ExpansionJointRun, ToroidalBellowsSi) {
    run("bem-bellows-si.KMT");
    EXPECT_NE(report.find("TOROIDAL BELLOWS (ASME VIII-1 APPENDIX 26-8)"), std::string::npos);
    EXPECT_NE(report.find("TOROIDAL BELLOWS - MOVEMENT STRESSES"), std::string::npos);
}

// The rear flange of the bellows job as an integral ring (sketch 6, item
// 3120; type 41, whose attached-cylinder check stores the cylinder's
// cladding in word 417 of the flange record), once bare and once with a
// 3 mm clad cylinder (item 3380). The bellows designs its ply thickness
// (none given), and its joint record holds three records (words 1 to 300):
// the fixed-tubesheet driver's words 417, 419, 420 and 428 of the joint are
// 0, whatever the flange loaded before it stored. The cladding must not
// become the ply thickness: before, the clad job's bellows took t = 3 mm
// (its rate 5835.6 N/mm instead of 258.2 N/mm). The bellows' dimensions,
// rates, convolution depth and its page are those of the bare job, and its
// designed ply thickness is not the 3 mm cladding.
TEST_F(ExpansionJointRun, FlangeCladdingDoesNotReachTheBellows) {
    const std::string ring = "'','','RearFlgSketch','1',3120,6\n";
    const auto joint_part = [this] {
        const std::size_t from = results.find("EJType,");
        const std::size_t to = results.find("EJMtl,");
        EXPECT_NE(from, std::string::npos);
        EXPECT_NE(to, std::string::npos);
        return results.substr(from, to - from);
    };
    const auto bellows_page = [this] {
        const std::size_t from = report.find("TOROIDAL BELLOWS (ASME VIII-1 APPENDIX 26-8)");
        const std::size_t to = report.find("Component Break", from);
        EXPECT_NE(from, std::string::npos);
        return report.substr(from, to - from);
    };
    run("bem-bellows-si.KMT", ring);
    const std::string bare_joint = joint_part(), bare_page = bellows_page();
    run("bem-bellows-si.KMT", ring + "'','','RearFlgCylClad','1',3380,3.0\n");
    EXPECT_EQ(joint_part(), bare_joint);
    EXPECT_EQ(bellows_page(), bare_page);
    EXPECT_EQ(bellows_page().find("Ply thickness, t ..... 3 mm"), std::string::npos);
}

// A run never depends on an earlier run in the same process: the joint with
// the server, the bellows job, then the joint with the server again give the
// same results and report as the first run.
TEST_F(ExpansionJointRun, RunsDoNotDependOnEarlierRuns) {
    run("bem-ffjoint-us.KMT", "'','','ThickJointOpt','1',586,2\n");
    const std::string first_results = results, first_report = report;
    run("bem-bellows-si.KMT");
    run("bem-ffjoint-us.KMT", "'','','ThickJointOpt','1',586,2\n");
    EXPECT_EQ(results, first_results);
    EXPECT_EQ(report, first_report);
}

// The joint's sizing announces each analysis to a host that shows status
// lines (" ... Thk and OD: %9.4f %10.3f"); a host without a status handler
// gets none composed, and the run's results and report are the same either
// way.
TEST_F(ExpansionJointRun, StatusLinesOnlyForAHostThatShowsThem) {
    host.status.clear();
    run("bem-ffjoint-us.KMT");
    const std::string shown_results = results, shown_report = report;
    const std::regex analysis(
        R"( B_EXJANA - TEMA expansion joint, Thk and OD: [ 0-9]{4}\.[0-9]{4} [ 0-9]{6}\.[0-9]{3})");
    bool analysed = false;
    for (const std::string& line : host.status) {
        if (!line.starts_with(" B_EXJANA")) continue;
        analysed = true;
        EXPECT_TRUE(std::regex_match(line, analysis)) << line;
    }
    EXPECT_TRUE(analysed);

    hxhost_config quiet{};
    quiet.user = &host;
    quiet.message = [](void* u, const char* t) {
        static_cast<HostCapture*>(u)->messages.push_back(t);
    };
    hxhost_configure(&quiet);
    ASSERT_EQ(runhost_status_shown(), 0);
    host.status.clear();
    run("bem-ffjoint-us.KMT");
    EXPECT_TRUE(host.status.empty());
    EXPECT_EQ(results, shown_results);
    EXPECT_EQ(report, shown_report);
}

}  // namespace
}  // namespace hxtest
