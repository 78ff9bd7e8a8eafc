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
// A folder is read again from its start after a pass that removed names (a
// listing read while names are removed may skip some); a pass that removes
// nothing while names stay ends the removal.
constexpr int kMaxPasses = 8;

bool empty_folder(int dir, int depth);

// Remove the name `name` of the open folder `dir`: a file or link at once,
// a folder after what it holds.
bool remove_name(int dir, const char* name, unsigned char type, int depth) {
    if (type != DT_DIR) {
        if (::unlinkat(dir, name, 0) == 0) return true;
        if (errno != EISDIR) return false;
    }
    if (depth >= kMaxDepth) return false;
    const int sub = ::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (sub < 0) return false;
    const bool emptied = empty_folder(sub, depth + 1);
    ::close(sub);
    return emptied && ::unlinkat(dir, name, AT_REMOVEDIR) == 0;
}

bool is_dot_name(const char* name) {
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// Remove all that the open folder `dir` holds.
bool empty_folder(int dir, int depth) {
    alignas(alignof(dirent64)) char block[4096];
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (::lseek(dir, 0, SEEK_SET) != 0) return false;
        bool removed = false, stayed = false;
        for (;;) {
            const ssize_t got = ::getdents64(dir, block, sizeof block);
            if (got < 0) return false;
            if (got == 0) break;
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
        if (!removed) return !stayed;
    }
    return false;
}

}  // namespace

bool remove_folder_tree(const char* path) {
    const int dir = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return errno == ENOENT;
    const bool emptied = empty_folder(dir, 0);
    ::close(dir);
    return emptied && ::rmdir(path) == 0;
}

}  // namespace hx
