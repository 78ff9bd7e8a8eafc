// Memory of a host that keeps the engine loaded and runs many designs: one
// job run again and again in process through the entry point ASME, with the
// heap in use (mallinfo2: bytes of allocated chunks and of mapped blocks)
// and the resident set size printed after run 1, 10, 100, 1000 and 2000
// (after every run with --every), with the page faults of that run.
// Nothing of a run is kept for the next, so after the first run both stay
// flat.
//
//     build/release/bin/hx_memory_growth_bench [--runs N] [--every] JOB ...
//
// A job is a sample of examples/ by name (deu-hpclosure-si) or a path to a
// .KMT file. Each run writes its report and results into a scratch folder
// of the program's own, with a copy of the job; they are removed after the
// run, as the design-run benchmark does. The CPU time of each run's ASME
// call (user and system, CLOCK_PROCESS_CPUTIME_ID) is printed beside it, so
// that the first run of the process can be set against the warm ones.
#include <malloc.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "hxmech/hxmech.h"
#include "runhost.h"

namespace {

namespace fs = std::filesystem;

class ScratchFolder {
  public:
    ScratchFolder() {
        std::string templ = (fs::temp_directory_path() / "hxmem-XXXXXX").string();
        if (::mkdtemp(templ.data())) path_ = templ;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Bytes of the heap in use: allocated chunks of the arenas and blocks of
// their own mapping.
std::size_t heap_in_use() {
    const struct mallinfo2 m = ::mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The resident set size in bytes (/proc/self/statm, second field in pages).
std::size_t resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Page faults of the process so far that needed no reading (each the first
// touch of a page).
long minor_faults() {
    struct rusage u {};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// CPU time of the process so far, in milliseconds.
double cpu_ms() {
    struct timespec t {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool is_report_point(int run) {
    return run == 1 || run == 10 || run == 100 || run == 1000 || run == 2000;
}

int run_job(const fs::path& job_file, int runs, bool every) {
    ScratchFolder work;
    if (work.path().empty()) {
        std::fprintf(stderr, "no scratch folder\n");
        return 1;
    }
    std::error_code ec;
    const fs::path job = work.path() / job_file.filename();
    fs::copy_file(job_file, job, ec);
    if (ec) {
        std::fprintf(stderr, "cannot copy %s: %s\n", job_file.c_str(), ec.message().c_str());
        return 1;
    }
    const fs::path results = work.path() / "RUN.results";
    std::printf("%s, %d runs in one process\n", job_file.stem().c_str(), runs);
    std::printf("%8s %14s %14s %8s %8s\n", "run", "heap bytes", "RSS bytes", "faults", "CPU ms");
    for (int run = 1; run <= runs; ++run) {
        const long faults_before = minor_faults();
        const double cpu_before = cpu_ms();
        ASME(0, HX_PROGRAM_DIR, job.c_str(), "", "RUN", results.c_str());
        const double cpu = cpu_ms() - cpu_before;
        for (const char* ext : {".KMO", ".KMX", ".BFD"})
            fs::remove(work.path() / ("RUN" + std::string(ext)), ec);
        fs::remove(results, ec);
        const long faults = minor_faults() - faults_before;
        if (every || is_report_point(run) || run == runs)
            std::printf("%8d %14zu %14zu %8ld %8.2f\n", run, heap_in_use(), resident_bytes(), faults, cpu);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 2000;
    bool every = false;
    std::vector<fs::path> jobs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--every") == 0) {
            every = true;
        } else {
            fs::path job = argv[i];
            if (!job.has_parent_path()) job = fs::path(HX_EXAMPLES_DIR) / job;
            if (job.extension() != ".KMT") job += ".KMT";
            jobs.push_back(job);
        }
    }
    if (jobs.empty() || runs < 1) {
        std::fprintf(stderr, "usage: %s [--runs N] [--every] JOB ...\n", argv[0]);
        return 2;
    }
    // A settings home of the program's own: the report-language settings
    // file is sought below XDG_CONFIG_HOME, so an engineer's settings stay
    // out. Quiet host services, default edition year.
    ScratchFolder settings;
    if (settings.path().empty()) return 1;
    ::setenv("XDG_CONFIG_HOME", settings.path().c_str(), 1);
    hxhost_configure(nullptr);
    int status = 0;
    for (const fs::path& job : jobs) status |= run_job(job, runs, every);
    return status;
}
