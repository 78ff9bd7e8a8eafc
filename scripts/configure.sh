#!/usr/bin/env bash
# Configures a CMake preset's build folder (build/PRESET). A folder that an
# earlier configure made with another generator (the presets once used Unix
# Makefiles, now Ninja) keeps that generator in its cache, and CMake refuses
# to change it: such a folder's cache is dropped first, so that a plain
# `make test` or `make demo` works on an old checkout too.
# Usage: scripts/configure.sh PRESET
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
cache=build/$preset/CMakeCache.txt
if [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
  echo "build/$preset was configured with another generator: configuring it afresh" >&2
  rm -rf "$cache" "build/$preset/CMakeFiles"
fi
cmake --preset "$preset" >/dev/null
