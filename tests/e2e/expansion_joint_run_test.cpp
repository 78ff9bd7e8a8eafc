// The fixed-tubesheet sample jobs with an expansion joint, run through the
// C entry point: a flanged-and-flued joint in US units (with and without the
// thick-joint server) and a toroidal bellows in SI units. Each runs to the
// end, stores its joint, prints its pages from authored forms and gives no
// NaN.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/job_text.h"
#include "e2e/report_text.h"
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
// the sample's run timed here, in processor time, so that a loaded machine
// does not move either.
TEST_F(ExpansionJointRun, UnworkableJointEndsTheSizingAtOnce) {
    const auto timed_run = [this](const char* items) {
        const std::clock_t start = std::clock();
        run("bem-ffjoint-us.KMT", items);
        return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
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

// The sample's joint given in full: two joints (item 1395) of 36 in outside
// diameter (item 1385) and 0.625 in plate (item 1390), knuckle radii ri =
// 2.125 in and ro = 2.5 in (items 1392, 1393), straight flanges li = 0.75 in
// and lo = 1.25 in (items 1388, 1389), corrosion allowance 1/16 in (item
// 1384). The named results EJNum and EJDim carry the joint record's words as
// the joint design stored them. Worked from the job:
// - EJNum = n = 2 (RCB-8: the spring rate of the set is K1 / (2 n)).
// - Dj = 36 in: Dmin = Ds + 2 t + 2 (ri + ro) = 24.75 + 1.25 + 9.25 = 35.25
//   in lies below the given diameter, which stands.
// - t = 0.625 in, given; tc = the larger of t and the outer cylinder's own
//   wall, which is the shell's 0.375 in handed to it or the wall a 36 in
//   cylinder needs at 150 psi, P Ro / (S E + 0.4 P) + c = 150 x 18 /
//   (20000 x 0.85 + 60) + 0.125 = 0.283 in (Appendix 1-1(a)(1), SA-516 70
//   at 300 F), both below t: tc = 0.625 in.
// - EJDim = Dj, t, tc, ro, lo, ri, li, 2 lc, 2 ls, cj; the outer cylinder
//   takes its default length of 1 in a side: 2 lc = 2 in.
// Position 9 (2 ls) depends on the tubesheet thicknesses the TEMA
// calculation finds, and is not checked here.
TEST_F(ExpansionJointRun, GivenFlangedAndFluedJointExportsItsRecord) {
    run("bem-ffjoint-us.KMT",
        "'','','ExpJointOD','1',1385,36.0\n'','','ExpJointThk','1',1390,0.625\n"
        "'','','ExpJointConv','1',1395,2\n'','','ExpJointCA','1',1384,0.0625\n"
        "'','','','1',1392,2.125\n'','','','1',1393,2.5\n"
        "'','','','1',1388,0.75\n'','','','1',1389,1.25\n");
    const auto near = [](double got, double want, const char* what) {
        EXPECT_NEAR(got, want, 1e-5 * want) << what;
    };
    near(std::stod(last_result(results, "EJNum")), 2.0, "n");
    const std::vector<std::string> lines = lines_of(results);
    const auto dim = std::find(lines.begin(), lines.end(), "EJDim,0,10");
    ASSERT_TRUE(lines.end() - dim > 10) << results;
    near(std::stod(dim[1]), 36.0, "Dj");
    near(std::stod(dim[2]), 0.625, "t");
    near(std::stod(dim[3]), 0.625, "tc");
    near(std::stod(dim[4]), 2.5, "ro");
    near(std::stod(dim[5]), 1.25, "lo");
    near(std::stod(dim[6]), 2.125, "ri");
    near(std::stod(dim[7]), 0.75, "li");
    near(std::stod(dim[8]), 2.0, "2 lc");
    near(std::stod(dim[10]), 0.0625, "cj");
}

// The sample's two tubesheets differ (the front one carries the flange's
// moments on its extension): the TEMA run designs the front at T = 1.1875
// in and the rear at T = 1.125 in (their pages' "Given thickness" with the
// joint), and each works with its own Pd, P's and P't. The joint is rated
// after the last tubesheet step with the loads of both tubesheets as
// built; the rear's use more of it (its Pd, 143.5 against the front's
// 138.8 psi, gives the larger stress ranges and the fewer cycles), so its
// records and pages are the rear's:
// - load terms of the new joint (condition 2): b = Pd, c = P's, d = P't of
//   the rear page's "with expansion joint, uncorroded" column; of the
//   corroded joint (condition 4) the corroded column;
// - a = Pt = 150 psi (item 4, the tube-side design pressure).
// Before, the joint kept the loads of the evaluation before the rear
// step, the front's (b = 138.7583, c = 29.8785, d = 84.4219).
// Its length is the tube length between the inner faces of the two
// tubesheets, not a tubesheet's own length split by the tubesheets'
// rigidity (L_r = 2 L / (1 + (T_r/T_f)^3 E_r/E_f) = 204.3 in here, more than
// the 192 in tubes): L = 192 (item 1139) - 2 x 0.125 (tube projections,
// item 1136 at its default 1/8 in) - (1.1875 + 0.25) - (1.125 + 0.25)
// (each tubesheet with its shell- and tube-side allowances, 0.125 in each,
// items 13 and 14) = 188.9375 in; the joint takes 2 n (t + lc + ri + ro +
// li + lo) = 2 (0.75 + 1 + 2.25 + 2.25 + 1 + 1) = 16.5 in (t = 0.75, the
// knuckles 3 t, the straight flanges and the outer cylinder 1 in each), so
// ls = (188.9375 - 16.5) / 2 = 86.21875 in and EJDim position 9 = 2 ls =
// 172.4375 in. Before: ls = 78.5453 (the front's split length 173.59).
TEST_F(ExpansionJointRun, DifferentTubesheetsRateTheJointWithTheGoverningLoads) {
    run("bem-ffjoint-us.KMT");
    const std::vector<std::string> lines = lines_of(report);
    // The row `caption` of each TEMA effective-pressure page, front first.
    const auto rows = [&](const std::string& caption) {
        std::vector<std::vector<double>> out;
        for (const std::string& line : lines)
            if (line.rfind(" " + caption, 0) == 0) out.push_back(numbers_after(line, caption));
        return out;
    };
    const auto pd = rows("Pd, diff. expansion ...");
    const auto ps = rows("Ps' effective .........");
    const auto pt = rows("Pt' effective .........");
    ASSERT_EQ(pd.size(), 2u) << report;
    ASSERT_EQ(ps.size(), 2u);
    ASSERT_EQ(pt.size(), 2u);
    for (const auto* row : {&pd, &ps, &pt}) {
        ASSERT_EQ((*row)[0].size(), 4u);
        ASSERT_EQ((*row)[1].size(), 4u);
    }
    // The two tubesheets load the joint differently.
    EXPECT_GT(std::fabs(pd[1][2] - pd[0][2]), 1.0);
    int pages = 0;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (lines[at].find("JOINT LOAD CASES") == std::string::npos) continue;
        const std::size_t column = pages == 0 ? 2 : 3;  // new, corroded
        ++pages;
        std::string head;
        for (std::size_t i = at; i < at + 3 && i < lines.size(); ++i) head += lines[i] + "\n";
        const std::string page = "page " + std::to_string(pages);
        // Within the TEMA page's one decimal.
        EXPECT_NEAR(number_after(head, "Term b ..."), pd[1][column], 0.051) << page;
        EXPECT_NEAR(number_after(head, "Axial term c ......."), ps[1][column], 0.051) << page;
        EXPECT_NEAR(number_after(head, "Axial term d .."), pt[1][column], 0.051) << page;
        EXPECT_NEAR(number_after(head, "Axial term a .."), 150.0, 1e-9) << page;
    }
    EXPECT_EQ(pages, 2);
    EXPECT_NEAR(number_after(report, "ls..."), 86.21875, 1e-4);
    const std::vector<std::string> results_lines = lines_of(results);
    const auto dim = std::find(results_lines.begin(), results_lines.end(), "EJDim,0,10");
    ASSERT_TRUE(results_lines.end() - dim > 10) << results;
    EXPECT_NEAR(std::stod(dim[9]), 172.4375, 1e-4);
}

// The sample with its operating cases given case by case (input item 1661
// = 2; the hydrotest is no design case, item 1105 = 1), four load cases
// (items 1928-1931 shell-side pressure, 1938-1941 tube-side, 1948-1951 Ts,
// 1958-1961 Tt) and the shell and tube expansion coefficient both given as
// 6.5e-6 per degree (items 1290, 1495):
//   load case 1: Ps = 150, Pt = 150 psi, Ts = 190, Tt = 130 F;
//   load case 2: Ps = 150, Pt = 150 psi, Ts = Tt = 100 F;
//   load case 3: Ps = 75,  Pt = 150 psi, Ts = 190, Tt = 130 F;
//   load case 4: Ps = 120, Pt = 150 psi, Ts = Tt = 100 F.
// The joint's load cases 1, 6, 5 and 7 take Pd of load cases 1, 2, 3 and 4
// (T1..T4) for the design Pd, and its cases 5 and 7 the shell-side
// pressures of load cases 3 and 4 for P. By hand:
// - strain = (Ts - Troom) 6.5 - (Tt - Troom) 6.5 = 6.5 (Ts - Tt): load
//   cases 2 and 4 have none, so T2 = T4 = 0 and their differential
//   expansion is 0; load cases 1 and 3 have 6.5 x 60 = 390e-6, Pd > 0 (4 ts
//   J Es strain over positive terms), and the same Pd and expansion, their
//   temperatures being the same;
// - p1 = -T1 < 0, p5 = c - T3 = p2 + p1 (T3 = T1), p6 = a - d - T2 = p3,
//   p7 = a + c - d - T4 = p4;
// - the joint is rated with the table of the tubesheets as built, the one
//   the page prints in its Pd row: p1 = -Pd(1) and p5 = c - Pd(5), c the
//   axial term printed in the page's head. (The two tubesheets of the
//   sample differ, so the tube length is split between them by their
//   stiffness and each has its own Pd: the joint's last evaluation during
//   the pass, before the rear tubesheet's step, took the front one's, p1 =
//   -132.76, while the page printed the rear one's, Pd = 137.28.)
// - R1 q is the plate's pressure part, q b^3/(8 D) times a geometry factor:
//   case 5 has q = 75 and case 7 q = 120 against P = 150 psi in case 2, so
//   R1 q(5) = 0.5 R1 q(2) and R1 q(7) = 0.8 R1 q(2);
// - the metal temperatures of the joint's cases 1 to 7 are those of load
//   case 1, the design cases 2, 1 and 3 (shell side 300 F, tube side 250 F,
//   items 5 and 6) and load cases 3, 2 and 4.
// Before, the joint read a table nothing wrote: T1..T4 and the plate
// pressures of cases 5 and 7 were 0 (p1 = 0, R1 q(5) = R1 q(7) = 0), and the
// page printed zeros for them.
TEST_F(ExpansionJointRun, OperatingCasesGivenCaseByCaseLoadTheJoint) {
    run("bem-ffjoint-us.KMT",
        "'','','','1',1661,2\n'','','','1',1290,6.5\n'','','','1',1495,6.5\n"
        "'','','','1',1928,150\n'','','','1',1929,150\n'','','','1',1930,75\n"
        "'','','','1',1931,120\n'','','','1',1938,150\n'','','','1',1939,150\n"
        "'','','','1',1940,150\n'','','','1',1941,150\n'','','','1',1948,190\n"
        "'','','','1',1949,100\n'','','','1',1950,190\n'','','','1',1951,100\n"
        "'','','','1',1958,130\n'','','','1',1959,100\n'','','','1',1960,130\n"
        "'','','','1',1961,100\n");
    const std::vector<std::string> lines = lines_of(report);
    // The words of the row `label` of the load-case page that begins at
    // line `at`.
    const auto row = [&](std::size_t at, const std::string& label) {
        for (std::size_t i = at; i < lines.size() && i < at + 40; ++i) {
            if (lines[i].rfind(" " + label + " ", 0) != 0) continue;
            // The page's text ends at a tab (the form's marks follow it).
            const std::string text = lines[i].substr(0, lines[i].find('\t'));
            std::istringstream in(text.substr(label.size() + 1));
            std::vector<std::string> words;
            for (std::string word; in >> word;) words.push_back(word);
            return words;
        }
        return std::vector<std::string>{};
    };
    // Within the printed digits: two decimals, or four for R1 q.
    const auto near = [](const std::string& got, double want, const std::string& what,
                         double digits = 0.02) {
        EXPECT_NEAR(std::stod(got), want, digits) << what;
    };
    int pages = 0;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (lines[at].find("JOINT LOAD CASES") == std::string::npos) continue;
        ++pages;
        const std::string page = "page " + std::to_string(pages);
        const auto ts = row(at, "Ts"), tt = row(at, "Tt"), pd = row(at, "Pd"), dl = row(at, "dL");
        const auto p = row(at, "p"), r1 = row(at, "R1 q");
        // The axial term c of the page's head ("Axial term c ....... 33.0761").
        double axial_c = 0;
        for (std::size_t i = at; i < lines.size() && i < at + 4; ++i) {
            const std::size_t c = lines[i].find("Axial term c ");
            if (c == std::string::npos) continue;
            std::istringstream in(lines[i].substr(lines[i].find_first_not_of(". ", c + 13)));
            in >> axial_c;
        }
        ASSERT_NE(axial_c, 0) << page;
        ASSERT_EQ(ts.size(), 7u) << page << report;
        ASSERT_EQ(pd.size(), 7u) << page;
        ASSERT_EQ(p.size(), 7u) << page;
        ASSERT_EQ(r1.size(), 7u) << page;
        const double shell[7] = {190, 300, 300, 300, 190, 100, 100};
        const double tube[7] = {130, 250, 250, 250, 130, 100, 100};
        for (std::size_t i = 0; i < 7; ++i) {
            near(ts[i], shell[i], page + " Ts " + std::to_string(i + 1));
            near(tt[i], tube[i], page + " Tt " + std::to_string(i + 1));
        }
        for (std::size_t i = 1; i <= 3; ++i) {
            EXPECT_EQ(pd[i], "-") << page;
            EXPECT_EQ(dl[i], "-") << page;
        }
        const double t1 = std::stod(pd[0]);
        EXPECT_GT(t1, 0) << page;
        EXPECT_EQ(pd[4], pd[0]) << page << ": T3 = T1";
        near(pd[5], 0, page + " T2");
        near(pd[6], 0, page + " T4");
        EXPECT_EQ(dl[4], dl[0]) << page;
        near(dl[5], 0, page + " dL of load case 2");
        near(dl[6], 0, page + " dL of load case 4");
        EXPECT_LT(std::stod(p[0]), 0) << page << ": p1 = -T1";
        near(p[0], -t1, page + ": p1 = -T1, T1 the printed Pd", 0.011);
        near(p[4], axial_c - std::stod(pd[4]), page + ": p5 = c - T3, T3 the printed Pd", 0.011);
        near(p[4], std::stod(p[1]) + std::stod(p[0]), page + " p5 = c - T3");
        near(p[5], std::stod(p[2]), page + " p6 = a - d - T2");
        near(p[6], std::stod(p[3]), page + " p7 = a + c - d - T4");
        const double r1_case2 = std::stod(r1[1]);
        EXPECT_NE(r1_case2, 0) << page;
        near(r1[4], 0.5 * r1_case2, page + " R1 q of case 5", 1e-4);
        near(r1[6], 0.8 * r1_case2, page + " R1 q of case 7", 1e-4);
    }
    EXPECT_EQ(pages, 2);  // the new and the corroded joint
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
// (its rate 5835.6 N/mm instead of 258.2 N/mm). Both runs give the bellows
// worked by hand below, and the clad run's joint results and page are
// those of the bare run.
//
// The toroidal bellows (26-8) by hand from the job (examples/
// bem-bellows-si.KMT): item 1377 = 5, toroidal; shell inside diameter
// 610 mm (item 455), so Db = shell OD - 2 ts = 610 mm whatever the wall;
// P = 10 bar = 1.0 N/mm2 (item 7); T = 150 C = 302 F (item 5); bellows
// SA-240 304 (item 1379 = 1123), rings and collar SA-516 70 (item 1380 =
// 1109); 1000 cycles required (item 1396). Not given, so by default: one
// ply n = 1, N = 2 convolutions, torus radius r = 35 mm, pitch q = 6 r =
// 210 mm, root radius 3 t.
//   Eb: ASME II-D Table TM-1, group G, 27.0 (300 F) and 26.4 (400 F)
//     x 10^6 psi, at 302 F 26.988 x 10^6 psi x 0.00689476 = 186 075.8 N/mm2;
//     nu = 0.31 (Table PRD); S = 15 - 1.2 x 0.02 = 14.976 ksi = 103.256
//     N/mm2 (Table 1A); Sc = Sr = 20 ksi = 137.895 N/mm2.
//   Dm = Db + 2 n t + 4 (3 t) + 2 r = 680 + 14 t; tp = t sqrt(Db/Dm);
//   Kb = (n/N) Dm Eb (tp/r)^3 B3 / (12 (1 - nu^2)), 12 (1 - nu^2) = 10.8468;
//   Psc = 0.15 pi Kb / (N r).
// The design starts at t = 0.1 mm and adds 0.005 x 25.4 = 0.127 mm while a
// check fails: t = 0.1, 0.227, 0.354, 0.481, 0.608 mm.
//   t = 0.481: Dm = 686.734, tp = 0.481 x 0.942477 = 0.453331 mm,
//     x = 6.61 r^2/(Dm tp) = 26.01 > 20, so B3 = 10 (row 20);
//     Kb = 0.5 x 686.734 x 186075.8 x 2.172916e-6 x 10 / 10.8468
//        = 127.994 N/mm; Psc = 0.47123894 x 127.994 / 70 = 0.86165
//     < P = 1.0: column instability fails (the thinner plies still more).
//   t = 0.608: Dm = 688.512, tp = 0.608 x 0.941259 = 0.572285 mm,
//     x = 8097.25 / (688.512 x 0.572285) = 20.5501, B3 = 10;
//     Kb = 0.5 x 688.512 x 186075.8 x 4.371536e-6 x 10 / 10.8468
//        = 258.168842 N/mm (the spring rate, new and corroded);
//     Psc = 0.47123894 x 258.168842 / 70 = 1.73799 >= 1.0;
//     S2 = r P / (2 n tp) = 35 / 1.144571 = 30.5791 N/mm2 <= S;
//     S3 = (r/(n tp)) ((Dm - r)/(Dm - 2 r)) P = 61.1582 x 1.056587
//        = 64.6191 N/mm2 <= S.
//   The other checks pass at 0.608 mm with a wide margin: the end length
//   L1 = q/2 + 19 = 124 mm; the collar (the shell wall, 10 mm) Dc = 10 +
//   610 + 1.216 = 621.216 mm, the overall length (not given) holding the
//   two convolutions at their pitch L = N q + 38 = 458 mm, Ac = (L - r) tc
//   = 4230 mm2: S1 = Eb L1 (Db + n t)^2 P / (2 Dc Ac Ec) = 8.39 and S1' =
//   L1 Dc P / (2 Ac) = 9.105 N/mm2 (Ec = 28.292 x 10^6 psi = 195 066.5
//   N/mm2); the
//   collar at the reinforcing member (radius (q - 2 t)/4 = 52.196 mm once
//   the pitch cell holds q, Ar = 8559.0 mm2; (2/3) sqrt(tc Dc) = 52.54 <
//   q - r = 175) Dc P (n t + sqrt(tc Dc)/3 + Lg/2)/(2 Ar) = 1.59 to 1.77
//   N/mm2 for a movement of 0 to 10 mm per convolution (Lg = |e| - 2 n t
//   + q - 175), far below Sr; 1000 cycles need St' <= 211 + 46200 /
//   sqrt(1000) = 1672 N/mm2, where 3 S3 = 193.9 and the movement stresses
//   S5 + S6 are some 45 N/mm2 per mm of movement.
//   Bellows OD = Dm + 2 r = 688.512 + 70 = 758.512 mm.
// The page prints S2, S3 and Psc to one decimal: the hand values rounded.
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
    const auto expect_hand_bellows = [&](const char* run_name) {
        SCOPED_TRACE(run_name);
        const auto near = [](double got, double want, const char* what) {
            EXPECT_NEAR(got, want, 1e-5 * want) << what;
        };
        // EJDim: bellows OD, ply thickness, -, torus radius, -, root radius.
        const std::vector<std::string> lines = lines_of(results);
        const auto dim = std::find(lines.begin(), lines.end(), "EJDim,0,6");
        ASSERT_TRUE(lines.end() - dim > 6) << results;
        near(std::stod(dim[1]), 758.512, "bellows OD");
        near(std::stod(dim[2]), 0.608, "ply thickness t");
        near(std::stod(dim[4]), 35.0, "torus radius r");
        near(std::stod(dim[6]), 1.824, "root radius 3 t");
        near(std::stod(last_result(results, "EJSpRateNew")), 258.168842, "Kb new");
        near(std::stod(last_result(results, "EJSpRateCorr")), 258.168842, "Kb corroded");
        near(std::stod(last_result(results, "EJBellConvPitch")), 210.0, "pitch q");
        const std::string page = bellows_page();
        EXPECT_NE(page.find("S2 ................... 30.6 N/mm2"), std::string::npos) << page;
        EXPECT_NE(page.find("Meridional membrane stress, S3 ............... 64.6 N/mm2"),
                  std::string::npos);
        EXPECT_NE(page.find("Psc = 0.15 pi Kb/(N r) ... 1.7 N/mm2"), std::string::npos);
    };
    run("bem-bellows-si.KMT", ring);
    expect_hand_bellows("bare");
    const std::string bare_joint = joint_part(), bare_page = bellows_page();
    run("bem-bellows-si.KMT", ring + "'','','RearFlgCylClad','1',3380,3.0\n");
    expect_hand_bellows("clad");
    EXPECT_EQ(joint_part(), bare_joint);
    EXPECT_EQ(bellows_page(), bare_page);
}

// The toroidal bellows of bem-bellows-si (worked by hand above) on its
// pages, and the UHX-13 pages of its tubesheets:
//   - the overall length, not given, holds the two convolutions at the
//     pitch q = 6 r = 210 mm: L = N q + 38 = 2 x 210 + 38 = 458 mm (the
//     rule 2 r N + 38 = 178 mm is shorter than the 420 mm they take); Ac =
//     (L - r) tc = (458 - 35) x 10 = 4230 mm2; S1 = 186075.8 x 124 x
//     610.608^2 x 1.0 / (2 x 621.216 x 4230 x 195066.5) = 8.39 N/mm2 and
//     S1' = 124 x 621.216 x 1.0 / (2 x 4230) = 9.105 N/mm2, both within
//     S = 103.3 and Sc = 137.9 N/mm2;
//   - J = 1/(1 + Ks/KJ) with KJ = Kb = 258.168842 N/mm and the page's Ks
//     558634.3 N/mm: 1/(1 + 2163.835) = 0.00046193, printed to three
//     significant figures at least (0.0004619, not 0.0005);
//   - ks of the reported load case took E*s = facts Es (facts 0.95 in the
//     case table of UHX-13.7): its caption names E*s.
TEST_F(ExpansionJointRun, ToroidalBellowsLengthAndTheFactorJ) {
    run("bem-bellows-si.KMT");
    const std::vector<std::string> lines = lines_of(report);
    const std::string page = page_from(lines, "TOROIDAL BELLOWS (ASME VIII-1 APPENDIX 26-8)", 16);
    EXPECT_NE(
        page.find(" Overall length, L .... 458 mm          Collar area, Ac ........ 4230 mm2"),
        std::string::npos)
        << page;
    const std::string collar = page_from(lines, "TOROIDAL BELLOWS - END TANGENT AND COLLAR", 6);
    EXPECT_NE(collar.find(" End tangent, S1 .............................. 8.4 N/mm2"),
              std::string::npos)
        << collar;
    EXPECT_NE(collar.find(" Collar, S1' .................................. 9.1 N/mm2"),
              std::string::npos)
        << collar;
    const std::string step2 = page_from(lines, "STEP 2 - STIFFNESSES AND SHELL COEFFICIENTS", 12);
    ASSERT_FALSE(step2.empty());
    const double ks = number_after(step2, "Shell axial stiffness, Ks = pi ts (Ds+ts) Es/L");
    const double j = number_after(step2, "Expansion joint factor, J = 1/(1 + Ks/KJ) .....");
    EXPECT_NEAR(j, 1 / (1 + ks / 258.168842), 1e-7) << step2;
    EXPECT_NE(step2.find("J = 1/(1 + Ks/KJ) ..... 0.0004619 "), std::string::npos) << step2;
    EXPECT_NE(step2.find("  ks = betas E*s ts**3/(6 (1 - vs**2)) ........."), std::string::npos)
        << step2;
}

// The limits of application of 26-3 checked after the design (messages 687
// and 690), against the limits the bellows record holds, 3 Db and 3 t:
//   - bem-bellows-si as given: N = 2 convolutions at the pitch q = 6 r =
//     6 x 35 = 210 mm, N q = 420 mm against 3 Db = 3 x 610 = 1830 mm: no
//     687; no crest or root radius given, so both are 3 t and their mean
//     equals 3 t (t = 0.608 mm: 1.824 mm), not below it: no 690 (the check
//     once took 3 x 3 t = 5.47 mm and warned on every bellows with the
//     least radii);
//   - with item 1395 = 10 convolutions: N q = 10 x 210 = 2100 mm > 1830 mm:
//     687 (the check once took 3 x 3 Db = 5490 mm and let it pass).
TEST_F(ExpansionJointRun, BellowsLimitsOfApplicationAgainstTheirOwnValues) {
    const auto warned = [this](int number) {
        return results.find("Message,Warning; " + std::to_string(number) + ";117;") !=
               std::string::npos;
    };
    run("bem-bellows-si.KMT");
    EXPECT_NE(
        report.find(" N q .................. 420.0           3 Db ................... 1830.0"),
        std::string::npos);
    EXPECT_FALSE(warned(687));
    EXPECT_FALSE(warned(690));
    run("bem-bellows-si.KMT", "'','','EJConv','1',1395,10\n");
    EXPECT_NE(
        report.find(" N q .................. 2100.0          3 Db ................... 1830.0"),
        std::string::npos);
    EXPECT_TRUE(warned(687));
    EXPECT_FALSE(warned(690));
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

// The fixed-tubesheet sample with an expansion-joint cylinder from dome slot
// 1 (item 2811 = 4): Do = 30 in (item 2826), t = 0.5 in (item 2838), the
// shell 24 in inside (item 455) and 0.375 in thick (item 456); P = 150 psi
// (item 7), c = 0.125 in (item 13), spot radiography (item 15 = 2: E =
// 0.85), SA-516 70 at 300 F: S = 20000 psi. By hand:
//   shell OD = 24 + 2 (0.375) = 24.75 in;
//   j = (Do - 2 (t - c) - shell OD) / 2 = (30 - 0.75 - 24.75) / 2 = 2.25 in;
//   trj = P Ro / (S E + 0.4 P) + c = 150 (15) / (17000 + 60) + 0.125
//       = 0.13189 + 0.125 = 0.2569 in (Appendix 1-1(a)(1)); 2 trj = 0.5138 in;
//   tc = c + 0.707 j sqrt(P/S) = 0.125 + 0.707 (2.25) sqrt(0.0075)
//      = 0.125 + 0.13776 = 0.2628 in.
// Sketch (b-3) (style 4) is sized by the formula: tc = 0.2628 in. Sketches
// (d), (e) (style 6) and (f) (style 7) take at least 2 trj, which governs:
// 0.5138 in by "2 * trj". The closure page prints the closure's own
// thickness, not the joint cylinder's trj (0.2569 in).
TEST(ExpansionJointClosure, ClosurePagePrintsTheGoverningClosureRule) {
    struct Case {
        const char* style;
        const char* thickness;
        const char* rule;
    };
    for (const Case& c : {Case{"4", "0.2628 in", "0.707 * J * SQRT(P/S) + c"},
                          Case{"6", "0.5138 in", "2 * trj"}, Case{"7", "0.5138 in", "2 * trj"}}) {
        SCOPED_TRACE(c.style);
        const VariantRun r = run_sample_variant("bem-fixed-us", {{456, "0.375"},
                                                                  {2811, "4"},
                                                                  {2826, "30.0"},
                                                                  {2829, "40.0"},
                                                                  {2838, "0.5"},
                                                                  {2862, c.style}});
        ASSERT_EQ(r.status, 0);
        const std::string at = " Closure thickness by the rule tc ..............  ";
        const std::size_t p = r.report.find(at);
        ASSERT_NE(p, std::string::npos);
        EXPECT_EQ(r.report.substr(p + at.size(), std::string(c.thickness).size()), c.thickness);
        const std::string rule = " Rule ..........................................  ";
        const std::size_t q = r.report.find(rule);
        ASSERT_NE(q, std::string::npos);
        EXPECT_EQ(r.report.substr(q + rule.size(), std::string(c.rule).size()), c.rule);
    }
}

}  // namespace
}  // namespace hxtest
