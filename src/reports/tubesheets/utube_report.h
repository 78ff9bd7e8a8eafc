// The ASME U-tube tubesheet report of the front tubesheet (VIII-1 UHX-12).
#pragma once

#include <cstdint>
#include <string_view>

namespace hx {

// B_UTUBE_TS_REPORT: one call prints one condition of the tubesheet: with
// input item 331 = 2 the condition given (1 corroded, 2 new), else the
// condition that governed the analysis (the argument is then ignored).
void B_UTUBE_TS_REPORT(std::string_view mode, int64_t condition);

}  // namespace hx
