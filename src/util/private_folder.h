// Whether a folder that a run would make its files in is the running user's
// own: a real folder (not a symbolic link), owned by the effective user and
// writable by no one else. A folder that another user can write in (or owns)
// lets that user move or replace what the run makes there.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace hx {

// True when `path` is such a folder; otherwise false with the reason in `why`
// (empty when there is no folder at all).
inline bool is_own_private_folder(const std::string& path, std::string& why) {
    why.clear();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return false;
    if (S_ISLNK(st.st_mode)) {
        why = path + " is a symbolic link";
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        why = path + " is not a folder";
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        why = path + " belongs to another user";
        return false;
    }
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        why = path + " can be written by other users";
        return false;
    }
    return true;
}

}  // namespace hx
