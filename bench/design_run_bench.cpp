// The time of one whole design run of each sample job, in process, through
// the engine library's C entry point ASME: run set-up, calculation section,
// output section with its report pages, and the named-results export.
//
// Each run works in a scratch folder of its own with a copy of the job; the
// report and results files of a run are removed between runs (outside the
// timed region), so every run writes a fresh report as the command does.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "bench_job.h"
#include "hxmech/hxmech.h"
#include "runhost.h"

namespace {

namespace fs = std::filesystem;

using hxbench::ScratchFolder;

void design_run(benchmark::State& state, const char* job_name) {
    ScratchFolder settings;
    ScratchFolder work;
    const fs::path job = hxbench::set_up_sample_job(state, settings, work, job_name);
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

}  // namespace

BENCHMARK_CAPTURE(design_run, bem_fixed_us, "bem-fixed-us.KMT")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(design_run, beu_utube_si, "beu-utube-si.KMT")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(design_run, aes_floating_si, "aes-floating-si.KMT")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(design_run, bku_kettle_us, "bku-kettle-us.KMT")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(design_run, bku_div2_us, "bku-div2-us.KMT")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
