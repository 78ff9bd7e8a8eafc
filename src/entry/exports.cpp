// The C entry points of the library. No C++ exception crosses them: a fault
// inside a design run becomes an error line of the results file.
#include <dlfcn.h>

#include <cstring>
#include <exception>
#include <string>

#include "data/engine_state.h"
#include "entry/entry.h"
#include "entry/results_writer.h"
#include "host/input_services.h"
#include "hxmech/hxmech.h"
#include "output/report_file.h"
#include "run/language.h"
#include "run/main_routine.h"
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

void design_run(int32_t host_window, const char* program_folder, const char* job_path,
                const char* run_options, const char* output_name, const char* results_path) {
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
        end_run_scratch_folder();
        forget_unread_kept_files();
    } catch (...) {
    }
    end_run_file_looks();
    // The run's block of results reaches the file here, in one append; a
    // block that could not be written is a failed run, which the host hears.
    if (!close_results_file()) {
        try {
            SEND_HOST_LINE(std::string("ZELKA - The results could not be written to ") +
                           text_or_empty(results_path));
            runhost_stop_run();
        } catch (...) {
        }
    }
}

}  // namespace
}  // namespace hx

extern "C" {

HXMECH_API void ASME(int32_t host_window, const char* program_folder, const char* job_path,
                     const char* run_options, const char* output_name, const char* results_path) {
    // A plain design run has no tube-layout context of the host.
    hx::ENTRY_STATE& e = hx::engine().entry;
    e.layout_context_set = false;
    e.layout_context = 0;
    e.layout_program_folder.clear();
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
