#!/usr/bin/env bash
# Runs one job with the binaries of a build tree and says where its output went.
# Usage: scripts/run-demo.sh BUILD_DIR JOB.KMT
set -euo pipefail
build=$1
job=$2
out=${DEMO_OUT:-$build/demo}
mkdir -p "$out"
cp "$job" "$out/"
name=$(basename "$job")
"$build/bin/hxmech" run "$out/$name" --output DEMO --results "$out/${name%.*}.results"
