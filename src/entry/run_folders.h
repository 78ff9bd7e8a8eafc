// The folders a design run writes its files in, each held open by descriptor
// for as long as the run uses it (util/held_folder.h): the scratch folder
// (the host's own for the run, or one the engine makes below the temporary
// folder and keeps from run to run) and the folder the host names for the
// report's files.
#pragma once

#include <string>
#include <string_view>

namespace hx {

// The scratch folder of a run starting now: the host's folder for the run
// (HXMECH_SCRATCH_FOLDER) when it serves, else the engine's own, made below
// the temporary folder or the one kept from an earlier run taken again.
// Returns the path the run's scratch files are reached by, with its closing
// separator, and tells the host the folder's shown path; empty, with the
// reason in `problem`, when no scratch folder can be had.
std::string take_run_scratch_folder(std::string& problem);

// The folder the host names for the report's files (HXMECH_REPORT_FOLDER),
// opened for the run starting now (the one of the run before is let go).
// Returns the path the report's files are reached by, with its closing
// separator, or empty when none is named. A named folder that cannot serve
// (no folder, or a symbolic link) is refused with the reason on the
// console: the run then writes no report (report_folder_refused).
std::string take_report_folder();

}  // namespace hx
