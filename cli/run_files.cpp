#include "run_files.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "entry/entry.h"
#include "util/private_folder.h"

namespace hxcli {

namespace {

std::string error_text(int error) {
    return std::strerror(error);
}

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

// --- clean-up of an interrupted run -----------------------------------------

RunCleanup& RunCleanup::instance() {
    // Never destroyed: the signal thread may still reach it while the
    // program ends.
    static RunCleanup* cleanup = new RunCleanup;
    return *cleanup;
}

void RunCleanup::watch_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, s);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread([signals] {
        int sig = 0;
        if (sigwait(&signals, &sig) != 0) return;
        RunCleanup& cleanup = RunCleanup::instance();
        {
            const std::lock_guard<std::mutex> hold(cleanup.commit());
            // The run has begun to put its results and report in place: it
            // finishes, and ends as it would have.
            if (cleanup.committing_) return;
            cleanup.remove_all();
        }
        // End the program by the signal that interrupted it.
        std::signal(sig, SIG_DFL);
        sigset_t one;
        sigemptyset(&one);
        sigaddset(&one, sig);
        pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
        std::raise(sig);
        ::_exit(128 + sig);
    }).detach();
}

void RunCleanup::set_scratch(const std::string& path) {
    const std::lock_guard<std::mutex> hold(state_);
    scratch_ = path;
}
bool RunCleanup::make_run_temp(std::string& problem) {
    // Below TMPDIR (else /tmp), in its KMORTEMP folder when there is one, as
    // the engine itself would place its scratch folder.
    const char* env = std::getenv("TMPDIR");
    fs::path base = (env && *env) ? fs::path(env) : fs::path("/tmp");
    // Its KMORTEMP folder only when it is the user's own (see the engine's
    // scratch folder): another user could move or replace the run's folder
    // in it.
    std::string why;
    if (hx::is_own_private_folder((base / "KMORTEMP").string(), why))
        base /= "KMORTEMP";
    else if (!why.empty())
        passed_over_ = "the folder " + why + ": the run's files are made in " + base.string();
    std::string templ = (base / "hxmech-run-XXXXXX").string();
    // Made and registered under the commit lock: the signal thread waits
    // for both, so no interruption falls between them.
    const std::lock_guard<std::mutex> no_interruption(commit_);
    if (::mkdtemp(templ.data()) == nullptr) {
        problem = "cannot make a temporary folder for the run in " + base.string() + ": " +
                  error_text(errno);
        return false;
    }
    const std::lock_guard<std::mutex> hold(state_);
    run_temp_ = templ;
    return true;
}

void RunCleanup::remove_run_temp() {
    std::string folder;
    {
        const std::lock_guard<std::mutex> hold(state_);
        folder.swap(run_temp_);
    }
    std::error_code ec;
    if (!folder.empty() && !std::getenv("HXMECH_KEEP_SCRATCH")) fs::remove_all(folder, ec);
}

void RunCleanup::set_private_file(const std::string& path) {
    const std::lock_guard<std::mutex> hold(state_);
    private_file_ = path;
}
void RunCleanup::set_staging(const std::string& path) {
    const std::lock_guard<std::mutex> hold(state_);
    staging_ = path;
}
void RunCleanup::set_lock_file(const std::string& path) {
    const std::lock_guard<std::mutex> hold(state_);
    lock_file_ = path;
}

void RunCleanup::remove_all() {
    const std::lock_guard<std::mutex> hold(state_);
    std::error_code ec;
    if (!scratch_.empty() && !std::getenv("HXMECH_KEEP_SCRATCH")) {
        // The engine may still make a file in it meanwhile: a second pass.
        for (int pass = 0; pass < 2 && fs::exists(scratch_, ec); ++pass)
            fs::remove_all(scratch_, ec);
    }
    if (!run_temp_.empty() && !std::getenv("HXMECH_KEEP_SCRATCH")) {
        for (int pass = 0; pass < 2 && fs::exists(run_temp_, ec); ++pass)
            fs::remove_all(run_temp_, ec);
    }
    if (!private_file_.empty()) fs::remove(private_file_, ec);
    if (!staging_.empty()) {
        for (int pass = 0; pass < 2 && fs::exists(staging_, ec); ++pass)
            fs::remove_all(staging_, ec);
    }
    // The empty report file made for the lock: no empty report is left.
    if (!lock_file_.empty() && fs::is_regular_file(lock_file_, ec) &&
        fs::file_size(lock_file_, ec) == 0 && !ec)
        fs::remove(lock_file_, ec);
}

// --- the run's own results ---------------------------------------------------

PrivateResults::~PrivateResults() {
    if (fd_ >= 0) ::close(fd_);
    if (on_disk_) {
        ::unlink(path_.c_str());
        RunCleanup::instance().set_private_file({});
    }
}

bool PrivateResults::make(const fs::path& results) {
    // In memory: the engine opens it again by its /proc path.
    fd_ = ::memfd_create("hxmech-results", MFD_CLOEXEC);
    if (fd_ >= 0) {
        path_ = "/proc/self/fd/" + std::to_string(fd_);
        if (::access(path_.c_str(), W_OK) == 0) return true;
        ::close(fd_);
        fd_ = -1;
    }
    std::error_code ec;
    std::vector<fs::path> folders;
    const fs::path tmp = fs::temp_directory_path(ec);
    if (!ec) folders.push_back(tmp);
    folders.push_back(results.parent_path().empty() ? fs::path(".") : results.parent_path());
    for (const fs::path& folder : folders) {
        std::string templ = (folder / ".hxmech-results-XXXXXX").string();
        // Made and registered with no interruption between.
        const std::lock_guard<std::mutex> no_interruption(RunCleanup::instance().commit());
        fd_ = ::mkstemp(templ.data());
        if (fd_ < 0) continue;
        path_ = templ;
        on_disk_ = true;
        RunCleanup::instance().set_private_file(path_);
        return true;
    }
    return false;
}

std::string PrivateResults::read() const {
    std::string text;
    if (fd_ < 0) return text;
    char block[65536];
    off_t at = 0;
    for (;;) {
        const ssize_t n = ::pread(fd_, block, sizeof block, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(block, static_cast<std::size_t>(n));
        at += n;
    }
    return text;
}

std::string append_whole(const std::string& results, const std::string& text) {
    // Never through a symbolic link (the command refuses one before the run).
    const int fd =
        ::open(results.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return error_text(errno);
    std::string problem;
    if (::flock(fd, LOCK_EX) != 0) problem = error_text(errno);
    // The length before this run's block, to take a failed append back to.
    struct stat before {};
    const bool regular = problem.empty() && ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode);
    std::size_t done = 0;
    while (problem.empty() && done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            problem = error_text(n < 0 ? errno : ENOSPC);
        else
            done += static_cast<std::size_t>(n);
    }
    // On the disk before the lock is given up (a file system that only finds
    // it full when it writes the blocks says so here).
    if (problem.empty() && regular && ::fsync(fd) != 0 && errno != EINVAL)
        problem = error_text(errno);
    if (!problem.empty() && regular && done > 0 && ::ftruncate(fd, before.st_size) != 0)
        problem +=
            "; the results file could not be cut back to its former length: " + error_text(errno);
    if (::close(fd) != 0 && problem.empty()) problem = error_text(errno);
    return problem;
}

// --- the lock on the output name ---------------------------------------------

OutputNameLock::~OutputNameLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool OutputNameLock::take(const fs::path& report, bool quiet, std::string& problem) {
    bool told = false;
    for (;;) {
        made_ = false;
        {
            // Made and registered with no interruption between.
            const std::lock_guard<std::mutex> no_interruption(RunCleanup::instance().commit());
            fd_ = ::open(report.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd_ >= 0) {
                made_ = true;
                RunCleanup::instance().set_lock_file(report.string());
            }
        }
        if (fd_ < 0 && errno == EEXIST) fd_ = ::open(report.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) {
            problem = error_text(errno);
            return false;
        }
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (!quiet && !told)
                std::fprintf(stderr, "hxmech: %s: another run writes this report; waiting for it\n",
                             report.c_str());
            told = true;
            while (::flock(fd_, LOCK_EX) != 0) {
                if (errno != EINTR) {
                    problem = error_text(errno);
                    return false;
                }
            }
        }
        // The run that held the lock may have moved its report into place
        // (or removed the empty file it made): the lock is taken again on
        // the file that the name holds now.
        struct stat held {
        }, now{};
        if (::fstat(fd_, &held) == 0 && ::stat(report.c_str(), &now) == 0 && same_file(held, now))
            return true;
        ::close(fd_);
        fd_ = -1;
    }
}

// --- the report in a folder of its own ----------------------------------------

ReportStaging::~ReportStaging() {
    if (folder_.empty()) return;
    std::error_code ec;
    fs::remove_all(folder_, ec);
    RunCleanup::instance().set_staging({});
}

bool ReportStaging::make(const fs::path& report_base, std::string& problem) {
    base_ = report_base;
    const fs::path folder = report_base.parent_path();
    std::string templ = (folder / ".hxmech-report-XXXXXX").string();
    // Made and registered with no interruption between.
    const std::lock_guard<std::mutex> no_interruption(RunCleanup::instance().commit());
    if (::mkdtemp(templ.data()) == nullptr) {
        problem = folder.string() + ": cannot make a folder for the report: " + error_text(errno);
        return false;
    }
    folder_ = templ;
    RunCleanup::instance().set_staging(folder_);
    return true;
}

bool ReportStaging::can_hold_scratch() const {
    return !folder_.empty() && folder_.size() + 1 <= hx::kScratchFolderMax;
}

namespace {

fs::path with_extension(const fs::path& base, const char* extension) {
    return fs::path(base.string() + extension);
}

}  // namespace

std::string ReportStaging::prepare(int lost_writes, bool& written) {
    written = false;
    const fs::path staged = fs::path(folder_) / base_.filename();
    const fs::path final_report = with_extension(base_, ".KMO");
    if (lost_writes > 0)
        return final_report.string() + ": " + std::to_string(lost_writes) +
               " report writes were lost";
    std::error_code ec;
    const fs::path report = with_extension(staged, ".KMO");
    if (!fs::exists(report, ec)) {
        // No page was written: the report of this run is empty.
        std::ofstream empty(report);
        if (!empty) return final_report.string() + ": cannot be written";
    }
    written = fs::file_size(report, ec) > 0 && !ec;
    // The engine wrote the plain-text copy beside the report as it wrote the
    // report (a copy it could not write whole is a lost report write); a
    // report without a page has none.
    const fs::path copy = with_extension(staged, ".KMX");
    if (!written) {
        fs::remove(copy, ec);
        return {};
    }
    if (!fs::is_regular_file(copy, ec))
        return with_extension(base_, ".KMX").string() +
               ": the plain-text copy could not be written whole";
    return {};
}

std::string ReportStaging::install() {
    // The report first, then its plain-text copy and drawing file; a file of
    // the previous report that this run has none of goes. Each file replaced
    // keeps a second name in the report's folder (".previous" and its
    // extension: no output name begins with a dot) until the run's results
    // are appended, so that it can be put back.
    moved_.clear();
    const fs::path staged = fs::path(folder_) / base_.filename();
    const fs::path kept_base = fs::path(folder_) / ".previous";
    std::string problem;
    for (const char* extension : {".KMO", ".KMX", ".BFD"}) {
        const fs::path from = with_extension(staged, extension);
        const fs::path to = with_extension(base_, extension);
        const fs::path kept = with_extension(kept_base, extension);
        std::error_code ec;
        const bool had = fs::exists(to, ec);
        if (had && ::link(to.c_str(), kept.c_str()) != 0 &&
            !fs::copy_file(to, kept, fs::copy_options::overwrite_existing, ec)) {
            problem = to.string() + ": the previous file could not be kept: " + ec.message();
            break;
        }
        if (fs::exists(from, ec))
            fs::rename(from, to, ec);
        else if (had)
            fs::remove(to, ec);
        if (ec) {
            problem = to.string() + ": " + ec.message();
            if (had) fs::remove(kept, ec);
            break;
        }
        moved_.push_back({extension, had});
    }
    if (!problem.empty()) {
        put_back();
        return problem;
    }
    RunCleanup::instance().set_lock_file({});
    return {};
}

void ReportStaging::put_back() {
    const fs::path kept_base = fs::path(folder_) / ".previous";
    for (auto m = moved_.rbegin(); m != moved_.rend(); ++m) {
        const fs::path to = with_extension(base_, m->extension);
        std::error_code ec;
        if (m->replaced)
            fs::rename(with_extension(kept_base, m->extension), to, ec);
        else
            fs::remove(to, ec);
    }
    moved_.clear();
}

}  // namespace hxcli
