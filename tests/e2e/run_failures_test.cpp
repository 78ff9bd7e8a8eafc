// Failures of the run's surroundings are never reported as success: a data
// file missing from the program folder, a report that cannot be written, and
// a temporary folder in which the run cannot make its own scratch folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

namespace fs = std::filesystem;

const std::string kSampleJob = std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT";

class RunFailures : public ::testing::Test {
  protected:
    void SetUp() override {
        use_private_settings_home();
        job = dir.file("bem.KMT");
        copy_file(kSampleJob, job);
    }
    // A copy of the program folder without one of its data files.
    std::string program_without(const std::string& file) {
        const fs::path program = dir.path / "program";
        fs::copy(HX_PROGRAM_DIR, program, fs::copy_options::recursive);
        fs::remove(program / "DAT" / "PDA" / file);
        return program.string();
    }
    TempFolder dir;
    std::string job;
};

TEST_F(RunFailures, AMissingMaterialFileStopsTheRunWithItsName) {
    const std::string program = program_without("N_ASMEI.PDA");
    const std::string out = dir.file("out.txt");
    EXPECT_EQ(run_program({HX_CLI, "run", job, "--program", program, "--quiet"}, out, out), 3);
    const std::string printed = read_file(out);
    EXPECT_NE(printed.find("the run was stopped"), std::string::npos) << printed;
    EXPECT_NE(printed.find("N_ASMEI.PDA"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("results: "), std::string::npos) << printed;
}

TEST_F(RunFailures, AMissingStandardFileIsNamedByTheSetUpStop) {
    const std::string program = program_without("N_STDOPR.PDA");
    const std::string out = dir.file("out.txt");
    EXPECT_EQ(run_program({HX_CLI, "run", job, "--program", program, "--quiet"}, out, out), 3);
    const std::string printed = read_file(out);
    EXPECT_NE(printed.find("Problem reading a file in KMAIN: " + program + "/DAT/PDA/N_STDOPR.PDA"),
              std::string::npos)
        << printed;
}

// Every file of the program folder in turn. A data file (DAT/) that the
// run does not find is a damaged installation: the run stops at its set-up,
// names the file and gives exit 3, never a run with lost results, pages or
// messages reported as done. The plug-ins of XEQ/ are loaded only when a run
// asks for them (a run started through ASMETL, a job asking for the
// thick-joint server), each with its own way on without it; a sample run
// through the command asks for neither. The figure drawings of the folder's
// root (TSCFGD.KMD ...) are pictures of pages, optional: a run without them
// ends as usual.
TEST_F(RunFailures, EachMissingProgramFileStopsTheRunNamingIt) {
    const fs::path program = dir.path / "program";
    fs::copy(HX_PROGRAM_DIR, program, fs::copy_options::recursive);
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(program))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 30u);
    const std::string out = dir.file("out.txt");
    const std::string results = dir.file("bem.results");
    const fs::path kept = dir.path / "kept";
    for (const fs::path& file : files) {
        const std::string relative = fs::relative(file, program).string();
        SCOPED_TRACE(relative);
        fs::rename(file, kept);
        fs::remove(results);
        const int status =
            run_program({HX_CLI, "run", job, "--program", program.string(), "--quiet"}, out, out);
        const std::string printed = read_file(out);
        if (relative.starts_with("XEQ/") || relative.ends_with(".KMD")) {
            EXPECT_EQ(status, 0) << printed;
        } else {
            EXPECT_EQ(status, 3) << printed;
            EXPECT_NE(printed.find("the run was stopped"), std::string::npos) << printed;
            EXPECT_NE(printed.find(file.string()), std::string::npos) << printed;
            EXPECT_EQ(printed.find("results: "), std::string::npos) << printed;
            EXPECT_NE(read_file(results).find("RunError,\""), std::string::npos);
        }
        fs::rename(kept, file);
    }
}

// The program folder is named, or the one installed beside the command;
// never the current folder, from which a plug-in would be loaded.
TEST_F(RunFailures, AnEmptyProgramFolderIsAUsageError) {
    const std::string out = dir.file("out.txt");
    EXPECT_EQ(run_program({HX_CLI, "run", job, "--program", "", "--quiet"}, out, out), 2);
    EXPECT_NE(read_file(out).find("--program: an empty program folder is not taken"),
              std::string::npos)
        << read_file(out);
    EXPECT_FALSE(fs::exists(dir.file("bem.results")));
    EXPECT_FALSE(fs::exists(dir.file("bem.KMO")));
}

TEST_F(RunFailures, AReportThatCannotBeWrittenIsAFailedRun) {
    // The report's name is taken by a folder with a file in it: no page can
    // be written there.
    fs::create_directories(dir.path / "bem.KMO");
    { std::ofstream(dir.file("bem.KMO/keep")) << "x"; }
    const std::string out = dir.file("out.txt");
    EXPECT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"}, out, out),
              3);
    const std::string printed = read_file(out);
    EXPECT_NE(printed.find("the report could not be written: " + dir.file("bem.KMO")),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("report:  none written"), std::string::npos) << printed;
}

// Runs through the C entry point with TMPDIR set for the run.
class ScratchFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(lib.ok()) << ::dlerror();
        host.install();
        job = dir.file("bem.KMT");
        copy_file(kSampleJob, job);
        const char* old = std::getenv("TMPDIR");
        had_tmpdir = old != nullptr;
        if (old) old_tmpdir = old;
    }
    void TearDown() override {
        if (had_tmpdir)
            ::setenv("TMPDIR", old_tmpdir.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        ::unsetenv("HXMECH_SCRATCH_FOLDER");
    }
    std::string run_with_temp(const std::string& temp) {
        ::setenv("TMPDIR", temp.c_str(), 1);
        const std::string results = dir.file("bem.results");
        fs::remove(results);
        lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "BEM", results.c_str());
        return read_file(results);
    }
    EngineLibrary lib;
    HostCapture host;
    TempFolder dir, temp;
    std::string job;
    bool had_tmpdir = false;
    std::string old_tmpdir;
};

TEST_F(ScratchFolder, EachRunMakesItsOwnAndLeavesNothingBehind) {
    const std::string results = run_with_temp(temp.path.string());
    EXPECT_EQ(results.find("RunError"), std::string::npos) << results;
    EXPECT_EQ(host.stops, 0);
    EXPECT_TRUE(names_in(temp.path).empty());
    // No scratch file in the job folder: no unit file (.TMP), no anonymous
    // scratch file, no run image (.BEX, .KMB).
    for (const std::string& name : names_in(dir.path)) {
        EXPECT_FALSE(name.ends_with(".TMP") || name.ends_with(".BEX") || name.ends_with(".KMB") ||
                     name.starts_with("hxscratch-"))
            << name;
    }
}

// A host that makes a folder of its own for the run names it in
// HXMECH_SCRATCH_FOLDER. An empty one holds the run's scratch files (the unit
// files .TMP) and is left to the host: nothing is made in TMPDIR and the
// folder is not removed. One that is not empty (it holds those files now) is
// passed over with the reason on the console, and the run makes and removes
// a scratch folder of its own in TMPDIR, as without it; the host's folder is
// as the first run left it.
TEST_F(ScratchFolder, AnEmptyFolderOfTheHostsHoldsTheScratchFiles) {
    TempFolder own;
    ::setenv("HXMECH_SCRATCH_FOLDER", own.path.c_str(), 1);
    std::string results = run_with_temp(temp.path.string());
    EXPECT_EQ(results.find("RunError"), std::string::npos) << results;
    EXPECT_EQ(host.scratch, own.path.string() + "/");
    EXPECT_TRUE(names_in(temp.path).empty());
    const std::vector<std::string> scratch_files = names_in(own.path);
    ASSERT_FALSE(scratch_files.empty());
    for (const std::string& name : scratch_files)
        EXPECT_TRUE(name.ends_with(".TMP") || name.starts_with("hxscratch-")) << name;

    host.console.clear();
    results = run_with_temp(temp.path.string());
    EXPECT_EQ(results.find("RunError"), std::string::npos) << results;
    EXPECT_EQ(host.scratch.rfind(temp.path.string() + "/hxmech-", 0), 0u) << host.scratch;
    EXPECT_TRUE(names_in(temp.path).empty());
    EXPECT_EQ(names_in(own.path), scratch_files);
    bool said = false;
    for (const std::string& line : host.console)
        said = said || line == "ZELKA - The host's folder " + own.path.string() +
                                   "/ is not empty: the run makes a scratch folder of its own";
    EXPECT_TRUE(said);
}

TEST_F(ScratchFolder, NoUsableTemporaryFolderStopsTheRun) {
    const std::string missing = temp.file("no-such-folder");
    const std::string results = run_with_temp(missing);
    EXPECT_NE(results.find("RunError,\"the temporary folder " + missing +
                           "/ is not a folder (TMPDIR)\",0\n"),
              std::string::npos)
        << results;
    EXPECT_EQ(host.stops, 1);
    EXPECT_EQ(host.messages.back(), "ZELKA -> Starting the ASME calculation...");
    EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"bem.KMT", "bem.results"}));
}

// A host that gives no program folder (empty or none): the engine refuses
// the run rather than take the current folder for it.
TEST_F(ScratchFolder, AnEmptyProgramFolderIsRefusedByTheEngine) {
    const std::string results = dir.file("bem.results");
    for (const char* program : {"", static_cast<const char*>(nullptr)}) {
        fs::remove(results);
        lib.asme(0, program, job.c_str(), "", "BEM", results.c_str());
        EXPECT_EQ(read_file(results), "RunError,\"no program folder was given\",0\n");
    }
    EXPECT_EQ(host.stops, 0);
    EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"bem.KMT", "bem.results"}));
}

// A temporary folder of n characters with its closing separator.
std::string folder_of_length(const fs::path& below, std::size_t n) {
    std::string p = below.string() + "/";
    while (p.size() < n) {
        // Each folder name and its separator; never leave a single character
        // to fill.
        const std::size_t left = n - p.size();
        std::size_t part = std::min<std::size_t>(left - 1, 100);
        if (left - (part + 1) == 1) --part;
        p += std::string(part, 'd') + "/";
    }
    fs::create_directories(p);
    return p;
}

TEST_F(ScratchFolder, ATemporaryFolderTooLongForAScratchFolderStopsTheRun) {
    // The scratch folder "<temp>/hxmech-XXXXXX/" is held in 255 characters:
    // a temporary folder of 240 characters (counted without its closing
    // separator, whether TMPDIR gives one or not) leaves room
    // (240 + 1 + 13 + 1 = 255); one of 241 or more does not.
    const std::string fits = folder_of_length(temp.path, 241);
    ASSERT_EQ(fits.size(), 241u);
    for (const std::string& given : {fits, fits.substr(0, 240)}) {
        const std::string results = run_with_temp(given);
        EXPECT_EQ(results.find("RunError"), std::string::npos) << given.size() << results;
        EXPECT_TRUE(names_in(fits).empty());
        fs::remove(dir.file("BEM.KMO"));  // the report of that run
        fs::remove(dir.file("BEM.KMX"));
    }

    for (std::size_t n : {241u, 242u, 253u}) {
        // TMPDIR without its closing separator: n characters as given.
        const std::string too_long = folder_of_length(temp.path / std::to_string(n), n + 1);
        const std::string given = too_long.substr(0, n);
        ASSERT_EQ(given.size(), n);
        const std::string results = run_with_temp(given);
        EXPECT_NE(results.find("RunError,\"the temporary folder " + given + " is too long (" +
                               std::to_string(n) + " characters; at most 240)"),
                  std::string::npos)
            << n << ": " << results;
        EXPECT_TRUE(names_in(too_long).empty()) << n;
        EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"bem.KMT", "bem.results"})) << n;
    }
}

}  // namespace
}  // namespace hxtest
