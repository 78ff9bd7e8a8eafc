/* hxmech: mechanical design of shell-and-tube heat exchangers and pressure
 * vessels. The C entry points of libhxmech.so.
 *
 * All texts are NUL-terminated single-byte texts; folder texts may end with a
 * '/' or not. Calls must not overlap: the engine keeps one state and takes no
 * locks. */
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
                       const char* run_options, const char* output_name,
                       const char* results_path, const int64_t* layout_context);

/* Fill every input item with the unset marker 1e-20, every status with 4 (ok)
 * and every default flag with 0, hand the three arrays to the callback and
 * return what it returns. */
HXMECH_API int64_t ASMEZI(hx_input_callback callback);

/* Check every input item against its limits and fill defaults; the verdicts
 * are left in the status array. */
HXMECH_API void ASMECC(void);

/* Convert the input items from base units into the job's unit set. */
HXMECH_API void ASMEUC(void);

#ifdef __cplusplus
}
#endif

#endif /* HXMECH_HXMECH_H */
