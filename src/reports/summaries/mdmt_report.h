// The minimum design metal temperature report pages (UCS-66, UCS-66.1) and
// the MDMT results of each side.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "reports/page/page_engine.h"

namespace hx {

void B_MDMT_REPORT(std::string_view mode);

// One MDMT entry of component 130 as B_MNDTMP stored it.
struct MdmtEntry {
    float curve_mdmt = 0;  // W1: MDMT from the exemption curve
    float curve = 0;       // W2: curve code (2 A, 3 B, 4 C, 5 D)
    float component = 0;   // W3: negative when marked "+"
    float ratio = 0;       // W4: the ratio that sets the reduction
    float reduction = 0;   // W5: reduction for that ratio
    int64_t part() const;
    float mdmt() const { return curve_mdmt - reduction; }
};

// The governing MDMT of the vessel and of each side (UCS-66: the warmest
// MDMT required by any part governs).
struct MdmtSides {
    float governing = -9999;
    float shell = -9999, tube = -9999, both = -9999;
    int64_t shell_part = 0, tube_part = 0, both_part = 0;
};
MdmtSides mdmt_sides(const std::vector<MdmtEntry>& entries, float bundle_type);

// Per-entry step: sort one entry into the side maxima.
void B_MDMT_SIDE_MAX(int64_t component, float t, float& max1, float& max2, float& max3,
                     float& comp1, float& comp2, float& comp3, float bundle_type);

extern const PageTable kMdmtEntryTable;
extern const PageTable kMdmtRatioTable;          // B_MA0070, B_MA0071: thickness ratios
extern const PageTable kMdmtPressureRatioTable;  // B_MA0072, B_MA0079: pressure ratios
extern const PageTable kMdmtVerdictTable;        // B_MA0103

}  // namespace hx
