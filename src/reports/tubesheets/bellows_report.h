// The bellows report pages (Appendix 26), in English notation from record
// 118 and in German notation from record 122, and the pages of the
// flanged-and-flued joint (records 118, 119) and of the thick-joint server's
// rows.
#pragma once

#include <cstdint>
#include <string_view>

#include "reports/tubesheets/joint_pages.h"

namespace hx {

void B_BELLOWS_REPORT(std::string_view mode);
void write_bellows_report(PageEvents& events);

void B_BELLOWS_REPORT_DN(std::string_view mode);
void write_bellows_report_dn(PageEvents& events, bool printing);

// status: the not-stored flag of record 119 (0 = stored).
void B_EXJ_RESULTS_TABLE(std::string_view mode, int64_t& status);
void write_exj_results_table(PageEvents& events, int64_t& status);
void B_EXJ_SUMMARY(std::string_view mode);
void write_exj_summary(PageEvents& events);
void B_EXJ_LOCATION_TABLES(std::string_view mode, int64_t side);
void write_exj_location_tables(PageEvents& events, int64_t side);

}  // namespace hx
