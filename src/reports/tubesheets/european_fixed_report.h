// The fixed-tubesheet pages in the notation of the European rules (design
// codes 2 and 3): eight pages of the family B_DN from the European-rules
// tubesheet record (component record 122 front, 124 rear) and the block
// DN_TS_REPORT_VALUES.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

// DN_TS_REPORT_VALUES: the 21 values of the report that its record does not
// hold (the lengths, forces, moments, stresses and ratios of the shell and
// channel joint groups). No calculation fills it yet: it holds zeros until
// one does; the report only reads it.
struct DN_TS_REPORT_VALUES {
    static constexpr int kWords = 21;
    std::array<float, kWords> word{};
    float at(int n) const { return word[static_cast<std::size_t>(n - 1)]; }
};
DN_TS_REPORT_VALUES& dn_ts_report_values();

// The pages of one tubesheet; its record is in the read buffers.
void B_FIXED_TS_REPORT_DN(std::string_view mode, int64_t component, int64_t differ);

// The pages of each stored European-rules record: nothing unless the
// exchanger has fixed tubesheets, is designed to code 2 or 3 and record
// 122 (and, for the rear tubesheet, 124) was stored.
void B_FIXED_TS_DN_PAGES(std::string_view mode);

extern const PageTable kDnMaterialTable;
extern const PageTable kDnGeometryTable;
extern const PageTable kDnFactorTable;
extern const PageTable kDnPressureTable;
extern const PageTable kDnJointTable;
extern const PageTable kDnJointRichTable;
extern const PageTable kDnTemperatureTable;
extern const PageTable kDnGroupTable;
extern const PageTable kDnExtensionTable;

}  // namespace hx
