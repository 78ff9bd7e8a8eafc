/* The host service library: the services a host application gives the
 * engine (status line, stop, failed-open report, folders, code edition year,
 * console text, trace level) and the host's message sink.
 *
 * The engine calls the runhost_* services and WriteMessage. A host program
 * (our command line, a test) installs its own handlers and values with
 * hxhost_configure (the installed header hxmech/host.h); without them every
 * service is quiet and answers with its default (year 2023, empty
 * folders). */
#ifndef HXMECH_PLATFORM_RUNHOST_H
#define HXMECH_PLATFORM_RUNHOST_H

#include <stdint.h>

#include "hxmech/host.h"

#ifdef __cplusplus
extern "C" {
#endif

/* --- services the engine calls ------------------------------------------ */

/* Set the host's trace level (1..9). */
HXHOST_API void runhost_set_trace_level(const int64_t* level);
/* Show a status line: level 1 section and routine lines, 2 per-component
 * lines, 3 lines inside an iteration. The text is not NUL-terminated. */
HXHOST_API void runhost_status_line(const int64_t* level, const char* text, int64_t length);
/* 1 when the host shows status lines (it installed a handler), else 0: a
 * caller may leave out composing a line that no one would see. */
HXHOST_API int64_t runhost_status_shown(void);
/* End the run after a fatal set-up message sent as console text. */
HXHOST_API void runhost_stop_run(void);
/* Report a file that failed to open (path not NUL-terminated). */
HXHOST_API int64_t runhost_failed_open(const char* path, int64_t length);
/* A notice without data, between the output section and the results export. */
HXHOST_API void runhost_notice(void);
/* The private-database folder into buffer (capacity bytes); returns the count
 * of characters written (0 when there is none). */
HXHOST_API int64_t runhost_private_db_folder(char* buffer, int64_t capacity);
/* A host folder into buffer; count written, 0 or less when none. */
HXHOST_API int64_t runhost_host_folder(char* buffer, int64_t capacity);
/* The code edition year; non-zero also selects the ASME material library. */
HXHOST_API int64_t runhost_code_year(void);
/* Where the host keeps its code-year setting, the value runhost_code_year()
 * reads (what hxhost_configure installed; the place stays the same for the
 * life of the library, the value changes with each hxhost_configure). A
 * caller that asks very often reads the setting there, without a call, and
 * sees every change of the year: equal settings give equal years. */
HXHOST_API const int64_t* runhost_code_year_setting(void);
/* One console line (NUL-terminated, at most 80 characters). */
HXHOST_API void runhost_console_text(const char* text);
/* A second host value; 2 reports design material standard 6 in place of 1. */
HXHOST_API int64_t runhost_second_value(void);
/* The scratch folder the run has made for itself (NUL-terminated), told as
 * soon as it exists, so that a host interrupted during the run can remove
 * it; the run removes it itself when it ends. */
HXHOST_API void runhost_scratch_folder(const char* path);

/* The host's message sink: called with the start and end texts of a run. */
HXHOST_API void WriteMessage(const char* text);

/* The host program's side (hxhost_config, hxhost_configure): hxmech/host.h. */

#ifdef __cplusplus
}
#endif

#endif
