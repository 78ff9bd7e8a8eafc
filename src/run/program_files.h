// The data files of the program folder that the build lays out (standard
// data, material data, tables, vocabularies, form libraries and their index
// files). A design run needs every one of them: a program folder that lacks
// one is a damaged installation, and run set-up stops the run naming the
// file, rather than letting the run leave out the results, report pages and
// messages that the file would have given.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace hx {

// The files, relative to the program folder ("DAT/PDA/N_STDOPR.PDA", ...).
std::span<const std::string_view> program_files();

// The program folder's manifest, relative to the program folder: the size and
// SHA-256 of every data file, written by the build.
inline constexpr std::string_view kProgramManifest = "DAT/MANIFEST";

// A data file that the run would read but cannot trust: its path, why, and
// whether it is missing.
struct UntrustedFile {
    std::string path;
    std::string reason;
    bool missing = false;
};

// The first program file that the run cannot find where it would seek it (a
// private database in the private-database folder first, a standard or
// default-material file in the job folder first), or that it finds but
// whose size or SHA-256 differs from the program folder's manifest, or the
// manifest itself when it is missing, unreadable or damaged; an empty path
// when every file is there and agrees. A file served from the host's
// private-database folder is the host's own data and is not checked against
// the manifest; a job-folder copy is (it must be the file the build laid
// out). The check hashes the process's kept copy of each file
// (read_kept_file), the copy the run's readers read too (file units opened
// on a data file read it through a stream over the copy): a file is opened,
// read and hashed once per process while it stays as it was (device, inode,
// size, modification and status-change time).
UntrustedFile untrusted_program_file();

}  // namespace hx
