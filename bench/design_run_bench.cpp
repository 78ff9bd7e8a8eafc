// The time of one whole design run of each sample job, in process, through
// the engine library's C entry point ASME: run set-up, calculation section,
// output section with its report pages, and the named-results export.
//
// Each run works in a scratch folder of its own with a copy of the job; the
// report and results files of a run are removed between runs (outside the
// timed region), so every run writes a fresh report as the command does.
// Every job of examples/ is timed, found when the program starts, and so
// are the variant jobs of tests/fixtures/jobs/ (a 160 in shell); the
// benchmark's name is the job's name.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "bench_job.h"
#include "hxmech/hxmech.h"
#include "runhost.h"

namespace {

namespace fs = std::filesystem;

using hxbench::ScratchFolder;

void design_run(benchmark::State& state, const fs::path& job_file) {
    ScratchFolder settings;
    ScratchFolder work;
    const fs::path job = hxbench::set_up_sample_job(state, settings, work, job_file);
    if (job.empty()) return;
    std::error_code ec;
    const fs::path results = work.path() / "RUN.results";
    for (auto _ : state) {
        ASME(0, HX_PROGRAM_DIR, job.c_str(), "", "RUN", results.c_str());
        state.PauseTiming();
        for (const char* ext : {".KMO", ".KMX", ".BFD"})
            fs::remove(work.path() / ("RUN" + std::string(ext)), ec);
        fs::remove(results, ec);
        state.ResumeTiming();
    }
}

// The sample jobs and the variant jobs, by name.
std::vector<fs::path> sample_jobs() {
    std::vector<fs::path> jobs;
    for (const char* folder : {HX_EXAMPLES_DIR, HX_VARIANT_JOBS_DIR}) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder, ec))
            if (e.path().extension() == ".KMT") jobs.push_back(e.path());
    }
    std::sort(jobs.begin(), jobs.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return jobs;
}

}  // namespace

int main(int argc, char** argv) {
    for (const fs::path& job : sample_jobs())
        benchmark::RegisterBenchmark(job.stem().string().c_str(), [job](benchmark::State& s) {
            design_run(s, job);
        })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
