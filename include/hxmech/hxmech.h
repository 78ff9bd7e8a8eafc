/* hxmech: mechanical design of shell-and-tube heat exchangers and pressure
 * vessels. The C entry points of libhxmech.so.
 *
 * All texts are NUL-terminated single-byte texts; folder texts may end with a
 * '/' or not. Calls must not overlap: the engine keeps one state and takes no
 * locks. The host's handlers for the engine's status lines, console lines,
 * messages, stop and code edition year: hxmech/host.h. */
#ifndef HXMECH_HXMECH_H
#define HXMECH_HXMECH_H

#include <stdint.h>

#if defined(__GNUC__)
#define HXMECH_API __attribute__((visibility("default")))
#else
#define HXMECH_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Host callback of ASMEZI: receives the input items, their check statuses and
 * their default flags (each numbered from 1 at index 0, 5000 items) and
 * returns a value that ASMEZI passes back. */
typedef int64_t (*hx_input_callback)(float* items, int64_t* status, float* defaulted);

/* One design run of the job file job_path (an application interface file,
 * extension KMT). program_folder holds DAT/PDA, DAT/LAN and XEQ; run_options is
 * the host's run-option text; output_name names the report and scratch files
 * (empty for the default); named results and messages are appended to
 * results_path. */
HXMECH_API void ASME(int32_t host_window, const char* program_folder, const char* job_path,
                     const char* run_options, const char* output_name, const char* results_path);

/* As ASME, with the address of the host's tube-layout context handle. */
HXMECH_API void ASMETL(int32_t host_window, const char* program_folder, const char* job_path,
                       const char* run_options, const char* output_name, const char* results_path,
                       const int64_t* layout_context);

/* Fill every input item with the unset marker 1e-20, every status with 4 (ok)
 * and every default flag with 0, hand the three arrays to the callback and
 * return what it returns. */
HXMECH_API int64_t ASMEZI(hx_input_callback callback);

/* Check every input item against its limits and fill defaults; the verdicts
 * are left in the status array. */
HXMECH_API void ASMECC(void);

/* Convert the input items from base units into the job's unit set. */
HXMECH_API void ASMEUC(void);

/* --- beside the five entry points --------------------------------------- */

/* The library's version, "MAJOR.MINOR.PATCH" (hxmech/version.h gives the
 * version a host was compiled against). */
HXMECH_API const char* hxmech_version(void);

/* What hxmech_run_job returns: the exit statuses of `hxmech run`.
 *   HXMECH_RUN_ENDED     the run ended.
 *   HXMECH_RUN_UNUSABLE  nothing was run: a text not given, a job file that
 *                        is not a readable file with the extension KMT (in
 *                        any letter case), a program folder without DAT/PDA,
 *                        or a results file that cannot be opened for
 *                        appending; the reason goes to the console-text
 *                        handler (hxmech/host.h).
 *   HXMECH_RUN_FAILED    the engine stopped the run (the reason went to the
 *                        console-text handler and the results hold a
 *                        RunError line), a result came out as no finite
 *                        number (a NotFinite line), or the run's results
 *                        could not be appended whole.
 *   HXMECH_RUN_MESSAGES  the run ended with a message of the kind fail_on
 *                        names, or a worse one. */
#define HXMECH_RUN_ENDED 0
#define HXMECH_RUN_UNUSABLE 2
#define HXMECH_RUN_FAILED 3
#define HXMECH_RUN_MESSAGES 4

/* The message kind from which hxmech_run_job returns HXMECH_RUN_MESSAGES. */
#define HXMECH_FAIL_ON_NONE 0
#define HXMECH_FAIL_ON_WARNING 1 /* a Warning, a Limit or an Error */
#define HXMECH_FAIL_ON_LIMIT 2   /* a Limit or an Error */
#define HXMECH_FAIL_ON_ERROR 3   /* an Error */

/* The run's message lines by kind. */
typedef struct hxmech_message_counts {
    int32_t warning, limit, error, suggestion, note;
} hxmech_message_counts;

/* One design run as ASME makes it (no host window, no tube-layout context),
 * with the arguments checked first and a status returned (HXMECH_RUN_*);
 * counts, when not null, receives the run's messages by kind (zeros when
 * nothing was run). The report NAME.KMO goes beside the job unless the host
 * names a report folder (HXMECH_REPORT_FOLDER); NAME is output_name, or
 * OUTPUT when it is null or empty, as for ASME. */
HXMECH_API int hxmech_run_job(const char* program_folder, const char* job_path,
                              const char* run_options, const char* output_name,
                              const char* results_path, int fail_on, hxmech_message_counts* counts);

#ifdef __cplusplus
}
#endif

#endif /* HXMECH_HXMECH_H */
