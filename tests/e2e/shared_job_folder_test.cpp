// A run in a job folder that other users can write in (a shared project
// folder without the sticky bit): another user can move the run's own folder
// away and put a symbolic link in its place, at any moment. Nothing the run
// writes goes where such a link leads. An interrupted run leaves nothing in
// the temporary folder, and the folder of a run that was killed is removed
// by the next run in the job folder.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "e2e/command_run.h"
#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

namespace fs = std::filesystem;

// A count of runs for a test that repeats runs to meet a race: the default,
// or the number the environment variable `name` gives (to look harder).
int run_count(const char* name, int default_count) {
    const char* text = std::getenv(name);
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : default_count;
}

// Every file below a folder with its bytes, by its path below the folder.
std::map<std::string, std::string> contents_below(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        files[fs::relative(e.path(), folder).string()] =
            e.is_regular_file() ? read_file(e.path().string()) : std::string("<folder>");
    return files;
}

// The names in a folder that begin with `prefix`.
std::vector<std::string> names_beginning(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const std::string& name : names_in(folder))
        if (name.starts_with(prefix)) names.push_back(name);
    return names;
}

// Another user of a shared folder at work: every folder in `folder` whose
// name begins with `prefix` is moved aside (".moved-N") and a symbolic link
// to `target` put in its place; at the next turn the link is removed and
// the folder put back; and so on, with a pause between turns, until stop().
// Only names it made itself are ever removed.
class FolderSwapper {
  public:
    FolderSwapper(fs::path folder, std::string prefix, fs::path target,
                  std::chrono::microseconds pause)
        : folder_(std::move(folder)),
          prefix_(std::move(prefix)),
          target_(std::move(target)),
          pause_(pause),
          thread_([this] { swap_until_stopped(); }) {}
    ~FolderSwapper() { stop(); }
    // Stop, and put every folder moved aside back in its place.
    void stop() {
        if (!thread_.joinable()) return;
        stopped_ = true;
        thread_.join();
        for (const auto& [name, moved] : moved_) {
            ::unlink((folder_ / name).c_str());
            ::rename((folder_ / moved).c_str(), (folder_ / name).c_str());
        }
        moved_.clear();
    }
    int swaps() const { return swaps_; }

  private:
    void swap_until_stopped() {
        while (!stopped_) {
            std::vector<std::string> names;
            if (DIR* d = ::opendir(folder_.c_str())) {
                while (const dirent* e = ::readdir(d))
                    if (std::string_view(e->d_name).starts_with(prefix_))
                        names.emplace_back(e->d_name);
                ::closedir(d);
            }
            for (const std::string& name : names) turn(name);
            if (pause_.count() > 0) std::this_thread::sleep_for(pause_);
        }
    }
    void turn(const std::string& name) {
        const fs::path path = folder_ / name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) return;
        const auto moved = moved_.find(name);
        if (S_ISDIR(st.st_mode) && moved == moved_.end()) {
            const std::string aside = ".moved-" + std::to_string(next_++);
            if (::rename(path.c_str(), (folder_ / aside).c_str()) != 0) return;
            moved_[name] = aside;
            if (::symlink(target_.c_str(), path.c_str()) == 0) ++swaps_;
        } else if (S_ISLNK(st.st_mode) && moved != moved_.end()) {
            ::unlink(path.c_str());
            if (::rename((folder_ / moved->second).c_str(), path.c_str()) == 0) moved_.erase(moved);
        }
    }

    fs::path folder_;
    std::string prefix_;
    fs::path target_;
    std::chrono::microseconds pause_;
    std::atomic<bool> stopped_{false};
    std::atomic<int> swaps_{0};
    std::map<std::string, std::string> moved_;  // name -> the name moved aside to
    int next_ = 0;
    std::thread thread_;
};

// A folder of the user's own that a link put in a shared folder may lead to,
// with a file in it.
struct PrivateFolder {
    TempFolder folder;
    PrivateFolder() {
        std::ofstream(folder.file("job.KMO"), std::ios::binary) << "a report of another job\n";
        std::ofstream(folder.file("notes.txt"), std::ios::binary) << "private\n";
    }
    std::map<std::string, std::string> contents() const { return contents_below(folder.path); }
};

class SharedJobFolder : public CommandRun {
  protected:
    void SetUp() override {
        CommandRun::SetUp();
        // Writable by every user, no sticky bit.
        ASSERT_EQ(::chmod(dir.path.c_str(), 0777), 0);
    }
    // The report folders left in the job folder (".hxmech-report-...").
    std::vector<std::string> report_folders() const {
        return names_beginning(dir.path, ".hxmech-report-");
    }
};

// The run's own folder beside the job swapped for a link to a private
// folder of the user's, and back, over and over while each run runs: every
// run ends as a run does (exit 0, its report in place), and nothing is
// written in the private folder or the temporary folder. (Through the
// folder's path, the report was appended to in the private folder, the
// private folder's files were moved into the shared folder, and scratch
// files and previous reports were written there.)
TEST_F(SharedJobFolder, ARunsFolderSwappedForALinkLeadsNowhereElse) {
    const PrivateFolder victim;
    const auto before = victim.contents();
    const int runs = run_count("HXMECH_TEST_SWAPPED_RUNS", 4);
    int swaps = 0;
    for (int i = 0; i < runs; ++i) {
        SCOPED_TRACE(i);
        FolderSwapper swapper(dir.path, ".hxmech-report-", victim.folder.path,
                              std::chrono::microseconds(200));
        const int status = run();
        swapper.stop();
        swaps += swapper.swaps();
        EXPECT_EQ(status, 0) << printed;
        EXPECT_EQ(victim.contents(), before);
        EXPECT_GT(read_file(dir.file("bem.KMX")).size(), 1000u);
        // A folder that was moved away when the run removed its own is left
        // where it was, empty: nothing of the run's is in it.
        for (const std::string& name : names_beginning(dir.path, ".moved-")) {
            EXPECT_TRUE(names_in(dir.path / name).empty()) << name;
            fs::remove(dir.path / name);
        }
        for (const std::string& name : report_folders()) {
            EXPECT_TRUE(names_in(dir.path / name).empty()) << name;
            fs::remove(dir.path / name);
        }
    }
    EXPECT_GT(swaps, 0);
    // The private folder, made in the temporary folder, and nothing else.
    EXPECT_EQ(names_in(temp.path),
              std::vector<std::string>{victim.folder.path.filename().string()});
    expect_job_folder_clean();
}

// Runs interrupted at random moments, from their start to their end, by
// Ctrl-C or kill: none leaves anything in the temporary folder, or its own
// folder beside the job.
TEST_F(SharedJobFolder, InterruptedRunsLeaveNothingInTheTemporaryFolder) {
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(run(), 0) << printed;
    const auto whole_run = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    std::mt19937 random(84);
    std::uniform_int_distribution<long> moment(0, whole_run.count());
    const int runs = run_count("HXMECH_TEST_INTERRUPTED_RUNS", 30);
    const std::string out = dir.file("out.txt");
    for (int i = 0; i < runs; ++i) {
        SCOPED_TRACE(i);
        const pid_t pid = start_program(args(), out, out);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(pid, i % 2 == 0 ? SIGINT : SIGTERM);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(names_in(temp.path).empty());
        EXPECT_TRUE(report_folders().empty());
    }
    fs::remove(out);
}

// The run's own folder removed under it before the engine looked at it (by
// another user of the shared folder, or by an interruption's clean-up): the
// engine never falls back to a scratch folder of its own in the temporary
// folder, which the run would leave behind. The run fails (its scratch
// files cannot be written) and says so once in its results.
TEST_F(SharedJobFolder, ARunsFolderRemovedUnderItLeavesNothingInTheTemporaryFolder) {
    const std::string out = dir.file("out.txt");
    const pid_t pid = start_program(args(), out, out);
    ASSERT_GT(pid, 0);
    bool removed = false;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (!removed && std::chrono::steady_clock::now() < give_up &&
           ::waitpid(pid, &status, WNOHANG) == 0) {
        for (const std::string& name : report_folders())
            removed = removed || ::rmdir((dir.path / name).c_str()) == 0;
        std::this_thread::yield();
    }
    if (removed) {
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    }
    ASSERT_TRUE(removed) << "the run's folder was never seen";
    EXPECT_TRUE(names_in(temp.path).empty());
    EXPECT_TRUE(report_folders().empty());
    const std::string results = read_file(dir.file("bem.results"));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
        std::size_t lines = 0;
        for (std::size_t at = results.find("RunError,"); at != std::string::npos;
             at = results.find("RunError,", at + 1))
            ++lines;
        EXPECT_EQ(lines, 1u) << results;
    } else {
        // The folder was removed before the run held it: it made another.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << read_file(out);
    }
}

// A run killed (SIGKILL) leaves its folder beside the job; the next run in
// the job folder removes it and says so, and leaves the folder of a run
// under way there as it is.
TEST_F(SharedJobFolder, AKilledRunsFolderIsRemovedByTheNextRun) {
    hold_the_run();
    const std::string out = dir.file("out.txt");
    const pid_t killed = start_program(args(), out, out);
    ASSERT_GT(killed, 0);
    const int killed_writer = hold_until_under_way(killed);
    const std::vector<std::string> left = report_folders();
    ASSERT_EQ(left.size(), 1u);

    // A run under way in the same folder, held at an include file of its own.
    const std::string held = dir.file("held.KMT");
    hold_the_run(held, "HOLDB");
    const std::string held_out = dir.file("held.txt");
    const pid_t running = start_program(
        {HX_CLI, "run", held, "--program", HX_PROGRAM_DIR, "--quiet"}, held_out, held_out);
    ASSERT_GT(running, 0);
    const int running_writer = hold_until_under_way(running, "HOLDB");
    std::vector<std::string> its_own;
    for (const std::string& name : report_folders())
        if (name != left[0]) its_own.push_back(name);
    ASSERT_EQ(its_own.size(), 1u);

    ::kill(killed, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    if (killed_writer >= 0) ::close(killed_writer);
    EXPECT_EQ(report_folders().size(), 2u);

    // Another job's run in the folder.
    const std::string other = dir.file("other.KMT");
    copy_file(kCommandRunJob, other);
    const std::string other_out = dir.file("other.txt");
    EXPECT_EQ(
        run_program({HX_CLI, "run", other, "--program", HX_PROGRAM_DIR}, other_out, other_out), 0);
    const std::string said = read_file(other_out);
    EXPECT_NE(said.find("hxmech: removed " + (dir.path / left[0]).string() +
                        ", the folder of an earlier run that ended without removing it"),
              std::string::npos)
        << said;
    EXPECT_EQ(report_folders(), its_own);

    ::kill(running, SIGTERM);
    ASSERT_EQ(::waitpid(running, &status, 0), running);
    if (running_writer >= 0) ::close(running_writer);
    EXPECT_TRUE(report_folders().empty());
}

// --- the engine's own folders ------------------------------------------------

// Runs through the C entry point in this process, with the environment put
// back after them.
class EngineFolders : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(lib.ok()) << ::dlerror();
        host.install();
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        job = dir.file("bem.KMT");
        copy_file(kCommandRunJob, job);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
    }
    void run() {
        const std::string results = dir.file("bem.results");
        fs::remove(results);
        lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "BEM", results.c_str());
    }
    static constexpr const char* kVariables[] = {"TMPDIR", "HXMECH_SCRATCH_FOLDER",
                                                 "HXMECH_REPORT_FOLDER", "HXMECH_KEEP_SCRATCH"};
    EngineLibrary lib;
    HostCapture host;
    TempFolder dir, temp;
    std::string job;
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

// A host's folder for the run's report and scratch files, in a shared
// folder, swapped for a link to a private folder of the user's and back
// while the run runs: the engine opens the folder once, never through a
// link, and writes through the folder it opened; nothing goes into the
// private folder. (Through the folder's path, scratch files and the report
// were written there.)
TEST_F(EngineFolders, AHostsFolderSwappedForALinkLeadsNowhereElse) {
    ASSERT_EQ(::chmod(dir.path.c_str(), 0777), 0);
    const PrivateFolder victim;
    const auto before = victim.contents();
    const fs::path own = dir.path / "hostrun";
    ::setenv("TMPDIR", temp.path.c_str(), 1);
    ::setenv("HXMECH_REPORT_FOLDER", own.c_str(), 1);
    ::setenv("HXMECH_SCRATCH_FOLDER", own.c_str(), 1);
    const int runs = run_count("HXMECH_TEST_SWAPPED_RUNS", 3);
    int swaps = 0;
    for (int i = 0; i < runs; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(fs::create_directory(own));
        fs::permissions(own, fs::perms::owner_all);
        FolderSwapper swapper(dir.path, "hostrun", victim.folder.path,
                              std::chrono::microseconds(200));
        run();
        swapper.stop();
        swaps += swapper.swaps();
        EXPECT_EQ(victim.contents(), before);
        fs::remove_all(own);
    }
    EXPECT_GT(swaps, 0);
}

// The temporary folder's KMORTEMP folder swapped for a link to a private
// folder of the user's and back, over and over: the engine looks at the
// KMORTEMP folder as it opened it and makes its scratch folder in the
// folder it looked at, never where the link leads. (Looked at by its path
// and made by its path, some runs made their folder in the private folder.)
// Runs that stop at once (a job file cut short) after their scratch folder
// is made, in two temporary folders by turns, so that each run makes one.
TEST_F(EngineFolders, AKmortempFolderSwappedForALinkLeadsNowhereElse) {
    const PrivateFolder victim;
    const auto before = victim.contents();
    TempFolder other_temp;
    const fs::path temps[] = {temp.path, other_temp.path};
    for (const fs::path& t : temps) ASSERT_EQ(::mkdir((t / "KMORTEMP").c_str(), 0700), 0);
    std::string text = read_file(job);
    text.resize(text.find("'[Results-Scalar]'"));
    std::ofstream(job, std::ios::binary | std::ios::trunc) << text;
    const int runs = run_count("HXMECH_TEST_KMORTEMP_RUNS", 200);
    FolderSwapper first(temps[0], "KMORTEMP", victim.folder.path, std::chrono::microseconds(20));
    FolderSwapper second(temps[1], "KMORTEMP", victim.folder.path, std::chrono::microseconds(20));
    for (int i = 0; i < runs; ++i) {
        ::setenv("TMPDIR", temps[i % 2].c_str(), 1);
        run();
    }
    first.stop();
    second.stop();
    EXPECT_GT(first.swaps() + second.swaps(), 0);
    EXPECT_EQ(victim.contents(), before);
}

}  // namespace
}  // namespace hxtest
