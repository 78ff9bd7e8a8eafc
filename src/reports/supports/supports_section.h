// The supports section of vertical vessels: lugs, legs, skirt and ring pages.
#pragma once

#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

void B_SUPPORTS_SECTION(std::string_view mode);

// The lug and leg pages: loads, required sizes, anchor bolts, base plate.
extern const PageTable kSupportLoadsTable;
extern const PageTable kSupportSizesTable;
extern const PageTable kSupportBoltsTable;
extern const PageTable kSupportBasePlateTable;

}  // namespace hx
