// The two pages that close the ASME tubesheet reports (U-tube and fixed):
// the flanged extension of the tubesheet under the bolt load and the
// untubed segment checked as a flat plate (UG-34), and the caption of a
// tubesheet-to-shell weld configuration.
#pragma once

#include <cstdint>
#include <string_view>

#include "reports/page/page_engine.h"
#include "util/fixed_text.h"

namespace hx {

// Page B_MB0001: the flanged-extension thickness of body-flange side
// `side` (1 front, 2 rear), h_r = sqrt(1.9 W hG / (S G)) for the operating
// and the gasket-seating bolt load (TS_FLANGE_LOADS). The caller decides
// whether it is sent and gives the two temperatures of the allowables (the
// tubesheet design temperature and room temperature). Counts one page of
// the sheet: at 2 a new sheet begins and `sheet_pages` returns to 0.
void send_flanged_extension_page(std::string_view mode, int side, float t_design, float t_room,
                                 int& sheet_pages);

// Page B_MB0054: the untubed segment of tubesheet side `side` as an
// unstayed flat plate by UG-34 (TS_SEGMENT_PLATE): the operating and the
// gasket-seating thickness, the greater with the condition that gives it,
// the tubesheet's thickness T as built (ZTKS of 11 or 12), T - c less its
// allowances and the verdict; a tubesheet whose T - c is below what its
// segment needs prints "FAILS" and draws message 3928 (Warning, for the
// tubesheet, with T - c and t). Counts as above.
void send_untubed_segment_page(std::string_view mode, int side, int& sheet_pages);

// The allowances c of tubesheet 11 or 12 that UG-34's t leaves out: its
// shell-side and tube-side corrosion allowances (ZDIMA/ZDIMB of 129 and
// 130), none for a clad tubesheet (its cladding, ZTKS of 15 or 16, holds
// them).
float segment_allowances(int64_t tubesheet);

// The untubed segment fails when its tubesheet less its allowances is
// thinner than the required thickness (a requirement of 0 was not worked).
bool segment_plate_fails(float corroded, float required);

// Whether the U-tube report sends the untubed-segment page: with cell 3037
// = 2 only for baffles of type 5; otherwise for baffles of type 5, or when a
// segment needs more than its tubesheet's thickness, or (Division 1) when
// cell 3037 = 1.
bool utube_segment_page_wanted(bool division1);

// Page B_TS0145: the attachment welds of a tubesheet welded to its shell
// and channel (Fig. UW-13.2) as the tubesheet calculation kept them: the
// sketch of weld code `sketch` (array 17 of component 114), the weld depths
// a and b (array 16 of components 8 and 9), the dimension c (component 10)
// and the dimension d (ZDIMI(9)). With `dash_unset` a dimension c or d not
// above 0 prints "-"; otherwise both print as values. The caller counts
// the page on its sheet.
void send_tubesheet_weld_page(std::string_view mode, float sketch, bool dash_unset);

// B_TS_CONFIG_CAPTION: the caption of weld configuration `number` of
// Fig. UW-13.2 ("a)" ... "l)", 0 and 3 "c)"); any other number leaves the
// caption as it was.
void B_TS_CONFIG_CAPTION(int64_t number, FixedText<4>& caption);

extern const PageTable kFlangedExtensionTable;
extern const PageTable kUntubedSegmentTable;
extern const PageTable kTubesheetWeldTable;

}  // namespace hx
