// The command lines of hxmech and its commands, hxmech-print, hxmech-view and
// matprop, as the GNU tools read theirs: --help on standard output with exit
// 0 for every program and command, --version on every program, options as
// `--name VALUE` or `--name=VALUE` and short ones, one rule for job names
// (run and check take the same), and usage errors with exit 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

namespace fs = std::filesystem;

const std::string kSampleJob = std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT";

std::string beside_cli(const char* name) {
    return (fs::path(HX_CLI).parent_path() / name).string();
}

struct Case {
    std::vector<std::string> args;
    int status;
    std::string out_has;  // on standard output
    std::string err_has;  // on standard error
};

// Runs the cases side by side; each one's output into files of the folder.
void expect_cases(const std::vector<Case>& cases, const TempFolder& dir) {
    std::vector<ProgramRun> runs;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ProgramRun r;
        r.args = cases[i].args;
        r.out_file = dir.file("out" + std::to_string(i));
        r.err_file = dir.file("err" + std::to_string(i));
        runs.push_back(std::move(r));
    }
    run_programs(runs);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        std::string line;
        for (const std::string& a : c.args) line += " " + a;
        const std::string out = read_file(runs[i].out_file), err = read_file(runs[i].err_file);
        EXPECT_EQ(runs[i].exit_code, c.status) << line << "\n" << out << err;
        EXPECT_NE(out.find(c.out_has), std::string::npos) << line << "\n" << out;
        EXPECT_NE(err.find(c.err_has), std::string::npos) << line << "\n" << err;
        // Help goes to standard output alone; a usage error says where to
        // find the help.
        if (c.status == 0) {
            EXPECT_EQ(err, "") << line;
        }
        // (A file that cannot be used is no usage error: no hint.)
        const bool names_a_file = c.err_has.find(".KMT:") != std::string::npos ||
                                  c.err_has.find(".kmt:") != std::string::npos ||
                                  c.err_has.find(".txt:") != std::string::npos;
        if (c.status == 2 && c.args[0] == HX_CLI && !names_a_file) {
            EXPECT_NE(err.find("--help' for more information"), std::string::npos) << line << err;
        }
    }
}

TEST(CommandLine, HelpAndVersionOnEveryProgramAndCommand) {
    use_private_settings_home();
    TempFolder dir;
    const std::string hx = HX_CLI, print = beside_cli("hxmech-print"), matprop = HX_MATPROP;
    const std::string version = HX_VERSION;
    std::vector<Case> cases = {
        {{hx, "--help"}, 0, "usage: hxmech [--help] [--version] COMMAND", ""},
        {{hx, "-h"}, 0, "'hxmech COMMAND --help'", ""},
        {{hx, "help"}, 0, "Commands:", ""},
        {{hx, "help", "run"}, 0, "usage: hxmech run [OPTIONS] JOB.KMT", ""},
        {{hx, "run", "--help"}, 0, "--fail-on=KIND", ""},
        {{hx, "run", "-h"}, 0, "-q, --quiet", ""},
        {{hx, "run", kSampleJob, "--help"}, 0, "usage: hxmech run", ""},  // nothing is run
        {{hx, "check", "--help"}, 0, "usage: hxmech check [OPTIONS] JOB.KMT", ""},
        {{hx, "help", "check"}, 0, "-q, --quiet", ""},
        {{hx, "print", "--help"}, 0, "usage: hxmech print [OPTIONS] REPORT.KMO", ""},
        {{hx, "preview", "--help"}, 0, "usage: hxmech preview [OPTIONS] REPORT.KMO", ""},
        {{hx, "help", "print"}, 0, "--per-sheet=1|2|4", ""},
        {{hx, "--version"}, 0, "hxmech " + version + "\n", ""},
        {{hx, "run", "--version"}, 0, "hxmech " + version + "\n", ""},
        {{hx, "check", "--version"}, 0, "hxmech " + version + "\n", ""},
        {{print, "--version"}, 0, "hxmech-print (hxmech) " + version + "\n", ""},
        {{print, "--help"}, 0, "usage: hxmech print", ""},
        {{matprop, "--help"}, 0, "usage: matprop [OPTIONS] CODE TEMPERATURE", ""},
        {{matprop, "--version"}, 0, "matprop (hxmech) " + version + "\n", ""},
    };
    if (fs::exists(beside_cli("hxmech-view"))) {
        const std::string view = beside_cli("hxmech-view");
        cases.push_back({{view, "--help"}, 0, "usage: hxmech-view [OPTIONS] REPORT.KMO", ""});
        cases.push_back({{view, "--version"}, 0, "hxmech-view (hxmech) " + version + "\n", ""});
        cases.push_back({{view, "--bogus"}, 2, "", "hxmech-view: unknown option '--bogus'"});
    }
    expect_cases(cases, dir);
}

TEST(CommandLine, UsageErrorsExitTwoAndNameTheirReason) {
    use_private_settings_home();
    TempFolder dir;
    const std::string hx = HX_CLI, matprop = HX_MATPROP, job = dir.file("job.KMT");
    copy_file(kSampleJob, job);
    const std::string other = dir.file("job.txt");
    copy_file(kSampleJob, other);
    const std::string folder = dir.file("folder.KMT");
    fs::create_directory(folder);
    const std::vector<Case> cases = {
        {{hx, "run"}, 2, "", "hxmech run: no job file given"},
        {{hx, "run", job, job}, 2, "", "more than one job file given"},
        {{hx, "run", job, "--bogus"}, 2, "", "hxmech run: unknown option '--bogus'"},
        {{hx, "run", job, "-x"}, 2, "", "unknown option '-x'"},
        {{hx, "run", job, "--output"}, 2, "", "option '--output' needs a value"},
        {{hx, "run", job, "-o"}, 2, "", "option '--output' needs a value"},
        {{hx, "run", job, "--quiet=yes"}, 2, "", "option '--quiet' takes no value"},
        {{hx, "run", job, "--year=19"}, 2, "", "--year: not a code edition year: 19"},
        {{hx, "run", job, "--fail-on=never"}, 2, "", "--fail-on: error, limit or warning"},
        {{hx, "run", job, "--fail-on"}, 2, "", "option '--fail-on' needs a value"},
        {{hx, "run", folder}, 2, "", "folder.KMT: is a directory, not a job file"},
        {{hx, "check", folder}, 2, "", "folder.KMT: is a directory, not a job file"},
        {{hx, "run", other}, 2, "", "job.txt: a job file has the extension .KMT"},
        {{hx, "check", other}, 2, "", "job.txt: a job file has the extension .KMT"},
        {{hx, "run", dir.file("none.kmt")}, 2, "", "none.kmt: no such job file"},
        {{hx, "check", job, "--all"}, 2, "", "hxmech check: unknown option '--all'"},
        {{hx, "check"}, 2, "", "hxmech check: no job file given"},
        {{hx, "frobnicate"}, 2, "", "hxmech: unknown command 'frobnicate'"},
        {{hx, "--frobnicate"}, 2, "", "hxmech: unknown option '--frobnicate'"},
        {{hx, "print", job + ".KMO", "--bogus"}, 2, "", "hxmech print: unknown option '--bogus'"},
        {{hx, "preview", job + ".KMO", "--png"}, 2, "", "option '--png' needs a value"},
        {{matprop, "--bogus"}, 2, "", "usage: matprop"},
        {{matprop, "516", "70", "--units"}, 2, "", "option '--units' needs a value"},
    };
    expect_cases(cases, dir);
}

// A job name ending .kmt (or .Kmt) is the job file as run and check take
// it: the engine reads that file, not a NAME.KMT beside it. Options go
// before or after the job, as `--name=VALUE`, `--name VALUE` or `-o VALUE`.
TEST(CommandLine, RunAndCheckTakeAJobWhoseExtensionIsKMTInAnyLetterCase) {
    use_private_settings_home();
    TempFolder dir;
    std::string text = read_file(kSampleJob);
    std::ofstream(dir.file("bem.KMT"), std::ios::binary) << text;
    const std::string from = "'ShellDesPress','1',7,150.0";
    text.replace(text.find(from), from.size(), "'ShellDesPress','1',7,120.0");
    const std::string lower = dir.file("bem.kmt");
    std::ofstream(lower, std::ios::binary) << text;

    const std::string program = HX_PROGRAM_DIR;
    std::vector<ProgramRun> runs(4);
    runs[0].args = {HX_CLI,
                    "run",
                    "-q",
                    "--output=LOWER",
                    "--program=" + program,
                    "--results",
                    dir.file("lower.results"),
                    lower};
    runs[1].args = {HX_CLI,
                    "run",
                    dir.file("bem.KMT"),
                    "-qo",
                    "UPPER",
                    "--program",
                    program,
                    "--results=" + dir.file("upper.results")};
    runs[2].args = {HX_CLI, "check", "--quiet", lower};
    runs[3].args = {HX_CLI, "check", "--", lower};  // "--" ends the options
    for (std::size_t i = 0; i < runs.size(); ++i) {
        runs[i].out_file = dir.file("out" + std::to_string(i));
        runs[i].err_file = dir.file("err" + std::to_string(i));
    }
    run_programs(runs);
    for (const ProgramRun& r : runs)
        EXPECT_EQ(r.exit_code, 0) << r.args[1] << "\n"
                                  << read_file(r.out_file) << read_file(r.err_file);
    EXPECT_TRUE(fs::exists(dir.file("LOWER.KMO")));
    EXPECT_TRUE(fs::exists(dir.file("UPPER.KMO")));
    EXPECT_EQ(read_file(runs[0].err_file), "");  // -q
    // Each run read its own file: the shell side's design pressure, the
    // first of the side's three MAWP values.
    EXPECT_NE(read_file(dir.file("lower.results")).find("MAWPSumShl,0,3\n120.000000, \n"),
              std::string::npos);
    EXPECT_NE(read_file(dir.file("upper.results")).find("MAWPSumShl,0,3\n150.000000, \n"),
              std::string::npos);
    EXPECT_NE(read_file(runs[0].out_file).find("bem.kmt: MAWP shell "), std::string::npos)
        << read_file(runs[0].out_file);
    EXPECT_NE(read_file(runs[2].out_file).find("0 errors, 0 missing"), std::string::npos)
        << read_file(runs[2].out_file);
}

// A run prints one line of its outcome (the MAWP of each side at its design
// temperature and the MDMTs as the results hold them, 217.753494 psi and
// -20 F for bem-ffjoint-us, and its messages by kind: one Warning, two
// Notes). The engine's status lines and start text come with --verbose
// only. --fail-on=KIND exits 4 when a message of KIND or worse was given.
TEST(CommandLine, RunPrintsItsOutcomeAndFailsOnTheMessageKindAsked) {
    use_private_settings_home();
    TempFolder dir;
    const std::string job = std::string(HX_SOURCE_DIR) + "/examples/bem-ffjoint-us.KMT";
    std::vector<ProgramRun> runs(4);
    const char* extra[] = {"--fail-on=warning", "--fail-on=limit", "-v", "--fail-on=error"};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::string copy = dir.file("ff" + std::to_string(i) + ".KMT");
        copy_file(job, copy);
        runs[i].args = {HX_CLI, "run", extra[i], copy};
        runs[i].out_file = dir.file("out" + std::to_string(i));
        runs[i].err_file = dir.file("err" + std::to_string(i));
    }
    run_programs(runs);
    const int expected[] = {4, 0, 0, 0};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::string out = read_file(runs[i].out_file), err = read_file(runs[i].err_file);
        EXPECT_EQ(runs[i].exit_code, expected[i]) << extra[i] << "\n" << out << err;
        EXPECT_NE(out.find("ff" + std::to_string(i) +
                           ".KMT: MAWP shell 217.8 psi, tube 217.8 psi; MDMT shell -20 F, tube "
                           "-20 F: met; messages: 0 errors, 0 limits, 1 warning, 0 "
                           "suggestions, 2 notes\nresults: "),
                  std::string::npos)
            << extra[i] << "\n"
            << out;
        const bool verbose = i == 2;
        EXPECT_EQ(err.find("ZELKA -> Starting the ASME calculation...") != std::string::npos,
                  verbose)
            << extra[i] << "\n"
            << err;
        EXPECT_EQ(err.find(" B_ASSIGN - Assigning input variables") != std::string::npos, verbose)
            << extra[i] << "\n"
            << err;
    }
    EXPECT_EQ(read_file(runs[0].err_file),
              "hxmech: the run ended with 1 message of kind warning or worse (--fail-on)\n");
}

}  // namespace
}  // namespace hxtest
