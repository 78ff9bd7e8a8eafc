// The simply supported option of the ASME fixed-tubesheet analysis (input
// item 1654 = 2, the simply supported procedure of VIII-1 UHX-13): the shell (configurations a, b,
// c) and the channel (configuration a) are checked against SPS in every case, and a design call
// runs once more with cases 1 to 4 of the tubesheet simply supported by them.
#pragma once

#include "parts/tubesheets/uhx_fixed_case.h"
#include "parts/tubesheets/uhx_fixed_work.h"

namespace hx::uhx13 {

// The sides of the option: the shell in configurations a, b and c, the
// channel in configuration a (the sides joined integrally).
bool simply_supported_shell(const FixedWork& w);
bool simply_supported_channel(const FixedWork& w);

// The option's settings of case c: the side allowables (the shell's SPS at
// its design temperature, max(k S, 2 Sy)), and in the re-run of cases 1 to
// 4 the simply supported sides.
void simply_supported_input(const FixedWork& w, int c, Uhx13Input& in);

// Whether a finished design call runs again simply supported: input item
// 1654 = 2, a side of the option, not yet the re-run.
bool wants_simply_supported_rerun(const FixedWork& w);

}  // namespace hx::uhx13
