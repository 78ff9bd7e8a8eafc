// The tube buckling check page of the ASME tubesheet reports (UHX-13.5.9,
// UHX-14.5.11): the buckling limit Stb in its elastic form (Ft >= Ct) and
// its inelastic form (the form that does not apply as a dash), the most
// compressive axial tube stress and, when that stress is compressive and
// its magnitude exceeds Stb, the over-limit line.
#pragma once

#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

// `rule`: the paragraph digit, 3 (UHX-13) or 4 (UHX-14); `stb_elastic`,
// `stb_inelastic`: the two forms of Stb, 0 for the one that does not
// apply; `sigma_min`: the most compressive axial tube stress.
void send_tube_buckling_check_page(std::string_view mode, float rule, float stb_elastic,
                                   float stb_inelastic, float sigma_min);

extern const PageTable kTubeBucklingCheckTable;

}  // namespace hx
