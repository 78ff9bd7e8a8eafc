// Path set-up of a design run: the host's texts become the job folder, the job
// name, the scratch folder and the output name that the rest of the engine uses.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/engine_state.h"
#include "entry/entry.h"
#include "entry/run_folders.h"
#include "run/file_units.h"
#include "run/run_services.h"
#include "util/fixed_text.h"

namespace hx {

namespace {

std::string with_separator(std::string folder) {
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder;
}

// The host's report folder as the run reaches it, or empty for the job folder.
std::string g_report_folder;
// The extension the job file of the run is opened by (JobPathParts::extension).
std::string g_job_extension(kJobExtension);

}  // namespace

JobPathParts split_job_path(std::string_view job_path) {
    // The last slash or backslash ends the folder; without one, the last colon.
    std::size_t sep = job_path.find_last_of("/\\");
    if (sep == std::string_view::npos) sep = job_path.find_last_of(':');
    JobPathParts parts;
    std::string_view name = job_path;
    if (sep != std::string_view::npos) {
        parts.folder = job_path.substr(0, sep + 1);
        name = job_path.substr(sep + 1);
    }
    // Cut the extension at the last full stop of the name.
    const std::size_t dot = name.find_last_of('.');
    parts.name = dot == std::string_view::npos ? name : name.substr(0, dot);
    parts.extension = kJobExtension;
    if (dot != std::string_view::npos) {
        const std::string_view given = name.substr(dot + 1);
        if (given.size() == kJobExtension.size() &&
            std::equal(given.begin(), given.end(), kJobExtension.begin(),
                       [](char a, char b) { return (a & ~0x20) == b; }))
            parts.extension = given;
    }
    return parts;
}

bool is_plain_output_name(std::string_view name) {
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

void store_host_window(int32_t handle) {
    engine().entry.host_window = static_cast<int64_t>(handle);
}

std::string set_up_paths(const char* program_folder, const char* job_path, const char* run_code,
                         const char* run_options, const char* output_name) {
    ENTRY_STATE& e = engine().entry;
    const std::string program = with_separator(program_folder ? program_folder : "");
    copy_to_cbuf(e.program_folder, sizeof e.program_folder, program);

    const JobPathParts parts = split_job_path(job_path ? job_path : "");
    copy_to_cbuf(e.job_folder, sizeof e.job_folder, parts.folder);
    copy_to_cbuf(e.job_name, sizeof e.job_name, parts.name);
    g_job_extension = parts.extension;

    g_report_folder = take_report_folder();

    std::string problem;
    const std::string scratch = take_run_scratch_folder(problem);
    copy_to_cbuf(e.scratch_folder, sizeof e.scratch_folder, scratch);
    // The run's scratch files stay in memory, unless the run is asked to keep
    // them in its scratch folder for reading after it.
    begin_scratch_files(std::getenv("HXMECH_KEEP_SCRATCH") != nullptr);

    // The output name names scratch and report files: only a plain name is
    // taken; anything else falls back to the default (an empty name).
    std::string out = output_name ? output_name : "";
    if (!is_plain_output_name(out)) {
        const std::string note = "ZELKA - Output name is not a plain name; the default is used";
        SEND_HOST_LINE(note);
        out.clear();
    }
    copy_to_cbuf(e.output_name, sizeof e.output_name, out);

    SET_HOST_PATHS(e.program_folder, e.scratch_folder, e.job_folder, run_code ? run_code : "",
                   e.job_name, run_options ? run_options : "", e.output_name);
    return problem;
}

const char* get_program_folder() {
    return engine().entry.program_folder;
}
const char* get_temp_folder() {
    return engine().entry.scratch_folder;
}
const char* get_job_folder() {
    return engine().entry.job_folder;
}
const char* get_job_name() {
    return engine().entry.job_name;
}
const char* get_job_extension() {
    return g_job_extension.c_str();
}
const char* get_output_name() {
    return engine().entry.output_name;
}
const char* get_report_folder() {
    return g_report_folder.empty() || report_folder_refused() ? engine().entry.job_folder
                                                              : g_report_folder.c_str();
}

}  // namespace hx
