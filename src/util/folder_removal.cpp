#include "util/folder_removal.h"

#include <dirent.h>
#include <fcntl.h>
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

// One reading of the open folder `dir` from where it stands to its end,
// each name removed: false when the listing cannot be read.
bool remove_listed_names(int dir, int depth, bool& removed, bool& stayed) {
    alignas(alignof(dirent64)) char block[4096];
    for (;;) {
        const ssize_t got = ::getdents64(dir, block, sizeof block);
        if (got < 0) return false;
        if (got == 0) return true;
        const auto end = static_cast<std::size_t>(got);
        for (std::size_t at = 0; at < end;) {
            unsigned short length = 0;
            unsigned char type = DT_UNKNOWN;
            if (at + offsetof(dirent64, d_name) > end) return false;
            std::memcpy(&length, block + at + offsetof(dirent64, d_reclen), sizeof length);
            std::memcpy(&type, block + at + offsetof(dirent64, d_type), sizeof type);
            if (length == 0 || at + length > end) return false;
            const char* name = block + at + offsetof(dirent64, d_name);
            at += length;
            if (is_dot_name(name)) continue;
            if (remove_name(dir, name, type, depth))
                removed = true;
            else
                stayed = true;
        }
    }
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
    bool gone = false;
    for (int pass = 0; pass < kMaxPasses && !gone; ++pass) {
        // A folder just opened is read from its start already.
        if (pass > 0 && ::lseek(dir, 0, SEEK_SET) != 0) break;
        bool removed = false, stayed = false;
        if (!remove_listed_names(dir, depth, removed, stayed)) break;
        if (stayed && !removed) break;
        if (::unlinkat(parent, name, AT_REMOVEDIR) == 0)
            gone = true;
        else if (errno != ENOTEMPTY && errno != EEXIST)
            break;
    }
    ::close(dir);
    return gone;
}

}  // namespace

bool remove_folder_tree(const char* path) {
    bool missing = false;
    return remove_folder_at(AT_FDCWD, path, 0, missing) || missing;
}

}  // namespace hx
