// The run's scratch folder and the host's report folder, held by descriptor.
#include "entry/run_folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "entry/entry.h"
#include "runhost.h"
#include "util/folder_removal.h"
#include "util/held_folder.h"
#include "util/private_folder.h"

namespace hx {

namespace {

std::string with_separator(std::string folder) {
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder;
}

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

constexpr std::string_view kScratchPrefix = "hxmech-";
// The longest temporary folder, counted without its closing separator, that
// leaves room for "<folder>/hxmech-XXXXXX/" in the 255 characters of the
// scratch folder: 240. (The run reaches its files through the folder's
// descriptor; the folder's own path is what the host is told, and what the
// run uses where the system has no /proc.)
constexpr std::size_t kTempFolderMax = kScratchFolderMax - kScratchPrefix.size() - 6 - 2;

// The folder a scratch folder of the engine's is made in, opened: the
// system's temporary folder (TMPDIR when set, else /tmp), or its KMORTEMP
// folder when that is the user's own. Its path, with its closing separator,
// in `base`. -1 with the reason in `problem` when the run cannot have a
// scratch folder there.
int open_scratch_base(std::string& base, std::string& problem) {
    const char* env = std::getenv("TMPDIR");
    base = with_separator((env && *env) ? env : "/tmp");
    // The temporary folder is the user's setting: a link on its path is
    // followed, once; everything below it is reached through the folder
    // opened.
    int fd = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        problem = "the temporary folder " + base + " is not a folder (TMPDIR)";
        return -1;
    }
    // The temporary folder's KMORTEMP folder serves when it is the user's
    // own; one that another user owns or can write in is passed over (that
    // user could move or replace the run's scratch folder), and the host is
    // told so. It is looked at as opened (never through a link put in its
    // place after a look by its name), and the scratch folder is made in
    // the folder looked at.
    const std::string kmortemp = base + "KMORTEMP";
    std::string why;
    const int own = ::openat(fd, "KMORTEMP", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    if (own >= 0) {
        if (::fstat(own, &st) == 0) why = private_folder_problem(kmortemp, st);
        if (why.empty()) {
            ::close(fd);
            fd = own;
            base += "KMORTEMP/";
        } else {
            ::close(own);
        }
    } else if (errno != ENOENT && ::fstatat(fd, "KMORTEMP", &st, AT_SYMLINK_NOFOLLOW) == 0) {
        why = private_folder_problem(kmortemp, st);
    }
    if (!why.empty())
        runhost_console_text(("ZELKA - The folder " + why +
                              ": the scratch folder is made in the temporary folder itself")
                                 .c_str());
    const std::string folder = base.substr(0, base.size() - 1);
    if (folder.size() > kTempFolderMax) {
        problem = "the temporary folder " + folder + " is too long (" +
                  std::to_string(folder.size()) + " characters; at most " +
                  std::to_string(kTempFolderMax) + ") to hold a scratch folder for the run";
        ::close(fd);
        return -1;
    }
    return fd;
}

// The scratch folder the engine made, kept from one run to the next in the
// process: at a run's end it is emptied rather than removed, and the next
// run takes it again when it is still the folder that was made. Removing a
// folder costs far more than removing the files in it: the folder's own
// block is freed, which on a file system that discards freed blocks waits
// for the device; files removed before they reach the disk have no blocks.
// The folder is removed when the process ends or the library is unloaded.
// It is held open, and so is the folder it was made in: everything is done
// through them, never again by the path.
class EngineScratchFolder {
  public:
    EngineScratchFolder() = default;
    EngineScratchFolder(const EngineScratchFolder&) = delete;
    EngineScratchFolder& operator=(const EngineScratchFolder&) = delete;
    ~EngineScratchFolder() {
        if (is_made_one()) remove_held_folder(parent_, name_.c_str(), folder_.fd());
        forget();
    }

    // The scratch folder of a run starting now, made in the open folder
    // `base_fd` (whose path is `base`; taken over) or the kept one taken
    // again; its path, empty with the reason when none can be made.
    std::string take_for_run(int base_fd, const std::string& base, std::string& problem) {
        if (folder_.held() && !can_take_again(base_fd, base)) forget();
        if (folder_.held()) {
            ::close(base_fd);
        } else if (!make(base_fd, base, problem)) {
            return {};
        }
        in_run_ = true;
        return folder_.path();
    }
    const std::string& shown() const { return folder_.shown(); }
    const HeldFolder& folder() const { return folder_; }

    // At a run's end, and at a run's start for a folder whose run did not
    // reach its end: what the run left is removed and the folder kept; a
    // folder that cannot be emptied is removed. Asked to keep the scratch
    // files (HXMECH_KEEP_SCRATCH), the folder and files are left as they
    // are and the folder forgotten: the next run makes a new one.
    void end_run() {
        if (!in_run_) return;
        in_run_ = false;
        if (maker_ != ::getpid() || std::getenv("HXMECH_KEEP_SCRATCH")) {
            forget();
        } else if (!empty_open_folder(folder_.fd())) {
            if (is_made_one()) remove_held_folder(parent_, name_.c_str(), folder_.fd());
            forget();
        }
    }

  private:
    bool make(int base_fd, const std::string& base, std::string& problem) {
        std::string name;
        const int fd = make_private_folder_at(base_fd, kScratchPrefix, name);
        if (fd < 0) {
            problem =
                "cannot make a scratch folder for the run in " + base + ": " + std::strerror(errno);
            ::close(base_fd);
            return false;
        }
        parent_ = base_fd;
        base_ = base;
        name_ = name;
        maker_ = ::getpid();
        folder_.hold(fd, base + name);
        return true;
    }

    // Let the folder go (the descriptors closed), leaving it as it is.
    void forget() {
        folder_.release();
        if (parent_ >= 0) ::close(parent_);
        parent_ = -1;
        name_.clear();
        base_.clear();
    }

    // The folder as made, in the process that made it, still under its name
    // in the folder it was made in (a child process that a host forks after
    // a run has the parent's folder in its memory: it is the parent's,
    // neither to use nor to remove).
    bool is_made_one() const {
        if (!folder_.held() || maker_ != ::getpid()) return false;
        struct stat held {
        }, named{};
        return ::fstat(folder_.fd(), &held) == 0 &&
               ::fstatat(parent_, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
               S_ISDIR(named.st_mode) && same_file(held, named);
    }

    // The kept folder serves the run when it is still the one made: under
    // its name in the folder the run would make it in now (TMPDIR, or its
    // KMORTEMP folder, may have changed, or been put elsewhere), the same
    // folder (not a link put in its place), the user's own with its mode as
    // made (0700), and empty: the scratch units reopen a file that is there,
    // so no scratch file of an earlier run may be taken up again. One that
    // is ours but does not serve is removed when empty (rmdir removes
    // nothing else).
    bool can_take_again(int base_fd, const std::string& base) {
        if (maker_ != ::getpid()) return false;
        struct stat now_base {
        }, made_base{}, st{};
        const bool serves = base == base_ && ::fstat(base_fd, &now_base) == 0 &&
                            ::fstat(parent_, &made_base) == 0 && same_file(now_base, made_base) &&
                            is_made_one() && ::fstat(folder_.fd(), &st) == 0 &&
                            st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700 &&
                            ::lseek(folder_.fd(), 0, SEEK_SET) == 0 &&
                            open_folder_is_empty(folder_.fd());
        if (!serves && is_made_one()) ::unlinkat(parent_, name_.c_str(), AT_REMOVEDIR);
        return serves;
    }

    HeldFolder folder_;
    int parent_ = -1;   // the folder it was made in, held open
    std::string base_;  // that folder's path, with its closing separator
    std::string name_;  // its name there
    pid_t maker_ = 0;
    bool in_run_ = false;  // given to a run whose end has not come
};

EngineScratchFolder g_engine_scratch;

// The host's own folder of the run (HXMECH_SCRATCH_FOLDER), which it makes
// afresh for the run and removes after it: held as the scratch folder when
// it is an empty folder of the user's own that no other user can write in,
// whose path, with its separator, the run environment holds whole. False
// with the reason when a folder was named that cannot serve (the engine
// then makes its own); false without one when none was named.
HeldFolder g_host_scratch;

bool take_host_scratch_folder(std::string& why) {
    g_host_scratch.release();
    const char* named = std::getenv(kScratchFolderVariable);
    if (!named || !*named) return false;
    const std::string folder = with_separator(named);
    if (folder.size() > kScratchFolderMax) {
        why = folder + " is longer than " + std::to_string(kScratchFolderMax) + " characters";
        return false;
    }
    const int fd = open_named_folder(folder);
    if (fd < 0) {
        why = folder_open_problem(folder, errno);
        return false;
    }
    struct stat st {};
    why = ::fstat(fd, &st) == 0 ? private_folder_problem(folder, st) : folder + ": cannot be read";
    // An empty folder: no scratch file of an earlier run is taken up again.
    if (why.empty() && !open_folder_is_empty(fd)) why = folder + " is not empty";
    if (!why.empty()) {
        ::close(fd);
        return false;
    }
    g_host_scratch.hold(fd, shown_folder_path(folder));
    return true;
}

// The host's report folder of the run, held open; refused when it is named
// but cannot serve.
HeldFolder g_report_folder;
bool g_report_refused = false;

}  // namespace

std::string take_run_scratch_folder(std::string& problem) {
    g_engine_scratch.end_run();
    std::string why;
    if (take_host_scratch_folder(why)) {
        // The host's own folder is the host's to remove.
        runhost_scratch_folder(g_host_scratch.shown().c_str());
        return g_host_scratch.path();
    }
    if (!why.empty())
        runhost_console_text(
            ("ZELKA - The host's folder " + why + ": the run makes a scratch folder of its own")
                .c_str());
    std::string base;
    const int base_fd = open_scratch_base(base, problem);
    if (base_fd < 0) return {};
    std::string scratch = g_engine_scratch.take_for_run(base_fd, base, problem);
    if (!scratch.empty()) runhost_scratch_folder(g_engine_scratch.shown().c_str());
    return scratch;
}

std::string take_report_folder() {
    g_report_folder.release();
    g_report_refused = false;
    const char* named = std::getenv(kReportFolderVariable);
    if (!named || !*named) return {};
    const std::string folder = with_separator(named);
    const int fd = open_named_folder(folder);
    if (fd < 0) {
        g_report_refused = true;
        runhost_console_text(("ZELKA - The host's report folder " +
                              folder_open_problem(folder, errno) + ": no report is written")
                                 .c_str());
        return {};
    }
    g_report_folder.hold(fd, shown_folder_path(folder));
    return g_report_folder.path();
}

bool report_folder_refused() {
    return g_report_refused;
}

bool report_in_hosts_folder() {
    return g_report_folder.held();
}

void end_run_scratch_folder() {
    g_engine_scratch.end_run();
    g_host_scratch.release();
}

std::string shown_path(std::string_view path) {
    const HeldFolder* folders[] = {&g_host_scratch, &g_engine_scratch.folder(), &g_report_folder};
    for (const HeldFolder* f : folders) {
        std::string shown = f->shown_path(path);
        if (shown != path) return shown;
    }
    return std::string(path);
}

}  // namespace hx
