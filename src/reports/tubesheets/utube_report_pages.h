// The pages of the ASME VIII-1 UHX-12 U-tube tubesheet report and what they
// share within one call of the writer: the condition printed, the
// configuration and its formula texts, the page count of the sheet.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/utube_report_values.h"
#include "reports/page/page_engine.h"

namespace hx {

// Everything one call of the U-tube writer builds in its set-up. A fresh
// object per call: no value of a previous condition, tubesheet or run
// reaches a page.
struct UtubeReportCall {
    std::string_view mode;
    int condition = 1;          // F: 1 corroded, 2 new
    int config = -1;            // 0 (d), 1 (b), 2 (e), 3 (a); -1 any other code
    bool differential = false;  // pressure design mode 2 (item 101)
    int item_1654_mode = 0;
    bool channel_no_cylinder = false;
    int sheet_pages = 0;
    float h_req_max = 0;
    // VIII-2 4.18: the configuration letter, E* = E (E*/E) and the channel
    // shape factor (2 for a hemispherical channel head).
    bool div2 = false;  // the VIII-2 writer: its own keys of the data pages
    char config_letter = ' ';
    float e_star = 0;
    float channel_shape = 1;
    // L: the load case of the largest required thickness (1..4).
    int gov_case = 1;
    // The configuration letter is one of `set`.
    bool letter_in(std::string_view set) const {
        return set.find(config_letter) != std::string_view::npos;
    }
    std::string name11;  // the tubesheet's component name
    std::string caption, ws_text, wc_text, hg_text, deltac_text, shear_text, shear_diam;
    std::string ligament_clause, rho_s_text, rho_c_text, kfactor_text, moment_text;

    // The condition's values, and of its load case l (1..4).
    const UtubeConditionValues& values() const;
    const UtubeCaseValues& load_case(int l) const;
    // A page that may be the second of its sheet: count it and, at 2, start
    // a new sheet.
    void sheet_step();
    // The sheet ends here: the next page starts a new one.
    void close_sheet();
};

// A row of the four load cases: `first` is the value slot of load case 1,
// the others follow. In a differential-pressure design only load case 3 is
// worked: the other three print "-".
struct CaseRow {
    std::array<PageField, 4> fields;
};
constexpr CaseRow case_row(int first, std::string_view code) {
    return {{val(first, code), val(first + 1, code), val(first + 2, code), val(first + 3, code)}};
}
void add_case_row(PageBuilder& page, const CaseRow& row, const PageValues& v, bool differential);

// Page segments: a block of plain fields, or a case row.
struct PageSegment {
    FieldBlock fields;
    bool case_row = false;
};
void add_segments(PageBuilder& page, std::span<const PageSegment> segments, const PageValues& v,
                  bool differential);

// The lines that close the bending page of both divisions: the plate h
// the cases were worked on (of the condition printed) and whether it is
// the plate as built, as given or as required; the requirement of the
// design, h req. (corroded), with its plate (allowances added, rounded
// up); the pressures the plate worked is rated at by UHX-12 (4.18.7) and,
// for a plate as built, by the TEMA bending rule, at the design
// temperature and new and cold; the lesser, its MAWP, and the check that
// governs it.
enum : int {
    kPlateH = 39,
    kPlateReqH,
    kPlateReq,
    kPlateAsme,
    kPlateAsmeCold,
    kPlateTema,
    kPlateTemaCold,
    kPlateMawp,
    kPlateMawpCold
};
enum : int { kPlateGoverns = 18, kPlateHow };
inline constexpr std::array<PageField, 11> kPlateLines{
    val(kPlateH, "E00A8200", "D00L01"),
    txt(kPlateHow, "W00L32"),
    val(kPlateReqH, "E00A8200", "D00L01", FieldRule::Positive),
    val(kPlateReq, "E00A8200", "D00L01", FieldRule::Positive),
    val(kPlateAsme, "E00A1300", "D00L48", FieldRule::Positive),
    val(kPlateAsmeCold, "E00A1300", "D00L48", FieldRule::Positive),
    val(kPlateTema, "E00A1300", "D00L48", FieldRule::Positive),
    val(kPlateTemaCold, "E00A1300", "D00L48", FieldRule::Positive),
    val(kPlateMawp, "E00A1300", "D00L48", FieldRule::Positive),
    val(kPlateMawpCold, "E00A1300", "D00L48", FieldRule::Positive),
    txt(kPlateGoverns, "W00L48")};
// The values of these lines; `governs` keeps the text of the governing
// check for as long as the page is built.
void set_plate_lines(const UtubeReportCall& call, PageValues& v, std::string& governs);

// The set-up shared by both divisions: false (after the page "not
// calculated") when the analysis never worked the tubesheet in this run.
bool utube_set_up(UtubeReportCall& call, std::string_view mode, int64_t condition,
                  std::string_view title);
void utube_dimension_page(UtubeReportCall& call, int64_t condition);
// The flanged extension and untubed segment pages and the channel length
// check that close the report.
void utube_closing_pages(UtubeReportCall& call);

// The shear check of load case l: the diameter of the shear formula (Do,
// or DL by item 89), |Ps - Pt| below which no check applies, and the
// thickness that meets the shear limit.
struct UtubeShear {
    float d_shear = 0, dp_limit = 0, h_shear = 0;
};
UtubeShear utube_shear(const UtubeReportCall& call, int l);

// The pages, in their order (Division 1).
// Rich-text output only: the name block and the sketch of the
// configuration (both divisions).
void utube_figure_pages(const UtubeReportCall& call);
void utube_data_pages(UtubeReportCall& call);
// Configuration (a): the attachment welds of the tubesheet.
void utube_weld_page(UtubeReportCall& call);
// A conical channel (front head of type 25 without a channel cylinder).
void utube_cone_channel_page(UtubeReportCall& call);
void utube_calculation_pages(UtubeReportCall& call);
void utube_stress_pages(UtubeReportCall& call);
// Division 2: equation pages, check pages, summary group; the shell or
// channel stress rows of the summary group.
void utube_d2_data_page(UtubeReportCall& call);
void utube_d2_equation_pages(UtubeReportCall& call);
void utube_d2_check_pages(UtubeReportCall& call);
void utube_d2_summary_pages(UtubeReportCall& call);
void utube_d2_side_stress_page(UtubeReportCall& call, bool shell);

namespace utube {
extern const PageTable kFigureTable;
extern const PageTable kD2FigureTable;
extern const PageTable kConeChannelTable;
extern const PageTable kDataTable;
extern const PageTable kD2DataTable;
extern const PageTable kDimensionTable;
extern const PageTable kDimensionGasketedTable;
extern const PageTable kTubeFieldTable;
extern const PageTable kD2TubeDataTable;
extern const PageTable kRatioTable;
extern const PageTable kShellTable;
extern const PageTable kChannelTable;
extern const PageTable kChannelConeTable;
extern const PageTable kFactorTable;
extern const PageTable kMomentTable;
extern const PageTable kBendingTable;
extern const PageTable kShearTable;
extern const PageTable kSideStressTable;
extern const PageTable kReducedShellTable;
extern const PageTable kD2TubeFieldTable;
extern const PageTable kD2GrooveTable;
extern const PageTable kD2RatioTable;
extern const PageTable kD2ChartTable;
extern const PageTable kD2ShellTable;
extern const PageTable kD2ChannelTable;
extern const PageTable kD2FactorTable;
extern const PageTable kD2MomentATable;
extern const PageTable kD2MomentBTable;
extern const PageTable kD2MomentDTable;
extern const PageTable kD2MomentETable;
extern const PageTable kD2MomentsTable;
extern const PageTable kD2BendingTable;
extern const PageTable kD2ShearTable;
extern const PageTable kD2SideTable;
extern const PageTable kD2VerdictPairTable;
extern const PageTable kD2VerdictTable;
extern const PageTable kD2SideStressTable;
extern const PageTable kD2SummaryDTable;
extern const PageTable kD2SummaryHeadTable;
extern const PageTable kD2SummaryShellTable;
extern const PageTable kD2SummaryChannelTable;
extern const PageTable kD2SummaryResultTable;
}  // namespace utube

}  // namespace hx
