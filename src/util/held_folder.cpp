/*
 * Opens or makes folders, checks that what was opened is what was meant, and keeps one open so
 * that files are reached through its descriptor, not its name. A folder comes from
 * open_named_folder or make_private_folder_at as a bare descriptor, which HeldFolder::hold then
 * owns until release or the destructor closes it. Failures come back as -1 with errno, which
 * folder_open_problem turns into text. HeldFolder keeps two paths: one for reaching files, one for
 * showing to people.
 */
#include "util/held_folder.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

#include "util/folder_removal.h"
#include "util/private_folder.h"

namespace hx {

namespace {

constexpr std::string_view kDescriptorFolder = "/proc/self/fd/";

// The path without the closing separators that would make a path lead
// through a symbolic link at its end ("/" itself stays).
std::string without_closing_separators(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// An inode number is unique only within its device, so both must match.
bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Six letters and digits, at random.
std::string random_letters() {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[6] = {};
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // No random source: the clock and the process stand in (a name
        // taken is made again under another).
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        unsigned long mix = static_cast<unsigned long>(now.tv_nsec) ^
                            (static_cast<unsigned long>(::getpid()) << 20) ^
                            static_cast<unsigned long>(now.tv_sec);
        for (unsigned char& b : bytes) {
            // One step of a linear congruential generator; the top byte is taken because the low
            // bits of such a sequence repeat soonest. The shift by 56 relies on a 64-bit unsigned
            // long.
            mix = mix * 6364136223846793005UL + 1442695040888963407UL;
            b = static_cast<unsigned char>(mix >> 56);
        }
    }
    std::string text;
    for (unsigned char b : bytes) text += kLetters[b % (sizeof kLetters - 1)];
    return text;
}

}  // namespace

bool is_descriptor_path(std::string_view path) {
    if (!path.starts_with(kDescriptorFolder)) return false;
    std::string_view number = path.substr(kDescriptorFolder.size());
    if (number.ends_with('/')) number.remove_suffix(1);
    // Nine digits at most keep the number within an int. "/proc/self/fd/7/" passes;
    // "/proc/self/fd/" and "/proc/self/fd/7/x" do not.
    if (number.empty() || number.size() > 9) return false;
    for (char c : number)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string descriptor_path(int fd) {
    if (fd < 0) return {};
    const std::string path = std::string(kDescriptorFolder) + std::to_string(fd);
    struct stat held {
    }, through{};
    // fstat asks the descriptor and stat follows the path, so without a working /proc the result
    // is empty and hold falls back to the shown path.
    if (::fstat(fd, &held) != 0 || ::stat(path.c_str(), &through) != 0) return {};
    return same_file(held, through) ? path : std::string();
}

int open_named_folder(const std::string& path) {
    if (path.empty()) {
        errno = ENOENT;
        return -1;
    }
    // A descriptor path is a link of the system's to the file the
    // descriptor holds: it is followed, and leads nowhere else.
    const int follow = is_descriptor_path(path) ? 0 : O_NOFOLLOW;
    return ::open(without_closing_separators(path).c_str(),
                  O_RDONLY | O_DIRECTORY | O_CLOEXEC | follow);
}

std::string folder_open_problem(const std::string& path, int error) {
    struct stat st {};
    // The lstat may change errno, so the text below is made from the `error` passed in. If the
    // name has become a folder meanwhile, the system's text is given.
    if ((error == ENOTDIR || error == ELOOP) &&
        ::lstat(without_closing_separators(path).c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) return path + " is a symbolic link";
        if (!S_ISDIR(st.st_mode)) return path + " is not a folder";
    }
    return path + ": " + std::strerror(error);
}

std::string shown_folder_path(const std::string& path) {
    std::string shown = path;
    if (is_descriptor_path(path)) {
        char target[PATH_MAX];
        const ssize_t n =
            ::readlink(without_closing_separators(path).c_str(), target, sizeof target - 1);
        // readlink writes no terminating NUL, hence the length n. A target without a leading '/'
        // is no path, and `path` is then shown unchanged.
        if (n > 0 && target[0] == '/') shown.assign(target, static_cast<std::size_t>(n));
    }
    if (shown.empty() || shown.back() != '/') shown += '/';
    return shown;
}

int make_private_folder_at(int parent, std::string_view prefix, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = std::string(prefix) + random_letters();
        if (::mkdirat(parent, name.c_str(), 0700) != 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        const int fd =
            ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            // A link, or nothing, where the folder was made: another name.
            if (errno == ENOTDIR || errno == ELOOP || errno == ENOENT) continue;
            return -1;
        }
        // The mode the folder was made with, whatever the process's mask
        // took away from it.
        struct stat st {};
        // The checks and the mode change go through the descriptor, so they concern the folder
        // opened even if its name now leads elsewhere. The seek puts the reading position back to
        // the start for later listings. A folder that fails is closed but not removed.
        const bool own = ::fstat(fd, &st) == 0 && private_folder_problem(name, st).empty() &&
                         open_folder_is_empty(fd) && ::fchmod(fd, 0700) == 0 &&
                         ::lseek(fd, 0, SEEK_SET) == 0;
        if (own) return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

void HeldFolder::hold(int fd, std::string shown) {
    // `fd` must not be the descriptor already held, as it would be closed here. `shown` is a copy,
    // so passing this object's own shown() survives the clearing.
    release();
    fd_ = fd;
    if (!shown.empty() && shown.back() != '/') shown += '/';
    shown_ = std::move(shown);
    const std::string through = descriptor_path(fd);
    path_ = through.empty() ? shown_ : through + "/";
}

void HeldFolder::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    path_.clear();
    shown_.clear();
}

std::string HeldFolder::shown_path(std::string_view file_path) const {
    // The closing '/' of path_ keeps "/proc/self/fd/7/" from matching "/proc/self/fd/71/a". With
    // "/tmp/run/" as shown_, "/proc/self/fd/7/a" becomes "/tmp/run/a".
    if (fd_ < 0 || path_ == shown_ || !file_path.starts_with(path_)) return std::string(file_path);
    return shown_ + std::string(file_path.substr(path_.size()));
}

}  // namespace hx
