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
#include "util/folder_removal.h"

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

void RunCleanup::set_private_file(const std::string& path) {
    const std::lock_guard<std::mutex> hold(state_);
    private_file_ = path;
}
void RunCleanup::set_staging(int job_fd, const std::string& name, int fd) {
    const std::lock_guard<std::mutex> hold(state_);
    staging_job_fd_ = job_fd;
    staging_name_ = name;
    staging_fd_ = fd;
}
void RunCleanup::set_lock_file(const std::string& path) {
    const std::lock_guard<std::mutex> hold(state_);
    lock_file_ = path;
}

void RunCleanup::remove_all() {
    const std::lock_guard<std::mutex> hold(state_);
    std::error_code ec;
    if (!private_file_.empty()) fs::remove(private_file_, ec);
    // The report's folder with the engine's scratch files, through the
    // folder held (the engine may still make a file in it meanwhile: it is
    // emptied again until it can be removed).
    if (staging_fd_ >= 0)
        hx::remove_held_folder(staging_job_fd_, staging_name_.c_str(), staging_fd_);
    // The empty report file made for the lock: no empty report is left.
    struct stat st {};
    if (!lock_file_.empty() && ::lstat(lock_file_.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        st.st_size == 0)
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
    // Room for the whole file taken at once, then the bytes through a
    // small block: no growing copies, the room written once (a text resized
    // first is cleared in full before the read writes it again), and no
    // 64 KB block on the stack (16 fresh pages of the run's process).
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && st.st_size > 0)
        text.reserve(static_cast<std::size_t>(st.st_size));
    char block[16384];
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

std::string results_file_problem(const std::string& results) {
    struct stat st {};
    if (::lstat(results.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode))
            return results + ": the results file is a symbolic link; name the file itself";
        if (!S_ISREG(st.st_mode))
            return results + ": the results file is not a regular file (" +
                   (S_ISFIFO(st.st_mode)  ? "a named pipe"
                    : S_ISDIR(st.st_mode) ? "a folder"
                                          : "a device or socket") +
                   "); name a file";
    }
    // Opened as the append opens it, and without waiting: what was put in
    // its place meanwhile is looked at as opened.
    const int fd = ::open(
        results.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return results + ": cannot write the results file";
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!regular) return results + ": the results file is not a regular file; name a file";
    return {};
}

std::string results_text(std::string text) {
    for (char& ch : text)
        if (ch == '"' || ch == '\n' || ch == '\r') ch = '\'';
    return text;
}

std::string run_error_line(const std::string& reason) {
    return "RunError,\"" + results_text(reason) + "\",0\n";
}

std::string append_whole(const std::string& results, const std::string& text) {
    // Never through a symbolic link (the command refuses one before the run).
    // Nor to anything put in its place that is not a regular file (a named
    // pipe would hold the run at its open).
    const int fd = ::open(
        results.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return error_text(errno);
    std::string problem;
    // The length before this run's block, to take a failed append back to.
    struct stat before {};
    if (::fstat(fd, &before) != 0 || !S_ISREG(before.st_mode)) problem = "not a regular file";
    if (problem.empty() && ::flock(fd, LOCK_EX) != 0) problem = error_text(errno);
    const bool regular = problem.empty() && ::fstat(fd, &before) == 0;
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

}  // namespace hxcli
