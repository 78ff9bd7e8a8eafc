// The file-system traffic of one design run of the AES sample job
// (examples/aes-floating-si.KMT), counted through the engine's file layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hxmech/hxmech.h"
#include "run/language.h"
#include "run/run_env_fixture.h"
#include "util/file_calls.h"

namespace hx {
namespace {

class DesignRunFileCalls : public test::RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        std::filesystem::copy_file(std::string(HX_SOURCE_DIR) + "/examples/aes-floating-si.KMT",
                                   job + "AES.KMT");
    }
    void run() {
        const std::string results = root + "aes.results";
        ASME(0, HX_PROGRAM_DIR, (job + "AES.KMT").c_str(), "", "AES", results.c_str());
        ASSERT_EQ(read_file(results).find("RunError"), std::string::npos) << read_file(results);
    }
    // A run, then a second one in the same process with its file calls
    // counted: the first run's results and report are kept for comparison.
    void run_twice() {
        run();
        first_results = read_file(root + "aes.results");
        first_report = read_file(job + "AES.KMO");
        std::filesystem::remove(root + "aes.results");
        std::filesystem::remove(job + "AES.KMO");
        clear_file_call_counts();
        run();
    }
    std::string first_results, first_report;
    static FileCallCounts calls_of(const std::string& path) {
        const auto& by_path = file_calls_by_path();
        const auto at = by_path.find(path);
        return at == by_path.end() ? FileCallCounts{} : at->second;
    }
};

// Before the material files were looked at once per run, a run of this job
// made 716 stats of paths (strace -f of the command): 258 to 330 material
// fetches each stat'ed the index and the property file of their pair. The
// run must make fewer than a quarter of them, 716 / 4 = 179. The report file
// is opened once for all its lines (it was opened 22 times), and each data
// file of the program folder at most once: run set-up reads it whole, hashes
// it against the program folder's manifest and keeps the copy, and the
// run's readers read that copy (a vocabulary was opened again for its
// words, and B_BVOC once more for its second load); no file is stat'ed more
// than four times (a look when its unit opens; for a language file, the
// look for the report language's copy; the manifest check's look, which
// tells a file it already hashed in this process from one changed since).
TEST_F(DesignRunFileCalls, AnAesRunLooksAtItsFilesOnce) {
    clear_file_call_counts();
    run();
    const FileCallCounts all = file_call_counts();
    EXPECT_LT(all.stats, 179);
    EXPECT_EQ(calls_of(job + "AES.KMO").opens, 1);
    const std::string lan = std::string(HX_PROGRAM_DIR) + "/DAT/LAN/";
    for (const char* vocabulary : {"B_BVOC.ENG", "B_BVOS.ENG", "B_BVOD.ENG"})
        EXPECT_LE(calls_of(lan + vocabulary).opens, 1) << vocabulary;
    const std::string program = HX_PROGRAM_DIR;
    for (const auto& [path, counts] : file_calls_by_path()) {
        if (!path.starts_with(program)) continue;
        EXPECT_LE(counts.opens, 1) << path;
    }
    // The job file is read once (the input check takes the items the run's
    // read of it gathered) and the settings file once (the report language is held for
    // the run; it was read three times).
    EXPECT_EQ(calls_of(job + "AES.KMT").opens, 1);
    EXPECT_EQ(calls_of(language_settings_path()).opens, 1);
    for (const auto& [path, counts] : file_calls_by_path()) {
        EXPECT_LE(counts.stats, 4) << path;
        EXPECT_LE(counts.opens, 2) << path;
    }
}

// The run keeps its scratch files in memory: it makes no stat or open of
// one. Asked to keep them in its scratch folder, it makes each by its first
// open, with no stat first: the open that makes a file tells that it was
// not there. A later open of the same unit finds the file there (its one
// look) and opens it. Each open was a stat and an open: the stats were as
// many as the opens.
TEST_F(DesignRunFileCalls, ARunMakesItsScratchFilesWithoutAStat) {
    const auto scratch_file_calls = [] {
        int scratch_files = 0;
        for (const auto& [path, counts] : file_calls_by_path()) {
            if (!path.ends_with(".TMP")) continue;
            ++scratch_files;
            EXPECT_GE(counts.opens, 1) << path;
            EXPECT_EQ(counts.stats, counts.opens - 1) << path;
        }
        return scratch_files;
    };
    clear_file_call_counts();
    run();
    EXPECT_EQ(scratch_file_calls(), 0);

    ::setenv("HXMECH_KEEP_SCRATCH", "1", 1);
    std::filesystem::remove(root + "aes.results");
    clear_file_call_counts();
    run();
    ::unsetenv("HXMECH_KEEP_SCRATCH");
    EXPECT_GE(scratch_file_calls(), 1);
    // The kept folder is the test's to remove: the one the run's files are in.
    for (const auto& [path, counts] : file_calls_by_path())
        if (path.ends_with(".TMP")) {
            std::error_code ec;
            std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ec);
            break;
        }
}

// A second run in the same process looks at the material files again (a
// changed file would be read again) but reads none of them again: the run
// opens no material property file and gives the same results file. The
// property file is looked at once: run set-up, which stops a run whose
// program folder lacks a data file, looks at it, and the material library
// takes that look of the run (it looked a second time).
TEST_F(DesignRunFileCalls, ASecondRunReadsNoMaterialFileAgain) {
    run_twice();
    const std::string pda = std::string(HX_PROGRAM_DIR) + "/DAT/PDA/";
    EXPECT_EQ(calls_of(pda + "N_ASMEP.PDA").opens, 0);
    EXPECT_EQ(calls_of(pda + "N_ASMEI.PDA").opens, 0);
    EXPECT_EQ(calls_of(pda + "N_ASMEP.PDA").stats, 1);
    EXPECT_EQ(read_file(root + "aes.results"), first_results);
}

// A second run in the same process opens no data file of the program
// folder at all: each was read once, hashed against the manifest and kept,
// and the run reads the kept copies (it opened every vocabulary, standard
// data file and table read through a file unit again). It looks at each
// exactly once: the manifest check's look, which every later reader of the
// run takes (a file was looked at up to three times: the chart file B_EXPCHR
// by the chart routine and the material library, a language file for the
// report language's copy and by its reader). So is the job folder's place
// of each data file the run seeks there first (N_STDOPR.PDA and the
// default-material files): looked at once, found missing.
TEST_F(DesignRunFileCalls, ASecondRunLooksAtEachDataFileOnce) {
    run_twice();
    const std::string program = HX_PROGRAM_DIR;
    int looked_at = 0;
    for (const auto& [path, counts] : file_calls_by_path()) {
        if (!path.starts_with(program)) continue;
        ++looked_at;
        EXPECT_EQ(counts.opens, 0) << path;
        EXPECT_EQ(counts.stats, 1) << path;
    }
    EXPECT_GE(looked_at, 30);
    int sought_in_job_folder = 0;
    for (const auto& [path, counts] : file_calls_by_path()) {
        if (!path.starts_with(job) || !path.ends_with(".PDA")) continue;
        ++sought_in_job_folder;
        EXPECT_EQ(counts.stats, 1) << path;
        EXPECT_EQ(counts.opens, 0) << path;
    }
    EXPECT_GE(sought_in_job_folder, 9);
    EXPECT_EQ(read_file(root + "aes.results"), first_results);
}

// A run's looks last that run only: a copy of a standard data file put in
// the job folder after a run that found none there is read by the next run
// (a look kept from the earlier run would say it is missing).
TEST_F(DesignRunFileCalls, ALookDoesNotOutliveItsRun) {
    run();
    EXPECT_EQ(calls_of(job + "N_STDOPR.PDA").opens, 0);
    std::filesystem::remove(root + "aes.results");
    std::filesystem::copy_file(std::string(HX_PROGRAM_DIR) + "/DAT/PDA/N_STDOPR.PDA",
                               job + "N_STDOPR.PDA");
    clear_file_call_counts();
    run();
    EXPECT_EQ(calls_of(job + "N_STDOPR.PDA").opens, 1);
    EXPECT_EQ(calls_of(job + "N_STDOPR.PDA").stats, 1);
}

// Nor does it read the form libraries and their index files again while
// they stay unchanged: each is looked at (run set-up's look and the form
// writer's), none opened, and the report is the same.
TEST_F(DesignRunFileCalls, ASecondRunReadsNoFormLibraryAgain) {
    run_twice();
    const std::string lan = std::string(HX_PROGRAM_DIR) + "/DAT/LAN/";
    for (const char* file : {"B_MA.ENG", "B_MAINDX.ENG", "B_MB.ENG", "B_MBINDX.ENG"}) {
        EXPECT_EQ(calls_of(lan + file).opens, 0) << file;
        EXPECT_GE(calls_of(lan + file).stats, 1) << file;
    }
    EXPECT_EQ(read_file(job + "AES.KMO"), first_report);
}

// A host that keeps the library loaded runs many designs: each run's scratch
// folder has a name of its own, and the per-path counts of the file calls
// keep only the run's own paths. Three runs of the same job in one process
// look at the same number of paths each; before, every run added the paths
// of its scratch folder to those of all earlier runs, and the second and
// third counts differed by one run's scratch paths.
TEST_F(DesignRunFileCalls, ARunKeepsNoPathOfAnEarlierRun) {
    run();
    std::filesystem::remove(root + "aes.results");
    run();
    const std::size_t after_second = file_calls_by_path().size();
    std::filesystem::remove(root + "aes.results");
    run();
    EXPECT_EQ(file_calls_by_path().size(), after_second);
    EXPECT_GT(file_call_counts().stats, 0);
}

// A host that keeps the library loaded runs jobs from many folders, and a
// job folder may hold its own copy of a standard data file (N_STDOPR.PDA),
// which the run reads in place of the program folder's. The process keeps a
// copy of each data file read, and after a run only those of the files that
// run read. Runs of the job from three folders, each with its own copy of
// the file, keep as many copies as the first run; before, every folder's
// copy stayed for the rest of the process, one more a run.
TEST_F(DesignRunFileCalls, RunsFromOtherFoldersKeepNoCopyOfAnEarlierFolder) {
    std::vector<std::size_t> kept;
    for (const char* folder : {"first/", "second/", "third/"}) {
        SCOPED_TRACE(folder);
        const std::string dir = root + folder;
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(job + "AES.KMT", dir + "AES.KMT");
        std::filesystem::copy_file(std::string(HX_PROGRAM_DIR) + "/DAT/PDA/N_STDOPR.PDA",
                                   dir + "N_STDOPR.PDA");
        const std::string results = dir + "aes.results";
        ASME(0, HX_PROGRAM_DIR, (dir + "AES.KMT").c_str(), "", "AES", results.c_str());
        ASSERT_EQ(read_file(results).find("RunError"), std::string::npos) << read_file(results);
        // The run read the job folder's copy.
        EXPECT_EQ(calls_of(dir + "N_STDOPR.PDA").opens, 1);
        kept.push_back(kept_file_count());
    }
    EXPECT_EQ(kept[1], kept[0]);
    EXPECT_EQ(kept[2], kept[0]);
}

// The data files are checked against the program folder's manifest when the
// run first reads them, once per process while a file stays as it was: a
// second run hashes nothing again, but a file changed between the runs (one
// bit of the property file N_ASMEP.PDA that every material fetch reads, at
// the same size, so that run set-up's look at its size passes) is read again
// and hashed, and the run stops naming it, with no report. Put back, the
// next run gives the first run's results and report.
TEST_F(DesignRunFileCalls, AFileChangedBetweenRunsIsCheckedWhenRead) {
    copy_built_data_files();
    const std::string results = root + "aes.results";
    const auto run_here = [&] {
        std::filesystem::remove(results);
        std::filesystem::remove(job + "AES.KMO");
        ASME(0, program.c_str(), (job + "AES.KMT").c_str(), "", "AES", results.c_str());
        return read_file(results);
    };
    const std::string first = run_here();
    ASSERT_EQ(first.find("RunError"), std::string::npos) << first;
    const std::string report = read_file(job + "AES.KMO");

    const std::string property = program + "DAT/PDA/N_ASMEP.PDA";
    const std::string intact = read_file(property);
    std::string changed = intact;
    changed[changed.size() / 3] ^= 0x10;
    write_file(property, changed);
    const std::string stopped = run_here();
    EXPECT_NE(stopped.find("RunError,\"the data file " + property +
                           " differs from the program folder's manifest (" +
                           std::to_string(intact.size()) + " bytes, " +
                           std::to_string(intact.size()) + " expected, other contents)"),
              std::string::npos)
        << stopped.substr(stopped.size() > 600 ? stopped.size() - 600 : 0);

    write_file(property, intact);
    EXPECT_EQ(run_here(), first);
    EXPECT_EQ(read_file(job + "AES.KMO"), report);
}

}  // namespace
}  // namespace hx
