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

// The path of the first program file that the run cannot find where it
// would seek it (a private database in the private-database folder first,
// a file that the run seeks in the job folder first there too); empty when
// every one is there.
std::string missing_program_file();

}  // namespace hx
