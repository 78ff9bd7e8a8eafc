// Path set-up of a design run: the host's texts become the job folder, the job
// name, the scratch folder and the output name that the rest of the engine uses.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/engine_state.h"
#include "entry/entry.h"
#include "run/run_services.h"
#include "runhost.h"
#include "util/fixed_text.h"
#include "util/folder_removal.h"
#include "util/private_folder.h"

namespace hx {

namespace {

bool folder_exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string with_separator(std::string folder) {
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder;
}

constexpr std::string_view kScratchTemplate = "hxmech-XXXXXX";
// The longest temporary folder, counted without its closing separator, that
// leaves room for "<folder>/hxmech-XXXXXX/" in the 255 characters of the
// scratch folder: 240.
constexpr std::size_t kTempFolderMax = kScratchFolderMax - kScratchTemplate.size() - 2;

// Each design run gets a scratch folder of its own below the system's
// temporary folder (TMPDIR when set, else /tmp; below its KMORTEMP folder when
// that exists), so two runs never share one and nothing is left in the job
// folder. Returns the folder with its closing separator, or empty with the
// reason the run cannot have one.
std::string make_run_scratch_folder(std::string& problem) {
    const char* env = std::getenv("TMPDIR");
    std::string base = with_separator((env && *env) ? env : "/tmp");
    if (!folder_exists(base)) {
        problem = "the temporary folder " + base + " is not a folder (TMPDIR)";
        return {};
    }
    // The temporary folder's KMORTEMP folder serves when it is the user's
    // own; one that another user owns or can write in is passed over (that
    // user could move or replace the run's scratch folder), and the host is
    // told so.
    std::string why;
    if (is_own_private_folder(base + "KMORTEMP", why))
        base += "KMORTEMP/";
    else if (!why.empty())
        runhost_console_text(("ZELKA - The folder " + why +
                              ": the scratch folder is made in the temporary folder itself")
                                 .c_str());
    const std::string folder = base.substr(0, base.size() - 1);
    if (folder.size() > kTempFolderMax) {
        problem = "the temporary folder " + folder + " is too long (" +
                  std::to_string(folder.size()) + " characters; at most " +
                  std::to_string(kTempFolderMax) + ") to hold a scratch folder for the run";
        return {};
    }
    std::string templ = base + std::string(kScratchTemplate);
    if (::mkdtemp(templ.data()) == nullptr) {
        problem =
            "cannot make a scratch folder for the run in " + base + ": " + std::strerror(errno);
        return {};
    }
    return templ + "/";
}

// The host's own folder of the run (HXMECH_SCRATCH_FOLDER), which it makes
// afresh for the run and removes after it: taken as the scratch folder when
// it is an empty folder whose path, with its separator, the run environment
// holds whole. Empty with the reason when a folder was named that cannot
// serve (the engine then makes its own); empty without one when none was
// named.
std::string host_scratch_folder(std::string& why) {
    const char* named = std::getenv(kScratchFolderVariable);
    if (!named || !*named) return {};
    const std::string folder = with_separator(named);
    if (folder.size() > kScratchFolderMax) {
        why = folder + " is longer than " + std::to_string(kScratchFolderMax) + " characters";
        return {};
    }
    // An empty folder: no scratch file of an earlier run is taken up again.
    DIR* d = ::opendir(folder.c_str());
    if (!d) {
        why = folder + ": " + std::strerror(errno);
        return {};
    }
    bool empty = true;
    while (const dirent* entry = ::readdir(d)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            empty = false;
            break;
        }
    }
    ::closedir(d);
    if (!empty) {
        why = folder + " is not empty";
        return {};
    }
    return folder;
}

std::string g_run_scratch;    // the folder this run created, removed at its end
std::string g_report_folder;  // the host's report folder, or empty for the job folder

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

    const char* report = std::getenv(kReportFolderVariable);
    g_report_folder = report && *report ? with_separator(report) : std::string();

    remove_run_scratch_folder();
    std::string problem, why;
    std::string scratch = host_scratch_folder(why);
    if (!why.empty())
        runhost_console_text(
            ("ZELKA - The host's folder " + why + ": the run makes a scratch folder of its own")
                .c_str());
    if (scratch.empty()) {
        scratch = make_run_scratch_folder(problem);
        g_run_scratch = scratch;  // the host's own folder is the host's to remove
    }
    if (!scratch.empty()) runhost_scratch_folder(scratch.c_str());
    copy_to_cbuf(e.scratch_folder, sizeof e.scratch_folder, scratch);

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

void remove_run_scratch_folder() {
    if (g_run_scratch.empty()) return;
    if (!std::getenv("HXMECH_KEEP_SCRATCH")) {
        remove_folder_tree(g_run_scratch.c_str());
    }
    g_run_scratch.clear();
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
const char* get_output_name() {
    return engine().entry.output_name;
}
const char* get_report_folder() {
    return g_report_folder.empty() ? engine().entry.job_folder : g_report_folder.c_str();
}

}  // namespace hx
