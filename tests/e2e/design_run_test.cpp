// Whole design runs through the C entry points of the loaded library.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"

namespace hxtest {
namespace {

// The values of the array result `name` in a results file ("name,0,n" and
// then n lines "value, "); an empty slot (" , ") reads as 0. Empty when the
// result is not in the file.
std::vector<double> result_array(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    std::string line;
    std::vector<double> values;
    while (std::getline(in, line)) {
        if (line.rfind(name + ",0,", 0) != 0) continue;
        const int n = std::stoi(line.substr(name.size() + 3));
        for (int i = 0; i < n && std::getline(in, line); ++i)
            values.push_back(line.rfind(" ,", 0) == 0 ? 0.0 : std::stod(line));
        break;
    }
    return values;
}

// The scalar result `name` ("name,value,0"); -1 with a failure when the
// result is not in the file.
double result_value(const std::string& out, const std::string& name) {
    const std::string key = name + ",";
    const auto at = out.find("\n" + key);
    EXPECT_NE(at, std::string::npos) << name;
    return at == std::string::npos ? -1.0 : std::stod(out.substr(at + 1 + key.size()));
}

const std::string kSampleJob = std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT";

class DesignRun : public ::testing::Test {
  protected:
    EngineLibrary lib;
    HostCapture host;
    TempFolder dir;
    void SetUp() override {
        ASSERT_TRUE(lib.ok()) << ::dlerror();
        host.install();
    }
    // Runs the BEM sample job and returns its results file.
    std::string run_sample_job() {
        const std::string job = dir.file("bem.KMT");
        copy_file(kSampleJob, job);
        const std::string results = dir.file("bem.results");
        lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "BEM", results.c_str());
        return read_file(results);
    }
    // The BEM sample job's results file from one run in this process, shared
    // by the tests that only read its results (each run gives the same
    // lines: TwoRunsInOneProcessAppendTheSameLinesTwice).
    const std::string& sample_job_results() {
        static const std::string results = run_sample_job();
        return results;
    }
};

TEST_F(DesignRun, SendsTheStartAndEndTextsAndWritesTheResultsFile) {
    const std::string job = dir.file("bem.KMT");
    copy_file(kSampleJob, job);
    const std::string results = dir.file("bem.results");
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "BEM", results.c_str());
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0], "ZELKA -> Starting the ASME calculation...");
    EXPECT_EQ(host.messages[1], "ZELKA -> ASME calculation is done.");
    EXPECT_TRUE(std::filesystem::exists(results));
    EXPECT_EQ(host.stops, 0);
}

TEST_F(DesignRun, TwoRunsInOneProcessAppendTheSameLinesTwice) {
    const std::string job = dir.file("bem.KMT");
    copy_file(kSampleJob, job);
    const std::string results = dir.file("bem.results");
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "BEM", results.c_str());
    const std::string once = read_file(results);
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "BEM", results.c_str());
    EXPECT_EQ(read_file(results), once + once);
}

TEST_F(DesignRun, AMissingJobPathIsAnErrorLineAndNoDoneText) {
    const std::string results = dir.file("none.results");
    lib.asme(0, HX_PROGRAM_DIR, nullptr, nullptr, nullptr, results.c_str());
    const std::string text = read_file(results);
    EXPECT_NE(text.find("RunError,\"no job file was given\",0"), std::string::npos) << text;
    ASSERT_EQ(host.messages.size(), 1u);
}

// The sample job's shell, bonnet cylinders and 2:1 heads as the named
// results give them, in the positions front cover, front cylinder, shell,
// rear cylinder, rear cover. Hand calculation (24 in inside diameter, 150 psi
// both sides, 0.125 in corrosion allowance, spot radiography E = 0.85,
// SA-516 70 at 300 F / 250 F: S = 20000 psi, ASME II-D Table 1A):
//   cylinders, UG-27(c)(1): 150 x 12.125 / (17000 - 0.6 x 150) + 0.125
//                            = 0.23256 in;
//   heads, UG-32(d): 150 x 24.25 / (2 x 17000 - 0.2 x 150) + 0.125
//                     = 0.23208 in;
//   all take the TEMA class R minimum of 3/8 in for a 24 in exchanger.
// The shell's MAWP (346.23 psi hot and corroded: 17000 x 0.25 / (12.125 +
// 0.15)) is in its record (checked with the in-process calculation tests);
// ArCovCylMaxPress is the allowable external pressure of UG-28: the shell,
// channel and heads have no external pressure, so only the tubes (position
// 8) carry it. Positions 6 and 7 (shell cover cylinder, shell cover) are
// empty; position 8 holds the tubes (3/4 in x 0.065 in SA-179, S = 13400
// psi, 150 psi, Appendix 1-1(a)(1): 150 x 0.375 / (13400 + 0.4 x 150) =
// 0.0041791 in, plus the 10 % under-tolerance of the average wall, 0.0065
// in: 0.0106791 in).
// The tubes under the shell-side 150 psi at 300 F, UG-28(c)(1): t = 0.065 -
// 0.0065 = 0.0585 in, Do/t = 0.75 / 0.0585 = 12.8205; L/Do = 192 / 0.75 =
// 256, taken as 50. Factor A, Table G at L/Do 50: Do/t 10 -> 0.0111, Do/t
// 15 -> 0.0049, log-log: w = ln(12.8205 / 10) / ln(1.5) = 0.61278, A =
// 0.0111 x (0.0049 / 0.0111)^0.61278 = 0.0067252. Factor B, Table CS-1
// (chart of SA-179) at 300 F between (0.002, 12300) and (0.0095, 13800),
// log-log: B = 12300 x (0.0067252 / 0.002)^0.073850 = 13452.4 psi (the
// material library gives B unrounded). Pa = 4 B / (3 Do/t) = 4 x 13452.4 /
// 38.4615 = 1399.05 psi.
TEST_F(DesignRun, TheShellChannelAndHeadsReachTheResultsFile) {
    const std::string& text = sample_job_results();

    const std::vector<double> calc = result_array(text, "ArCovCylCalcThk");
    ASSERT_EQ(calc.size(), 8u) << text;
    const double cylinder = 150 * 12.125 / (17000 - 0.6 * 150) + 0.125;
    const double head = 150 * 24.25 / (2 * 17000 - 0.2 * 150) + 0.125;
    const double tube = 150 * 0.375 / (13400 + 0.4 * 150) + 0.0065;
    const double expected[8] = {head, cylinder, cylinder, cylinder, head, 0, 0, tube};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(calc[i], expected[i], 5e-6) << i;
    auto with_tubes = [](double body, double tubes) {
        std::vector<double> v(5, body);
        v.insert(v.end(), {0, 0, tubes});
        return v;
    };
    EXPECT_EQ(result_array(text, "ArCovCylActualThk"), with_tubes(0.375, 0.065));
    EXPECT_EQ(result_array(text, "ArCovCylOD"), with_tubes(24.75, 0.75));
    EXPECT_EQ(result_array(text, "ArCovCylJE"), with_tubes(0.85, 1.0));
    EXPECT_EQ(result_array(text, "ArCovCylCorrAll"), std::vector<double>(5, 0.125));
    EXPECT_EQ(result_array(text, "ArCovCylX-Ray"), std::vector<double>(5, 2.0));
    const std::vector<double> press = result_array(text, "ArCovCylMaxPress");
    ASSERT_EQ(press.size(), 8u) << text;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(press[i], 0.0) << i;
    EXPECT_NEAR(press[7], 1399.05, 0.05);
    EXPECT_EQ(result_array(text, "ArCovCylExtPres"), with_tubes(0, 150));
    EXPECT_NE(text.find("ShellThk,0.375000,0\n"), std::string::npos);
    EXPECT_NE(text.find("ChannelThk,0.375000,0\n"), std::string::npos);
}

// The sample job with a shell-side design pressure of 25000 psi: the shell
// (SA-516 70 at 300 F, S = 20000 psi, spot radiography E = 0.85) can carry
// at most S E = 17000 psi, and no wall does better (Appendix 1-2). The run
// ends with that error for the shell, P and S E as its values, and the
// shell is not reported as designed: its calculated thickness reads as no
// wall, above the 3/8 in (TEMA class R minimum) it is given. No part of the
// exchanger reads as holding with a calculated thickness below the actual
// one while the error stands for it. The tube-side parts stay as in the
// sample job (0.23256 in cylinders and 0.23208 in heads at 150 psi).
TEST_F(DesignRun, AShellPressureAboveSEIsAnErrorAndNoShellIsDesigned) {
    std::string text = read_file(kSampleJob);
    const std::string from = "'ShellDesPress','1',7,150.0";
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "'ShellDesPress','1',7,25000.0");
    const std::string job = dir.file("bem.KMT");
    {
        std::ofstream out(job, std::ios::binary);
        out << text;
    }
    const std::string results = dir.file("bem.results");
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "BEM", results.c_str());
    const std::string out = read_file(results);
    EXPECT_NE(out.find("Message,Error;3901; 1;25000.000000;"), std::string::npos) << out;
    EXPECT_NE(out.find(";17000.000000;"), std::string::npos) << out;
    EXPECT_EQ(host.messages.back(), "ZELKA -> ASME calculation is done.");

    const std::vector<double> calc = result_array(out, "ArCovCylCalcThk");
    const std::vector<double> actual = result_array(out, "ArCovCylActualThk");
    ASSERT_EQ(calc.size(), 8u) << out;
    ASSERT_EQ(actual.size(), 8u) << out;
    // Positions: front cover, front cylinder, shell, rear cylinder, rear
    // cover (then the empty shell cover positions and the tubes).
    EXPECT_EQ(calc[2], 9999.0);
    EXPECT_EQ(actual[2], 0.375);
    EXPECT_GT(calc[2], actual[2]);
    const double cylinder = 150 * 12.125 / (17000 - 0.6 * 150) + 0.125;
    const double head = 150 * 24.25 / (2 * 17000 - 0.2 * 150) + 0.125;
    const double expected[5] = {head, cylinder, 9999.0, cylinder, head};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(calc[i], expected[i], 5e-6) << i;
    EXPECT_NE(out.find("ShellThk,0.375000,0\n"), std::string::npos);
}

// The end-of-run pipe-wall margin of the shell (message 698): the given
// shell wall (item 456) plus the shell's cladding (column 27, none in the
// sample job) against the minimum wall the cylinder calculation keeps in
// column 22, for the 24 in carbon steel plate shell of TEMA class R 3/8 in
// (RCB-3.13, nominal sizes 23 to 29 in). 0.370 in is below it and warns;
// 0.375 in meets it exactly and does not.
TEST_F(DesignRun, AGivenShellWallBelowTheTemaMinimumWarnsAtTheEnd) {
    for (const char* wall : {"0.370", "0.375"}) {
        std::string text = read_file(kSampleJob);
        const std::string from = "'','','RunKind','1',23,1\n";
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos);
        text.insert(at + from.size(), std::string("'','','ShellThk','1',456,") + wall + "\n");
        const std::string job = dir.file("wall.KMT");
        {
            std::ofstream out(job, std::ios::binary);
            out << text;
        }
        const std::string results = dir.file(std::string("wall") + wall + ".results");
        lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "WALL", results.c_str());
        const std::string out = read_file(results);
        const bool warned = out.find("Message,Warning; 698; 1;") != std::string::npos;
        EXPECT_EQ(warned, std::string(wall) == "0.370") << wall << "\n" << out;
    }
}

// The sample job's weights by hand: density 0.28 lb/in3 (ASME II-D Table
// PRD, carbon steels: SA-516 70, SA-105, SA-106 B, SA-179 of the job),
// pi = 3.141593 (pi rho = 0.879646); the SA-193 B7 studs carry 0.2836
// lb/in3 (pi rho = 0.890956). Cylinders pi rho L (D - t) t, plates
// pi rho t (D^2 - B^2)/4, the parts as the design sized them.
//   shell 24.75 x 0.375 in, L = 187.625 in: the tube length 192 less the
//     two 0.125 in tube projections, less the two tubesheets 2.0625 in each
//     (192 - 2 (0.125) - 2 (2.0625) = 187.625):
//     0.879646 (187.625)(24.375)(0.375) =                     1508.601 lb
//   channel 24.75 x 0.375, L = 16 in:                          128.648
//   rear channel, L = 8 in:                                     64.324
//   two 2:1 heads, rho t 1.09 (D + 4)^2 = 0.28 (0.375)(1.09)(28.75^2):
//     94.600 each                                              189.200
//   body flanges: the welds are sized on the nominal neck wall, w =
//     0.375/0.707 = 0.530 -> 0.5625 in, hub base 24.75 + 2 (0.5625) =
//     25.875 in, bolt circle 25.875 + 2 E (3/4 in bolts, edge distance
//     E = 0.8125 in) = 27.5 in, outside diameter 27.5 + 2 E = 29.125 in
//     (on the corroded wall they were 0.375, 27.125 and 28.75 in); the
//     thicknesses the flange design gives them; bore 24.875 in, no
//     hub, ring plate with 10 % for the facing: 1.1 pi rho t (29.125^2 -
//     24.875^2)/4 = 1.1 (0.879646)(57.375) t = 55.5167 t,
//     front t = 2.625: 145.731, rear t = 2.375: 131.852          277.583
//   tubesheets, extended as the flanges' partners to 29.125 in, 2.0625 in
//     total thickness (the fixed tubesheets as the UHX-13 design sizes them
//     with the bonnet flanges' bolt loads, UhxSampleJob and
//     uhx_fixed_flange_load_test.cpp), less 192 holes of 0.75 in:
//     rho t (pi 29.125^2/4 - 192 pi 0.75^2/4) = 0.28 (2.0625)(666.2263 -
//     84.8230) = 335.760 each:                                  671.521
//   192 tubes 0.75 x 0.065 x 192 in, rho pi L n (Do - tw) tw =
//     0.879646 (192)(192)(0.685)(0.065):                       1443.824
//   14 baffles 23.8125 x 0.1875 in less 192 holes of 0.75 in, cut area
//     1.1509 (25) - 8.8375 = 19.935 %:
//     (1 - 0.19935)(0.28)(445.348 - 84.823)(0.1875)(14):       212.161
//   tie rods 0.375 in, each a tubesheet thickness shorter than over bare
//     tubesheets, 4 to the last baffle 173.875 - 2.0625 = 171.8125 and
//     2 to the one before 161.875 - 2.0625 = 159.8125:
//     4 x 171.8125 + 2 x 159.8125 = 1006.875 in,
//     pi rho (0.375^2/4) 1006.875:                              31.138
//   spacers 0.625 x 0.109 in, 56 x 24 + 28 x 12 = 1680 in,
//     0.879646 (0.516)(0.109)(1680):                            83.118
//   pass plate 24 x 24.375 x 0.5 in, 0.28 (292.5):              81.900
//   two saddles of the shell material, plates 0.5 in (Do > 24 in):
//     M1 = 30 - sqrt(24.75^2 - 21.4375^2)/2 = 23.8154,
//     N = (4.5 + M1)(21.4375) + 3 M1 (4.5) = 928.520 in2,
//     0.5 N rho = 129.993 each:                                259.986
//   nozzles 8 in long: 6.625 x 0.432 in 0.879646 (8)(6.193)(0.432) =
//     18.827 each, 4.5 x 0.337 in 0.879646 (8)(4.163)(0.337) = 9.873
//     each:                                                      57.400
//   nozzle flanges (neck term pi rho h tn (tn + B) and the ring plate):
//     150 lb 6 in: 0.879646 (0.56)(0.432)(6.432) + 0.879646 (0.94)(11^2 -
//     6^2)/4 = 1.3688 + 17.5709 = 18.940 each; 4 in: 0.879646 (0.37)(0.337)
//     (4.337) + 0.879646 (0.88)(9^2 - 4^2)/4 = 0.4757 + 12.5789 = 13.055
//     each:                                                      63.989
//   bolting (SA-193 B7), pi rho L n d^2/4 = 0.890956 (0.140625) n L; stud
//     length the grip rounded up to the 0.5 in step, grip = flange less its
//     0.1875 recess + tubesheet less its 0.1875 groove + 4 d + gaskets
//     0.175: front 2.4375 + 1.875 + 3 + 2 (0.175) = 7.6625 -> 8 in, rear
//     2.1875 + 1.875 + 3 + 0.175 = 7.2375 -> 7.5 in;
//     36 studs 0.75 x 8 in 36.084, 28 studs 0.75 x 7.5 in 26.311:  62.395
//   empty weight                                              5135.788 lb
//   bundle: tubes, baffles, tie rods, spacers, tubesheets
//     1443.824 + 212.161 + 31.138 + 83.118 + 671.521 =        2441.762 lb
// Volumes (not moved by the tubesheets' thickness: the shell side is
// taken over the length between the tubesheets' faces less their 0.1875 in
// recesses, ZDIMA(12) = 187.625 + 2 (1.875) = 191.375 in, with the whole
// tube length): pi 12^2 (191.375) - 192 pi 0.375^2 (192) = 86 576.0 -
// 16 286.0 = 70 290.0 in3; tube side: channels pi 12^2 (16 + 8) = 10 857.3
// (the cylinders alone: each head's 2 in straight flange is counted once,
// with the head), two heads (2 pi/3) 12^2 (6.375) + pi 12^2 (2) = 2827.43
// each, tube bores pi 0.31^2 (192) (192) = 11 129.5: 27 641.7 in3. Water
// 62.4/1728 = 0.0361111 lb/in3: (70 290.0 + 27 641.7)(0.0361111) =
// 3536.42 lb; full 5135.79 + 3536.42 = 8672.21 lb; with no fluid densities
// the operating weight is the full weight.
// Test pressures UG-99(b): 1.3 x 150 psi x LSR 1 (every part's allowable
// at the test temperature equals the one at design temperature) = 195 psi
// on both sides.
// Lengths: front end = channel 16 in (the given length holds the flange) +
// head 6 in depth + 2 in straight flange + 0.375 in wall = 24.375 in; shell
// 187.625 in; rear end 8 + 8.375 = 16.375 in.
TEST_F(DesignRun, SampleJobWeightsByHand) {
    const std::string& out = sample_job_results();
    const auto value = [&](const char* name) { return result_value(out, name); };
    EXPECT_NEAR(value("WeightEmpty"), 5135.788, 0.02);
    EXPECT_NEAR(value("WeightBund"), 2441.762, 0.02);
    EXPECT_NEAR(value("VolSS"), 70290.0, 1.0);
    EXPECT_NEAR(value("VolTS"), 27641.7, 1.0);
    EXPECT_NEAR(value("WeightFull"), 8672.21, 0.1);
    EXPECT_NEAR(value("WeightOperating"), 8672.21, 0.1);
    EXPECT_NEAR(value("TestPressSS"), 195.0, 1e-4);
    EXPECT_NEAR(value("TestPressTS"), 195.0, 1e-4);
    EXPECT_NEAR(value("HdFrLenAssOut"), 24.375, 1e-4);
    EXPECT_NEAR(value("ShellLenOut"), 187.625, 1e-4);
    EXPECT_NEAR(value("HdReLenAssOut"), 16.375, 1e-4);
}

// The sample job's two saddles by Zick's method. Hand calculation: shell
// t = 0.375 in (TEMA minimum), c = 0.125 in, Do = 24.75 in: t' = 0.25 in,
// R = (Do - t + c)/2 = 12.25 in; shell length L = 187.625 in; A = 30 in
// (items 152, 153); theta = 120 deg; saddle width b = the base plate depth
// 2 (0.5) + 4 (0.875) = 4.5 in.
// Loads: the full weight W = 8672.21 lb (weights test above) shared by the
// lever rule about the centre of gravity. Arms of the parts (in from the
// front tubesheet's outer face) and their moments (weights test above):
//   shell 2.0625 + 187.625/2 = 95.875: 144 637.12; tubes 191.375/2 =
//   95.6875: 138 155.92; tubesheets 2.0625/2 = 1.03125 and 191.375 -
//   1.03125 = 190.34375: 335.760 (191.375) = 64 256.07 together; channel
//   and pass plate -(2.625 + 16/2) = -10.625: -1366.89 and -870.19; rear
//   channel 191.375 + 2.375 + 4 = 197.75: 12 720.09; heads -20.1875 and
//   203.5625: -1909.74 and 19 257.03; flanges -2.625/2 = -1.3125: -191.27
//   and 191.375 + 2.375/2 = 192.5625: 25 389.76; baffles 17.875 + 12
//   (14)/2 = 101.875: 21 613.90; tie rods and spacers (171.8125 +
//   159.8125)/4 = 82.90625: 2581.53 and 6891.00; saddles 38.5 and 154:
//   5004.72 and 20 018.89; shell nozzles with their flanges at the
//   tubesheet less its recess, 2.0625 - 0.1875 = 1.875, plus the opening's
//   clearance (6.625 - 0.5) + 1 = 7.125: 9.0, and 191.375 - 9.0 = 182.375:
//   (18.827 + 18.940)(9.0 + 182.375) = 7227.66; channel nozzles with their
//   flanges at -7.625: -2 (9.873 + 13.055)(7.625) = -349.65; bolting 0.
// Moment 463 065.96 lb in, / 5135.788 = 90.165 in, rounded up to the 0.5
// in step: 90.5 in. The saddles stand A from the shell's ends, the shell
// taken from the front tubesheet's inner face: 2.0625 + 30 = 32.0625 and
// 2.0625 + 187.625 - 30 = 159.6875 in; e1 = 58.4375, e2 = 69.1875:
// Q1 = W e2/(e1 + e2) = 4701.34 lb, Q2 = W e1/(e1 + e2) = 3970.87 lb.
// sigma_p = 150 (12.25)/(2 (0.25)) = 3675 psi.
//   f = 1 - A/L + R^2/(2 A L) = 0.853437; K1 = 0.33493 (Delta = 80 deg):
//   S1 = Q A (1 - f)/(K1 R^2 t') = 0.349930 Q: 1645.14 / 1389.53, with the
//   pressure 5320.14 / 5064.53 psi;
//   mid-span Q L/(4 pi R^2 t')(1 + 2R^2/L^2 - 4A/L) = 0.146838 Q: 690.34 /
//   583.07, with the pressure 4365.34 / 4258.07 psi;
//   shear K2 Q/(R t') (L - 2A)/L = 1.17069 Q (0.680213)/3.0625
//   = 0.260022 Q: 1222.45 / 1032.51 psi;
//   horn (L > 8R) -Q/(4 t' b') - 3 K6 Q/(2 t'^2), b' = 4.5 + 1.56 sqrt(3.0625)
//   = 7.23 in, K6 = 0.05285: -6613.5 / -5585.9 psi; ring compression
//   K5 Q/(b' t') = 0.76026 Q/1.8075 = 1977.45 / 1670.20 psi.
// Allowables: Sb = E S' = 0.85 (20 000) = 17 000 psi; horn 1.25 S' = 25 000.
TEST_F(DesignRun, SampleJobSaddlesByZick) {
    const std::string& out = sample_job_results();
    struct Row {
        const char* name;
        double s1, s2, allowable;
    };
    // K6 is read from its chart to four figures: the horn stress is held
    // to 0.5 psi.
    const Row rows[] = {{"SadStressBendSad", 5320.14, 5064.53, 17000},
                        {"SadStressBendMid", 4365.34, 4258.07, 17000},
                        {"SadStressTanShear", 1222.45, 1032.51, 16000},
                        {"SadStressCircumHorn", -6613.5, -5585.9, -25000},
                        {"SadStressRingComp", 1977.45, 1670.20, 0}};
    for (const Row& r : rows) {
        const std::vector<double> v = result_array(out, r.name);
        ASSERT_EQ(v.size(), 3u) << r.name << out;
        EXPECT_NEAR(v[0], r.s1, 0.5) << r.name;
        EXPECT_NEAR(v[1], r.s2, 0.5) << r.name;
        if (r.allowable != 0) {
            EXPECT_NEAR(v[2], r.allowable, 0.5) << r.name;
        }
    }
    // The saddle dimensions of the diameter rules (Do = 24.75 in > 24).
    EXPECT_EQ(result_array(out, "SupBasePltDepthOut"), std::vector<double>{4.5});
    EXPECT_EQ(result_array(out, "SupGusNumOut"), std::vector<double>{3.0});
    EXPECT_EQ(result_array(out, "SupBasePltWidthOut"), std::vector<double>{21.4375});
}

// The sample job's wind and earthquake loads on its saddles by hand (the
// defaults: V = 100 mph, G = 0.85, Cf = 0.63, site class 2, Ss = 0.5,
// R = 3, risk category 2). Horizontal: Kz = 0.85, q = 0.00256 (100^2)
// (0.85) = 21.76 psf; Deff = 1.5 (24.75) = 37.125 in on the overall length
// 232.125 in: Ap = 59.8447 ft^2; half the transverse force Ft = 0.5 q G Cf
// Ap = 348.670 lb; saddle height h = 30/12 = 2.5 ft, base width b =
// 21.4375/12 = 1.78646 ft: wind load 3 h Ft/b = 1463.80 lb.
// SDS = 2/3 (1.0)(0.5) = 1/3; operating weight 8672.21 lb: Fp = max(0.3
// SDS W, 0.4 SDS W (2)/3) = 0.1 W = 867.221 lb; seismic load 3 Fp h/b +
// 0.2 W SDS = 3 (867.221)(2.5)/1.78646 + 0.2 (8672.21)/3 = 3640.81 +
// 578.15 = 4218.96 lb (governs). The overall length is that of
// the tubes and ends, not changed by the tubesheets' thickness.
TEST_F(DesignRun, SampleJobWindAndSeismicLoadsByHand) {
    const std::string& out = sample_job_results();
    const auto value = [&](const char* name) { return result_value(out, name); };
    EXPECT_NEAR(value("WindLoad"), 1463.80, 0.05);
    EXPECT_NEAR(value("SeismicLoad"), 4218.96, 0.05);
    EXPECT_NEAR(value("WindSeismicLoad"), 4218.96, 0.05);
    // The wind force F = q G Cf Ap = 21.76 (0.85)(0.63)(59.8447) = 697.339
    // lb acts at the centroid of the projected area, the vessel's axis
    // h = 2.5 ft above the base (the arm of the seismic force): 697.339
    // (2.5) = 1743.35 lb ft = 20 920.2 lb in. Half the overall height with
    // the nozzles (24.75 + 8 + 8 in)/2 = 1.698 ft is not where it acts.
    EXPECT_NEAR(value("WindMoment"), 20920.2, 0.5);
}

// The tubes' MAWP, UG-27 on the outside radius (Appendix 1-1): 3/4 in x
// 0.065 in SA-179, S = 13 400 psi at 300 F and at 70 F, no allowance; the
// wall less its 10 % under-tolerance, t = 0.065 - 0.0065 = 0.0585 in, in
// both columns: P = S t/(Ro - 0.4 t) = 13 400 (0.0585)/(0.375 - 0.0234) =
// 2229.52 psi, design and new and cold alike.
TEST_F(DesignRun, TubeMawpNewAndColdKeepsTheUnderTolerance) {
    run_sample_job();
    const std::string report = read_file(dir.file("BEM.KMO"));
    EXPECT_NE(report.find(
                  " Tubes                    T    300   13400    2229.5       70   13400   2229.5"),
              std::string::npos)
        << report.substr(0, 2000);
}

// The MDMT pages of the sample job, by UCS-66:
//   Nozzle S1 (6.625 x 0.432 in, 150 psi, S = 17 100 psi, E* = 1): tr = P Ro/
//   (S E + 0.4 P) = 150 (3.3125)/17 160 = 0.02896 in; tn - c = 0.432 (0.875)
//   - 0.125 = 0.253 in; ratio 0.02896/0.253 = 0.114, not above 0.35: by
//   UCS-66(b)(3) the part goes to -155 F (the 140 F of Fig. UCS-66.1 stopped
//   at -153 F from its curve's -13 F).
//   Verdict page: the tube side is to reach the specified -20 F (item 1717);
//   its warmest parts are at -20 F: the front pass-partition plate, 0.5 in
//   SA-516 70 fillet-welded into the 0.375 in bonnet cylinder (its governing
//   thickness the thinner part, 0.375 in, UCS-66(a)(1)(b): curve B gives
//   -20 F by Table UCS-66 with no reduction; the plate alone, 0.5 in, read
//   -7 F), and the two tubesheets, which count for both sides (their own
//   -5 F taken to -20 F by UG-20(f)); the tie goes to the tubesheet last in
//   the list, the rear one. -20 F meets -20 F: no impact testing and no
//   Warning 873.
TEST_F(DesignRun, MdmtPagesStateTheLowRatioFloorAndTheVerdict) {
    const std::string results = run_sample_job();
    const std::string report = read_file(dir.file("BEM.KMO"));
    const std::size_t row = report.find(" Nozzle S1                  B ");
    ASSERT_NE(row, std::string::npos);
    // The printed columns of the row (the report keeps the form's marks
    // beyond column 80).
    std::istringstream fields(report.substr(row, 80));
    std::vector<std::string> f;
    for (std::string x; fields >> x;) f.push_back(x);
    ASSERT_GE(f.size(), 7u);
    EXPECT_LE(std::stod(f[f.size() - 3]), 0.35);
    EXPECT_EQ(f.back(), "-155");
    const std::size_t tube = report.find(" Tube side", report.find("VERDICT (UCS-66)"));
    ASSERT_NE(tube, std::string::npos);
    const std::string side = report.substr(tube, 2000);
    EXPECT_NE(side.find("Required MDMT (specified) ............ -20 "), std::string::npos) << side;
    EXPECT_NE(side.find("MDMT the parts achieve ............... -20 "), std::string::npos) << side;
    EXPECT_NE(side.find("Governing part ....................... Rear Tubesheet"), std::string::npos)
        << side;
    EXPECT_NE(side.find("Verdict .............................. ok"), std::string::npos) << side;
    EXPECT_EQ(results.find("Message,Warning; 873;"), std::string::npos);
}

// The tube side holds each head's straight flange once. With both straight
// flanges cut from 2 in to 0.5 in (items 264 and 314) the tube-side volume
// falls by the two flanges' cut length alone: 2 (1.5) pi 12^2 = 1357.17 in3
// (counted in the channel as well, it fell by twice that).
TEST_F(DesignRun, HeadStraightFlangesCountOnceInTheTubeSideVolume) {
    std::string text = read_file(kSampleJob);
    for (const std::string item : {"'FrontHeadSF','1',264,", "'RearHeadSF','1',314,"}) {
        const std::size_t at = text.find(item + "2.0");
        ASSERT_NE(at, std::string::npos) << item;
        text.replace(at, item.size() + 3, item + "0.5");
    }
    const std::string job = dir.file("short.KMT");
    { std::ofstream(job, std::ios::binary) << text; }
    const std::string results = dir.file("short.results");
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "SHORT", results.c_str());
    const double shorter = result_value(read_file(results), "VolTS");
    EXPECT_NEAR(result_value(sample_job_results(), "VolTS") - shorter, 1357.17, 0.05);
}

// The BEM job with the shell under design loads (item 1799 = 2): dead load
// case 1 of -5000 lb, wind bending case 4 of 120 000 in lb and 15 psi
// external pressure. The load cases reach the results file as entered, and
// the report carries the compressive-stress pages of both pressure columns
// (eight pages of loads and stresses and sixteen of allowables) with a form for each.
TEST_F(DesignRun, DesignLoadsGiveTheirResultsAndPages) {
    std::string text = read_file(kSampleJob);
    const std::size_t at = text.find("'[Input-Array]'");
    ASSERT_NE(at, std::string::npos);
    text.insert(at,
                "'','','DesignLoads','1',1799,2\n'','','DeadLoad','1',2908,-5000.0\n"
                "'','','WindMoment','1',2921,120000.0\n");
    const std::string external = "'ShellExtPress','1',9,0.0";
    const std::size_t ext = text.find(external);
    ASSERT_NE(ext, std::string::npos);
    text.replace(ext, external.size(), "'ShellExtPress','1',9,15.0");
    const std::string job = dir.file("bem.KMT");
    { std::ofstream(job, std::ios::binary) << text; }
    const std::string results = dir.file("bem.results");
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "BEM", results.c_str());
    const std::string out = read_file(results);
    const std::string report = read_file(dir.file("BEM.KMO"));
    const std::vector<double> forces = result_array(out, "DesignLoadForces");
    // The arrays run to their last load case that is not 0.
    EXPECT_EQ(forces, std::vector<double>{-5000.0}) << out;
    EXPECT_EQ(result_array(out, "DesignLoadBendMoment"),
              (std::vector<double>{0.0, 0.0, 0.0, 120000.0}));
    EXPECT_NE(out.find("MissingForms,0,0"), std::string::npos) << out;
    EXPECT_EQ(out.find("nan"), std::string::npos);
    EXPECT_NE(report.find("SHELL UNDER DESIGN LOADS - GEOMETRY"), std::string::npos);
    EXPECT_NE(report.find("ALLOWABLES WITH HOOP COMPRESSION"), std::string::npos);
}

// The BEM job with a lug material of its own (item 1592 = 1109, SA-516 70:
// S = 20 000, Sy = 38 000 psi at 70 F) and the weight listing (option word
// CEGR). Shell lugs by hand: lifting weight = the empty weight 5135.79 lb,
// impact factor 2, two lugs: P = 2 (5135.79)/2 = 5135.79 lbf a lug -> row
// 5 (4850 <= P < 5550): t = 1/2, A = 2.5, d = 0.75, B = 2.25, L = 4.5 in;
// ligament capacity S t/k1 = 20 000 (0.5)/1.233333 = 8108.1 lbf and
// bending 1.5 S t L/k2, k2 = 10.4 (3)/4.5 + 1 = 7.93333: 8508.4 lbf, both
// >= P. Host shell R = 12.375 in, 0.375 in: with L = 4.5, Le = 0.644
// (0.5 (4.5^2))^(1/3) = 1.39321 in, t_req = [0.415 sqrt(R)/Sy (1.734 (3)
// P/Le^2 + 0.75 P/Le)]^(2/3) = [0.415 (3.51781)/38 000 (13 763.9 +
// 2764.7)]^(2/3) = 0.73878 in > 0.375: L = 4B = 9 in; Le = 2.21159 in,
// t_req = [3.84182e-5 (5462.2 + 1741.7)]^(2/3) = 0.42469 in; base w_req =
// 6.8 A P/(S L^2) = 6.8 (2.5)(5135.79)/(20 000 (81)) = 0.0539 -> 0.25 in;
// pad max(0.42469 - 0.375, 0.75 (0.375)) = 0.28125 -> 5/16 in, 1.5 L =
// 13.5 by 0.75 L = 6.75 in. The listing ends with the totals of the
// weights test above, 5135.788 and 2441.762 lb, printed to four decimals
// and checked here to their first two (5135.78..., 2441.76...).
TEST_F(DesignRun, ShellLiftingLugsByHandAndTheWeightListing) {
    std::string text = read_file(kSampleJob);
    const std::size_t at = text.find("'[Input-Array]'");
    ASSERT_NE(at, std::string::npos);
    text.insert(at, "'','','LugMaterial','1',1592,1109\n");
    const std::string arrays = "'[Input-Array]','','','',0,0\n";
    text.insert(text.find(arrays) + arrays.size(), "'','','RunOptions','',13001,1\n'CEGR','',0\n");
    const std::string job = dir.file("bem.KMT");
    { std::ofstream(job, std::ios::binary) << text; }
    const std::string results = dir.file("bem.results");
    // The listing is a debug file of the run's scratch folder: kept here for
    // reading, in a temporary folder of this test's own.
    const std::string temp = dir.file("temp");
    std::filesystem::create_directory(temp);
    const char* old_tmpdir = std::getenv("TMPDIR");
    const std::string kept_tmpdir = old_tmpdir ? old_tmpdir : "";
    ::setenv("TMPDIR", temp.c_str(), 1);
    ::setenv("HXMECH_KEEP_SCRATCH", "1", 1);
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "BEM", results.c_str());
    ::unsetenv("HXMECH_KEEP_SCRATCH");
    if (old_tmpdir)
        ::setenv("TMPDIR", kept_tmpdir.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    const std::string out = read_file(results);
    EXPECT_EQ(out.find("Message,Error"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(dir.file("CEGR.TMP")));
    std::string listing;
    for (const auto& run : std::filesystem::directory_iterator(temp))
        if (std::filesystem::exists(run.path() / "CEGR.TMP"))
            listing = read_file((run.path() / "CEGR.TMP").string());
    struct Row {
        const char* name;
        double value;
    };
    for (const Row& r : {Row{"LiftLugsNumUnitOut", 2}, Row{"LiftLugsThkOut", 0.5},
                         Row{"LiftLugsLenOut", 9}, Row{"LiftLugsWeldSizeOut", 0.25},
                         Row{"LiftLugsRePadThkOut", 0.3125}, Row{"LiftLugsRePadLenOut", 13.5},
                         Row{"LiftLugsRePadHtOut", 6.75}, Row{"LiftLugsRadOut", 2.25},
                         Row{"LiftLugsHoleRadOut", 0.75}, Row{"LiftLugsDistOut", 2.5}}) {
        const std::vector<double> v = result_array(out, r.name);
        ASSERT_EQ(v.size(), 2u) << r.name;
        EXPECT_EQ(v[0], 0.0) << r.name;  // no front lug set
        EXPECT_NEAR(v[1], r.value, 1e-6) << r.name;
    }
    EXPECT_NE(listing.find(" ICOMP= 17\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find(" SUMFWT=      5135.78"), std::string::npos) << listing;
    EXPECT_NE(listing.find(" BUNDLE=      2441.76"), std::string::npos) << listing;
}

// The vertical sample job on four lugs runs to its end with the lugs
// designed. Its full weight is the BEM job's less the two saddles,
// 8672.21 - 259.99 = 8412.22 lb, 2103.1 lb a lug: load class 1 (below
// 23 500 lb; the wind and seismic support loads are not added, item 97
// not given), lug width 4 (0.375) + 6 = 7.5 in, height the class minimum
// 6 in, two gussets of 0.375 in, base plate 0.375 in (no bending), pad the
// corroded shell thickness 0.25 in.
TEST_F(DesignRun, VerticalSampleJobOnLugs) {
    const std::string job = dir.file("lugs.KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-vertical-lugs-us.KMT", job);
    const std::string results = dir.file("lugs.results");
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "LUGS", results.c_str());
    const std::string out = read_file(results);
    EXPECT_EQ(host.messages.back(), "ZELKA -> ASME calculation is done.");
    EXPECT_EQ(out.find("RunError"), std::string::npos) << out;
    EXPECT_EQ(result_array(out, "SupBasePltWidthOut"), std::vector<double>{7.5});
    EXPECT_EQ(result_array(out, "SupBasePltDepthOut"), std::vector<double>{6.0});
    EXPECT_EQ(result_array(out, "SupGusNumOut"), std::vector<double>{2.0});
    EXPECT_EQ(result_array(out, "SupGusThkOut"), std::vector<double>{0.375});
    EXPECT_EQ(result_array(out, "SupBasePltThkOut"), std::vector<double>{0.375});
    EXPECT_EQ(result_array(out, "SupWearPltThkOut"), std::vector<double>{0.25});
}

// The support eccentricity that the wind step remembers between its calls
// lives for one run only: the vertical job on lugs, then the BEM job, then
// the vertical job again in one process give the vertical job's results
// file twice alike.
TEST_F(DesignRun, VerticalJobAfterAnotherJobGivesTheSameResults) {
    const std::string lugs = dir.file("lugs.KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-vertical-lugs-us.KMT", lugs);
    const std::string first = dir.file("first.results"), second = dir.file("second.results");
    lib.asme(0, HX_PROGRAM_DIR, lugs.c_str(), "", "LUGS", first.c_str());
    run_sample_job();
    lib.asme(0, HX_PROGRAM_DIR, lugs.c_str(), "", "LUGS", second.c_str());
    const std::string a = read_file(first);
    EXPECT_NE(a.find("WindSeismicLoad,"), std::string::npos);
    EXPECT_EQ(read_file(second), a);
}

// The vertical sample job on a skirt runs to its end with the skirt and its
// base ring designed: junction A on the rear bonnet cylinder (0.375 in), the
// skirt as thick as that cylinder, which the support plate thickness takes
// once a bolt and ring layout is accepted (no message 917).
TEST_F(DesignRun, VerticalSampleJobOnASkirt) {
    const std::string job = dir.file("skirt.KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-vertical-skirt-us.KMT", job);
    const std::string results = dir.file("skirt.results");
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "SKIRT", results.c_str());
    const std::string out = read_file(results);
    EXPECT_EQ(host.messages.back(), "ZELKA -> ASME calculation is done.");
    EXPECT_EQ(out.find("RunError"), std::string::npos) << out;
    EXPECT_EQ(out.find("Message,Error"), std::string::npos) << out;
    EXPECT_EQ(out.find(";917;"), std::string::npos) << out;
    EXPECT_EQ(result_array(out, "SupBasePltThkOut"), std::vector<double>{0.375});
}

}  // namespace
}  // namespace hxtest
