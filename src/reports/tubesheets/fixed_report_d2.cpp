// B_FIXED_TS_REPORT_D2: the ASME VIII-2 4.18 report of one fixed tubesheet
// and analysis pass. The set-up loads the analysis record the
// fixed-tubesheet calculation stored for the tubesheet and pass (a record
// never stored gives the "not calculated" page) and takes as the reported
// load case the one that needs the thickest tubesheet; then the data pages,
// the equation pages of VIII-2 4.18.8 steps 1 to 11, and the load-case,
// per-case and closing pages that both divisions share.
#include "reports/tubesheets/fixed_report_d2.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "material/mat_prop.h"
#include "output/report_marks.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/pressure/maincomp_section.h"
#include "reports/tubesheets/tubesheet_writers.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// Prints the Division 2 report of one tubesheet side and analysis pass by filling value slots and
// sending them through constant page tables. The entry routine builds a frame, loads the stored
// record into shared engine memory, sets the configuration and the reported load case, then runs
// the page groups in order. Table fields either name a word of that loaded record or a slot of a
// PageValues filled just before sending, so nothing may be sent until the record is in place. The
// frame carries side, pass, configuration and sheet count from one page group to the next.
constexpr std::string_view kLength = "D00L01";
constexpr std::string_view kTemp = "D00L11";
constexpr std::string_view kStress = "D00L48";
constexpr std::string_view kPressure = "D00L28";

// Shorthand for a field that takes its number straight from word n of the loaded record, so the
// page code never copies it into PageValues.
constexpr PageField w(int n, std::string_view code, std::string_view unit = {},
                      FieldRule rule = FieldRule::Always) {
    return fixed_word_field(n, code, unit, rule);
}
// Prints with the length unit and code E00A8200, unlike the len of namespace fixed_d2, which uses
// E00L8200 and no unit. The two are not interchangeable.
constexpr PageField len(int n, FieldRule rule = FieldRule::Always) {
    return w(n, "E00A8200", kLength, rule);
}

// Materials: the tubesheet, shell, tube and channel rows with their
// temperatures, allowable stresses, expansion coefficients (x 1e6), moduli
// and Poisson ratios (VIII-2 4.18.15 nomenclature).
enum : int { kName = 0, kClass, kLetter, kRule, kTsName, kRemark, kShellName, kTubeName, kChName };
// Slots of PageValues::value, counted apart from the text slots above: kName and kTsTemp are both
// 0 but lie in different arrays. The order here is free, since the place on the page comes from
// the field array.
enum : int {
    kTsTemp = 0,
    kAlphaTs,
    kAlphaTsM,
    kAlphaS,
    kAlphaSm,
    kAlphaTm,
    kTubeTemp,
    kShellTemp,
    kChTemp
};
// Position in this array sets the order of the fields, so inserting or moving one shifts those
// after it. txt and val fields need their slot filled in fixed_d2_data_pages, while w fields read
// the record. The size must be kept in step with the list: one entry too many does not compile.
constexpr std::array<PageField, 36> kMaterial{txt(kName, "W00L24"),
                                              txt(kClass, "W00L33"),
                                              txt(kLetter, "W00L01"),
                                              txt(kRule, "W00L06"),
                                              w(uhxw::LOAD_CASE, "E00L0000"),
                                              txt(kTsName, "W00L60"),
                                              val(kTsTemp, "E00A1100", kTemp),
                                              w(uhxw::T_PRIME, "E00A1100", kTemp),
                                              w(uhxw::S, "E00A0200", kStress),
                                              val(kAlphaTs, "E00L8800"),
                                              w(uhxw::E, "E00A0000", kStress),
                                              val(kAlphaTsM, "E00L8800"),
                                              w(uhxw::NU, "E00L2200"),
                                              txt(kRemark, "W00L46"),
                                              txt(kShellName, "W00L60"),
                                              val(kShellTemp, "E00A1100", kTemp),
                                              w(uhxw::T_SHELL_PRIME, "E00A1100", kTemp),
                                              w(uhxw::SS, "E00A0200", kStress),
                                              val(kAlphaS, "E00L8800"),
                                              w(uhxw::ES_COPY, "E00A0000", kStress),
                                              w(uhxw::SHELL_CASE_T, "E00A1100", kTemp),
                                              w(uhxw::NU_S, "E00L2200"),
                                              val(kAlphaSm, "E00L8800"),
                                              txt(kTubeName, "W00L60"),
                                              val(kTubeTemp, "E00A1100", kTemp),
                                              w(uhxw::TUBE_CASE_T, "E00A1100", kTemp),
                                              w(uhxw::ST, "E00A0200", kStress),
                                              w(uhxw::ST_TS, "E00A0200", kStress),
                                              w(uhxw::ET, "E00A0000", kStress),
                                              w(uhxw::ET_TS, "E00A0000", kStress),
                                              w(uhxw::NU_T, "E00L2200"),
                                              val(kAlphaTm, "E00L8800"),
                                              w(uhxw::SY_T, "E00A0200", kStress),
                                              txt(kChName, "W00L60"),
                                              val(kChTemp, "E00A1100", kTemp),
                                              w(uhxw::T_CHANNEL_PRIME, "E00A1100", kTemp)};
constexpr std::array<FieldBlock, 1> kMaterialBlocks{kMaterial};
constexpr std::array<std::string_view, 1> kMaterialKeys{"B_RL0001"};

// The channel and the fifth material, then the dimensions: of the full
// plate (B_RL0002) or, when both analysis passes are reported, of the pass
// (B_RL0005).
enum : int { kMat5Name = 0, kPassLabel };
// These slots start again at 0 and so overlap those of the material page; the values must be
// cleared between the two pages.
enum : int { kAlphaC = 0, kAlpha5, kAlpha5M, kTsThk };
// Leading block of both dimension tables, so a change here alters B_RL0002 and B_RL0005 alike.
constexpr std::array<PageField, 8> kChannelDataSc{
    w(uhxw::SC, "E00A0200", kStress), val(kAlphaC, "E00L8800"),
    w(uhxw::EC, "E00A0000", kStress), w(uhxw::NU_C, "E00L2200"),
    txt(kMat5Name, "W00L60"),         w(uhxw::BAND_S, "E00A0200", kStress, FieldRule::Positive),
    val(kAlpha5, "E00L8800"),         val(kAlpha5M, "E00L8800")};
// H_REQUIRED_FIRST and H_PASS_FIRST are each the first of two adjacent words, reached here as +0
// and +1. The blank() entry keeps a place in the sequence, so dropping it would move the two
// fields behind it.
constexpr std::array<PageField, 23> kDimensions{len(uhxw::H),
                                                val(kTsThk, "E00A8200", kLength),
                                                len(uhxw::C_SHELL),
                                                len(uhxw::C_CHANNEL),
                                                len(uhxw::CS),
                                                len(uhxw::CT),
                                                len(uhxw::DS_COPY),
                                                len(uhxw::SHELL_ID_ARG),
                                                len(uhxw::DC_COPY),
                                                len(uhxw::CHANNEL_ID_ARG),
                                                len(uhxw::SHELL_T_NET_ARG),
                                                len(uhxw::SHELL_T_GROSS),
                                                len(uhxw::BAND_T_INPUT),
                                                len(uhxw::BAND_LENGTH_INPUT),
                                                len(uhxw::CHANNEL_T_NET_ARG),
                                                len(uhxw::CHANNEL_T_GROSS),
                                                len(uhxw::H_REQUIRED_FIRST),
                                                len(uhxw::H_REQUIRED_FIRST + 1),
                                                len(uhxw::H_PASS_FIRST),
                                                len(uhxw::H_PASS_FIRST + 1),
                                                blank(),
                                                len(uhxw::OUTSIDE_A),
                                                len(uhxw::BOLT_CIRCLE, FieldRule::Positive)};
constexpr std::array<FieldBlock, 2> kDimensionBlocks{kChannelDataSc, kDimensions};
constexpr std::array<std::string_view, 1> kDimensionKeys{"B_RL0002"};
// Takes the diameters and thicknesses from DS, DC, TS, TC and BAND_T, where the full-plate table
// uses the copy, argument, gross and input words. It also carries the pass label, which the other
// table has no field for.
constexpr std::array<PageField, 14> kPassDimensions{len(uhxw::H),
                                                    val(kTsThk, "E00A8200", kLength),
                                                    len(uhxw::C_SHELL),
                                                    len(uhxw::C_CHANNEL),
                                                    len(uhxw::CS),
                                                    len(uhxw::CT),
                                                    txt(kPassLabel, "W00L70"),
                                                    len(uhxw::DS),
                                                    len(uhxw::DC),
                                                    len(uhxw::TS),
                                                    len(uhxw::TC),
                                                    len(uhxw::BAND_T),
                                                    len(uhxw::OUTSIDE_A),
                                                    len(uhxw::BOLT_CIRCLE, FieldRule::Positive)};
constexpr std::array<FieldBlock, 2> kPassDimensionBlocks{kChannelDataSc, kPassDimensions};
constexpr std::array<std::string_view, 1> kPassDimensionKeys{"B_RL0005"};

// Gaskets, tubes, expansion joint and pressures.
enum : int {
    // Slots for the values that do not come as they stand from a record word: job input, tube
    // layout items, scaled pressures and KJ with its special value replaced.
    kGivenLength = 0,
    kTubeValue25,
    kTubeValue31,
    kTubeValue26,
    kKj,
    kPsDesign,
    kPtDesign,
    kPsMin,
    kPtMin,
    kPs,
    kPt
};
// The minimum pressures use the NonZero rule rather than Positive because they can be negative, as
// with vacuum. The last two pressures are those of the governing case, the four before them the
// design and minimum ones.
constexpr std::array<PageField, 32> kTubeData{
    len(uhxw::GS, FieldRule::Positive),
    len(uhxw::GC_COPY, FieldRule::Positive),
    len(uhxw::GC, FieldRule::Positive),
    len(uhxw::G1, FieldRule::Positive),
    w(uhxw::NT, "E00L0000"),
    w(uhxw::W_STAR, "E00A00000", "D00L55"),
    len(uhxw::HG),
    len(uhxw::HG_EFFECTIVE),
    len(uhxw::TUBE_OD),
    len(uhxw::TUBE_T),
    len(uhxw::PITCH),
    len(uhxw::NOT_USED),
    len(uhxw::TUBE_PROJECTION),
    val(kGivenLength, "E00A8200", kLength, FieldRule::Positive),
    len(uhxw::L_COPY),
    len(uhxw::L_OUTER_FACES),
    len(uhxw::EXPANDED_DEPTH),
    w(uhxw::RHO, "E00L3300"),
    val(kTubeValue25, "E00L2200"),
    val(kTubeValue31, "E00A8200", kLength),
    len(uhxw::RO),
    val(kTubeValue26, "E00A8200", kLength),
    len(uhxw::A_S),
    len(uhxw::A_C),
    val(kKj, "E00A0000", "D00L37", FieldRule::Positive),
    len(uhxw::DJ, FieldRule::Positive),
    val(kPsDesign, "E00A13000", kPressure),
    val(kPtDesign, "E00A13000", kPressure),
    val(kPsMin, "E00A13000", kPressure, FieldRule::NonZero),
    val(kPtMin, "E00A13000", kPressure, FieldRule::NonZero),
    val(kPs, "E00A13000", kPressure),
    val(kPt, "E00A13000", kPressure)};
constexpr std::array<FieldBlock, 1> kTubeDataBlocks{kTubeData};
constexpr std::array<std::string_view, 1> kTubeDataKeys{"B_RL0003"};

// Looks a material up by its code and returns its name without trailing blanks, cut to 60
// characters to match the W00L60 name fields. The result is empty when there is no code or the
// name is all blanks.
std::string material_name(float code) {
    // Written as a negated comparison so that a NaN code is turned away along with zero and
    // negative ones.
    if (!(code > 0)) return {};
    float temperature = 0;
    B_GET_MAT_PROP(3, code, temperature, 0, 0);
    // The lookup leaves its answer in shared engine state, so the name is copied at once; the
    // caller asks for five materials in a row.
    std::string name(engine().material.result_name.view().substr(0, 60));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// When the sheets differ the label follows the side: side 1 takes entry 11 of block 6, side 2
// entry 12. Otherwise both sides share entry 13 of block 2.
std::string tubesheet_label(const FixedReportFrame& f) {
    return std::string(f.sheets_differ == 1 ? BVOS_ENTRY(6, f.side + 10) : BVOS_ENTRY(2, 13));
}

}  // namespace

// These tables are const yet visible to other sources only because the header declares them extern
// first; without that include they would have internal linkage.
const PageTable kFixedD2MaterialTable{kMaterialKeys, kMaterialBlocks};
const PageTable kFixedD2DimensionTable{kDimensionKeys, kDimensionBlocks};
const PageTable kFixedD2PassDimensionTable{kPassDimensionKeys, kPassDimensionBlocks};
const PageTable kFixedD2TubeDataTable{kTubeDataKeys, kTubeDataBlocks};

void fixed_d2_heading(FixedReportFrame& f) {
    B_PAGE_HEADING(1, -2);
    fixed_d2_toggle(f);
}

// Starting from 0 or 1 the count alternates between the two. From 2 it climbs to 3, 4 and so on,
// and does not come back to 0.
void fixed_d2_toggle(FixedReportFrame& f) {
    f.sheet_count = f.sheet_count == 1 ? 0 : f.sheet_count + 1;
}

// Uses the side as a one-based index, so f.side must be at least 1. A stored slice of 0 or 5, for
// example, is looked up as slice 1, which keeps the table index in range.
int fixed_d2_governing_case(const FixedReportFrame& f) {
    const int stored =
        engine().uhx_fixed_results.stored_slice[static_cast<std::size_t>(f.side - 1)];
    // The tables hold four slices; another slice is taken as 1.
    return fixed_governing_thickness_case(f.side, f.pass, stored >= 1 && stored <= 4 ? stored : 1);
}

// Sends the materials, the dimensions, then the tube and pressure data, and last the band page if
// the shell has bands. The record must be loaded, LOAD_CASE already set to the reported case and
// f.config within 0 to 4.
void fixed_d2_data_pages(FixedReportFrame& f) {
    const std::string ts_name = material_name(fixed_word(uhxw::TUBESHEET_MATERIAL));
    const std::string tube_name = material_name(fixed_word(uhxw::TUBE_MATERIAL));
    const std::string shell_name = material_name(fixed_word(uhxw::SHELL_MATERIAL));
    const std::string channel_name = material_name(fixed_word(uhxw::CHANNEL_MATERIAL));
    const std::string mat5_name = material_name(fixed_word(uhxw::BAND_MATERIAL));
    const std::string label = tubesheet_label(f);
    // A value of 0, which means no case needs any thickness, falls under the <= 4 tests below and
    // is treated like a design case.
    const float load_case = fixed_word(uhxw::LOAD_CASE);
    // The design cases 1 to 4 take their values at the design temperatures,
    // the operating cases at the temperatures of the case unless input item
    // 156 = 2 keeps the design ones; each row prints the one it used.
    const bool design_temps = X(156) == 2 || load_case <= 4;
    const FixedRowTemps temps = fixed_row_temps();

    // Indexed by f.config: 0, the value for an unrecognised configuration, gives "-", and 1 to 4
    // give a to d.
    static constexpr std::array<std::string_view, 5> kLetters{"-", "a", "b", "c", "d"};
    PageValues v;
    v.text[kName] = label;
    // The input item is a float and is rounded before it selects the text, so 1.0 or 0.9999 both
    // pick entry 121. The string is held in a local that outlives the send.
    const std::string division_class(BVOS_ENTRY(1, 120 + static_cast<int>(std::lround(X(1998)))));
    v.text[kClass] = division_class;
    v.text[kLetter] = kLetters[static_cast<std::size_t>(f.config)];
    v.text[kRule] = load_case <= 4 ? "4.18.7" : "4.18.8";
    v.text[kTsName] = ts_name;
    v.text[kShellName] = shell_name;
    v.text[kTubeName] = tube_name;
    v.text[kChName] = channel_name;
    v.value[kTsTemp] = temps.ts;
    v.value[kShellTemp] = temps.shell;
    v.value[kChTemp] = temps.channel;
    // Coefficients are printed in millionths, so 1.2e-5 in the record appears as 12.0.
    v.value[kAlphaTs] = fixed_word(uhxw::ALPHA_TS) * 1e6f;
    v.value[kAlphaTsM] = fixed_word(uhxw::ALPHA_PRIME) * 1e6f;
    v.value[kAlphaS] = fixed_word(uhxw::ALPHA_S_COPY) * 1e6f;
    v.value[kAlphaSm] = fixed_word(uhxw::ALPHA_S) * 1e6f;
    v.value[kAlphaTm] = fixed_word(uhxw::ALPHA_T) * 1e6f;
    v.value[kTubeTemp] = temps.tube;
    const std::string remark(BVOD_ENTRY(1, 33));
    // The remark appears only when the row uses the temperatures of an operating case and the
    // design temperature is higher. With 200 design and 150 in the case it is printed; with equal
    // temperatures a single space goes out instead.
    v.text[kRemark] = !design_temps && fixed_word(uhxw::TUBESHEET_DESIGN_T) >
                                           fixed_word(uhxw::TUBESHEET_TEMPERATURE)
                          ? std::string_view(remark)
                          : " ";
    send_table_page(f.mode, kMaterialKeys[0], kFixedD2MaterialTable, v);

    // Clears the material page's entries, whose slot numbers are reused: slot 0 held the tubesheet
    // label and now holds the fifth material's name.
    v = {};
    v.text[kMat5Name] = mat5_name.empty() ? std::string_view("-") : std::string_view(mat5_name);
    v.value[kAlphaC] = fixed_word(uhxw::ALPHA_CHANNEL_METAL) * 1e6f;
    v.value[kAlpha5] = fixed_word(uhxw::BAND_ALPHA_COPY) * 1e6f;
    v.value[kAlpha5M] = fixed_word(uhxw::BAND_ALPHA) * 1e6f;
    // Side 1 gives the front tubesheet's component and side 2 the one numbered right after it.
    v.value[kTsThk] = ZTKS(comp::FRONT_TUBESHEET + f.side - 1);
    const std::string pass_label(BVOS_ENTRY(1, f.pass == 1 ? 61 : 62));
    v.text[kPassLabel] = pass_label;
    // A plain increment, not fixed_d2_toggle: a count of 1 becomes 2 here instead of 0.
    ++f.sheet_count;
    // Both branches send the same values. The pass label is filled in either case but only the
    // pass table has a field for it.
    if (X(331) > 1) {
        send_table_page(f.mode, kPassDimensionKeys[0], kFixedD2PassDimensionTable, v);
    } else {
        send_table_page(f.mode, kDimensionKeys[0], kFixedD2DimensionTable, v);
    }

    // Pressures in the job's units (the analysis works in MPa where the
    // job gives bar or kg/cm2).
    const float scale = fixed_unit_scale();
    const auto& r = engine().uhx_fixed_results;
    // The governing pressures are kept per side and need a zero-based index; the design and
    // minimum pressures are single values for both sides.
    const std::size_t s = static_cast<std::size_t>(f.side - 1);
    v = {};
    v.value[kGivenLength] = X(1491);
    v.value[kTubeValue25] = A(25, comp::TUBES);
    v.value[kTubeValue31] = A(31, comp::TUBES);
    v.value[kTubeValue26] = A(26, comp::TUBES);
    const float kj = fixed_word(uhxw::KJ);
    // A KJ of exactly 1e20 is sent as 0, which the Positive rule on this field treats as no value
    // to show. The f suffix matters, since the test is an exact float comparison.
    v.value[kKj] = kj != 1e20f ? kj : 0.0f;
    v.value[kPsDesign] = r.ps_design * scale;
    v.value[kPtDesign] = r.pt_design * scale;
    v.value[kPsMin] = r.ps_min * scale;
    v.value[kPtMin] = r.pt_min * scale;
    v.value[kPs] = r.governing_ps[s] * scale;
    v.value[kPt] = r.governing_pt[s] * scale;
    fixed_sheet_step(f);
    send_table_page(f.mode, kTubeDataKeys[0], kFixedD2TubeDataTable, v);
    // The sheet count is stepped before the band page as well, so a shell without bands uses
    // neither the step nor the page.
    if (f.shell_has_bands) {
        fixed_sheet_step(f);
        fixed_band_applicability_page(f, true);
    }
}

void B_FIXED_TS_REPORT_D2(std::string_view mode, int64_t& record, int64_t& sheets_differ) {
    // Division 2 takes no radial differential expansion (item 1610).
    FixedReportFrame f = fixed_report_frame(mode, record, sheets_differ);
    // Set before any page goes out, because the case and closing pages serve both divisions and
    // receive this same frame.
    f.div2 = true;

    // The heading is left out only when the first condition holds and item 331 is not 2. It is
    // called directly, not through fixed_d2_heading, so the page toggle keeps its starting value.
    if (!(ZDIMI(comp::GENERAL_CODES) == 1 && X(331) != 2)) B_PAGE_HEADING(1, -2);

    int64_t not_stored = 0;
    // Side and pass together select the record. This read has to precede every fixed_word call, as
    // those take their values from the record it loads.
    DSKIO(1, 1, 5, uhx_record_component(f.side, f.pass), not_stored);
    if (not_stored != 0) {
        const FixedText<24> name(tubesheet_label(f));
        send_not_calculated_page(mode, name, "ASME VIII-2 4.18 tubesheet analysis");
        return;
    }
    const float config = fixed_word(uhxw::CONFIG);
    // The range test comes before truncation: 2.0 gives 2, while 4.5, 0.5 or NaN fail it and give
    // 0. This bound is what makes f.config a valid index for the letter table.
    f.config = config >= 1 && config <= 4 ? trunc_to_int(config) : 0;
    // The reported load case: the one needing the thickest tubesheet.
    engine().records.read.word(uhxw::LOAD_CASE) = static_cast<float>(fixed_d2_governing_case(f));

    // From here on the pages see the LOAD_CASE just written over the loaded record, so that
    // assignment must stay after the read, which would replace it, and before this call.
    fixed_d2_data_pages(f);
    fixed_d2_steps_1_to_5(f);
    fixed_d2_steps_6_to_9(f);
    fixed_d2_shell_pages(f);
    fixed_report_case_pages(f);
    fixed_report_closing_pages(f);
}

}  // namespace hx
