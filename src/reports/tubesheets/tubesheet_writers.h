// The tubesheet writers that the section "DetTubesheets" calls: the TEMA
// stationary-tubesheet pages, the floating-tubesheet pages of UHX-14
// (Division 1 and 2), the double-tubesheet pages, the U-tube pages of UHX-12
// and the fixed-tubesheet pages (TEMA and UHX-13). Record numbers and flags
// are passed by reference; a writer only reads them.
#pragma once

#include <cstdint>
#include <string_view>

namespace hx {

// TEMA RCB-7 pages of tubesheet record n (11, 12 or 13), loaded by the caller.
void B_TEMA_TS_REPORT(std::string_view mode, int64_t& n);

// UHX-14 floating-tubesheet pages of tubesheet n (11 or 12); flag 1 names the
// tubesheet by its component name.
void B_FLOAT_TS_REPORT(std::string_view mode, int64_t& n, int64_t& name_flag);
void B_FLOAT_TS_REPORT_D2(std::string_view mode, int64_t& n, int64_t& name_flag);

// Double-tubesheet pages.
void B_DOUBLE_TS_REPORT(std::string_view mode);

// A tubesheet that has no pages under the design code chosen.
void B_TS_REPORT_NONE(std::string_view mode, int64_t& n);

// UHX-12 U-tube tubesheet pages in the VIII-2 4.18 form (the Division 1
// pages are B_UTUBE_TS_REPORT); the case is 1 or 2 when both cases are
// printed, else 11 (the governing case).
void B_UTUBE_TS_REPORT_D2(std::string_view mode, int64_t& case_number);

// Fixed-tubesheet pages of record n in the VIII-2 4.18 form (the TEMA pages
// are B_TSFIX_REPORT, the Division 1 pages B_FIXED_TS_REPORT, the European
// notation B_FIXED_TS_REPORT_DN); `differ` is 1 when the front and rear
// tubesheets differ.
void B_FIXED_TS_REPORT_D2(std::string_view mode, int64_t& n, int64_t& differ);

}  // namespace hx
