/* The heap blocks a design run takes: preloaded into a program that calls
   the engine's entry point ASME (hx_memory_growth_bench, hxmech), it wraps
   ASME and counts the calls of malloc, calloc, realloc and free made inside
   it, one line a run. With HX_SHIM_TRACE_RUN=N it also writes, for run N,
   every block with its size and the return addresses of its call stack, and
   the program's mappings (to name the functions: nm of the library, at the
   address less the start of the library's first mapping). Lines go to
   standard error, or to the file HX_SHIM_OUT names.

       gcc -O1 -fPIC -shared -o malloc_count_shim.so bench/malloc_count_shim.c -ldl
       LD_PRELOAD=$PWD/malloc_count_shim.so HX_SHIM_OUT=blocks.txt \
           build/release/bin/hx_memory_growth_bench --runs 3 deu-hpclosure-si

   A measuring aid, never built into the engine or its tests. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <execinfo.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
extern void __libc_free(void*);

static int in_run = 0, busy = 0, run_number = 0, trace_run = -1;
static long blocks, frees, reallocs, bytes;
static FILE* out;

static void trace(const char* kind, size_t size, void* p) {
    if (run_number != trace_run || busy) return;
    busy = 1;
    void* frames[12];
    const int n = backtrace(frames, 12);
    fprintf(out, "%s %zu %p :", kind, size, p);
    for (int i = 2; i < n; ++i) fprintf(out, " %p", frames[i]);
    fputc('\n', out);
    busy = 0;
}

void* malloc(size_t size) {
    void* p = __libc_malloc(size);
    if (in_run && !busy) {
        ++blocks;
        bytes += (long)size;
        trace("M", size, p);
    }
    return p;
}

void* calloc(size_t count, size_t size) {
    void* p = __libc_calloc(count, size);
    if (in_run && !busy) {
        ++blocks;
        bytes += (long)(count * size);
        trace("C", count * size, p);
    }
    return p;
}

void* realloc(void* old, size_t size) {
    void* p = __libc_realloc(old, size);
    if (in_run && !busy) {
        ++reallocs;
        trace("R", size, p);
    }
    return p;
}

void free(void* p) {
    if (p && in_run && !busy) {
        ++frees;
        trace("F", 0, p);
    }
    __libc_free(p);
}

typedef void (*asme_fn)(int32_t, const char*, const char*, const char*, const char*,
                        const char*);

void ASME(int32_t window, const char* program, const char* job, const char* options,
          const char* output, const char* results) {
    static asme_fn real;
    if (!real) real = (asme_fn)dlsym(RTLD_NEXT, "ASME");
    if (!out) {
        const char* t = getenv("HX_SHIM_TRACE_RUN");
        const char* f = getenv("HX_SHIM_OUT");
        trace_run = t ? atoi(t) : -1;
        out = f ? fopen(f, "w") : NULL;
        if (!out) out = stderr;
    }
    ++run_number;
    if (run_number == trace_run) {
        FILE* maps = fopen("/proc/self/maps", "r");
        char line[512];
        while (maps && fgets(line, sizeof line, maps))
            if (strstr(line, ".so") || strstr(line, "bin/")) fprintf(out, "MAP %s", line);
        if (maps) fclose(maps);
    }
    blocks = frees = reallocs = bytes = 0;
    in_run = 1;
    real(window, program, job, options, output, results);
    in_run = 0;
    fprintf(out, "RUN %d blocks %ld frees %ld reallocs %ld bytes %ld\n", run_number, blocks,
            frees, reallocs, bytes);
    fflush(out);
}
