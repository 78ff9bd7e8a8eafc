// Whether a folder that a run would make its files in is the running user's
// own: a real folder (not a symbolic link), owned by the effective user and
// writable by no one else. A folder that another user can write in (or owns)
// lets that user move or replace what the run makes there.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace hx {

// Why the file that `st` describes (as lstat or fstat saw it, at `path`) is
// not such a folder; empty when it is.
inline std::string private_folder_problem(const std::string& path, const struct stat& st) {
    if (S_ISLNK(st.st_mode)) return path + " is a symbolic link";
    if (!S_ISDIR(st.st_mode)) return path + " is not a folder";
    if (st.st_uid != ::geteuid()) return path + " belongs to another user";
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return path + " can be written by other users";
    return {};
}

// True when `path` is such a folder; otherwise false with the reason in `why`
// (empty when there is no folder at all).
inline bool is_own_private_folder(const std::string& path, std::string& why) {
    why.clear();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return false;
    why = private_folder_problem(path, st);
    return why.empty();
}

}  // namespace hx
