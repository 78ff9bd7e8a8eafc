// The C entry points of the library. No C++ exception crosses them: a fault
// inside a design run becomes an error line of the results file.
#include <dlfcn.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "data/engine_state.h"
#include "data/unwritten_check.h"
#include "entry/entry.h"
#include "entry/results_summary.h"
#include "entry/results_writer.h"
#include "host/input_services.h"
#include "hxmech/hxmech.h"
#include "output/report_file.h"
#include "run/file_units.h"
#include "run/language.h"
#include "run/main_routine.h"
#include "run/program_files.h"
#include "run/run_services.h"
#include "run/run_setup.h"
#include "runhost.h"
#include "util/file_calls.h"

namespace hx {
namespace {

// The library's load-time initialisation: store the module handle.
__attribute__((constructor)) void library_loaded() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&library_loaded), &info) != 0)
        engine().module_handle = info.dli_fbase;
}

const char* text_or_empty(const char* s) {
    return s ? s : "";
}

// The reason a run cannot start, or empty when the host's texts are usable.
std::string check_call(const char* program_folder, const char* job_path) {
    if (!job_path || !*job_path) return "no job file was given";
    // Every data file, form library and plug-in is found in the program
    // folder: an empty one would make the current folder the program folder.
    if (!program_folder || !*program_folder) return "no program folder was given";
    if (std::strlen(job_path) > 255) return "the job path is longer than 255 characters";
    if (std::strlen(program_folder) > 250)
        return "the program folder is longer than 250 characters";
    return {};
}

void record_fault(const std::string& reason) {
    RUN_STATUS& st = engine().run_status;
    st.stopped = true;
    if (st.reason.empty()) st.reason = reason;
}

// The run's block of results as it stands (all of it once the run has
// ended), read before it is appended.
ResultsSummary summarise_run_block() {
    ENTRY_STATE& e = engine().entry;
    if (e.results_file) std::fflush(e.results_file);
    if (!e.results_text) return {};
    return summarise_results(std::string_view(e.results_text, e.results_length));
}

// One design run. With `summary`, what the run's block of results says is
// left there. Returns false when the block could not be appended whole.
bool design_run(int32_t host_window, const char* program_folder, const char* job_path,
                const char* run_options, const char* output_name, const char* results_path,
                ResultsSummary* summary = nullptr) {
    EngineState& s = engine();
    try {
        end_report_text_copy();  // a copy begun outside a run is not this run's
        reset_run_state(s);
        forget_file_call_paths();
        begin_run_file_looks();
        hold_language_setting(true);
        store_host_window(host_window);
        open_results_file(results_path);
        WriteMessage("ZELKA -> Starting the ASME calculation...");
        const std::string bad = check_call(program_folder, job_path);
        if (!bad.empty()) {
            record_fault(bad);
        } else {
            const std::string problem =
                set_up_paths(text_or_empty(program_folder), job_path, "2",
                             text_or_empty(run_options), text_or_empty(output_name));
            if (problem.empty())
                B_RUN_ENGINE();
            else
                stop_run_setup("ZELKA - Cannot make the scratch folder of the run", problem);
        }
    } catch (const std::exception& ex) {
        record_fault(std::string("internal fault: ") + ex.what());
    } catch (...) {
        record_fault("internal fault");
    }
    try {
        unwritten_check_end_run();  // test builds: the last Master Array reads classed
    } catch (...) {
    }
    try {
        if (s.run_status.stopped) {
            // A stopped run is never reported as done. The reason is written
            // whole (a path in it may be longer than a text result holds).
            std::string reason = s.run_status.reason;
            replace_quotes(reason);
            write_result_raw("RunError,\"" + reason + "\",0\n");
        } else {
            WriteMessage("ZELKA -> ASME calculation is done.");
        }
        close_report_file();
        end_report_text_copy();
        hold_language_setting(false);
        s.files = FILE_UNITS{};  // close every unit of the run
        end_scratch_files();
        end_run_scratch_folder();
        forget_data_file_checks();
        forget_unread_kept_files();
    } catch (...) {
    }
    end_run_file_looks();
    if (summary) {
        try {
            *summary = summarise_run_block();
        } catch (...) {
            summary->stopped = true;
        }
    }
    // The run's block of results reaches the file here, in one append; a
    // block that could not be written is a failed run, which the host hears.
    if (!close_results_file()) {
        try {
            SEND_HOST_LINE(std::string("ZELKA - The results could not be written to ") +
                           text_or_empty(results_path));
            runhost_stop_run();
        } catch (...) {
        }
        return false;
    }
    return true;
}

// A plain design run has no tube-layout context of the host.
void forget_layout_context() {
    ENTRY_STATE& e = engine().entry;
    e.layout_context_set = false;
    e.layout_context = 0;
    e.layout_program_folder.clear();
}

// Why hxmech_run_job cannot run the job with these texts, or empty.
std::string unusable_call(const char* program_folder, const char* job_path,
                          const char* results_path) {
    if (!program_folder || !*program_folder) return "no program folder was given";
    if (!job_path || !*job_path) return "no job file was given";
    if (!results_path || !*results_path) return "no results file was given";
    struct stat st {};
    if (::stat(job_path, &st) != 0) return std::string(job_path) + ": " + std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return std::string(job_path) + ": is a directory, not a job file";
    if (!S_ISREG(st.st_mode)) return std::string(job_path) + ": not a regular file";
    if (::access(job_path, R_OK) != 0) return std::string(job_path) + ": " + std::strerror(errno);
    const char* dot = std::strrchr(job_path, '.');
    const char* slash = std::strrchr(job_path, '/');
    if (!dot || (slash && dot < slash) || strcasecmp(dot + 1, kJobExtension.data()) != 0)
        return std::string(job_path) + ": a job file has the extension .KMT";
    const std::string pda = std::string(program_folder) + "/DAT/PDA";
    if (::stat(pda.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::string(program_folder) + ": not a program folder (no DAT/PDA in it)";
    const int fd = ::open(results_path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return std::string(results_path) + ": " + std::strerror(errno);
    ::close(fd);
    return {};
}

int job_status(const ResultsSummary& r, bool appended, int fail_on) {
    if (!appended || r.stopped || !r.not_finite.empty()) return HXMECH_RUN_FAILED;
    const bool fails = (fail_on == HXMECH_FAIL_ON_ERROR && r.error > 0) ||
                       (fail_on == HXMECH_FAIL_ON_LIMIT && r.error + r.limit > 0) ||
                       (fail_on == HXMECH_FAIL_ON_WARNING && r.error + r.limit + r.warning > 0);
    return fails ? HXMECH_RUN_MESSAGES : HXMECH_RUN_ENDED;
}

}  // namespace
}  // namespace hx

extern "C" {

HXMECH_API void ASME(int32_t host_window, const char* program_folder, const char* job_path,
                     const char* run_options, const char* output_name, const char* results_path) {
    hx::forget_layout_context();
    hx::design_run(host_window, program_folder, job_path, run_options, output_name, results_path);
}

HXMECH_API void ASMETL(int32_t host_window, const char* program_folder, const char* job_path,
                       const char* run_options, const char* output_name, const char* results_path,
                       const int64_t* layout_context) {
    hx::ENTRY_STATE& e = hx::engine().entry;
    // The host's program-folder text is copied, not kept by address.
    e.layout_program_folder = program_folder ? program_folder : "";
    e.layout_context = layout_context ? *layout_context : 0;
    e.layout_context_set = true;
    hx::design_run(host_window, program_folder, job_path, run_options, output_name, results_path);
}

HXMECH_API const char* hxmech_version(void) {
    return HX_VERSION;
}

HXMECH_API int hxmech_run_job(const char* program_folder, const char* job_path,
                              const char* run_options, const char* output_name,
                              const char* results_path, int fail_on,
                              hxmech_message_counts* counts) {
    if (counts) *counts = hxmech_message_counts{};
    hx::ResultsSummary r;
    try {
        const std::string bad = hx::unusable_call(program_folder, job_path, results_path);
        if (!bad.empty()) {
            runhost_console_text(("hxmech_run_job: " + bad).c_str());
            return HXMECH_RUN_UNUSABLE;
        }
    } catch (...) {
        return HXMECH_RUN_UNUSABLE;
    }
    hx::forget_layout_context();
    const bool appended =
        hx::design_run(0, program_folder, job_path, run_options, output_name, results_path, &r);
    if (counts) *counts = {r.warning, r.limit, r.error, r.suggestion, r.note};
    return hx::job_status(r, appended, fail_on);
}

HXMECH_API int64_t ASMEZI(hx_input_callback callback) {
    try {
        return hx::B_CLEAR_INPUT(callback);
    } catch (...) {
        return 0;
    }
}

HXMECH_API void ASMECC(void) {
    try {
        hx::B_CHECK_INPUT();
    } catch (...) {
    }
}

HXMECH_API void ASMEUC(void) {
    try {
        hx::B_CONVERT_INPUT();
    } catch (...) {
    }
}

}  // extern "C"
