// A folder that a run makes, or is given, for its files, held open by
// descriptor for as long as the run uses it. Its files are reached through
// the descriptor's path "/proc/self/fd/N/", which leads to the folder held
// whatever happens meanwhile to the names on the path by which it was found:
// in a folder that other users can write in, one of them could otherwise
// move the run's folder away and put a symbolic link in its place, and the
// run would write wherever the link leads.
#pragma once

#include <string>
#include <string_view>

namespace hx {

// Whether `path` names a descriptor of this process, "/proc/self/fd/N" (with
// or without a closing '/').
bool is_descriptor_path(std::string_view path);

// The path "/proc/self/fd/N" of the open descriptor `fd` when that path leads
// to what `fd` holds (the system has /proc); empty otherwise.
std::string descriptor_path(int fd);

// Open, for reading, the folder that `path` names: never through a symbolic
// link at its end (a closing '/' does not count), or, for a descriptor path,
// the folder that the descriptor holds. -1 with errno when it cannot be
// opened: ENOTDIR for a link or anything but a folder.
int open_named_folder(const std::string& path);

// Why the folder `path` could not be opened (`error` the errno that
// open_named_folder left): "<path> is a symbolic link", "<path> is not a
// folder" or "<path>: <the system's text>".
std::string folder_open_problem(const std::string& path, int error);

// The path by which a folder named `path` is shown on the console and to the
// host, with its closing '/': for a descriptor path, the path of the folder
// it holds as the system gives it; otherwise `path` itself.
std::string shown_folder_path(const std::string& path);

// Make a new folder named `prefix` and six random letters and digits in the
// open folder `parent`, with mode 0700, and open it: its descriptor, with its
// name in `name`; -1 with errno when none can be made. The folder opened is
// the user's own, writable by no one else, and empty: what another user put
// in its place between the make and the open is not taken, and another name
// is made.
int make_private_folder_at(int parent, std::string_view prefix, std::string& name);

// An open folder held for a run.
class HeldFolder {
  public:
    HeldFolder() = default;
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    ~HeldFolder() { release(); }

    // Hold the open folder `fd` (letting go the one held before), shown as
    // `shown` (with its closing '/'). Its files are reached through its
    // descriptor path where the system has one, else through `shown`.
    void hold(int fd, std::string shown);
    // Close the folder held, if any.
    void release();
    bool held() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // The path its files are reached by, with its closing '/'.
    const std::string& path() const { return path_; }
    const std::string& shown() const { return shown_; }
    // `file_path` with the folder's path in front replaced by its shown path
    // (a path of a file in the folder as the engineer knows the folder);
    // any other path as it is.
    std::string shown_path(std::string_view file_path) const;

  private:
    int fd_ = -1;
    std::string path_, shown_;
};

}  // namespace hx
