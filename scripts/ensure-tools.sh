#!/usr/bin/env bash
# Installs what the build needs when it is missing (Debian): a C++20 compiler,
# CMake, make, Ninja (the presets' generator), lld and GoogleTest, and clang with
# its libFuzzer runtime for the fuzz preset. ccache is used when present but
# not installed. Nothing is installed when everything is present.
set -euo pipefail
need=()
command -v g++ >/dev/null || need+=(g++)
command -v cmake >/dev/null || need+=(cmake)
command -v make >/dev/null || need+=(make)
command -v ninja >/dev/null || need+=(ninja-build)
command -v ld.lld >/dev/null || need+=(lld)  # the faster linker the build uses when present
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -d /usr/lib/x86_64-linux-gnu/cmake/GTest ] || [ -d /usr/lib/cmake/GTest ] || need+=(libgtest-dev)
command -v clang++ >/dev/null || need+=(clang)
compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null ||
  need+=(libclang-rt-dev)
[ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)  # the release build's bench/
# The drawing library: cairo surfaces with pango text.
pkg-config --exists cairo-pdf cairo-png 2>/dev/null || need+=(libcairo2-dev)
pkg-config --exists pangocairo 2>/dev/null || need+=(libpango1.0-dev)
command -v pkg-config >/dev/null || need+=(pkg-config)
command -v wmf2svg >/dev/null || need+=(libwmf-bin)  # the metafile tests read ours back with it
# The report viewer (GTK 3) and its test under a virtual X server.
pkg-config --exists gtk+-3.0 2>/dev/null || need+=(libgtk-3-dev)
command -v xvfb-run >/dev/null || need+=(xvfb)
command -v pdftotext >/dev/null || need+=(poppler-utils)  # the printing tests read the PDF back
# The face a printed package is set in (metric-compatible with the Arial and
# Courier New its pages are laid out in); `hxmech print` refuses without it.
compgen -G "/usr/share/fonts/truetype/liberation*/LiberationSans-Regular.ttf" >/dev/null ||
  need+=(fonts-liberation2)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}" >&2
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${need[@]}"
fi
