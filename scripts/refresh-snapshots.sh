#!/usr/bin/env bash
# Rewrites the non-regression snapshots of the sample jobs
# (tests/snapshots/<sample>.results and <sample>.KMX) from what the samples
# run to now, with the sanitizer build's programs, the build the test suite
# compares them with, and prints the named results that moved (name, old,
# new, relative change) for the commit message of the refresh.
#
# It refuses, and writes nothing, when
#   - a hand-checked whole-job test fails (the e2e tests other than the
#     snapshot test itself),
#   - a sample's run has a RunError line or reports missing forms (MissingForms
#     above 0),
#   - a sample's run has an Error message its snapshot did not have, unless
#     that message number is named with --accept-error (a verdict that is
#     meant: say why in the commit message).
#
# Usage: scripts/refresh-snapshots.sh [--accept-error N]... [BUILD_DIR]
#        (default build/asan)
set -euo pipefail
cd "$(dirname "$0")/.."
accept=()
build=build/asan
while [ $# -gt 0 ]; do
  case "$1" in
    --accept-error) accept+=(--accept-error "$2"); shift 2 ;;
    --accept-error=*) accept+=(--accept-error "${1#*=}"); shift ;;
    -h|--help) sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) build=$1; shift ;;
  esac
done
tests="$build/bin/hx_e2e_tests"
[ -x "$tests" ] || { echo "no $tests: run make build-asan first" >&2; exit 1; }

echo "Hand-checked whole-job tests..." >&2
log=$(mktemp)
if ! ctest --test-dir "$build" -L e2e -E 'SampleSnapshot' -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}" \
    --output-on-failure >"$log" 2>&1; then
  tail -60 "$log" >&2
  rm -f "$log"
  echo "refused: a hand-checked whole-job test fails; the snapshots are left as they were" >&2
  exit 1
fi
rm -f "$log"

staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
echo "Sample runs..." >&2
HX_REFRESH_SNAPSHOTS="$staging" "$tests" --gtest_filter='Samples/SampleSnapshot.*' --gtest_brief=1 >/dev/null

status=0
report=$(mktemp)
for new in "$staging"/*.results; do
  name=$(basename "$new" .results)
  python3 scripts/results_diff.py --check "${accept[@]}" --title "$name" \
    "tests/snapshots/$name.results" "$new" >>"$report" || status=1
done
if [ "$status" -ne 0 ]; then
  rm -f "$report"
  echo "refused: the snapshots are left as they were" >&2
  exit 1
fi
cp "$staging"/*.results "$staging"/*.KMX tests/snapshots/
echo "Named results that moved:"
if [ -s "$report" ]; then cat "$report"; else echo "  none"; fi
rm -f "$report"
git status --short tests/snapshots
