// The closing pages of the ASME fixed-tubesheet report: the tube-to-
// tubesheet joint loads of load cases 1 to 8 against the allowable joint
// loads of the joint's row (UHX-15, Appendix A Table A-2), with the ten
// joint rows of the governing case; the flanged extension (UHX-9.5) and the
// untubed segment (UG-34); and the named results of the analysis, its
// per-case tables and the largest bending and shear thicknesses, written
// once per run.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "data/run_control.h"
#include "data/ts_flange_loads.h"
#include "data/tube_joint_data.h"
#include "data/uhx_check_tables.h"
#include "entry/results_writer.h"
#include "output/report_marks.h"
#include "parts/tubesheets/expanded_joint.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "parts/tubesheets/untubed_segment.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/tube_joint_rows.h"
#include "reports/tubesheets/tubesheet_closing_pages.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

using T = TUBE_JOINT_DATA;
using U = UHX_FIXED_RESULTS;
using F = FIXED_TS_RESULTS;

constexpr int kRows = 10;
constexpr int kCases = 8;
constexpr int kFrUntested = 24, kFrTested = 34;

enum : int { kCell = 0, kFr = 1 };
enum : int { kTitle = 0, kMark, kMark2, kNote, kJointRowMark };

constexpr std::array<PageField, 1> kTitleField{txt(kTitle, "W00L40")};
constexpr std::array<PageField, 1> kRowMark{txt(kMark, "W00L01")};
constexpr std::array<PageField, 1> kLoadUnit{unit_name("D00L33")};
constexpr std::array<PageField, 1> kLoad{val(kCell, "E00L0000")};
constexpr std::array<PageField, 1> kDash{lit("W00L01", "-")};
// A row of Table A-2: ">" at the joint's own row, fr and Lmax untested
// with the over-load mark, fr and Lmax tested with its mark.
constexpr std::array<PageField, 7> kJointRow{
    txt(kJointRowMark, "W00L01"), val(kFr, "E00L2200"),     val(kCell, "E00L0000"),
    txt(kMark, "C00L01"),         val(kFr + 1, "E00L2200"), val(kCell + 3, "E00L0000"),
    txt(kMark2, "C00L01")};
constexpr std::array<PageField, 1> kNoteField{txt(kNote, "W00L40")};
constexpr std::array<FieldBlock, 1> kJointHead{kTitleField};
constexpr std::array<FieldBlock, 1> kJointTail{kNoteField};
constexpr std::array<std::string_view, 1> kJointKeys{"B_MB0151"};

// Word of the allowable-load table starting at `first` for joint row `row`
// and load case `c`: ten rows per case.
int joint_word(int first, int row, int c) {
    return first + (row - 1) + kRows * (c - 1);
}

// The joint-load page. A joint type above 10 has no row in the tables: the
// title says so and the per-case allowables print dashes.
void send_joint_page(FixedReportFrame& fr, int slice) {
    const auto& j = engine().tube_joint.word;
    const int type = std::max(1, trunc_to_int(j(T::JOINT_CODE)));
    const bool known = type <= kRows;
    const int row = known ? trunc_to_int(j(T::ROW_MAP + type)) : 0;
    const bool row_ok = row >= 1 && row <= kRows;
    std::array<float, kCases> wt{};
    for (int c = 1; c <= kCases; ++c)
        wt[static_cast<std::size_t>(c - 1)] =
            j(tj::TubeLoadsBase + uhx_cell(slice, fr.side, c, fr.pass));

    // The case of the largest joint load (first on a tie, case 1 when no
    // load is above 0).
    int g = 1;
    float largest = 0;
    for (int c = 1; c <= kCases; ++c)
        if (wt[static_cast<std::size_t>(c - 1)] > largest) {
            largest = wt[static_cast<std::size_t>(c - 1)];
            g = c;
        }
    const bool no_load = !(largest > 0);

    // The joint's description where the vocabulary holds one, else its
    // type and its row of Table A-2 as the joint-load page names them.
    std::string title = known ? std::string(BVOS_ENTRY(1, type == kRows ? 103 : 14 + type))
                              : "Joint type " + std::to_string(type) + " is not a type 1 to 10";
    if (title.find_first_not_of(' ') == std::string::npos)
        title = tube_joint_name(type, row_ok ? row : 0);
    PageValues v;
    v.text[kTitle] = title;
    PageBuilder page;
    page.add(kTitleField, v);
    for (int c = 1; c <= kCases; ++c) {
        const int table = c <= 4 ? T::LC_LMAX_UNTESTED : T::LC_LMAX_TESTED;
        const bool over =
            row_ok && wt[static_cast<std::size_t>(c - 1)] > j(joint_word(table, row, c));
        v.text[kMark] = over ? "*" : " ";
        page.add(kRowMark, v);
    }
    page.add(kLoadUnit, v);
    for (float w : wt) {
        v.value[kCell] = w;
        page.add(kLoad, v);
    }
    for (int first : {T::LC_LMAX_UNTESTED, T::LC_LMAX_TESTED, T::LC_FACTOR, T::LC_LMAX_STRENGTH})
        for (int c = 1; c <= kCases; ++c) {
            v.value[kCell] = row_ok ? j(joint_word(first, row, c)) : 0.0f;
            page.add(row_ok ? FieldBlock(kLoad) : FieldBlock(kDash), v);
        }
    const bool code_marks = RC(rc::CODE_OPTION) != 3;
    for (int r = 1; r <= kRows; ++r) {
        const float a1 = j(joint_word(T::LC_LMAX_UNTESTED, r, g));
        const float a2 = j(joint_word(T::LC_LMAX_TESTED, r, g));
        v.value[kFr] = j(kFrUntested + r - 1);
        v.value[kFr + 1] = j(kFrTested + r - 1);
        v.value[kCell] = a1;
        v.value[kCell + 3] = a2;
        v.text[kMark] = code_marks ? (largest > a1 ? "*" : " ") : "-";
        v.text[kMark2] = code_marks ? (largest > a2 ? "*" : " ") : "-";
        v.text[kJointRowMark] = tube_joint_row_mark(r, row_ok ? row : 0);
        page.add(kJointRow, v);
    }
    v.text[kNote] = no_load ? "No tube-to-tubesheet joint load applies" : " ";
    page.add(kNoteField, v);
    fixed_sheet_step(fr);
    page.send(fr.mode, kJointKeys[0]);
}

// The untubed segment needs its page when it is deep (more than 0.15 of
// the shell diameter), when it needs more than a tubesheet's thickness, or
// when asked for. A shell diameter of 0 gives no ratio: that test is left
// out.
bool segment_page_wanted() {
    const auto& p = engine().ts_segment_plate.word;
    const float d = ZDIMH(comp::SHELL);
    const bool deep = d != 0 && p(segw::HEIGHT) / d > 0.15f;
    return deep || p(segw::T_REQUIRED_FIRST) > ZDIMF(comp::FRONT_TUBESHEET_VALUES) ||
           p(segw::T_REQUIRED_FIRST + 1) > ZDIMF(comp::REAR_TUBESHEET_VALUES) ||
           gen::tubesheet_check_only_option() == 1 || ZTYP(comp::BAFFLES) == 5;
}

// The 208 values (slice, side, case, pass) of a per-case table.
using CaseTable = std::array<float, kUhxCells>;
template <typename Block, typename Array>
CaseTable table_of(const Block& b, Array a) {
    CaseTable t{};
    const long long first = static_cast<long long>(a) * kUhxCells + 1;
    for (int i = 0; i < kUhxCells; ++i) t[static_cast<std::size_t>(i)] = b.table(first + i);
    return t;
}
CaseTable table_of(const UhxCaseTable& cells) {
    CaseTable t{};
    for (int i = 0; i < kUhxCells; ++i) t[static_cast<std::size_t>(i)] = cells(i + 1);
    return t;
}

}  // namespace

const PageTable kFixedJointLoadTable{kJointKeys, kJointHead, kLoad,
                                     kCases + 1 + kCases + 4 * kCases + 7 * kRows, kJointTail};

bool fixed_report_exports(int64_t record, int pass) {
    return record == 11 && (X(331) != 2 || pass == 1);
}

void fixed_report_export_results() {
    const EngineState& e = engine();
    const F& f = *e.fixed_ts_results;
    const U& u = e.uhx_fixed_results;
    const UHX_CHECK_TABLES& c = e.uhx_checks;
    const std::array<std::pair<std::string_view, CaseTable>, 19> tables{{
        {"Ar_Sigma_To", table_of(f, F::SigmaTElastic)},
        {"ArSigmaTubshOrig", table_of(f, F::SigmaElastic)},
        {"ArTauOrigOld", table_of(f, F::Tau0Elastic)},
        {"ArTauOrigNew", table_of(f, F::Tau1Elastic)},
        {"ArFQOrig", table_of(f, F::VMax)},
        {"Arphiorig", table_of(f, F::PhiElastic)},
        {"ArPeOrig", table_of(f, F::PeElastic)},
        {"ArPwOrig", table_of(f, F::PWElastic)},
        {"ArQ3Orig", table_of(f, F::Q3Elastic)},
        {"Ar_SigmaFtMin", table_of(c.Ar_SigmaFtMin)},
        {"Ar_SigmaFtMax", table_of(c.Ar_SigmaFtMax)},
        {"Ar_FtMin", table_of(f, F::FtMin)},
        {"Ar_FtMax", table_of(f, F::FtMax)},
        {"Ar_xFtMin", table_of(f, F::XFtMin)},
        {"Ar_xFtMax", table_of(f, F::XFtMax)},
        {"ArPressCasesSS", table_of(f, F::Ps)},
        {"ArPressCasesTS", table_of(f, F::Pt)},
        {"Arsigma_sOut", table_of(c.Arsigma_sOut)},
        {"Arsigma_cOut", table_of(c.Arsigma_cOut)},
    }};
    for (const auto& [name, values] : tables) write_result_real_array(name, values, kUhxCells);
    const CaseTable bend = table_of(u, U::Hb), shear = table_of(u, U::Hs);
    write_result_real("TubShThkMinBendMax",
                      std::max(0.0f, *std::max_element(bend.begin(), bend.end())));
    write_result_real("TubShThkMinShearMax",
                      std::max(0.0f, *std::max_element(shear.begin(), shear.end())));
}

void fixed_report_closing_pages(FixedReportFrame& fr) {
    const int stored =
        engine().uhx_fixed_results.stored_slice[static_cast<std::size_t>(fr.side - 1)];
    send_joint_page(fr, stored >= 1 && stored <= 4 ? stored : 1);
    const int ext = fr.side == 2 ? TS_FLANGE_LOADS::REAR_FLANGED_EXT_THK
                                 : TS_FLANGE_LOADS::FRONT_FLANGED_EXT_THK;
    if (engine().ts_flange_loads.word(ext) > 0 && X(1638) != 1)
        send_flanged_extension_page(fr.mode, fr.side, fixed_word(uhxw::TUBESHEET_DESIGN_T),
                                    engine().tube_joint.word(T::ROOM_TEMP), fr.sheet_count);
    fixed_report_nozzle_metal_pages(fr, fr.div2);
    if (segment_page_wanted()) {
        send_untubed_segment_page(fr.mode, fr.side, fr.sheet_count);
        if (fr.side == 1 && fr.sheets_differ == 1) B_PAGE_HEADING(1, -2);
    }
    if (fixed_report_exports(fr.side == 2 ? 12 : 11, fr.pass)) fixed_report_export_results();
    fixed_report_extra_case_pages(fr);
}

}  // namespace hx
