#include "util/folder_removal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace hx {

namespace {

constexpr int kMaxDepth = 16;
// A folder whose removal finds it still holding names (a listing read while
// names are removed may skip some) is read again from its start; a pass
// that removes nothing while names stay ends the removal.
constexpr int kMaxPasses = 8;

bool remove_folder_at(int parent, const char* name, int depth, bool& missing);

// What a pass over a folder's names leaves to do.
enum class PassEnd { kDone, kAgain, kFailed };

// Remove the name `name` of the open folder `dir`: a file or link at once,
// a folder after what it holds.
bool remove_name(int dir, const char* name, unsigned char type, int depth) {
    if (type != DT_DIR) {
        if (::unlinkat(dir, name, 0) == 0) return true;
        if (errno != EISDIR) return false;
    }
    if (depth >= kMaxDepth) return false;
    bool missing = false;
    return remove_folder_at(dir, name, depth + 1, missing);
}

bool is_dot_name(const char* name) {
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// How a reading of a folder's listing ended.
enum class Listing { kRead, kStopped, kUnreadable };

// One reading of the open folder `dir` from where it stands to its end:
// `visit(name, type)` is called for each name but "." and "..", and the
// reading stops where it returns false.
template <class Visit>
Listing read_listing(int dir, Visit visit) {
    alignas(alignof(dirent64)) char block[4096];
    for (;;) {
        const ssize_t got = ::getdents64(dir, block, sizeof block);
        if (got < 0) return Listing::kUnreadable;
        if (got == 0) return Listing::kRead;
        const auto end = static_cast<std::size_t>(got);
        for (std::size_t at = 0; at < end;) {
            unsigned short length = 0;
            unsigned char type = DT_UNKNOWN;
            if (at + offsetof(dirent64, d_name) > end) return Listing::kUnreadable;
            std::memcpy(&length, block + at + offsetof(dirent64, d_reclen), sizeof length);
            std::memcpy(&type, block + at + offsetof(dirent64, d_type), sizeof type);
            if (length == 0 || at + length > end) return Listing::kUnreadable;
            const char* name = block + at + offsetof(dirent64, d_name);
            at += length;
            if (!is_dot_name(name) && !visit(name, type)) return Listing::kStopped;
        }
    }
}

// One reading of the open folder `dir` from where it stands to its end,
// each name removed: false when the listing cannot be read.
bool remove_listed_names(int dir, int depth, bool& removed, bool& stayed) {
    return read_listing(dir, [&](const char* name, unsigned char type) {
               if (remove_name(dir, name, type, depth))
                   removed = true;
               else
                   stayed = true;
               return true;
           }) == Listing::kRead;
}

// Passes over the names of the open folder `dir`, each removing what it
// lists, until `left_as_wanted` (called after each pass with whether the
// pass removed anything) says the folder is left as wanted: true then; false
// when a name cannot be removed or the passes run out. A listing read while
// names are removed may skip some, hence a pass that removed names is never
// the last word on what the folder holds.
template <class LeftAsWanted>
bool clear_open_folder(int dir, int depth, LeftAsWanted left_as_wanted) {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        // A folder just opened is read from its start already.
        if (pass > 0 && ::lseek(dir, 0, SEEK_SET) != 0) return false;
        bool removed = false, stayed = false;
        if (!remove_listed_names(dir, depth, removed, stayed)) return false;
        if (stayed && !removed) return false;
        switch (left_as_wanted(removed)) {
            case PassEnd::kDone:
                return true;
            case PassEnd::kFailed:
                return false;
            case PassEnd::kAgain:
                break;
        }
    }
    return false;
}

// Remove the folder `name` of the open folder `parent` (or the path, with
// AT_FDCWD) with all it holds; `missing` tells that there was no such
// folder to open. After each pass over its names the folder
// itself is removed: the removal is the check that the pass left it empty,
// where a second reading of the listing was made to find nothing.
bool remove_folder_at(int parent, const char* name, int depth, bool& missing) {
    const int dir = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    missing = dir < 0 && errno == ENOENT;
    if (dir < 0) return false;
    const bool gone = clear_open_folder(dir, depth, [&](bool) {
        if (::unlinkat(parent, name, AT_REMOVEDIR) == 0) return PassEnd::kDone;
        return errno == ENOTEMPTY || errno == EEXIST ? PassEnd::kAgain : PassEnd::kFailed;
    });
    ::close(dir);
    return gone;
}

}  // namespace

bool remove_folder_tree(const char* path) {
    bool missing = false;
    return remove_folder_at(AT_FDCWD, path, 0, missing) || missing;
}

bool empty_folder(const char* path) {
    const int dir = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return false;
    const bool empty = empty_open_folder(dir);
    ::close(dir);
    return empty;
}

bool empty_open_folder(int dir) {
    if (::lseek(dir, 0, SEEK_SET) != 0) return false;
    // Empty when a whole pass finds no name to remove.
    return clear_open_folder(
        dir, 0, [](bool removed) { return removed ? PassEnd::kAgain : PassEnd::kDone; });
}

bool remove_held_folder(int parent, const char* name, int dir) {
    // A name made meanwhile in the folder (by a run still writing in it)
    // fails the removal of the folder: it is emptied again.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (!empty_open_folder(dir)) return false;
        struct stat held {
        }, named{};
        if (::fstat(dir, &held) != 0) return false;
        if (held.st_nlink == 0) return true;  // removed already
        if (::fstatat(parent, name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            named.st_dev != held.st_dev || named.st_ino != held.st_ino)
            return false;
        if (::unlinkat(parent, name, AT_REMOVEDIR) == 0) return true;
        if (errno != ENOTEMPTY && errno != EEXIST) return false;
    }
    return false;
}

bool open_folder_is_empty(int dir) {
    return read_listing(dir, [](const char*, unsigned char) { return false; }) == Listing::kRead;
}

}  // namespace hx
