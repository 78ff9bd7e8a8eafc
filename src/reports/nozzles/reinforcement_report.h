// B_REINF_REPORT: the opening-reinforcement pages of one nozzle neck or dome
// cylinder (UG-37 areas, UG-41 weld paths, Appendix 1-7 large openings, the
// pressure-area method, VIII-2 4.5), from the composite record that the
// nozzle section driver assembles in COMP_READ_BUFFER with ICOMP set.
#pragma once

#include <string_view>

#include "util/fixed_text.h"

namespace hx {

// name: the component name of the opening; mode: the writer mode ("DO ").
void B_REINF_REPORT(const FixedText<24>& name, std::string_view mode);

}  // namespace hx
