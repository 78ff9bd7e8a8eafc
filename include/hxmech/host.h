/* hxmech: the host's side of the host service library libhxhost.so.
 *
 * During a design run the engine calls on its host for a few services: it
 * shows status lines and console lines, sends the start and end texts of the
 * run to the host's message sink, asks the host to stop the run after a fatal
 * set-up message, reports a file it could not open, and asks for the code
 * edition year. A host program installs its handlers for them, and the values
 * the engine asks for, with hxhost_configure before it calls the engine;
 * without them every service is quiet and answers with its default (code
 * edition year 2023, no folders).
 *
 * Link with -lhxhost (pkg-config hxmech, or the CMake target hxmech::hxmech,
 * gives it). Handlers are called on the thread that called the engine, during
 * that call; texts handed to them are valid for the call only. */
#ifndef HXMECH_HOST_H
#define HXMECH_HOST_H

#include <stdint.h>

#if defined(__GNUC__)
#define HXHOST_API __attribute__((visibility("default")))
#else
#define HXHOST_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct hxhost_config {
    /* Handed back to every handler. */
    void* user;
    /* Each handler may be null: that service is then quiet. */

    /* A status line: level 1 a section or routine (" B_SHELL - Calculating
     * shell components"), 2 a component, 3 a step inside an iteration. The
     * text is not NUL-terminated. Lines are composed only when this handler
     * is installed. */
    void (*status_line)(void* user, int64_t level, const char* text, int64_t length);
    /* A console line (at most 80 characters in the engine's own notes): a
     * note to the person running the job, or the reason a run is stopped. */
    void (*console_text)(void* user, const char* text);
    /* The message sink: "ZELKA -> Starting the ASME calculation..." at the
     * start of a design run and "ZELKA -> ASME calculation is done." at the
     * end of one that was not stopped. */
    void (*message)(void* user, const char* text);
    /* The engine stops the run after the console line that gives the reason
     * (hxhost_stop_requested tells it afterwards too). */
    void (*stop_run)(void* user);
    /* A file the engine could not open (the path is not NUL-terminated). */
    void (*failed_open)(void* user, const char* path, int64_t length);
    /* A notice without data between the output section and the export of
     * the named results. */
    void (*notice)(void* user);
    /* The trace level (1 to 9) a job's first option line asks for. */
    void (*trace_level)(void* user, int64_t level);
    /* The code edition year: 0 for the default, 2023; below 0 no edition and
     * no material library. */
    int64_t code_year;
    /* A second host value: 2 reports design material standard 6 in place
     * of 1 among the named results. */
    int64_t second_value;
    const char* private_db_folder; /* null or "" for none */
    const char* host_folder;       /* null or "" for none */
    /* The run's scratch folder, told as soon as it exists, so that a host
     * interrupted during the run can remove it (the run removes it itself
     * when it ends). */
    void (*scratch_folder)(void* user, const char* path);
} hxhost_config;

/* Install the host's handlers and values (copied; texts are copied too). A
 * null pointer restores the defaults. */
HXHOST_API void hxhost_configure(const hxhost_config* config);

/* Has the engine asked to stop the run since the last reset? */
HXHOST_API int hxhost_stop_requested(void);
HXHOST_API void hxhost_reset_stop(void);

#ifdef __cplusplus
}
#endif

#endif /* HXMECH_HOST_H */
