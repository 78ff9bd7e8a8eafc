#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang with AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs each for a fixed time: the job
# reader and the change-code reader from a seed corpus of the sample jobs,
# then the drawing readers from a few drawings of the test fixtures.
# Usage: scripts/run-fuzz.sh [SECONDS]     (default 60; FUZZ_RUNS=N runs N inputs instead)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/ensure-tools.sh fuzz
scripts/configure.sh fuzz
cmake --build --preset fuzz -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}"
corpus=build/fuzz/corpus
mkdir -p "$corpus"
cp examples/*.KMT tests/fixtures/change_codes/*.KMT "$corpus/"
limit=(-max_total_time="$seconds")
[ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")
# A finding (crash, sanitizer report, leak, timeout) ends the run with a
# failure status and leaves the input as build/fuzz/crash-* or similar.
build/fuzz/bin/hx_fuzz_job_reader "${limit[@]}" -max_len=65536 -timeout=10 \
  -rss_limit_mb=4096 -artifact_prefix=build/fuzz/ -print_final_stats=1 "$corpus"
drawings=build/fuzz/drawing-corpus
mkdir -p "$drawings"
cp tests/fixtures/drawings/* "$drawings/"
build/fuzz/bin/hx_fuzz_drawing_files "${limit[@]}" -max_len=8192 -timeout=10 \
  -rss_limit_mb=4096 -artifact_prefix=build/fuzz/ -print_final_stats=1 "$drawings"
