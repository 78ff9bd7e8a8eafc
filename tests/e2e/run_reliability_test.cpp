// What a run that fails leaves behind, and what it never trusts: a run that
// exits other than 0 leaves the previous report as it was (also when its
// results cannot be appended), a data file of the program folder that is
// not the one the build laid out stops the run naming it, a failed scratch
// write stops the run, and the minimum data for a run are decided as the
// input check decides them.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/job_text.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

namespace fs = std::filesystem;

const std::string kExamples = std::string(HX_SOURCE_DIR) + "/examples/";

// The report files of output name `base` in `folder`, by extension, with
// their bytes (a file that is not there is left out).
std::map<std::string, std::string> report_files(const TempFolder& folder, const std::string& base) {
    std::map<std::string, std::string> files;
    for (const char* extension : {".KMO", ".KMX", ".BFD"}) {
        const std::string path = folder.file(base + extension);
        if (fs::exists(path)) files[extension] = read_file(path);
    }
    return files;
}

// A copy of a job file with the lines of input item `item` left out.
void write_job_without_item(const std::string& from, const std::string& to, int item) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    std::string line;
    const std::string mark = "'," + std::to_string(item) + ",";
    while (std::getline(in, line)) {
        // An item line reads 'a','b','c','d',ITEM,VALUE.
        const std::size_t at = line.find(mark);
        const bool item_line =
            line.rfind("'", 0) == 0 && at != std::string::npos &&
            std::count(line.begin(), line.begin() + static_cast<long>(at), ',') == 3;
        if (!item_line) out << line << '\n';
    }
}

class FailedRuns : public ::testing::Test {
  protected:
    void SetUp() override { use_private_settings_home(); }
    int run(const std::string& job, std::vector<std::string> extra = {},
            long long file_size_limit = 0) {
        std::vector<std::string> args = {HX_CLI, "run", job, "--program", program, "--quiet"};
        args.insert(args.end(), extra.begin(), extra.end());
        return run_program(args, out, out, file_size_limit);
    }
    TempFolder dir;
    std::string program = HX_PROGRAM_DIR;
    std::string out = dir.file("out.txt");
};

// After a good run of bem-fixed-us, each way a run can fail leaves the
// report, its text copy and drawing file byte for byte as they were, and
// exits 3 with the reason.
TEST_F(FailedRuns, AFailedRunLeavesThePreviousReportAsItWas) {
    const std::string job = dir.file("bem.KMT");
    copy_file(kExamples + "bem-fixed-us.KMT", job);
    ASSERT_EQ(run(job), 0) << read_file(out);
    const auto before = report_files(dir, "bem");
    ASSERT_EQ(before.count(".KMO"), 1u);
    ASSERT_EQ(before.count(".KMX"), 1u);
    ASSERT_GT(before.at(".KMO").size(), 1000u);

    const std::string good = read_file(job);
    // Earlier runs' lines in a results file, more than every other file of
    // a run holds: a file size limit a little above them leaves the results
    // file no room for the run's block (a full disk), and every other file
    // room enough.
    std::string earlier;
    while (earlier.size() < 4 * before.at(".KMO").size() + (1u << 20))
        earlier += "Filler,1.000000,0\n";
    struct Case {
        const char* what;
        std::string job_text;
        std::string results_before;  // empty: the results as they stand
        long long file_size_limit;
        const char* printed;
    };
    const std::size_t end = good.find("'[Results-Scalar]'");
    ASSERT_NE(end, std::string::npos);
    const std::vector<Case> cases = {
        // A job file that ends before its [Results-Scalar] line.
        {"job cut short", good.substr(0, end), "", 0, "the run was stopped"},
        // The results file cannot take the run's block (the disk is full
        // at it): the report that was already in place is put back.
        {"results not appended", good, earlier, static_cast<long long>(earlier.size()) + 100,
         "could not be appended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        { std::ofstream(job, std::ios::binary) << c.job_text; }
        const std::string results = dir.file("bem.results");
        if (!c.results_before.empty())
            std::ofstream(results, std::ios::binary | std::ios::trunc) << c.results_before;
        EXPECT_EQ(run(job, {}, c.file_size_limit), 3) << read_file(out);
        EXPECT_NE(read_file(out).find(c.printed), std::string::npos) << read_file(out);
        if (!c.results_before.empty()) {
            EXPECT_EQ(read_file(results), c.results_before);
        }
        EXPECT_EQ(report_files(dir, "bem"), before);
        EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"bem.KMO", "bem.KMT", "bem.KMX",
                                                                "bem.results", "out.txt"}));
    }

    // A data file missing from the program folder.
    const fs::path copy = dir.path / "program";
    fs::copy(HX_PROGRAM_DIR, copy, fs::copy_options::recursive);
    fs::remove(copy / "DAT" / "PDA" / "N_ASMEI.PDA");
    program = copy.string();
    { std::ofstream(job, std::ios::binary) << good; }
    EXPECT_EQ(run(job), 3) << read_file(out);
    EXPECT_EQ(report_files(dir, "bem"), before);
}

// A failed run where there was no report leaves none (no empty report file
// from the lock on the output name).
TEST_F(FailedRuns, AFailedRunWithNoPreviousReportLeavesNone) {
    const std::string job = dir.file("bem.KMT");
    std::string text = read_file(kExamples + "bem-fixed-us.KMT");
    text.resize(text.find("'[Results-Scalar]'"));
    { std::ofstream(job, std::ios::binary) << text; }
    EXPECT_EQ(run(job), 3) << read_file(out);
    EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"bem.KMT", "bem.results", "out.txt"}));
}

// bem-ffjoint-us without its shell diameter (items 454 and 455 both not
// given): `hxmech check` says the minimum data for a design run are missing,
// though the job file's own minimum-data flag (item 4982) says 1. The run
// decides as the check does: it stops with the minimum-data message and
// exit 3 before any calculation, and leaves the previous report of the whole
// job as it was. (Trusting the job's flag, it computed the expansion joint
// on a shell of no diameter and printed "-Inf", "Inf" and a run-together
// "0.1200E+39" on the joint's page.)
TEST_F(FailedRuns, AJobWithoutItsMinimumDataStopsAsTheCheckSays) {
    const std::string job = dir.file("ffj.KMT");
    copy_file(kExamples + "bem-ffjoint-us.KMT", job);
    ASSERT_EQ(run(job), 0) << read_file(out);
    const auto before = report_files(dir, "ffj");
    ASSERT_EQ(before.count(".KMO"), 1u);

    write_job_without_item(kExamples + "bem-ffjoint-us.KMT", job, 455);
    ASSERT_EQ(read_file(job).find("',455,"), std::string::npos);
    ASSERT_EQ(read_file(job).find("',454,"), std::string::npos);
    ASSERT_NE(read_file(job).find("',4982,1"), std::string::npos);
    EXPECT_EQ(run_program({HX_CLI, "check", job}, out, out), 1);
    EXPECT_NE(read_file(out).find("minimum data for a design run: missing"), std::string::npos)
        << read_file(out);
    EXPECT_EQ(run(job), 3);
    EXPECT_NE(read_file(out).find("Does not contain sufficient data to execute"), std::string::npos)
        << read_file(out);
    EXPECT_EQ(report_files(dir, "ffj"), before);
    const std::string results = read_file(dir.file("ffj.results"));
    EXPECT_EQ(results.find("ReportValuesNotFinite"), std::string::npos) << results;
}

// bem-ffjoint-us with its shell diameter given as 0 (item 455): the minimum
// data are there (an item given as 0 is given, for the check as for the
// run), and the expansion joint is computed on a shell of no diameter; its
// page would print values that are not finite. The page writer prints none
// of them (the field shows 0), the run says so in its results and exits 3,
// and the previous report stays.
TEST_F(FailedRuns, APageValueThatIsNotFiniteFailsTheRun) {
    const std::string job = dir.file("ffj.KMT");
    copy_file(kExamples + "bem-ffjoint-us.KMT", job);
    ASSERT_EQ(run(job), 0) << read_file(out);
    const auto before = report_files(dir, "ffj");
    const std::string shell_of_zero = with_item(read_file(job), 455, "0");
    { std::ofstream(job, std::ios::binary | std::ios::trunc) << shell_of_zero; }
    ASSERT_NE(read_file(job).find("',455,0\n"), std::string::npos);
    EXPECT_EQ(run_program({HX_CLI, "check", job}, out, out), 0);
    EXPECT_NE(read_file(out).find("minimum data for a design run: present"), std::string::npos)
        << read_file(out);
    EXPECT_EQ(run(job), 3);
    EXPECT_NE(read_file(out).find("first report page values"), std::string::npos) << read_file(out);
    const std::string results = read_file(dir.file("ffj.results"));
    EXPECT_NE(results.find("ReportValuesNotFinite"), std::string::npos) << results;
    EXPECT_NE(results.find("NotFinite,\"report page values\",0"), std::string::npos);
    EXPECT_EQ(report_files(dir, "ffj"), before);
}

// A results file that is a symbolic link is refused before the run (the run
// would append through it to whatever file it names).
TEST_F(FailedRuns, AResultsFileThatIsASymbolicLinkIsRefused) {
    const std::string job = dir.file("bem.KMT");
    copy_file(kExamples + "bem-fixed-us.KMT", job);
    const std::string target = dir.file("elsewhere.txt");
    { std::ofstream(target) << "kept\n"; }
    fs::create_symlink(target, dir.file("bem.results"));
    EXPECT_EQ(run(job, {"--results", dir.file("bem.results")}), 2);
    EXPECT_NE(read_file(out).find("the results file is a symbolic link"), std::string::npos)
        << read_file(out);
    EXPECT_EQ(read_file(target), "kept\n");
    EXPECT_FALSE(fs::exists(dir.file("bem.KMO")));
}

// The reason of a stopped run is printed as the results hold it, without
// the quotes and the ",0" that close a text result.
TEST_F(FailedRuns, TheStopReasonIsPrintedWithoutItsResultQuotes) {
    const std::string job = dir.file("bem.KMT");
    std::string text = read_file(kExamples + "bem-fixed-us.KMT");
    text.resize(text.find("'[Results-Scalar]'"));
    { std::ofstream(job, std::ios::binary) << text; }
    EXPECT_EQ(run(job), 3);
    const std::string printed = read_file(out);
    const std::size_t at = printed.find("hxmech: the run was stopped: ");
    ASSERT_NE(at, std::string::npos) << printed;
    const std::string line = printed.substr(at, printed.find('\n', at) - at);
    EXPECT_EQ(line.find("\",0"), std::string::npos) << line;
    EXPECT_NE(line.back(), '"') << line;
}

// The RunError lines of a results text.
std::size_t run_error_lines(const std::string& results) {
    std::size_t lines = 0;
    for (std::size_t at = 0; at < results.size();) {
        if (results.compare(at, 9, "RunError,") == 0) ++lines;
        const std::size_t end = results.find('\n', at);
        at = end == std::string::npos ? results.size() : end + 1;
    }
    return lines;
}

// Each way a run can stop with exit 3 while its results file can take its
// lines says so in its results exactly once: a RunError line with the
// reason, by which a host tells a failed run from a good one. (A result
// that was not a finite number failed the run without one.) The one exit 3
// without it is a run whose results cannot be appended at all (a full disk
// at the results file): the results file then stays as it was.
TEST_F(FailedRuns, EveryStoppedRunSaysSoInOneRunErrorLine) {
    const std::string fixed = read_file(kExamples + "bem-fixed-us.KMT");
    const std::string ffjoint = read_file(kExamples + "bem-ffjoint-us.KMT");
    const fs::path copy = dir.path / "program";
    fs::copy(HX_PROGRAM_DIR, copy, fs::copy_options::recursive);
    const fs::path missing = copy / "DAT" / "PDA" / "N_ASMEI.PDA";
    const fs::path changed = copy / "DAT" / "PDA" / "N_MTLDEF.PDA";
    const std::string changed_bytes = read_file(changed.string());
    // A temporary folder of 241 characters, one more than a scratch folder
    // can be made in (the scratch files kept, the run makes it there).
    const std::string long_temp = folder_of_length(dir.path / "t", 242).substr(0, 241);
    const char* old_tmpdir = std::getenv("TMPDIR");
    const std::string kept_tmpdir = old_tmpdir ? old_tmpdir : "";

    struct Case {
        const char* what;
        std::function<void(const std::string& job)> write_job;
        std::function<void()> set_up, put_back;
        long long file_size_limit = 0;
    };
    const auto job_text = [](std::string text) {
        return [text](const std::string& job) { std::ofstream(job, std::ios::binary) << text; };
    };
    const auto nothing = [] {};
    const std::vector<Case> cases = {
        {"a job without the minimum data",
         [](const std::string& job) {
             write_job_without_item(kExamples + "bem-ffjoint-us.KMT", job, 455);
         },
         nothing, nothing},
        {"a job cut short before its results line",
         job_text(fixed.substr(0, fixed.find("'[Results-Scalar]'"))), nothing, nothing},
        {"a job that is no interface file", job_text("\x01\x02\x03 not a job file\n"), nothing,
         nothing},
        {"a data file missing", job_text(fixed), [&] { fs::rename(missing, dir.file("kept")); },
         [&] { fs::rename(dir.file("kept"), missing); }},
        {"a data file not as the manifest says", job_text(fixed),
         [&] {
             std::string bytes = changed_bytes;
             bytes[bytes.size() / 3] ^= 0x10;
             std::ofstream(changed, std::ios::binary | std::ios::trunc) << bytes;
         },
         [&] { std::ofstream(changed, std::ios::binary | std::ios::trunc) << changed_bytes; }},
        // The scratch files written to the disk, as when the run is asked to
        // keep them (in memory, a full disk stops the results' append).
        {"a scratch file that cannot be written (a full disk)", job_text(fixed),
         [&] {
             fs::create_directories(dir.path / "kept-temp");
             ::setenv("TMPDIR", (dir.path / "kept-temp").c_str(), 1);
             ::setenv("HXMECH_KEEP_SCRATCH", "1", 1);
         },
         [&] {
             ::unsetenv("HXMECH_KEEP_SCRATCH");
             if (old_tmpdir)
                 ::setenv("TMPDIR", kept_tmpdir.c_str(), 1);
             else
                 ::unsetenv("TMPDIR");
         },
         16384},
        {"a report that cannot be written", job_text(fixed),
         [&] {
             fs::create_directories(dir.path / "case.KMO");
             std::ofstream(dir.file("case.KMO/keep")) << "x";
         },
         [&] { fs::remove_all(dir.path / "case.KMO"); }},
        {"a result that is not a finite number",
         job_text(with_item(read_file(kExamples + "bem-nozzles-us.KMT"), 9, "1e6")), nothing,
         nothing},
        {"a report value that is not a finite number", job_text(with_item(ffjoint, 455, "0")),
         nothing, nothing},
        {"a temporary folder too long for the scratch folder kept", job_text(fixed),
         [&] {
             ::setenv("TMPDIR", long_temp.c_str(), 1);
             ::setenv("HXMECH_KEEP_SCRATCH", "1", 1);
         },
         [&] {
             ::unsetenv("HXMECH_KEEP_SCRATCH");
             if (old_tmpdir)
                 ::setenv("TMPDIR", kept_tmpdir.c_str(), 1);
             else
                 ::unsetenv("TMPDIR");
         }},
    };
    program = copy.string();
    const std::string job = dir.file("case.KMT");
    const std::string results = dir.file("case.results");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(results);
        c.write_job(job);
        c.set_up();
        const int status = run(job, {}, c.file_size_limit);
        c.put_back();
        EXPECT_EQ(status, 3) << read_file(out);
        EXPECT_EQ(run_error_lines(read_file(results)), 1u) << read_file(results);
    }
}

// A results file that is a named pipe (which would hold the run at its open
// for as long as no one reads it), a folder or a device is refused before
// the run, at once, with exit 2 and the reason; the run makes nothing.
TEST_F(FailedRuns, AResultsFileThatIsNoRegularFileIsRefusedAtOnce) {
    const std::string job = dir.file("bem.KMT");
    copy_file(kExamples + "bem-fixed-us.KMT", job);
    const std::string pipe = dir.file("pipe.results");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string folder = dir.file("folder.results");
    fs::create_directory(folder);
    const struct {
        std::string results;
        const char* kind;
    } cases[] = {{pipe, "(a named pipe)"}, {folder, "(a folder)"}, {"/dev/null", "(a device"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.results);
        // A run that waits is killed after the time given (-2).
        const int status = run_program_within(
            10.0, {HX_CLI, "run", job, "--program", program, "--results", c.results}, out, out);
        EXPECT_EQ(status, 2) << read_file(out);
        EXPECT_NE(
            read_file(out).find(c.results + ": the results file is not a regular file " + c.kind),
            std::string::npos)
            << read_file(out);
    }
    EXPECT_EQ(names_in(dir.path),
              (std::vector<std::string>{"bem.KMT", "folder.results", "out.txt", "pipe.results"}));
}

// --- the program folder's manifest ------------------------------------------

class DamagedProgramFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        use_private_settings_home();
        fs::copy(HX_PROGRAM_DIR, program, fs::copy_options::recursive);
        copy_file(kExamples + "bem-fixed-us.KMT", job);
    }
    int run() {
        return run_program({HX_CLI, "run", job, "--program", program.string(), "--quiet"}, out,
                           out);
    }
    TempFolder dir;
    fs::path program = dir.path / "program";
    std::string job = dir.file("bem.KMT");
    std::string out = dir.file("out.txt");
};

// Each kind of damage to a data file the run reads (cut to half, emptied,
// one bit flipped) stops the run with exit 3 naming the file, before any
// calculation; the intact folder runs.
TEST_F(DamagedProgramFolder, ADamagedDataFileStopsTheRunNamingIt) {
    const std::vector<std::string> files = {"DAT/PDA/N_MTLDEF.PDA", "DAT/PDA/B_EXPCHR.PDA",
                                            "DAT/PDA/B_ANSIRT.PDA", "DAT/PDA/N_ASMEP.PDA",
                                            "DAT/LAN/B_MB.ENG"};
    enum Damage { Half, Empty, FlippedBit };
    for (const std::string& relative : files) {
        const fs::path path = program / relative;
        const std::string intact = read_file(path.string());
        ASSERT_GT(intact.size(), 100u) << relative;
        for (const Damage damage : {Half, Empty, FlippedBit}) {
            SCOPED_TRACE(relative + " damage " + std::to_string(damage));
            std::string bytes = intact;
            if (damage == Half) bytes.resize(bytes.size() / 2);
            if (damage == Empty) bytes.clear();
            if (damage == FlippedBit) bytes[bytes.size() / 3] ^= 0x10;
            { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }
            EXPECT_EQ(run(), 3) << read_file(out);
            const std::string printed = read_file(out);
            EXPECT_NE(printed.find(path.string() + " differs from the program folder's manifest"),
                      std::string::npos)
                << printed;
            EXPECT_FALSE(fs::exists(dir.file("bem.KMO")));
        }
        { std::ofstream(path, std::ios::binary | std::ios::trunc) << intact; }
    }
    EXPECT_EQ(run(), 0) << read_file(out);
}

// A default-material file in the job folder is read in place of the program
// folder's: the same file runs, a changed one stops the run naming it.
TEST_F(DamagedProgramFolder, AJobFolderCopyOfADataFileIsCheckedToo) {
    const std::string copy = dir.file("N_MTLDEF.PDA");
    std::string bytes = read_file((program / "DAT/PDA/N_MTLDEF.PDA").string());
    { std::ofstream(copy, std::ios::binary) << bytes; }
    EXPECT_EQ(run(), 0) << read_file(out);
    bytes[40] ^= 0x01;
    { std::ofstream(copy, std::ios::binary | std::ios::trunc) << bytes; }
    EXPECT_EQ(run(), 3);
    EXPECT_NE(read_file(out).find(copy + " (a copy in the job folder"), std::string::npos)
        << read_file(out);
}

// A manifest that is missing stops the run naming it: the folder cannot be
// trusted.
TEST_F(DamagedProgramFolder, AMissingManifestStopsTheRun) {
    fs::remove(program / "DAT" / "MANIFEST");
    EXPECT_EQ(run(), 3);
    EXPECT_NE(read_file(out).find((program / "DAT" / "MANIFEST").string()), std::string::npos)
        << read_file(out);
}

// --- scratch writes -----------------------------------------------------------

// A scratch write that fails in the output section (the run's image of the
// auxiliary records, unit 67, cannot be written: its name is taken by a
// folder, the run's scratch files being written to its scratch folder as
// when it is asked to keep them) stops the run with the file named, and the
// results the output section writes after it are still there.
TEST(ScratchWrites, AFailedScratchWriteStopsTheRunWithTheReason) {
    EngineLibrary lib;
    ASSERT_TRUE(lib.ok()) << ::dlerror();
    HostCapture host;
    host.install();
    TempFolder dir;
    const std::string job = dir.file("bem.KMT");
    copy_file(kExamples + "bem-fixed-us.KMT", job);
    std::string blocked;
    host.on_status = [&](const std::string& line) {
        if (blocked.empty() && line.find("B_bmain2 - Entering") != std::string::npos) {
            // Scratch files are named for the output name in six columns
            // and the unit in two digits.
            blocked = host.scratch + "BEM   67.TMP";
            fs::create_directories(blocked + "/x");
        }
    };
    const std::string results = dir.file("bem.results");
    ::setenv("HXMECH_KEEP_SCRATCH", "1", 1);
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "BEM", results.c_str());
    ::unsetenv("HXMECH_KEEP_SCRATCH");
    // The kept scratch folder is the test's to remove.
    if (!host.scratch.empty() && host.scratch.find("/hxmech-") != std::string::npos)
        fs::remove_all(host.scratch);
    ASSERT_FALSE(blocked.empty());
    const std::string text = read_file(results);
    EXPECT_NE(text.find("RunError,\"the scratch file " + blocked + " could not be written"),
              std::string::npos)
        << text.substr(text.size() > 400 ? text.size() - 400 : 0);
    EXPECT_NE(text.find("\nTubeProjFrTsh,"), std::string::npos);
    EXPECT_EQ(host.stops, 1);
}

}  // namespace
}  // namespace hxtest

namespace hxtest {
namespace {

// A KMORTEMP folder in the temporary folder that other users can write in
// is passed over (they could move or replace the run's scratch folder in
// it): the engine makes its scratch folder in the temporary folder itself
// and says so; the user's own KMORTEMP folder is used.
TEST(ScratchWrites, AKmortempFolderOthersCanWriteInIsPassedOver) {
    EngineLibrary lib;
    ASSERT_TRUE(lib.ok()) << ::dlerror();
    HostCapture host;
    host.install();
    TempFolder dir, temp;
    const std::string job = dir.file("bem.KMT");
    copy_file(kExamples + "bem-fixed-us.KMT", job);
    const std::string kmortemp = temp.file("KMORTEMP");
    ASSERT_EQ(::mkdir(kmortemp.c_str(), 0700), 0);
    const char* old = std::getenv("TMPDIR");
    const std::string kept = old ? old : "";
    ::setenv("TMPDIR", temp.path.c_str(), 1);
    const std::string results = dir.file("bem.results");
    for (const mode_t mode : {0777, 0700}) {
        ::chmod(kmortemp.c_str(), mode);
        host.console.clear();
        lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "BEM", results.c_str());
        SCOPED_TRACE(mode);
        const bool own = mode == 0700;
        EXPECT_EQ(host.scratch.rfind(kmortemp + "/", 0) == 0, own) << host.scratch;
        EXPECT_EQ(host.scratch.rfind(temp.path.string() + "/hxmech-", 0) == 0, !own)
            << host.scratch;
        bool said = false;
        for (const std::string& line : host.console)
            said =
                said || line.find(kmortemp + " can be written by other users") != std::string::npos;
        EXPECT_EQ(said, !own);
    }
    if (old)
        ::setenv("TMPDIR", kept.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

}  // namespace
}  // namespace hxtest
