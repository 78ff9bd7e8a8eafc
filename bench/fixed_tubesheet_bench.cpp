// The time of the fixed-tubesheet step of the BEM sample job: the job runs
// once in process (so the shell, channel, flange and tube cells and records
// stand as a design run leaves them), then the fixed-tubesheet driver --
// argument block, the TEMA fixed-tubesheet run of both tubesheets with its
// pair cycle and checks, the expansion-element cells and the ASME calls --
// runs again and again on that state.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "bench_job.h"
#include "data/access.h"
#include "hxmech/hxmech.h"
#include "parts/tubesheets/fixed_tubesheet_driver.h"
#include "runhost.h"

namespace {

namespace fs = std::filesystem;

using hxbench::ScratchFolder;

void fixed_tubesheet_step(benchmark::State& state) {
    ScratchFolder settings;
    ScratchFolder work;
    const fs::path job = hxbench::set_up_sample_job(state, settings, work, "bem-fixed-us.KMT");
    if (job.empty()) return;
    const fs::path results = work.path() / "RUN.results";
    ASME(0, HX_PROGRAM_DIR, job.c_str(), "", "RUN", results.c_str());
    float thickness = 0;
    for (auto _ : state) {
        float front = 0, cs = hx::ZDIMA(129), ct = hx::ZDIMA(130), rear = 0;
        float tema_front = 0, tema_rear = 0, asme_front = 0, asme_rear = 0;
        int64_t status = 0;
        hx::B_FIXED_TS(front, cs, ct, rear, tema_front, tema_rear, asme_front, asme_rear, status);
        thickness = tema_front;
        benchmark::DoNotOptimize(thickness);
    }
    // A design run that stopped leaves no tubesheets: no time to report.
    if (!(thickness > 0)) state.SkipWithError("the sample job left no fixed tubesheet");
    state.counters["front_tema_thickness"] = thickness;
}

}  // namespace

BENCHMARK(fixed_tubesheet_step)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
