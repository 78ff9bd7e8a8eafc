#!/usr/bin/env bash
# Runs one job with the binaries of a build tree, in a folder of its own, and
# says where its output went and how to print its report.
# Usage: scripts/run-demo.sh BUILD_DIR JOB.KMT   (DEMO_OUT: the folder, default BUILD_DIR/demo)
set -euo pipefail
build=$1
job=$2
out=${DEMO_OUT:-$build/demo}
mkdir -p "$out"
name=$(basename "$job")
cp "$job" "$out/$name"
# The results, the report and its text copy all take the job's name.
"$build/bin/hxmech" run "$out/$name"
report="$out/${name%.*}.KMO"
echo
echo "Print the report (the calculation package) as a PDF:"
echo "  $build/bin/hxmech print $report --pdf $out/${name%.*}.pdf"
