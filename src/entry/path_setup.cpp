// Path set-up of a design run: the host's texts become the job folder, the job
// name, the scratch folder and the output name that the rest of the engine uses.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// The folder a scratch folder of the engine's is made in: the system's
// temporary folder (TMPDIR when set, else /tmp), or its KMORTEMP folder when
// that is the user's own. Returns it with its closing separator, or empty
// with the reason the run cannot have a scratch folder there.
std::string scratch_folder_base(std::string& problem) {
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
    return base;
}

// The scratch folder the engine made, kept from one run to the next in the
// process: at a run's end it is emptied rather than removed, and the next
// run takes it again when it is still the folder that was made. Removing a
// folder costs far more than removing the files in it: the folder's own
// block is freed, which on a file system that discards freed blocks waits
// for the device; files removed before they reach the disk have no blocks.
// The folder is removed when the process ends or the library is unloaded.
class EngineScratchFolder {
  public:
    EngineScratchFolder() = default;
    EngineScratchFolder(const EngineScratchFolder&) = delete;
    EngineScratchFolder& operator=(const EngineScratchFolder&) = delete;
    ~EngineScratchFolder() {
        if (!path_.empty() && is_made_one()) remove_folder_tree(path_.c_str());
    }

    // The scratch folder of a run starting now, made below `base` or the
    // kept one taken again; empty with the reason when none can be made.
    std::string take_for_run(const std::string& base, std::string& problem) {
        if (!path_.empty() && !can_take_again(base)) path_.clear();
        if (path_.empty() && !make(base, problem)) return {};
        in_run_ = true;
        return path_ + "/";
    }

    // At a run's end, and at a run's start for a folder whose run did not
    // reach its end: what the run left is removed and the folder kept; a
    // folder that cannot be emptied is removed. Asked to keep the scratch
    // files (HXMECH_KEEP_SCRATCH), the folder and files are left as they
    // are and the folder forgotten: the next run makes a new one.
    void end_run() {
        if (!in_run_) return;
        in_run_ = false;
        if (maker_ != ::getpid() || std::getenv("HXMECH_KEEP_SCRATCH")) {
            path_.clear();
        } else if (!empty_folder(path_.c_str())) {
            remove_folder_tree(path_.c_str());
            path_.clear();
        }
    }

  private:
    bool make(const std::string& base, std::string& problem) {
        std::string templ = base + std::string(kScratchTemplate);
        struct stat st {};
        if (::mkdtemp(templ.data()) == nullptr || ::lstat(templ.c_str(), &st) != 0) {
            problem =
                "cannot make a scratch folder for the run in " + base + ": " + std::strerror(errno);
            return false;
        }
        path_ = templ;
        base_ = base;
        device_ = st.st_dev;
        inode_ = st.st_ino;
        maker_ = ::getpid();
        return true;
    }

    // The folder as made, in the process that made it (a child process
    // that a host forks after a run has the parent's folder in its memory:
    // it is the parent's, neither to use nor to remove).
    bool is_made_one() const {
        struct stat st {};
        return maker_ == ::getpid() && ::lstat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
               st.st_dev == device_ && st.st_ino == inode_;
    }

    // The kept folder serves the run when it is still the one made: the
    // same folder (not a link put in its place), the user's own with its
    // mode as made (0700), below the folder the run would make it in now
    // (TMPDIR or its KMORTEMP folder may have changed), and empty: the
    // scratch units reopen a file that is there, so no scratch file of an
    // earlier run may be taken up again. One that is ours but does not
    // serve is removed when empty (rmdir removes nothing else).
    bool can_take_again(const std::string& base) {
        if (maker_ != ::getpid()) return false;
        const int dir = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat st {};
        const bool serves = dir >= 0 && ::fstat(dir, &st) == 0 && st.st_dev == device_ &&
                            st.st_ino == inode_ && st.st_uid == ::geteuid() &&
                            (st.st_mode & 07777) == 0700 && base == base_ &&
                            open_folder_is_empty(dir);
        if (dir >= 0) ::close(dir);
        if (!serves && is_made_one()) ::rmdir(path_.c_str());
        return serves;
    }

    // Without its closing separator: a path that ends with one leads through
    // a symbolic link put in the folder's place, whatever lstat or O_NOFOLLOW.
    std::string path_;  // empty when none is kept
    std::string base_;  // the folder it was made in
    dev_t device_ = 0;
    ino_t inode_ = 0;
    pid_t maker_ = 0;
    bool in_run_ = false;  // given to a run whose end has not come
};

EngineScratchFolder g_engine_scratch;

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

std::string g_report_folder;  // the host's report folder, or empty for the job folder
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

    const char* report = std::getenv(kReportFolderVariable);
    g_report_folder = report && *report ? with_separator(report) : std::string();

    end_run_scratch_folder();
    std::string problem, why;
    std::string scratch = host_scratch_folder(why);
    if (!why.empty())
        runhost_console_text(
            ("ZELKA - The host's folder " + why + ": the run makes a scratch folder of its own")
                .c_str());
    // The host's own folder is the host's to remove; the engine's own is
    // made, or the one kept from an earlier run taken again.
    if (scratch.empty()) {
        const std::string base = scratch_folder_base(problem);
        if (!base.empty()) scratch = g_engine_scratch.take_for_run(base, problem);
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

void end_run_scratch_folder() {
    g_engine_scratch.end_run();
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
    return g_report_folder.empty() ? engine().entry.job_folder : g_report_folder.c_str();
}

}  // namespace hx
