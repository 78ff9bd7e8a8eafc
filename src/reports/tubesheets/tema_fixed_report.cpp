// B_TSFIX_REPORT: the TEMA fixed-tubesheet pages of one tubesheet record
// (TEMA RCB-7): the data page (single or double tubesheet), the flanged
// extension and differential-expansion page (RCB-7.25 required extension
// thickness) and the ligament-efficiency and thickness page, followed by the
// stress tables. B_TSFIX_PAGES walks the tubesheet records 11 to 14.
#include "reports/tubesheets/tema_fixed_report.h"

#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/tubesheets/tema_fixed_record.h"
#include "parts/tubesheets/tema_fixed_setup_words.h"
#include "parts/tubesheets/tubesheet_block_words.h"
#include "parts/tubesheets/tubesheet_record.h"
#include "reports/page/page_texts.h"
#include "reports/page/significant_figures.h"
#include "run/record_store.h"

namespace hx {

namespace tsfix {

// The read buffer is shared engine state, so the answer depends on which record was loaded last.
// The caller must have tubesheet record 11 to 14 in the buffer before any function of these pages
// runs, and it must stay there until the last page is sent.
float word(int w) {
    return engine().records.read.word(w);
}

float joint_word(int n) {
    // The record keeps a copy of some joint words. A place of 0 or below means that word n has no
    // copy, and the result is then 0 instead of a read at an invalid word number.
    const int w = tfr::joint_copy_word(n);
    return w > 0 ? word(w) : 0.0f;
}

void heading() {
    B_PAGE_HEADING(1, -2);
}

// Just the value 1 selects the component name of the record; any other value gives the common
// text. The cut at 24 characters matches the 24 in the heading field code W00L24.
std::string heading_name(int64_t record, int64_t sheets_differ) {
    std::string s = sheets_differ == 1 ? bvos_text(6, static_cast<int>(record)) : bvos_text(2, 13);
    if (s.size() > 24) s.resize(24);
    return s;
}

float tube_compressive_allowable(int c) {
    // The allowable of the case, Sc / Fs (RCB-7.24), as the calculation
    // checked this tubesheet's tube stress against it; Sc over the smallest
    // Fs when the case's value was not left.
    // Never above St. None for a case with the joint when that pass did not
    // run (its columns print "-").
    if (c % 2 == 0 && !joint_pass_ran()) return 0.0f;
    // Cases count from 1, so case 3 reads the word two places after the first. A stored 0 means
    // that the case left no value, and the next line falls back to the general allowable.
    float a = word(tfr::TUBE_COMPRESSIVE_ALLOWABLE_FIRST - 1 + c);
    if (a == 0.0f) a = word(tfr::TUBE_COMPRESSIVE_ALLOWABLE);
    const float st = word(tfr::TUBE_ALLOWABLE);
    // The test of St above 0 keeps a missing St from wiping out the allowable: 150 with St 120
    // gives 120, but 150 with St 0 stays 150.
    if (a > st && st > 0) a = st;
    return a;
}

// The marks start as false, so a case that is skipped below keeps blank marks. The result covers
// four mark sets of four cases; case 3 of shell compression, for example, lands in slot 4 * 2 + 3
// - 1 = 10.
Marks stress_marks() {
    Marks m;
    const float st = word(tfr::TUBE_ALLOWABLE), ss = word(tfr::SHELL_ALLOWABLE);
    for (int c = 1; c <= 4; ++c) {
        // A case with the joint whose pass did not run has no stresses to
        // mark (its columns print "-").
        if (c % 2 == 0 && !joint_pass_ran()) continue;
        // This is the same function that fills the Sc / Fs row of the tube stress page, so the
        // printed allowable and the mark beside the stress cannot disagree.
        const float a = tube_compressive_allowable(c);
        const float tube_min = word(tfr::TUBE_STRESS_MIN_FIRST - 1 + c);
        const float tube_max = word(tfr::TUBE_STRESS_MAX_FIRST - 1 + c);
        const float shell_min = word(tfr::SHELL_STRESS_MIN_FIRST - 1 + c);
        const float shell_max = word(tfr::SHELL_STRESS_MAX_FIRST - 1 + c);
        // The corroded cases (3, 4) test the shell against the corroded
        // compressive allowable.
        const float shell_comp = c <= 2 ? word(tfr::SHELL_COMPRESSIVE_ALLOWABLE)
                                        : word(tfr::SHELL_COMPRESSIVE_ALLOWABLE_CORRODED);
        // An allowable of 0 means there is nothing to test against, so no mark is set. Otherwise a
        // minimum stress of -130 against 120 is marked, while -120 against 120 is not, because the
        // comparison is strict.
        m.over[static_cast<std::size_t>(mark_slot(kTubeCompression, c))] =
            a != 0.0f && tube_min < 0 && std::fabs(tube_min) > a;
        // Tension is tested against the full St in all four cases; the buckling limit applies to
        // the compressive minimum alone.
        m.over[static_cast<std::size_t>(mark_slot(kTubeTension, c))] =
            tube_max > 0 && tube_max > st;
        m.over[static_cast<std::size_t>(mark_slot(kShellCompression, c))] =
            shell_min < 0 && std::fabs(shell_min) > shell_comp;
        m.over[static_cast<std::size_t>(mark_slot(kShellTension, c))] =
            shell_max > 0 && shell_max > ss;
    }
    return m;
}

bool joint_pass_ran() {
    return word(tfr::J_NEW_WITH_JOINT) > 0;
}

// The marks fill text slots 0 to 15, and slot 0 is also where the stress check pages look for the
// heading name. A page with both therefore needs two sets of values, as send_marked takes them.
PageValues mark_values(const Marks& m) {
    PageValues v;
    v.optional_worked = joint_pass_ran();
    for (std::size_t i = 0; i < m.over.size(); ++i) v.text[i] = m.over[i] ? "*" : " ";
    return v;
}

}  // namespace tsfix

namespace {

using tsfix::wd;

using tsfix::word;

// Value slots of the pages.
enum : int {
    // These slots index the value array that B_TSFIX_REPORT fills once for the data, extension and
    // ligament pages. A val field and the assignment to its slot must use the same name.
    kEs,
    kEts,
    kEt,
    kAlphaS,
    kAlphaT,
    kTubeTemp,
    kTemp1,
    kTemp2,
    kAllowInner,
    kAllowOuter,
    kRatio,
    kExtPressure,
    kExtAllow,
    kDiffExp,
    kExtLength,
};
// Text slots.
enum : int { kHead, kMat1, kMat2, kMatTs, kMatInner, kMatTube };

constexpr std::array<PageField, 1> kHeadField{txt(kHead, "W00L24")};

// The order of the fields is the print order, and a unit name stands ahead of the values it
// applies to. The closing unit name belongs to the tube yield, which follows as its own block.
// Keep the array size equal to the field count: spare elements would become default fields without
// a compile error.
constexpr std::array<PageField, 31> kSingleData{txt(kMat1, "W00L60"),
                                                txt(kMat2, "W00L60"),
                                                txt(kMatTs, "W00L65"),
                                                txt(kMatTube, "W00L60"),
                                                unit_name("D00L28"),
                                                wd(tfr::PS, "E00L2300"),
                                                wd(tfr::PT, "E00L2300"),
                                                unit_name("D00L11"),
                                                wd(tfr::SHELL_SIDE_TEMP, "E00L1100"),
                                                wd(tfr::TUBE_SIDE_TEMP, "E00L1100"),
                                                wd(tfr::TUBESHEET_DESIGN_TEMP, "E00L1100"),
                                                wd(tfr::TUBE_DESIGN_TEMP, "E00L1100"),
                                                unit_name("D00L28"),
                                                wd(tfr::SHELL_ALLOWABLE, "E00L0200"),
                                                wd(tfr::ALLOWABLE, "E00L0200"),
                                                wd(tfr::TUBE_ALLOWABLE, "E00L0200"),
                                                unit_name("D00L11"),
                                                wd(tfr::SHELL_METAL_TEMP, "E00L1100"),
                                                wd(tfr::TUBESHEET_METAL_TEMP, "E00L1100"),
                                                val(kTubeTemp, "E00L1100"),
                                                unit_name("D00L28"),
                                                val(kEs, "E00L0000"),
                                                val(kEts, "E00L0000"),
                                                val(kEt, "E00L0000"),
                                                unit_name("D00L11"),
                                                val(kAlphaS, "F00L2100"),
                                                val(kAlphaT, "F00L2100"),
                                                unit_name("D00L01"),
                                                wd(tfr::SHELL_CA, "E00L8100"),
                                                wd(tfr::CHANNEL_CA, "E00L8100"),
                                                unit_name("D00L28")};
constexpr std::array<PageField, 1> kTubeYield{wd(tfr::TUBE_YIELD, "E00L0200")};

// Unlike the single page, this one takes design temperatures and allowables for the inner and
// outer tubesheet from the result block, and it has no tubesheet modulus or tubesheet metal
// temperature.
constexpr std::array<PageField, 33> kDoubleData{txt(kMat1, "W00L60"),
                                                txt(kMat2, "W00L60"),
                                                txt(kMatTs, "W00L60"),
                                                txt(kMatInner, "W00L60"),
                                                txt(kMatTube, "W00L60"),
                                                unit_name("D00L28"),
                                                wd(tfr::PS, "E00L2300"),
                                                wd(tfr::PT, "E00L2300"),
                                                unit_name("D00L11"),
                                                wd(tfr::SHELL_SIDE_TEMP, "E00L1100"),
                                                wd(tfr::TUBE_SIDE_TEMP, "E00L1100"),
                                                unit_name("D00L28"),
                                                wd(tfr::SHELL_ALLOWABLE, "E00L0200"),
                                                wd(tfr::TUBE_ALLOWABLE, "E00L0200"),
                                                unit_name("D00L11"),
                                                val(kTemp1, "E00L0200"),
                                                val(kTemp2, "E00L0200"),
                                                unit_name("D00L28"),
                                                val(kAllowInner, "E00L0200"),
                                                val(kAllowOuter, "E00L0200"),
                                                unit_name("D00L11"),
                                                wd(tfr::SHELL_METAL_TEMP, "E00L1100"),
                                                val(kTubeTemp, "E00L1100"),
                                                unit_name("D00L28"),
                                                val(kEs, "E00L0000"),
                                                val(kEt, "E00L0000"),
                                                unit_name("D00L11"),
                                                val(kAlphaS, "F00L2100"),
                                                val(kAlphaT, "F00L2100"),
                                                unit_name("D00L01"),
                                                wd(tfr::SHELL_CA, "E00L8100"),
                                                wd(tfr::CHANNEL_CA, "E00L8100"),
                                                unit_name("D00L28")};

// Here a field carries its unit as a third argument instead of following a separate unit name. The
// diameter ratio has none because it is dimensionless.
constexpr std::array<PageField, 12> kExtension{wd(tfr::TUBESHEET_DESIGN_TEMP, "E00A1100", "D00L11"),
                                               val(kExtAllow, "E00A0200", "D00L28"),
                                               wd(tfr::OUTSIDE_DIAMETER, "E00A8000", "D00L01"),
                                               wd(tfr::EXT_G, "E00A8000", "D00L01"),
                                               val(kRatio, "E00L8800"),
                                               val(kExtLength, "E00A8100", "D00L01"),
                                               val(kExtPressure, "E00A0000", "D00L32"),
                                               wd(tfr::EXT_THICKNESS, "E00A8100", "D00L01"),
                                               wd(tfr::SHELL_TEMP_RISE, "E00A1100", "D00L11"),
                                               wd(tfr::TUBE_TEMP_RISE, "E00A1100", "D00L11"),
                                               wd(tfr::TUBE_LENGTH_INNER, "E00A8000", "D00L01"),
                                               val(kDiffExp, "E00A8200", "D00L01")};

// Ligament page: efficiency, the given thickness (or dashes), then the
// thickness groups, each in the order a, a + 2, a + 1, a + 3.
constexpr std::array<PageField, 2> kLigament{unit_name("D00L01"),
                                             wd(tsr::TEMA_FIXED_ETA, "E00L8800")};
// The same word stands in all four columns, but it still goes through four_columns so that the two
// joint columns turn to "-" together with the thickness rows below them.
constexpr auto kGiven =
    tsfix::four_columns(wd(tfr::GIVEN_THICKNESS, "E00L8100"), wd(tfr::GIVEN_THICKNESS, "E00L8100"),
                        wd(tfr::GIVEN_THICKNESS, "E00L8100"), wd(tfr::GIVEN_THICKNESS, "E00L8100"));
// Four dashes take the place of the four values, so the number of fields ahead of the thickness
// rows does not change.
constexpr std::array<PageField, 4> kNoGiven{lit("W00L01", "-"), lit("W00L01", "-"),
                                            lit("W00L01", "-"), lit("W00L01", "-")};
// The five rows are listed twice, in kLigamentBlocks and in the loop of B_TSFIX_REPORT that sends
// the page. A row added or moved in one place must be changed in the other as well.
constexpr auto kReq1 = tsfix::case_row(tfr::REQUIRED_THICKNESS_FIRST, "E00L8100");
constexpr auto kReq2 = tsfix::case_row(tfr::BENDING_SHELL_FIRST, "E00L8100");
constexpr auto kReq3 = tsfix::case_row(tfr::BENDING_TUBE_FIRST, "E00L8100");
constexpr auto kReq4 = tsfix::case_row(tfr::SHEAR_SHELL_FIRST, "E00L8100");
constexpr auto kReq5 = tsfix::case_row(tfr::SHEAR_TUBE_FIRST, "E00L8100");

constexpr std::array<FieldBlock, 3> kSingleBlocks{kHeadField, kSingleData, kTubeYield};
constexpr std::array<FieldBlock, 3> kDoubleBlocks{kHeadField, kDoubleData, kTubeYield};
constexpr std::array<FieldBlock, 2> kExtensionBlocks{kHeadField, kExtension};
// The table can name just one form of the given-thickness row, and it names kGiven. The choice of
// kNoGiven depends on the record, which is why the report builds this page block by block.
constexpr std::array<FieldBlock, 8> kLigamentBlocks{kHeadField, kLigament, kGiven, kReq1,
                                                    kReq2,      kReq3,     kReq4,  kReq5};
// The page keys are repeated as literals in the send calls of B_TSFIX_REPORT, so a changed key has
// to be changed in both places.
constexpr std::array<std::string_view, 1> kSingleKeys{"B_MB0017"};
constexpr std::array<std::string_view, 1> kDoubleKeys{"B_MB0080"};
constexpr std::array<std::string_view, 1> kExtensionKeys{"B_MB0018"};
constexpr std::array<std::string_view, 1> kLigamentKeys{"B_MB0019"};

}  // namespace

// A const object at namespace scope is local to its source file unless it was declared extern
// first. The header included above does that, which makes these tables visible to other files.
const PageTable kTsfixDataTable{kSingleKeys, kSingleBlocks};
const PageTable kTsfixDoubleDataTable{kDoubleKeys, kDoubleBlocks};
const PageTable kTsfixExtensionTable{kExtensionKeys, kExtensionBlocks};
const PageTable kTsfixLigamentTable{kLigamentKeys, kLigamentBlocks};

// One set of values is worked out first and then serves the data, extension and ligament pages.
// The wd fields still read the record buffer, so the record has to stay loaded through the whole
// call.
void B_TSFIX_REPORT(std::string_view mode, int64_t record, int64_t sheets_differ) {
    // Everything the pages show is worked from this call's record.
    const int64_t rec_no = record < 1 ? 11 : record;
    // The double-tubesheet type is held in the word of comp::KETTLE_REDUCER, whatever that name
    // suggests. Types 2, 3 and 4 print the double data page, other values the single one.
    const float dbl_type = ZDIMI(comp::KETTLE_REDUCER);
    const bool dbl = dbl_type >= 2 && dbl_type <= 4;
    // These values come from the engine's result block and not from the record, so they are as
    // current as the last calculation that wrote them.
    const TSHEET_RESULTS& ts = engine().tsheet_results;

    const std::string head = tsfix::heading_name(rec_no, sheets_differ);
    const std::string mat1 = material_text(3, word(tfr::SHELL_MATERIAL)),
                      mat2 = material_text(3, word(tfr::CHANNEL_MATERIAL));
    const std::string tube = material_text(3, word(tfr::TUBE_MATERIAL));
    // With type 4 the material comes from the front tubesheet component; in the other cases it is
    // the material stored in the record itself.
    const std::string mat_ts =
        material_text(3, dbl_type == 4 ? ZMAT(comp::FRONT_TUBESHEET) : word(tfr::MATERIAL));
    const std::string inner = material_text(3, ZMAT(comp::FRONT_INNER_TUBESHEET));

    PageValues v;
    // The worked_only fields depend on this flag. It decides whether the two joint columns of the
    // ligament page show values or "-".
    v.optional_worked = tsfix::joint_pass_ran();
    v.text[kHead] = head;
    v.text[kMat1] = mat1;
    v.text[kMat2] = mat2;
    v.text[kMatTs] = mat_ts;
    v.text[kMatInner] = inner;
    v.text[kMatTube] = tube;
    // Moduli are held in millions, expansion coefficients times a million.
    // The moduli to the three significant figures of their tables (198817
    // N/mm2 prints 199000); the expansion coefficients, held in millionths
    // per degree, as millionths beside "1e-6/C" (11.8, not 0.0000118 beside
    // a 0.000012 of the other column).
    v.value[kEs] = three_figures(1.0e6f * word(tfr::SHELL_MODULUS));
    v.value[kEts] = three_figures(1.0e6f * word(tfr::MODULUS));
    v.value[kEt] = three_figures(1.0e6f * word(tfr::TUBE_MODULUS));
    v.value[kAlphaS] = word(tfr::SHELL_ALPHA);
    v.value[kAlphaT] = word(tfr::TUBE_ALPHA);
    v.value[kTubeTemp] = ts.word(dblres::MEAN_METAL_TEMPERATURE);
    v.value[kTemp1] = ts.word(dblres::INNER_DESIGN_TEMPERATURE);
    v.value[kTemp2] = ts.word(dblres::OUTER_DESIGN_TEMPERATURE);
    v.value[kAllowInner] = ts.word(dblres::INNER_ALLOWABLE);
    v.value[kAllowOuter] = ts.word(dblres::OUTER_ALLOWABLE);
    // The ratio is left at 0 when G is not above 0, which avoids a division by zero. An outside
    // diameter of 1000 with G of 800 gives 1.25.
    v.value[kRatio] = word(tfr::EXT_G) > 0 ? word(tfr::OUTSIDE_DIAMETER) / word(tfr::EXT_G) : 0.0f;
    // Despite the slot's name, the value is the extension moment. With RC(11) of 2 or more it is
    // scaled down by a thousand, so 250000 is printed as 250.
    v.value[kExtPressure] = RC(11) >= 2 ? word(tfr::EXT_MOMENT) / 1000.0f : word(tfr::EXT_MOMENT);
    // The radial length of the extension beyond the shell: (tubesheet
    // outside diameter - shell outside diameter) / 2.
    const float shell_od = word(tfr::SHELL_OUTSIDE_DIAMETER);
    // Without a shell diameter, or with a tubesheet no larger than the shell, there is no
    // extension and the length is 0. Diameters of 1200 and 1000 give 100.
    v.value[kExtLength] = shell_od > 0 && word(tfr::OUTSIDE_DIAMETER) > shell_od
                              ? (word(tfr::OUTSIDE_DIAMETER) - shell_od) / 2
                              : 0.0f;
    // For types 2 and 3 the extension page shows the allowable of the outer tubesheet. Type 4 and
    // single tubesheets use the allowable of the record.
    v.value[kExtAllow] =
        (dbl_type == 2 || dbl_type == 3) ? ts.word(dblres::OUTER_ALLOWABLE) : word(tfr::ALLOWABLE);
    // The page shows the opposite sign to the record: a stored 2.5 prints as -2.5.
    v.value[kDiffExp] = -word(tfr::DIFFERENTIAL_EXPANSION);

    tsfix::heading();
    if (dbl)
        send_table_page(mode, "B_MB0080", kTsfixDoubleDataTable, v);
    else
        send_table_page(mode, "B_MB0017", kTsfixDataTable, v);
    // The returned flag is not needed, because the extension page follows whether or not a spring
    // rate page was sent.
    send_tsfix_spring_rate_page(mode, rec_no);
    send_table_page(mode, "B_MB0018", kTsfixExtensionTable, v);
    tsfix::heading();

    // The blocks are added in the order of kLigamentBlocks, and that order has to be kept because
    // the page is sent under the same key.
    PageBuilder page;
    page.add(kHeadField, v);
    page.add(kLigament, v);
    // A given thickness of 0 or less means that none was entered, and the row then shows dashes
    // instead of zeros.
    page.add(word(tfr::GIVEN_THICKNESS) > 0 ? std::span<const PageField>(kGiven)
                                            : std::span<const PageField>(kNoGiven),
             v);
    for (FieldBlock b : {FieldBlock(kReq1), FieldBlock(kReq2), FieldBlock(kReq3), FieldBlock(kReq4),
                         FieldBlock(kReq5)})
        page.add(b, v);
    page.send(mode, "B_MB0019");

    // The corrected record number is passed on, so a call with a record below 1 reaches the stress
    // tables as 11 too.
    B_TSFIX_STRESS_TABLE(mode, rec_no, sheets_differ);
}

}  // namespace hx
