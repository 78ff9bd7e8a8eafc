// The time of the fixed-tubesheet step of the BEM sample job: the job runs
// once in process (so the shell, channel, flange and tube cells and records
// stand as a design run leaves them), then the fixed-tubesheet driver --
// argument block, the TEMA fixed-tubesheet run of both tubesheets with its
// pair cycle and checks, the expansion-element cells, the ASME calls and the
// pressure evaluation -- runs again and again on that state. The step is
// timed inside the run, before the run closes its file units and removes its
// scratch folder, on the records and files the run holds.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "bench_job.h"
#include "data/access.h"
#include "entry/entry.h"
#include "entry/results_writer.h"
#include "output/report_file.h"
#include "parts/tubesheets/fixed_tubesheet_driver.h"
#include "run/main_routine.h"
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
    // The design run as the library's entry makes it, kept open.
    hx::EngineState& engine = hx::engine();
    hx::reset_run_state(engine);
    hx::open_results_file(results.c_str());
    const std::string problem = hx::set_up_paths(HX_PROGRAM_DIR, job.c_str(), "2", "", "RUN");
    if (problem.empty()) hx::B_RUN_ENGINE();
    const bool ran = problem.empty() && !engine.run_status.stopped;
    float thickness = 0;
    for (auto _ : state) {
        if (!ran) break;
        float front = 0, cs = hx::ZDIMA(129), ct = hx::ZDIMA(130), rear = 0;
        float tema_front = 0, tema_rear = 0, asme_front = 0, asme_rear = 0;
        int64_t status = 0;
        hx::B_FIXED_TS(front, cs, ct, rear, tema_front, tema_rear, asme_front, asme_rear, status);
        thickness = tema_front;
        // Not DoNotOptimize(thickness): with GCC its "+m,r" constraint may
        // carry a float through a general register and return it undefined
        // (the release build's counter read 0 or 6.5e-23). The step writes
        // the engine's areas, so a memory barrier is all it needs.
        benchmark::ClobberMemory();
    }
    hx::close_report_file();
    engine.files = hx::FILE_UNITS{};
    hx::end_run_scratch_folder();
    hx::close_results_file();
    // A design run that stopped leaves no tubesheets: no time to report.
    if (!ran)
        state.SkipWithError(("the sample job did not run: " + problem).c_str());
    else if (!(thickness > 0))
        state.SkipWithError("the sample job left no fixed tubesheet");
    state.counters["front_tema_thickness"] = thickness;
}

}  // namespace

BENCHMARK(fixed_tubesheet_step)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
