// B_TUBEWELD_REPORT: the tube-to-tubesheet weld pages (ASME VIII-1 UW-20)
// from record 2 of the tubes (component 38), which the caller loaded.
#pragma once

#include <cstdint>
#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

void B_TUBEWELD_REPORT(std::string_view mode);

// The texts of the weld page: the UW-20.6 weld-size formula of weld kind k
// (1..4, empty for another), the strength of the joint and its largest
// load for strength case n (1 full, 2 partial strength) and load factor m;
// the equation tags with rich text.
struct TubeWeldTexts {
    std::string_view formula;
    std::string_view strength;
    std::string_view max_load;
};
TubeWeldTexts tube_weld_texts(int64_t kind, int64_t strength_case, int64_t load_factor, bool rich);

extern const PageTable kTubeWeldTable;
extern const PageTable kTubeWeldLoadsTable;
extern const PageTable kSealWeldTable;

}  // namespace hx
