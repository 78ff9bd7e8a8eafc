#include "report_staging.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "entry/entry.h"
#include "run_files.h"
#include "util/folder_removal.h"
#include "util/held_folder.h"

namespace hxcli {

namespace {

constexpr std::string_view kFolderPrefix = ".hxmech-report-";

std::string error_text(int error) {
    return std::strerror(error);
}

// Whether `name` is a report folder's name: the prefix and six letters or
// digits, as make_private_folder_at makes it.
bool is_report_folder_name(std::string_view name) {
    if (!name.starts_with(kFolderPrefix) || name.size() != kFolderPrefix.size() + 6) return false;
    for (char c : name.substr(kFolderPrefix.size()))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// The names in the open folder `dir` (read through a descriptor of its own).
std::vector<std::string> names_in(int dir) {
    std::vector<std::string> names;
    const int own = ::dup(dir);
    if (own < 0) return names;
    DIR* d = ::fdopendir(own);
    if (!d) {
        ::close(own);
        return names;
    }
    ::rewinddir(d);
    while (const dirent* entry = ::readdir(d)) names.emplace_back(entry->d_name);
    ::closedir(d);
    return names;
}

bool exists_at(int dir, const std::string& name, struct stat& st) {
    return ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Copy the regular file `from` of the open folder `from_dir` to `to` in
// `to_dir`, neither through a symbolic link: false with errno on a failure.
bool copy_file_at(int from_dir, const std::string& from, int to_dir, const std::string& to) {
    const int in = ::openat(from_dir, from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return false;
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        errno = EINVAL;
        return false;
    }
    const int out =
        ::openat(to_dir, to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool ok = out >= 0;
    char block[65536];
    while (ok) {
        const ssize_t n = ::read(in, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = ::write(out, block + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            ok = w > 0;
            if (ok) done += w;
        }
    }
    const int error = errno;
    if (out >= 0 && ::close(out) != 0) ok = false;
    ::close(in);
    if (!ok && out >= 0) ::unlinkat(to_dir, to.c_str(), 0);
    errno = error;
    return ok;
}

}  // namespace

int sweep_left_report_folders(int job_fd, const fs::path& job_folder, bool quiet) {
    int removed = 0;
    for (const std::string& name : names_in(job_fd)) {
        if (!is_report_folder_name(name)) continue;
        // Never through a link; only the user's own folders.
        const int fd =
            ::openat(job_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        // A lock that can be taken is held by no run: the run that made the
        // folder has ended (the system gives a lock up with the process). A
        // run that made the folder this moment and has not locked it yet
        // finds it locked, or removed, and makes another.
        const bool left = ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() &&
                          ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (left && hx::remove_held_folder(job_fd, name.c_str(), fd)) {
            ++removed;
            if (!quiet)
                std::fprintf(stderr,
                             "hxmech: removed %s, the folder of an earlier run that ended "
                             "without removing it\n",
                             (job_folder / name).c_str());
        }
        ::close(fd);
    }
    return removed;
}

ReportStaging::~ReportStaging() {
    if (fd_ >= 0) {
        hx::remove_held_folder(job_fd_, name_.c_str(), fd_);
        RunCleanup::instance().set_staging(-1, {}, -1);
        ::close(fd_);
    }
    if (job_fd_ >= 0) ::close(job_fd_);
}

bool ReportStaging::make(const fs::path& report_base, bool quiet, std::string& problem) {
    base_ = report_base;
    file_ = report_base.filename().string();
    const fs::path folder = report_base.parent_path().empty() ? "." : report_base.parent_path();
    job_fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (job_fd_ < 0) {
        problem = folder.string() + ": cannot make a folder for the report: " + error_text(errno);
        return false;
    }
    sweep_left_report_folders(job_fd_, folder, quiet);
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        // Made, locked and registered with no interruption between.
        const std::lock_guard<std::mutex> no_interruption(RunCleanup::instance().commit());
        std::string name;
        const int fd = hx::make_private_folder_at(job_fd_, kFolderPrefix, name);
        if (fd < 0) {
            problem =
                folder.string() + ": cannot make a folder for the report: " + error_text(errno);
            return false;
        }
        // Another run's sweep that took the new folder's lock first is
        // removing it (or has removed it): another folder is made. A file
        // system without locks leaves the folder unlocked, and the sweeps
        // there cannot lock it either.
        struct stat st {};
        const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (taken || ::fstat(fd, &st) != 0 || st.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        name_ = name;
        RunCleanup::instance().set_staging(job_fd_, name_, fd_);
    }
    if (fd_ < 0) {
        problem = folder.string() + ": cannot make a folder for the report";
        return false;
    }
    folder_ = hx::descriptor_path(fd_);
    if (folder_.empty()) folder_ = (folder / name_).string();
    return true;
}

void ReportStaging::hand_to_engine() const {
    ::setenv(hx::kReportFolderVariable, folder_.c_str(), 1);
    ::setenv(hx::kReportTextCopyVariable, "1", 1);
    if (std::getenv("HXMECH_KEEP_SCRATCH")) {
        ::unsetenv(hx::kScratchFolderVariable);
    } else {
        ::setenv(hx::kScratchFolderVariable, folder_.c_str(), 1);
        ::setenv("TMPDIR", folder_.c_str(), 1);
    }
}

namespace {

fs::path with_extension(const fs::path& base, const char* extension) {
    return fs::path(base.string() + extension);
}

}  // namespace

std::string ReportStaging::prepare(int lost_writes, bool& written) {
    written = false;
    const fs::path final_report = with_extension(base_, ".KMO");
    if (lost_writes > 0)
        return final_report.string() + ": " + std::to_string(lost_writes) +
               " report writes were lost";
    const std::string report = file_ + ".KMO";
    struct stat st {};
    if (!exists_at(fd_, report, st)) {
        // No page was written: the report of this run is empty.
        const int fd = ::openat(fd_, report.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 || ::fstat(fd, &st) != 0) {
            if (fd >= 0) ::close(fd);
            return final_report.string() + ": cannot be written";
        }
        ::close(fd);
    }
    if (!S_ISREG(st.st_mode)) return final_report.string() + ": cannot be written";
    written = st.st_size > 0;
    // The engine wrote the plain-text copy beside the report as it wrote the
    // report (a copy it could not write whole is a lost report write); a
    // report without a page has none.
    const std::string copy = file_ + ".KMX";
    if (!written) {
        ::unlinkat(fd_, copy.c_str(), 0);
        return {};
    }
    if (!exists_at(fd_, copy, st) || !S_ISREG(st.st_mode))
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
    std::string problem;
    for (const char* extension : {".KMO", ".KMX", ".BFD"}) {
        const std::string file = file_ + extension;
        const std::string kept = std::string(".previous") + extension;
        const fs::path to = with_extension(base_, extension);
        struct stat st {};
        const bool had = exists_at(job_fd_, file, st);
        if (had && ::linkat(job_fd_, file.c_str(), fd_, kept.c_str(), 0) != 0 &&
            !copy_file_at(job_fd_, file, fd_, kept)) {
            problem = to.string() + ": the previous file could not be kept: " + error_text(errno);
            break;
        }
        int moved = 0;
        if (exists_at(fd_, file, st))
            moved = ::renameat(fd_, file.c_str(), job_fd_, file.c_str());
        else if (had)
            moved = ::unlinkat(job_fd_, file.c_str(), 0);
        if (moved != 0) {
            problem = to.string() + ": " + error_text(errno);
            if (had) ::unlinkat(fd_, kept.c_str(), 0);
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
    for (auto m = moved_.rbegin(); m != moved_.rend(); ++m) {
        const std::string file = file_ + m->extension;
        if (m->replaced)
            ::renameat(fd_, (std::string(".previous") + m->extension).c_str(), job_fd_,
                       file.c_str());
        else
            ::unlinkat(job_fd_, file.c_str(), 0);
    }
    moved_.clear();
}

}  // namespace hxcli
