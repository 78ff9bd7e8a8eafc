// The TEMA RCB-7 pages of a stationary tubesheet of a U-tube, floating-head
// or removable bundle: general data, the flanged extension (RCB-7.1342), the
// bending (RCB-7.132) and shear (RCB-7.133) thicknesses, and the effective
// pressures with F and G.
#pragma once

#include <cstdint>
#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

// The larger of each pair of bending and shear thicknesses of page three, in
// the page's order: bending shell side new and corroded, tube side new and
// corroded, then shear in the same order.
struct TemaGoverning {
    float thickness[8] = {};
};
TemaGoverning tema_governing_thicknesses();

extern const PageTable kTemaDataTable;
extern const PageTable kTemaDataInnerTable;
extern const PageTable kTemaExtensionTable;
extern const PageTable kTemaThicknessTable;
extern const PageTable kTemaPressureTable;
extern const PageTable kTemaUnsupportedTable;

}  // namespace hx
