/*
 * Derives the simply supported sides from one input item and the configuration, passes them to a
 * case's input, and decides whether a design call repeats.
 */
#include "parts/tubesheets/uhx_fixed_rerun.h"

#include <algorithm>

#include "data/access.h"

namespace hx::uhx13 {

namespace {

bool option_on() {
    return X(1654) == 2;
}

}  // namespace

bool simply_supported_shell(const FixedWork& w) {
    return option_on() && w.config <= 3;
}

bool simply_supported_channel(const FixedWork& w) {
    return option_on() && w.config == 1;
}

void simply_supported_input(const FixedWork& w, int c, Uhx13Input& in) {
    in.ss_shell = simply_supported_shell(w);
    in.ss_channel = simply_supported_channel(w);
    in.ss_rerun = w.ss_rerun && c <= 4;
    // SPS of the shell at its design temperature (record word 219).
    const float k = RC(234) > 0 ? RC(234) : 3.0f;
    // With k at its fallback of 3, S = 20 and Sy = 35 give max(60, 70) = 70; set_up leaves sy_s at
    // 0 in configuration 4, so k S governs there.
    in.sps_shell_design = std::max(k * w.set[0].ss, 2 * w.sy_s);
}

// Testing ss_rerun keeps the re-run from requesting another one.
bool wants_simply_supported_rerun(const FixedWork& w) {
    return w.design && !w.ss_rerun && (simply_supported_shell(w) || simply_supported_channel(w));
}

}  // namespace hx::uhx13
