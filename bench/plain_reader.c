/* The floor of a whole run: a process that only reads the bytes a run of
 * `hxmech run` needs (the files named on its command line: the job, the
 * program folder's files the run opens, the libraries and the command) with
 * read() into one 64 KiB buffer, and writes nothing. run_vs_floor.py times it
 * beside the run, so that their ratio says how close a run comes to the cost
 * of reading its bytes. Exit 1 when a file cannot be read. */
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

static char buffer[65536];

int main(int argc, char** argv) {
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const int fd = open(argv[i], O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            perror(argv[i]);
            status = 1;
            continue;
        }
        ssize_t n;
        while ((n = read(fd, buffer, sizeof buffer)) > 0) {
        }
        if (n < 0) {
            perror(argv[i]);
            status = 1;
        }
        close(fd);
    }
    return status;
}
