// Failures of the run's surroundings are never reported as success: a data
// file missing from the program folder, a report that cannot be written, and
// a temporary folder in which the run cannot make its own scratch folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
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
        ::unsetenv("HXMECH_KEEP_SCRATCH");
    }
    std::string run_with_temp(const std::string& temp) {
        ::setenv("TMPDIR", temp.c_str(), 1);
        const std::string results = dir.file("bem.results");
        fs::remove(results);
        lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "BEM", results.c_str());
        return read_file(results);
    }
    // The run's scratch folder as the host heard of it, without its
    // closing separator.
    fs::path run_scratch() const {
        return host.scratch.empty() ? fs::path() : fs::path(host.scratch).parent_path();
    }
    // The library unloaded, as a host that is done with it does.
    void unload_library() {
        ASSERT_EQ(::dlclose(lib.handle), 0);
        lib.handle = nullptr;
    }
    EngineLibrary lib;
    HostCapture host;
    TempFolder dir, temp;
    std::string job;
    bool had_tmpdir = false;
    std::string old_tmpdir;
};

// The files (not folders) below a folder, at any depth.
std::vector<std::string> files_below(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (!e.is_directory()) files.push_back(e.path().string());
    return files;
}

// A run makes its scratch folder in TMPDIR and leaves it there empty, kept
// for the next run of the process; the library removes it when it is
// unloaded.
TEST_F(ScratchFolder, EachRunLeavesNothingBehindButItsEmptiedFolder) {
    const std::string results = run_with_temp(temp.path.string());
    EXPECT_EQ(results.find("RunError"), std::string::npos) << results;
    EXPECT_EQ(host.stops, 0);
    EXPECT_EQ(names_in(temp.path), std::vector<std::string>{run_scratch().filename()});
    EXPECT_TRUE(names_in(run_scratch()).empty());
    // No scratch file in the job folder: no unit file (.TMP), no anonymous
    // scratch file, no run image (.BEX, .KMB).
    for (const std::string& name : names_in(dir.path)) {
        EXPECT_FALSE(name.ends_with(".TMP") || name.ends_with(".BEX") || name.ends_with(".KMB") ||
                     name.starts_with("hxscratch-"))
            << name;
    }
}

// A host that ran its designs on a thread of its own, and is done with the
// library once that thread has ended, unloads it: the kept scratch folder
// goes with it. (While a thread that ran a design lives, the library stays
// loaded: it keeps a record buffer for the thread; hence a process of its
// own, the test program started again for the one test, in which no design
// ran on the main thread.)
TEST_F(ScratchFolder, TheKeptFolderGoesWhenTheLibraryIsUnloaded) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::string results;
            std::thread host_thread([&] { results = run_with_temp(temp.path.string()); });
            host_thread.join();
            const bool kept =
                results.find("RunError") == std::string::npos &&
                names_in(temp.path) == std::vector<std::string>{run_scratch().filename()};
            ::dlclose(lib.handle);
            lib.handle = nullptr;
            void* still = ::dlopen(HX_ENGINE_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
            const bool gone = names_in(temp.path).empty();
            std::fprintf(stderr, "kept %d, unloaded %d, gone %d\n", kept, still == nullptr, gone);
            // The process ends here: the test's folders are removed, and
            // TMPDIR is put back for the exit handlers that remove theirs.
            std::error_code ec;
            fs::remove_all(temp.path, ec);
            fs::remove_all(dir.path, ec);
            TearDown();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "kept 1, unloaded 1, gone 1");
}

// Runs one after the other in a process take the same scratch folder: each
// leaves it empty, and each gives the results of a run in a folder of its
// own (the first run's).
TEST_F(ScratchFolder, RunsOfAProcessTakeTheSameFolderAgain) {
    const std::string first = run_with_temp(temp.path.string());
    EXPECT_EQ(first.find("RunError"), std::string::npos) << first;
    const fs::path folder = run_scratch();
    ASSERT_EQ(folder.parent_path(), temp.path);
    EXPECT_TRUE(names_in(folder).empty());
    for (int run = 2; run <= 3; ++run) {
        EXPECT_EQ(run_with_temp(temp.path.string()), first) << run;
        EXPECT_EQ(run_scratch(), folder) << run;
        EXPECT_TRUE(names_in(folder).empty()) << run;
    }
    EXPECT_EQ(names_in(temp.path), std::vector<std::string>{folder.filename()});
}

// The kept folder is taken again only while it is the folder made, empty,
// below the temporary folder the run would use: a folder with a file in it
// (one named as a scratch unit's file, which the unit would reopen), a link
// put in its place, a folder removed, its mode changed, or a new TMPDIR, and
// the run makes a new folder and gives the results it gives in a new
// folder. What is not the engine's, or not empty, stays as it was; the
// engine's own empty folder that it passes over it removes.
TEST_F(ScratchFolder, AKeptFolderNoLongerAsMadeIsPassedOver) {
    const std::string reference = run_with_temp(temp.path.string());
    ASSERT_EQ(reference.find("RunError"), std::string::npos) << reference;
    TempFolder other_temp;
    struct Case {
        const char* change;
        // Changes the kept folder between the runs; returns the TMPDIR of
        // the next run.
        std::string (*make)(const fs::path& kept, const fs::path& temp, const fs::path& other);
        // Checks what is left at the kept folder's place after the next run.
        void (*left)(const fs::path& kept, const fs::path& temp);
    };
    const Case cases[] = {
        {"a file dropped in",
         [](const fs::path& kept, const fs::path& temp, const fs::path&) {
             std::ofstream(kept / "BEM   67.TMP") << "not a scratch record";
             return temp.string();
         },
         [](const fs::path& kept, const fs::path&) {
             EXPECT_EQ(names_in(kept), std::vector<std::string>{"BEM   67.TMP"});
             EXPECT_EQ(read_file((kept / "BEM   67.TMP").string()), "not a scratch record");
         }},
        {"a link in its place",
         [](const fs::path& kept, const fs::path& temp, const fs::path&) {
             fs::rename(kept, temp / "moved");
             fs::create_directory_symlink(temp / "moved", kept);
             return temp.string();
         },
         [](const fs::path& kept, const fs::path& temp) {
             EXPECT_TRUE(fs::is_symlink(kept));
             EXPECT_TRUE(names_in(temp / "moved").empty());
             fs::remove(kept);
             fs::remove(temp / "moved");
         }},
        {"removed",
         [](const fs::path& kept, const fs::path& temp, const fs::path&) {
             fs::remove(kept);
             return temp.string();
         },
         [](const fs::path& kept, const fs::path&) { EXPECT_FALSE(fs::exists(kept)); }},
        {"its mode changed",
         [](const fs::path& kept, const fs::path& temp, const fs::path&) {
             fs::permissions(kept,
                             fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
             return temp.string();
         },
         [](const fs::path& kept, const fs::path&) { EXPECT_FALSE(fs::exists(kept)); }},
        {"TMPDIR changed",
         [](const fs::path&, const fs::path&, const fs::path& other) { return other.string(); },
         [](const fs::path& kept, const fs::path&) { EXPECT_FALSE(fs::exists(kept)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ASSERT_EQ(run_with_temp(temp.path.string()), reference);
        const fs::path kept = run_scratch();
        const fs::path next_temp = c.make(kept, temp.path, other_temp.path);
        EXPECT_EQ(run_with_temp(next_temp.string()), reference);
        const fs::path made = run_scratch();
        EXPECT_NE(made, kept);
        EXPECT_EQ(made.parent_path(), next_temp);
        EXPECT_TRUE(names_in(made).empty());
        c.left(kept, temp.path);
        // Back in the first temporary folder (the new folder of the
        // changed TMPDIR passed over and removed in its turn).
        EXPECT_EQ(run_with_temp(temp.path.string()), reference);
        EXPECT_FALSE(fs::exists(made) && next_temp != temp.path);
        if (fs::exists(kept) && !fs::is_symlink(kept)) fs::remove_all(kept);
    }
    EXPECT_TRUE(files_below(temp.path).empty());
    EXPECT_TRUE(names_in(other_temp.path).empty());
}

// Asked to keep the scratch files (HXMECH_KEEP_SCRATCH), a run leaves its
// folder with its files and the engine forgets it: the next run makes a new
// folder and leaves the kept files as they are.
TEST_F(ScratchFolder, KeptScratchFilesStayAndTheNextRunMakesANewFolder) {
    const std::string reference = run_with_temp(temp.path.string());
    ASSERT_EQ(reference.find("RunError"), std::string::npos) << reference;
    ::setenv("HXMECH_KEEP_SCRATCH", "1", 1);
    EXPECT_EQ(run_with_temp(temp.path.string()), reference);
    ::unsetenv("HXMECH_KEEP_SCRATCH");
    const fs::path with_files = run_scratch();
    const std::vector<std::string> files = names_in(with_files);
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(run_with_temp(temp.path.string()), reference);
    EXPECT_NE(run_scratch(), with_files);
    EXPECT_TRUE(names_in(run_scratch()).empty());
    EXPECT_EQ(names_in(with_files), files);
}

// A process that ran a design through the library leaves no scratch folder
// when it ends. A child process forked after a run of its parent makes a
// folder of its own (the parent's is not shared) and leaves the parent's as
// it is; the parent takes its own again.
TEST_F(ScratchFolder, AProcessEndingRemovesItsFolderAndNoOther) {
    const std::string reference = run_with_temp(temp.path.string());
    ASSERT_EQ(reference.find("RunError"), std::string::npos) << reference;
    const fs::path parents = run_scratch();
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe_ends[0]);
        const bool same = run_with_temp(temp.path.string()) == reference;
        const std::string told = (same ? "same " : "different ") + host.scratch;
        const bool sent =
            ::write(pipe_ends[1], told.data(), told.size()) == static_cast<ssize_t>(told.size());
        std::exit(sent ? 0 : 1);  // the process's end, its exit handlers run
    }
    ::close(pipe_ends[1]);
    std::string told;
    char block[512];
    for (ssize_t got; (got = ::read(pipe_ends[0], block, sizeof block)) > 0;)
        told.append(block, static_cast<std::size_t>(got));
    ::close(pipe_ends[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_TRUE(told.starts_with("same ")) << told;
    const fs::path childs = fs::path(told.substr(5)).parent_path();
    EXPECT_EQ(childs.parent_path(), temp.path);
    EXPECT_NE(childs, parents);
    EXPECT_FALSE(fs::exists(childs));
    EXPECT_EQ(names_in(temp.path), std::vector<std::string>{parents.filename()});
    EXPECT_EQ(run_with_temp(temp.path.string()), reference);
    EXPECT_EQ(run_scratch(), parents);
}

// A host that makes a folder of its own for the run names it in
// HXMECH_SCRATCH_FOLDER. An empty one holds the run's scratch files (the unit
// files .TMP, written there when the run is asked to keep them) and is left
// to the host: nothing is made in TMPDIR and the folder is not removed. One
// that is not empty (it holds those files now) is passed over with the
// reason on the console, and the run makes and removes a scratch folder of
// its own in TMPDIR, as without it; the host's folder is as the first run
// left it.
TEST_F(ScratchFolder, AnEmptyFolderOfTheHostsHoldsTheScratchFiles) {
    TempFolder own;
    ::setenv("HXMECH_SCRATCH_FOLDER", own.path.c_str(), 1);
    ::setenv("HXMECH_KEEP_SCRATCH", "1", 1);
    std::string results = run_with_temp(temp.path.string());
    ::unsetenv("HXMECH_KEEP_SCRATCH");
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
    EXPECT_TRUE(files_below(temp.path).empty());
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
        EXPECT_TRUE(files_below(fits).empty());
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

namespace hxtest {
namespace {

// The command makes no folder of its own in the temporary folder, so its
// temporary folders are the engine's: with the scratch files kept
// (HXMECH_KEEP_SCRATCH) the engine makes its scratch folder in one of 240
// characters (counted without its closing separator) and the run ends; one
// of 241 stops the run with the reason. Without HXMECH_KEEP_SCRATCH the run
// makes nothing there, and a temporary folder of any length serves.
TEST_F(ScratchFolder, TheCommandTakesTemporaryFoldersUpToTheStatedLength) {
    const std::string out = dir.file("out.txt");
    const auto command = [&] {
        return run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"}, out, out);
    };
    ::setenv("HXMECH_KEEP_SCRATCH", "1", 1);
    for (const std::size_t n : {240u, 241u}) {
        SCOPED_TRACE(n);
        const std::string folder = folder_of_length(temp.path / std::to_string(n), n + 1);
        const std::string given = folder.substr(0, n);
        ::setenv("TMPDIR", given.c_str(), 1);
        const int status = command();
        if (n == 240) {
            EXPECT_EQ(status, 0) << read_file(out);
            EXPECT_EQ(names_in(folder).size(), 1u);  // the scratch folder kept
        } else {
            EXPECT_EQ(status, 3) << read_file(out);
            EXPECT_NE(read_file(out).find("the temporary folder " + given +
                                          " is too long (241 characters; at most 240)"),
                      std::string::npos)
                << read_file(out);
            EXPECT_TRUE(names_in(folder).empty());
        }
    }
    ::unsetenv("HXMECH_KEEP_SCRATCH");
    const std::string longer = folder_of_length(temp.path / "longer", 1001);
    ::setenv("TMPDIR", longer.c_str(), 1);
    EXPECT_EQ(command(), 0) << read_file(out);
    EXPECT_TRUE(names_in(longer).empty());
}

}  // namespace
}  // namespace hxtest
