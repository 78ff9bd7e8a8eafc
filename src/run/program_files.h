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
// whose size differs from the program folder's manifest, or the manifest
// itself when it is missing, unreadable or damaged; an empty path when every
// file is there at its size. A file served from the host's private-database
// folder is the host's own data and is not checked against the manifest; a
// job-folder copy is (it must be the file the build laid out). The contents
// of each checked file are hashed when the run first reads it (the
// process's kept copy, read_kept_file, which every reader of the run takes):
// one whose SHA-256 differs from the manifest's, or that cannot be read,
// stops the run naming it and reaches no reader. A file is read and hashed
// once per process while it stays as it was (device, inode, size,
// modification and status-change time); a file the run never reads is not
// read at all.
UntrustedFile untrusted_program_file();

// Forget the run's data files: after a run, a read of one of them is not
// checked against the manifest again until the next run's set-up.
void forget_data_file_checks();

}  // namespace hx
