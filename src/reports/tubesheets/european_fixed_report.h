// The fixed-tubesheet pages in the notation of the European rules (design
// codes 2 and 3): eight pages of the family B_DN from the European-rules
// tubesheet record (component record 122 front, 124 rear) and the block
// DN_TS_REPORT_VALUES.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "data/dn_ts_report_values.h"
#include "reports/page/page_engine.h"

namespace hx {

// The run's block of the 21 values (a member of the engine state).
DN_TS_REPORT_VALUES& dn_ts_report_values();

// The pages of one tubesheet; its European-rules record (122 front, 124
// rear) is in the read buffers (the tubesheet section prints nothing when
// that record was not stored).
void B_FIXED_TS_REPORT_DN(std::string_view mode, int64_t component, int64_t differ);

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
