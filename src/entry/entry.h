// The entry layer of a design run: path set-up and the getters through which
// the output library reads the stored paths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hx {

// Store the host's 32-bit window handle, widened with sign extension.
void store_host_window(int32_t handle);

// Split the job path into job folder and job name, open the host's report
// folder, take the run's scratch folder (the host's, one the engine makes,
// or the one kept from an earlier run taken again), and hand the texts to
// the run environment (SET_HOST_PATHS). Returns empty, or the reason the run
// cannot go on: no scratch folder of its own could be made (the scratch
// folder is then empty, and no scratch file goes anywhere else).
std::string set_up_paths(const char* program_folder, const char* job_path, const char* run_code,
                         const char* run_options, const char* output_name);

// The pieces of a job path: folder (with its closing separator, or empty)
// and name without extension.
struct JobPathParts {
    std::string_view folder;
    std::string_view name;
    // The extension the job file is opened by: KMT as the path spells it
    // when it is KMT in any letter case ("kmt" for job.kmt: a file system
    // that tells letter cases apart finds the file by it), else "KMT".
    std::string_view extension;
};
inline constexpr std::string_view kJobExtension = "KMT";
JobPathParts split_job_path(std::string_view job_path);

// Is the text a plain name: letters, digits, '_' and '-' only?
bool is_plain_output_name(std::string_view name);

// At a run's end: remove the scratch files from the scratch folder that the
// engine made for the run, and keep the folder for the next run of the
// process (which takes it again when it is still as made and empty); let
// the host's scratch folder go.
void end_run_scratch_folder();

// A path in one of the run's folders as the engineer knows it: the run
// reaches the files of its folders through their descriptors
// ("/proc/self/fd/N/..."), and shows them by the folder's own path.
std::string shown_path(std::string_view path);

const char* get_program_folder();
const char* get_temp_folder();
const char* get_job_folder();
const char* get_job_name();
// The extension the job file is opened by (JobPathParts::extension).
const char* get_job_extension();
const char* get_output_name();
// The folder the report's files (NAME.KMO, NAME.KMX, NAME.BFD) are written
// to: the folder named by the environment variable HXMECH_REPORT_FOLDER when
// it is set, else the job folder. A host that moves a finished report into
// place (so that a run that does not end leaves the previous report as it
// was) names a folder of its own there. The named folder is opened once at
// the run's set-up, never through a symbolic link at its end, and held: its
// files are reached through the folder opened, and a link in it is never
// followed. A host whose folder lies in a folder that other users can write
// in names it by the path of a descriptor it holds ("/proc/self/fd/N").
const char* get_report_folder();
inline constexpr const char* kReportFolderVariable = "HXMECH_REPORT_FOLDER";
// Whether the named report folder could not be opened (a symbolic link, no
// folder): the run then writes no report (every report write is lost).
bool report_folder_refused();
// Whether the report's files are written in the host's report folder.
bool report_in_hosts_folder();

// A host that asks for it (HXMECH_REPORT_TEXT_COPY set, not empty) has the
// report's plain-text copy NAME.KMX written beside the report as the report
// is written, instead of reading the report back to make it.
inline constexpr const char* kReportTextCopyVariable = "HXMECH_REPORT_TEXT_COPY";

// The longest scratch-folder path, with its closing separator, that the run
// environment holds whole.
inline constexpr std::size_t kScratchFolderMax = 255;
// A host that makes a folder of its own for each run (and removes it after
// the run) can name it in HXMECH_SCRATCH_FOLDER: when it is an empty folder
// of the user's own that no other user can write in (not a symbolic link),
// whose path, with its separator, is at most kScratchFolderMax characters,
// the run keeps its scratch files there and makes no scratch folder of its
// own; otherwise the run says why on the console and makes its own. Like
// the report folder it is opened once and held for the run.
inline constexpr const char* kScratchFolderVariable = "HXMECH_SCRATCH_FOLDER";

}  // namespace hx
