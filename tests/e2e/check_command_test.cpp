// hxmech check: the command-line host checks a job through ASMEZI and ASMECC.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

const std::string kSampleJob = std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT";

struct CliRun {
    int exit_code = -1;
    std::string out;
};

// Runs of the built hxmech with the given argument lists, without a shell,
// side by side (runs that do not depend on one another), with each one's
// standard output collected (standard error goes to a file beside it).
std::vector<CliRun> run_clis(const std::vector<std::vector<std::string>>& arg_lists,
                             const TempFolder& dir) {
    std::vector<ProgramRun> runs;
    for (std::size_t i = 0; i < arg_lists.size(); ++i) {
        ProgramRun r;
        r.args = {HX_CLI};
        r.args.insert(r.args.end(), arg_lists[i].begin(), arg_lists[i].end());
        r.out_file = dir.file("stdout" + std::to_string(i) + ".txt");
        r.err_file = dir.file("stderr" + std::to_string(i) + ".txt");
        runs.push_back(std::move(r));
    }
    run_programs(runs);
    std::vector<CliRun> done;
    for (const ProgramRun& r : runs) done.push_back({r.exit_code, read_file(r.out_file)});
    return done;
}

CliRun run_cli(const std::vector<std::string>& args, const TempFolder& dir) {
    return run_clis({args}, dir)[0];
}

// Writes the job text into the folder as NAME and gives its path.
std::string write_job(const TempFolder& dir, const std::string& name, const std::string& text) {
    const std::string job = dir.file(name);
    std::ofstream f(job, std::ios::binary);
    f << text;
    return job;
}

// The line of item n, or empty.
std::string item_line(const std::string& out, int n) {
    const std::regex re("^ *" + std::to_string(n) + "  .*$", std::regex::multiline);
    std::smatch m;
    return std::regex_search(out, m, re) ? m.str() : "";
}

// `text` with its first `from` replaced by `to` (a failure when it has none).
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto p = text.find(from);
    EXPECT_NE(p, std::string::npos) << from;
    if (p != std::string::npos) text.replace(p, from.size(), to);
    return text;
}

// The job text as an SI job: item 1 is 2 and the application line names
// unit set 2.
std::string in_si_units(const std::string& text) {
    return replaced(replaced(text, "'UnitSet','1',1,1", "'UnitSet','1',1,2"),
                    "'[BeginApplication]','ZELKA','','',0,1",
                    "'[BeginApplication]','ZELKA','','',0,2");
}

TEST(CheckCommand, TheSampleJobHasNoItemInError) {
    TempFolder dir;
    const CliRun r = run_cli({"check", kSampleJob}, dir);
    EXPECT_EQ(r.exit_code, 0) << r.out;
    EXPECT_NE(r.out.find("0 errors, 0 missing"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("minimum data for a design run: present"), std::string::npos);
    // Defaults are shown in the job's units: the flange temperature takes the
    // shell design temperature of 300 degF, the exchanger's corrosion class R
    // gives 3/4 in for item 157, and the saddle angle default pi rad is 180 deg.
    EXPECT_NE(item_line(r.out, 587).find(" 300  ok       default"), std::string::npos) << r.out;
    EXPECT_NE(item_line(r.out, 157).find(" 0.75  ok"), std::string::npos) << r.out;
    EXPECT_NE(item_line(r.out, 1303).find(" 180  ok"), std::string::npos) << r.out;
    // The saddle angle of 120 deg passes the check of 100 to 180 degrees.
    EXPECT_EQ(item_line(r.out, 1343), "");
}

TEST(CheckCommand, AMissingShellDiameterAndAnOutOfRangePressureAreReported) {
    TempFolder dir;
    std::string text = read_file(kSampleJob);
    const std::string id_line = "'','','ShellID','1',455,24.0\n";
    const auto at = text.find(id_line);
    ASSERT_NE(at, std::string::npos);
    text.erase(at, id_line.size());
    const std::string press = "'ShellDesPress','1',7,150.0";
    const auto p = text.find(press);
    ASSERT_NE(p, std::string::npos);
    text.replace(p, press.size(), "'ShellDesPress','1',7,5000.0");  // above 3000 psi
    const std::string job = dir.file("bad.KMT");
    {
        std::ofstream f(job, std::ios::binary);
        f << text;
    }
    const CliRun r = run_cli({"check", job}, dir);
    EXPECT_EQ(r.exit_code, 1) << r.out;
    EXPECT_NE(item_line(r.out, 7).find("ShellDesPress"), std::string::npos) << r.out;
    EXPECT_NE(item_line(r.out, 7).find("5000  error"), std::string::npos) << r.out;
    EXPECT_NE(item_line(r.out, 455).find("ShellID"), std::string::npos) << r.out;
    EXPECT_NE(item_line(r.out, 455).find("missing"), std::string::npos) << r.out;
    EXPECT_NE(item_line(r.out, 454).find("ShellOD"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1 error, 2 missing"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("minimum data for a design run: missing"), std::string::npos);
}

// 2999 psi is below 20.68 MPa (2999.4 psi); 3001 psi is above it; a pressure of
// 150 bar in an SI job is 2175.6 psi and passes.
TEST(CheckCommand, PressuresAreJudgedInBaseUnits) {
    TempFolder dir;
    const std::string base = read_file(kSampleJob);
    struct Case {
        const char* from;
        const char* to;
        int exit_code;
    };
    const Case cases[] = {
        {"'ShellDesPress','1',7,150.0", "'ShellDesPress','1',7,2999.0", 0},
        {"'ShellDesPress','1',7,150.0", "'ShellDesPress','1',7,3001.0", 1},
        {"", "an SI job: item 1 is 2, and its 150 means 150 bar", 0},
    };
    std::vector<std::vector<std::string>> checks;
    for (const Case& c : cases) {
        const std::string text =
            c.from[0] == '\0' ? in_si_units(base) : replaced(base, c.from, c.to);
        const std::string name = "case" + std::to_string(checks.size()) + ".KMT";
        checks.push_back({"check", write_job(dir, name, text)});
    }
    const std::vector<CliRun> runs = run_clis(checks, dir);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(runs[i].exit_code, cases[i].exit_code) << cases[i].to << "\n" << runs[i].out;
    }
}

// The job's flag texts reach the check: rear-end type 4 holds an entered head
// kind (flag "0") to its list of kinds, a supplied one (flag "1") not. Items
// may also come from a real array block that starts at an item number.
TEST(CheckCommand, FlagTextsAndArrayBlocksReachTheCheck) {
    TempFolder dir;
    const std::string base = read_file(kSampleJob);
    auto with = [&](const std::string& from, const std::string& to, std::string text) {
        const auto p = text.find(from);
        EXPECT_NE(p, std::string::npos) << from;
        if (p != std::string::npos) text.replace(p, from.size(), to);
        return text;
    };
    const std::string rear4 = with("'RearEndType','1',202,2", "'RearEndType','1',202,4", base);
    // Items 7 and 8 from one block: 5000 psi and 150 psi.
    const std::string block =
        "'[Input-Array]','','','',0,0\n'','','Pressures','',7,2\n'','',5000.0\n'','',150\n";
    const std::string texts[] = {
        with("'RearHeadKind','1',301,3", "'RearHeadKind','0',301,5", rear4),
        with("'RearHeadKind','1',301,3", "'RearHeadKind','1',301,5", rear4),
        with("'[Input-Array]','','','',0,0\n", block, base),
    };
    std::vector<std::vector<std::string>> checks;
    for (const std::string& text : texts) {
        const std::string name = "case" + std::to_string(checks.size()) + ".KMT";
        checks.push_back({"check", write_job(dir, name, text)});
    }
    const std::vector<CliRun> runs = run_clis(checks, dir);
    EXPECT_NE(item_line(runs[0].out, 301).find("error"), std::string::npos) << runs[0].out;
    EXPECT_EQ(item_line(runs[1].out, 301), "") << runs[1].out;
    EXPECT_EQ(runs[2].exit_code, 1) << runs[2].out;
    EXPECT_NE(item_line(runs[2].out, 7).find("5000  error"), std::string::npos) << runs[2].out;
    EXPECT_EQ(item_line(runs[2].out, 8), "") << runs[2].out;
}

// An item in error or warning is shown with the limit it passed, in the
// job's units: 3000 psi (20.68 MPa, 206.8 bar in an SI job) for the design
// pressure, the usual least shell diameter of 6 in, the codes of the
// radiography item.
TEST(CheckCommand, AnItemOutsideItsLimitsShowsTheLimitInTheJobsUnits) {
    TempFolder dir;
    const std::string base = read_file(kSampleJob);
    struct Case {
        const char* from;
        const char* to;
        int item;
        const char* line;
    };
    const Case cases[] = {
        {"'ShellDesPress','1',7,150.0", "'ShellDesPress','1',7,5000.0", 7,
         "5000  error    above the largest value 2999.38 psi"},
        {"'ShellDesPress','1',7,150.0", "'ShellDesPress','1',7,-20.0", 7,
         "-20  error    below the least value -16 psi"},
        {"'ShellID','1',455,24.0", "'ShellID','1',455,4.0", 455,
         "4  warning  below the usual least value 6 in"},
        {"'ShellRadiogr','1',15,2", "'ShellRadiogr','1',15,7", 15,
         "7  error    not a code from 0 to 3"},
        {"'ShellDesPress','1',7,150.0", "'ShellDesPress','1',7,250.0", 7,
         "250  error    above the largest value 206.8 bar"},
    };
    std::vector<std::vector<std::string>> checks;
    for (const Case& c : cases) {
        const std::string text = std::string(c.line).find("bar") != std::string::npos
                                     ? in_si_units(replaced(base, c.from, c.to))
                                     : replaced(base, c.from, c.to);
        const std::string name = "limit" + std::to_string(checks.size()) + ".KMT";
        checks.push_back({"check", write_job(dir, name, text)});
    }
    const std::vector<CliRun> runs = run_clis(checks, dir);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string line = item_line(runs[i].out, cases[i].item);
        EXPECT_NE(line.find(cases[i].line), std::string::npos) << cases[i].to << "\n"
                                                               << runs[i].out;
    }
}

TEST(CheckCommand, BadUsageAndUnreadableJobsExitTwo) {
    TempFolder dir;
    const std::string junk = write_job(dir, "junk.KMT", "title\nnot the header\n");
    std::string metric = read_file(kSampleJob);
    const std::string begin = "'[BeginApplication]','ZELKA','','',0,1";
    metric.replace(metric.find(begin), begin.size(), "'[BeginApplication]','ZELKA','','',0,3");
    const std::string job = write_job(dir, "metric.KMT", metric);
    const std::vector<std::vector<std::string>> checks = {{"check"},
                                                          {"check", dir.file("none.KMT")},
                                                          {"check", kSampleJob, "--all"},
                                                          {"check", junk},
                                                          {"check", job}};
    const std::vector<CliRun> runs = run_clis(checks, dir);
    for (std::size_t i = 0; i < checks.size(); ++i) {
        EXPECT_EQ(runs[i].exit_code, 2) << "arguments " << i << ": " << checks[i].back() << "\n"
                                        << runs[i].out;
    }
}

}  // namespace
}  // namespace hxtest
