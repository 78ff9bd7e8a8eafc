// The engine's stats and opens of named files: every look at a file by name
// and every open of one goes through the calls below, which count them per
// path, so that a run's file-system traffic can be measured and bounded.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <span>
#include <string>

namespace hx {

// ::stat of the path (0 on success), counted as one stat.
int stat_path(const char* path, struct stat& st);
// std::fopen of the path, counted as one open (also when it fails).
std::FILE* open_path(const char* path, const char* mode);
// As open_path for the modes "rb", "wb" and "ab", but never through a
// symbolic link at the path's end (the open fails with ELOOP): for the files
// of a folder of the run's own. Counted as one open.
std::FILE* open_path_no_follow(const char* path, const char* mode);
// A new file at the path, open for reading and writing (as fopen "w+b" makes
// it), made only when nothing is there yet: null with errno EEXIST when a
// file, folder or link is in its place. Counted as one open when it makes
// the file, and as one stat when it finds the path taken (it was the look
// at the path): one call where a stat and an open were made for a new file.
std::FILE* create_new_path(const char* path);

// A design run looks at each data file once. Data files are the program's
// files and their job-folder or private copies, which a run reads and never
// writes. Between begin_run_file_looks and end_run_file_looks (a design
// run's start and end), the first look_at_data_file of a path stats it and
// the later ones of the same run take that look, whether it found the file
// or not; read_kept_file looks so too. Outside a run every call stats. A
// run's scratch and output files, which it makes and removes, are looked at
// with stat_path every time. The looks are forgotten at both ends of a run.
void begin_run_file_looks();
void end_run_file_looks();
// ::stat of a data file's path (0 on success), as the run looked at it first.
int look_at_data_file(const char* path, struct stat& st);
// Is there a data file (anything but a folder) at the path, as look_at_data_file sees it?
bool data_file_present(const std::string& path);

// The whole file in one open, read at its size in one call; false (and nothing)
// when it cannot be opened or a read fails (a folder cannot be read).
bool read_whole_file(const char* path, std::string& bytes);

// The bytes of a file that the engine reads whole and never writes (the
// form libraries of the program folder), kept between runs while the file
// stays as it was read: every call looks at the file (look_at_data_file: one
// stat, or in a design run the run's one look at it) and reads
// it again only when it changed (another device, inode, size, modification
// or status-change time) since the copy was read. Null when the file is
// missing or cannot be read (or no path is given); the copy handed out stays valid while held,
// also when a later call reads a changed file anew.
std::shared_ptr<const std::string> read_kept_file(const std::string& path);

// A check of a kept copy before read_kept_file hands it out (a design run's
// check of the program folder's data files against their manifest, made at
// a file's first read): false withholds the copy, and read_kept_file returns
// null as for a file that cannot be read. It is told of a file looked at
// as there that cannot be read, too (with null bytes). None is set at first.
using KeptFileCheck = bool (*)(const std::string& path,
                               const std::shared_ptr<const std::string>& bytes);
void set_kept_file_check(KeptFileCheck check);

// Forget the kept copies of the files that no read_kept_file asked for since
// the last call. A design run calls it at its end, so that the copies kept
// between runs are those of the files the last run read: the program
// folder's files stay, while the job-folder or private copies of data files
// that runs from other folders read are not held for the rest of the
// process. A copy still held by a reader stays valid.
void forget_unread_kept_files();
// How many files' copies are kept.
std::size_t kept_file_count();

// Whether two looks at a file (stat) see the same file as it was: device,
// inode, size, modification and status-change time.
bool same_file_look(const struct stat& a, const struct stat& b);

// The bytes of a file's copy as the record readers take them.
inline std::span<const unsigned char> bytes_of(const std::string& copy) {
    return {reinterpret_cast<const unsigned char*>(copy.data()), copy.size()};
}

// The stats and opens made through the two calls since the process started
// or the counts were last cleared: in all, and per path.
struct FileCallCounts {
    int64_t stats = 0;
    int64_t opens = 0;
};
FileCallCounts file_call_counts();
const std::map<std::string, FileCallCounts>& file_calls_by_path();
void clear_file_call_counts();
// Forget the per-path counts and keep the totals. A design run starts with
// none: each run's scratch folder has a name of its own, so a host that
// keeps the library loaded for many designs would otherwise hold a path of
// every earlier run.
void forget_file_call_paths();

}  // namespace hx
