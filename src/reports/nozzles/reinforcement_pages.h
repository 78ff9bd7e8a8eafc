// The Division 1 pages of the opening-reinforcement report (UG-37 area
// replacement, UG-39 in a flat head, UG-37(d) under external pressure, the
// two-thirds rule of Appendix 1-7(a)): page tables and the values computed
// for them, read from the composite record of the opening (host words 1 to
// 120, neck words at 120 + N, pad words 1 to 80 at 170 + N and 201 to 504 at
// N + 50).
#pragma once

#include <cstdint>
#include <string_view>

#include "data/word_copy.h"
#include "reports/page/page_engine.h"
#include "util/fixed_text.h"

namespace hx::reinf {

// Composite word numbers of host word n, neck word n and pad word n.
constexpr int host_at(int n) {
    return n;
}
constexpr int neck_at(int n) {
    return 120 + n;
}
constexpr int pad_at(int n) {
    return n <= 80 ? 170 + n : n + 50;
}
// Composite word n as a page field (records of 100 words).
constexpr PageField composite(int n, std::string_view code, std::string_view unit = {},
                              FieldRule rule = FieldRule::Always) {
    return rec((n - 1) / 100 + 1, (n - 1) % 100 + 1, code, unit, rule);
}

// Composite word n, a pressure in the stress unit, as a page field in the
// job's pressure unit.
constexpr PageField composite_pressure(int n, std::string_view code,
                                       FieldRule rule = FieldRule::Always) {
    return rec_pressure((n - 1) / 100 + 1, (n - 1) % 100 + 1, code, "D00L43", rule);
}

// A word of the composite record by the record it came from. The neck's and
// the pad's words are copied into the composite with their written marks:
// in test builds the unwritten-word check names the page that reads one.
float host_word(int n);
float neck_word(int n, const ReadPlace& at = ReadPlace::current());
float pad_word(int n, const ReadPlace& at = ReadPlace::current());

// What the frame settles before the first page, for the pages after it.
struct ReinfFrame {
    FixedText<24> name;
    std::string_view mode;
    std::string_view sketch_label;  // "(a)", "(a-1)", "(h)", ... ; "" for none
    bool two_welds = false;         // the sketches "(i)", "(j)", "(k)"
    bool rich_text = false;
};

// The attachment sketch of Fig. UW-16.1 for sketch code g (0 to 16) with or
// without a pad; "" for a code outside 0 to 16.
std::string_view sketch_label(int g, bool pad);

// The rich-text figures (only with rich text on): the area replacement of
// UG-37 (B_IM0047; UG-39 in a flat head, B_IM0048) and the attachment
// sketch of code g (B_IM0049 to B_IM0061; none for "(a-1)(c)" or a code
// outside 0 to 16), each with the design data.
void send_figure_pages(const ReinfFrame& f, int g);
std::string_view sketch_figure(int g, bool pad);
extern const PageTable kReinfFigureTable;

// The data pages: design data and host (B_AC0012, B_AC0142 in a flat
// head), nozzle, pad and welds (B_AC0013), strength ratios (B_AC0093).
void send_data_pages(const ReinfFrame& f);
// The internal-pressure area pages: A1 to A3 (B_AC0090), then the welds, the
// pad and the requirement (B_AC0091; B_AC0118 for a large opening).
void send_area_pages(const ReinfFrame& f);
// The external-pressure area page of UG-37(d)(1) (B_AC0092).
void send_external_page(const ReinfFrame& f);

// A hillside opening: an offset from the host's axis with the chord of its
// oblique cut stored (pad words 51 and 50 above 0).
bool hillside_pages_apply();
// The areas in the plane of the chord beside those of the axis (B_AC0096)
// and, for a large opening, the two-thirds rule in both planes (B_AC0130).
void send_hillside_pages(const ReinfFrame& f);
// The same under external pressure, UG-37(d)(1) (B_AC0097, B_AC0144).
void send_hillside_external_pages(const ReinfFrame& f);
// The nozzles of a flat channel cover, UG-39(b) (B_AC0119), for neck c
// when the cover calculation stored its values.
void send_channel_page(const ReinfFrame& f, int64_t c);
extern const PageTable kHillsideTable;
extern const PageTable kHillsideLargeTable;
extern const PageTable kHillsideExternalTable;
extern const PageTable kHillsideExternalLargeTable;
extern const PageTable kChannelTable;

// UW-15(b): the sketches "(a)", "(b)", "(c)", "(d)", "(e)" and "(g)" need
// no weld strength check.
bool weld_check_exempt(std::string_view label);
// The UG-41 pages: the loads (B_AC0018), the strengths (B_AC0094) and the
// paths against their loads (B_AC0095); B_AC0131 for an exempt sketch.
// `abutting`: the sketches of abutting nozzles (codes 2 to 5), with their
// own load formulas and no path 3-3.
void send_weld_pages(const ReinfFrame& f, bool abutting);

// UW-16(c), Fig. UW-16.1: the neck's outer fillet against tc and a pad's
// outer fillet against 0.5 tmin, each with its verdict (B_AC0099); nothing
// when the calculation made no such check for the opening.
void send_weld_size_page(const ReinfFrame& f);
extern const PageTable kWeldLeastSizesTable;

// Appendix 1-7(b): the section (B_AC0015) and the stresses (B_AC0017) of a
// large opening whose stress check applies.
void send_large_opening_pages(const ReinfFrame& f);

// The pressure-area pages beside the areas: materials (B_AC0014), data and
// limits (B_AC0089), areas (B_AC0127), pressure area (B_AC0128), stresses
// and the allowable pressure (B_AC0129); the not-calculated page when the
// method did not run for the opening.
void send_pressure_area_pages(const ReinfFrame& f);
// The case of the limit LR along the shell: "(1)" 8 t, "(3)" 10 t, "(4)"
// 8 (t + te), as the calculation took it.
std::string_view pad_width_case(float t, float te, float LR);

// The VIII-2 4.5 pressure-area pages of a Division 2 opening, by the host's
// shape (4.5.5 cylinder, 4.5.10 formed head); `set_on` for a nozzle on the
// wall, `theta` the nozzle angle in degrees (0: radial).
void send_div2_pages(const ReinfFrame& f, bool set_on, float theta);

// The neck check in place of the area replacement (input item 238 = 2):
// geometry and materials (B_AC0132), ratios (B_AC0133), the two indices
// against their limits (B_AC0134); nothing when the check stopped early.
void send_ratio_check_pages(const ReinfFrame& f);

extern const PageTable kRatioGeometryTable;
extern const PageTable kRatioRatiosTable;
extern const PageTable kRatioIndicesTable;
extern const PageTable kD2GeneralTable;
extern const PageTable kD2ShellLimitTable;
extern const PageTable kD2HeadLimitTable;
extern const PageTable kD2NeckLimitsTable;
extern const PageTable kD2HeadNeckLimitsTable;
extern const PageTable kD2HemiNeckLimitsTable;
extern const PageTable kD2ShellAreaTable;
extern const PageTable kD2HeadAreaTable;
extern const PageTable kD2NozzleAreaTable;
extern const PageTable kD2SteppedNeckAreaTable;
extern const PageTable kD2ForcesTable;
extern const PageTable kD2TeffTable;
extern const PageTable kD2StressCheckTable;
extern const PageTable kD2StressCheck2Table;
extern const PageTable kD2PmaxTable;
extern const PageTable kD2ExternalTable;
extern const PageTable kD2Pmax2Table;
extern const PageTable kD2OffAxisTable;
extern const PageTable kPaMaterialsTable;
extern const PageTable kPaDataTable;
extern const PageTable kPaAreasTable;
extern const PageTable kPaForcesTable;
extern const PageTable kPaStressesTable;
// Appendix 1-7(a) under external pressure (B_AC0141): two-thirds of Ae
// within L', after the UG-37(d) page of a large opening.
void send_large_external_page(const ReinfFrame& f);
extern const PageTable kLargeExternalTable;
extern const PageTable kLargeGeometryTable;
extern const PageTable kLargeStressTable;
extern const PageTable kWeldLoadsTable;
extern const PageTable kWeldStrengthsTable;
extern const PageTable kWeldPathsTable;
extern const PageTable kWeldNoCheckTable;
extern const PageTable kDesignDataTable;
extern const PageTable kNozzleDataTable;
extern const PageTable kStrengthTable;
extern const PageTable kAreasTable;
extern const PageTable kRequirementTable;
extern const PageTable kLargeRequirementTable;
extern const PageTable kExternalTable;
extern const PageTable kExemptTable;

}  // namespace hx::reinf
