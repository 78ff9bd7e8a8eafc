#!/usr/bin/env bash
# Rewrites the non-regression snapshots of the sample jobs
# (tests/snapshots/<sample>.results and <sample>.KMX) from what the samples
# run to now, with the sanitizer build's programs, the build the test suite
# compares them with. Run it after a change that moves sample values and
# commit the moved snapshots with that change (its message says why).
# Usage: scripts/refresh-snapshots.sh [BUILD_DIR]   (default build/asan)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/asan}
[ -x "$build/bin/hx_e2e_tests" ] || { echo "no $build/bin/hx_e2e_tests: run make build-asan first" >&2; exit 1; }
HX_REFRESH_SNAPSHOTS=1 "$build/bin/hx_e2e_tests" --gtest_filter='Samples/SampleSnapshot.*' --gtest_brief=1
git status --short tests/snapshots
