/* A small host of the engine, in C, built against an installed tree: it
 * installs its handlers of the engine's services, runs one job and says
 * what came of it.
 *
 *   host PROGRAM_FOLDER JOB RESULTS [FAIL_ON]
 *
 * Prints "version V", then "status S errors E warnings W notes N sink K
 * stops T" and exits with the status hxmech_run_job returned (10 when the
 * library's version is not the one compiled against). */
#include <hxmech/host.h>
#include <hxmech/hxmech.h>
#include <hxmech/version.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct seen {
    int sink, stops, consoles;
};

static void on_message(void* user, const char* text) {
    (void)text;
    ++((struct seen*)user)->sink;
}

static void on_stop(void* user) {
    ++((struct seen*)user)->stops;
}

static void on_console(void* user, const char* text) {
    ++((struct seen*)user)->consoles;
    fprintf(stderr, "console: %s\n", text);
}

int main(int argc, char** argv) {
    struct seen seen = {0, 0, 0};
    hxhost_config config;
    hxmech_message_counts counts;
    int status;
    if (argc < 4) {
        fprintf(stderr, "usage: host PROGRAM_FOLDER JOB RESULTS [FAIL_ON]\n");
        return 9;
    }
    printf("version %s\n", hxmech_version());
    if (strcmp(hxmech_version(), HXMECH_VERSION) != 0) return 10;
    memset(&config, 0, sizeof config);
    config.user = &seen;
    config.message = on_message;
    config.stop_run = on_stop;
    config.console_text = on_console;
    config.code_year = 2023;
    hxhost_configure(&config);
    hxhost_reset_stop();
    status =
        hxmech_run_job(argv[1], argv[2], "", "", argv[3], argc > 4 ? atoi(argv[4]) : 0, &counts);
    printf("status %d errors %d warnings %d notes %d sink %d stops %d\n", status, counts.error,
           counts.warning, counts.note, seen.sink, seen.stops);
    hxhost_configure(NULL);
    return status;
}
