// B_PASS_PLATE_REPORT: the pass-partition plate and longitudinal baffle
// pages (TEMA RCB-9.132) and the channel cover's flow areas.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

// Component c: 44 or 45 (pass-partition plates) or 114 (longitudinal
// baffle). Loads the plate's record itself.
void B_PASS_PLATE_REPORT(std::string_view mode, int64_t c);

// The edge condition judged on the plate page of component c, from the
// plate record in the read buffer: the one the calculation judged, else
// (a record without it) column 21 of the component arrays, else the
// governing one.
int judged_condition(int64_t c);

// The texts of the plate page: where q comes from, which edge condition is
// judged and why, and the two note lines on a stand-in for q (blank when q
// was given); from the plate record in the read buffer.
struct PlatePageTexts {
    std::string q_source, judged, note1, note2;
};
PlatePageTexts plate_page_texts(int64_t c, int judged);

extern const PageTable kPassPlateTable;
extern const PageTable kFlowAreaTable;

}  // namespace hx
