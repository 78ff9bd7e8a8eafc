#!/usr/bin/env bash
# Installs what a build needs when it is missing (Debian), for one purpose:
#   release  the optimised build of `make demo`: a C++20 compiler, CMake, make,
#            Ninja (the presets' generator), lld, Google Benchmark (the release
#            build's bench/), pkg-config, and cairo with pango (the drawing
#            library)
#   test     what `make test` needs besides: GoogleTest, the tools the tests
#            read output back with (pdftotext, wmf2svg), and GTK 3 with a
#            virtual X server for the report viewer and its test
#   fuzz     what `make fuzz` needs besides: clang with its libFuzzer runtime
# ccache is used when present but not installed. Nothing is installed when
# everything is present.
#   --list   print the packages that would be installed, and install nothing
#   --all    with --list: every package of the purpose, present or not
# Usage: scripts/ensure-tools.sh [release|test|fuzz] [--list [--all]]
set -euo pipefail
purpose=release
list=0
all=0
for arg in "$@"; do
  case $arg in
    release | test | fuzz) purpose=$arg ;;
    --list) list=1 ;;
    --all) all=1 ;;
    *)
      echo "usage: scripts/ensure-tools.sh [release|test|fuzz] [--list [--all]]" >&2
      exit 2
      ;;
  esac
done

need=()
# want PACKAGE PROBE...: the package is needed when the probe fails (or,
# with --all, always).
want() {
  local package=$1
  shift
  if [ "$all" -eq 1 ] || ! "$@" >/dev/null 2>&1; then
    case " ${need[*]-} " in
      *" $package "*) ;;
      *) need+=("$package") ;;
    esac
  fi
  return 0
}
has_file() { [ -e "$1" ]; }
has_dir() { [ -d "$1" ] || [ -d "${2:-/nonexistent}" ]; }
has_glob() { compgen -G "$1"; }

# The release build.
want g++ command -v g++
want cmake command -v cmake
want make command -v make
want ninja-build command -v ninja
want lld command -v ld.lld # the faster linker the build uses when present
want libbenchmark-dev has_file /usr/include/benchmark/benchmark.h
want pkg-config command -v pkg-config
want libcairo2-dev pkg-config --exists cairo-pdf cairo-png
want libpango1.0-dev pkg-config --exists pangocairo
# The face a printed package is set in (metric-compatible with the Arial and
# Courier New its pages are laid out in); `hxmech print` refuses without it.
want fonts-liberation2 has_glob "/usr/share/fonts/truetype/liberation*/LiberationSans-Regular.ttf"

if [ "$purpose" = test ]; then
  want libgtest-dev has_file /usr/include/gtest/gtest.h
  want libgtest-dev has_dir /usr/lib/x86_64-linux-gnu/cmake/GTest /usr/lib/cmake/GTest
  want libwmf-bin command -v wmf2svg        # the metafile tests read ours back with it
  want poppler-utils command -v pdftotext   # the printing tests read the PDF back
  want libgtk-3-dev pkg-config --exists gtk+-3.0 # the report viewer
  want xvfb command -v xvfb-run             # the viewer's test under a virtual X server
fi
if [ "$purpose" = fuzz ]; then
  want clang command -v clang++
  want libclang-rt-dev has_glob "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a"
fi

if [ "$list" -eq 1 ]; then
  [ ${#need[@]} -eq 0 ] || printf '%s\n' "${need[@]}"
  exit 0
fi
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}" >&2
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${need[@]}"
fi
