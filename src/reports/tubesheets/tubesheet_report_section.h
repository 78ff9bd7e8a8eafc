// The report section "DetTubesheets": chooses and runs the tubesheet and
// expansion-joint writers.
#pragma once

#include <string_view>

namespace hx {

void B_TUBESHEETS_SECTION(std::string_view mode);

}  // namespace hx
