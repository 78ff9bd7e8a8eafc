// The closing pages of the ASME tubesheet reports: the flanged extension
// (TEMA RCB-7.1341 / Appendix 2 form h_r = sqrt(1.9 W hG / (S G))) and the
// untubed segment as a non-circular flat plate (UG-34); and the page of the
// tubesheet's attachment welds (Fig. UW-13.2) that both reports send.
#include "reports/tubesheets/tubesheet_closing_pages.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "output/report_marks.h"
#include "parts/tubesheets/tubesheet_block_words.h"
#include "parts/tubesheets/untubed_segment.h"
#include "reports/page/page_texts.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

void count_page(int& sheet_pages) {
    if (++sheet_pages >= 2) {
        B_PAGE_HEADING(1, -2);
        sheet_pages = 0;
    }
}

// Flanged extension: the room-temperature values first for the stress and
// the temperature, the operating values first for the loads and thickness.
enum : int { kG, kHg, kSg, kSo, kTg, kTo, kWo, kWg, kTho, kThg, kText };
constexpr std::array<PageField, 11> kExtension{
    val(kG, "E00A8200", "D00L01"),   val(kHg, "E00A8200", "D00L01"),
    val(kSg, "E00A0200", "D00L48"),  val(kSo, "E00A0200", "D00L48"),
    val(kTg, "E00A1100", "D00L11"),  val(kTo, "E00A1100", "D00L11"),
    val(kWo, "E00A0100", "D00L55"),  val(kWg, "E00A0100", "D00L55"),
    val(kTho, "E00A8200", "D00L01"), val(kThg, "E00A8200", "D00L01"),
    val(kText, "E00A8200", "D00L01")};
constexpr std::array<FieldBlock, 1> kExtensionBlocks{kExtension};
constexpr std::array<std::string_view, 1> kExtensionKeys{"B_MB0001"};

// The untubed segment: the plate's data, then the two conditions of a
// bolted plate side by side (operating, gasket seating), the greater
// thickness with the condition that gives it, the tubesheet as built and
// the verdict.
enum : int {
    kSd,
    kSD,
    kSc,
    kSe,
    kSz,
    kSzUsed,
    kSbolt,
    kSl,
    kShg,
    kSpOperating,
    kSpSeating,
    kSsOperating,
    kSsSeating,
    kSwOperating,
    kSwSeating,
    kStOperating,
    kStSeating,
    kSt,
    kStBuilt,
    kStCorroded
};
enum : int { kSegGoverning, kSegVerdict };
constexpr std::array<PageField, 22> kSegment{val(kSd, "E00A8200", "D00L01"),
                                             val(kSD, "E00A8200", "D00L01"),
                                             val(kSc, "E00L3300"),
                                             val(kSe, "E00L3300"),
                                             val(kSz, "E00L3300"),
                                             val(kSzUsed, "E00L3300"),
                                             val(kSbolt, "E00A8200", "D00L01"),
                                             val(kSl, "E00A8200", "D00L01"),
                                             val(kShg, "E00A8200", "D00L01"),
                                             val(kSpOperating, "E00A1300", "D00L28"),
                                             val(kSpSeating, "E00A1300", "D00L28"),
                                             val(kSsOperating, "E00A1200", "D00L28"),
                                             val(kSsSeating, "E00A1200", "D00L28"),
                                             val(kSwOperating, "E00A0000", "D00L55"),
                                             val(kSwSeating, "E00A0000", "D00L55"),
                                             val(kStOperating, "E00A8200", "D00L01"),
                                             val(kStSeating, "E00A8200", "D00L01"),
                                             val(kSt, "E00A8200", "D00L01"),
                                             txt(kSegGoverning, "W00L14"),
                                             val(kStBuilt, "E00A8200", "D00L01"),
                                             val(kStCorroded, "E00A8200", "D00L01"),
                                             txt(kSegVerdict, "W00L63")};
constexpr std::array<FieldBlock, 1> kSegmentBlocks{kSegment};
constexpr std::array<std::string_view, 1> kSegmentKeys{"B_MB0054"};

// The attachment welds: the sketch, the depths a and b, the dimensions c
// and d.
enum : int { kWeldA, kWeldB, kWeldC, kWeldD };
enum : int { kSketch };
constexpr std::array<PageField, 3> kWeldHead{
    txt(kSketch, "C00L04"), val(kWeldA, "E00A8200", "D00L01"), val(kWeldB, "E00A8200", "D00L01")};
constexpr std::array<PageField, 2> kWeldDims{val(kWeldC, "E00A8200", "D00L01"),
                                             val(kWeldD, "E00A8200", "D00L01")};
constexpr std::array<PageField, 2> kWeldDimsOrDash{
    val(kWeldC, "E00A8200", "D00L01", FieldRule::Positive),
    val(kWeldD, "E00A8200", "D00L01", FieldRule::Positive)};
constexpr std::array<FieldBlock, 2> kWeldBlocks{kWeldHead, kWeldDims};
constexpr std::array<std::string_view, 1> kWeldKeys{"B_TS0145"};

}  // namespace

const PageTable kFlangedExtensionTable{kExtensionKeys, kExtensionBlocks};
const PageTable kUntubedSegmentTable{kSegmentKeys, kSegmentBlocks};
const PageTable kTubesheetWeldTable{kWeldKeys, kWeldBlocks};

void send_tubesheet_weld_page(std::string_view mode, float sketch, bool dash_unset) {
    // A weld code outside the sketches names none.
    FixedText<4> caption("-");
    B_TS_CONFIG_CAPTION(trunc_to_int64(sketch), caption);
    const std::string text = trimmed_text(caption.view());
    PageValues v;
    v.text[kSketch] = text;
    v.value[kWeldA] = gen::tubesheet_weld_depth_a();
    v.value[kWeldB] = gen::tubesheet_weld_depth_b();
    v.value[kWeldC] = gen::tubesheet_weld_dimension_c();
    v.value[kWeldD] = gen::tube_weld_leg();
    PageBuilder page;
    page.add(kWeldHead, v);
    page.add(dash_unset ? std::span<const PageField>(kWeldDimsOrDash) : kWeldDims, v);
    page.send(mode, kWeldKeys[0]);
}

void send_flanged_extension_page(std::string_view mode, int side, float t_design, float t_room,
                                 int& sheet_pages) {
    const auto& w = engine().ts_flange_loads.word;
    const int k = side == 2 ? 1 : 0;
    // The side's word of a pair of TS_FLANGE_LOADS (front word first).
    const auto at = [&](int first) { return w(first + k); };
    PageValues v;
    v.value[kG] = at(tsfl::G_FIRST);
    v.value[kHg] = at(tsfl::HG_ARM_FIRST);
    v.value[kSg] = at(tsfl::ALLOWABLE_ROOM_FIRST);
    v.value[kSo] = at(tsfl::ALLOWABLE_FIRST);
    v.value[kTg] = t_room;
    v.value[kTo] = t_design;
    v.value[kWo] = at(tsfl::WM1_FIRST);
    v.value[kWg] = at(tsfl::W_FIRST);
    v.value[kTho] = at(tsfl::EXT_THK_OPERATING_FIRST);
    v.value[kThg] = at(tsfl::EXT_THK_SEATING_FIRST);
    v.value[kText] = at(TS_FLANGE_LOADS::FRONT_FLANGED_EXT_THK);
    send_table_page(mode, "B_MB0001", kFlangedExtensionTable, v);
    count_page(sheet_pages);
}

void send_untubed_segment_page(std::string_view mode, int side, int& sheet_pages) {
    const TS_SEGMENT_PLATE& plate = engine().ts_segment_plate;
    const auto& p = plate.word;
    const int k = side == 2 ? 1 : 0;
    const SegmentConditions& cond = plate.condition[static_cast<std::size_t>(k)];
    const int64_t tubesheet = side == 2 ? comp::REAR_TUBESHEET : comp::FRONT_TUBESHEET;
    PageValues v;
    v.value[kSd] = p(segw::SPAN_SHORT);
    v.value[kSD] = p(segw::SPAN_LONG);
    v.value[kSc] = p(segw::C);
    v.value[kSe] = 1.0f;  // joint efficiency of a plate without a seam
    v.value[kSz] = p(segw::Z);
    v.value[kSzUsed] = p(segw::Z_USED);
    v.value[kSbolt] = p(segw::BOLT_CIRCLE_FIRST + k);
    v.value[kSl] = p(segw::PERIMETER_FIRST + k);
    v.value[kShg] = p(segw::HG_FIRST + k);
    v.value[kSpOperating] = p(segw::P);
    v.value[kSpSeating] = 0.0f;  // UG-34(c)(2): P = 0 for gasket seating
    v.value[kSsOperating] = p(segw::S_FIRST + k);
    v.value[kSsSeating] = cond.s_seating;
    v.value[kSwOperating] = p(segw::W_OPERATING_FIRST + k);
    v.value[kSwSeating] = cond.w_seating;
    v.value[kStOperating] = cond.t_operating;
    v.value[kStSeating] = cond.t_seating;
    v.value[kSt] = p(segw::T_REQUIRED_FIRST + k);
    v.value[kStBuilt] = ZTKS(tubesheet);
    // UG-34 t excludes the corrosion allowance: the plate that holds it is
    // the tubesheet less its shell-side and tube-side allowances.
    const float corroded = ZTKS(tubesheet) - segment_allowances(tubesheet);
    v.value[kStCorroded] = corroded;
    v.text[kSegGoverning] = cond.seating_governs() ? "gasket seating" : "operating";
    const bool fails = segment_plate_fails(corroded, p(segw::T_REQUIRED_FIRST + k));
    v.text[kSegVerdict] = fails ? "FAILS: the tubesheet is thinner than its untubed segment needs"
                                : " t <= T - c: the untubed segment is adequate";
    send_table_page(mode, "B_MB0054", kUntubedSegmentTable, v);
    if (fails) {
        // The message names the tubesheet itself.
        const float current = RC(rc::ICOMP);
        RC(rc::ICOMP) = static_cast<float>(tubesheet);
        B_EMIT_MESSAGE(kMsgSegmentThinnerThanRequired, msg::WARNING, corroded,
                       p(segw::T_REQUIRED_FIRST + k));
        RC(rc::ICOMP) = current;
    }
    count_page(sheet_pages);
}

float segment_allowances(int64_t tubesheet) {
    // A clad tubesheet keeps its allowances in the cladding.
    if (ZTKS(tubesheet + 4) > 0) return 0.0f;
    const bool front = tubesheet == comp::FRONT_TUBESHEET;
    return std::max(front ? ZDIMA(comp::SHELL_SIDE_2) : ZDIMB(comp::SHELL_SIDE_2), 0.0f) +
           std::max(front ? ZDIMA(comp::TUBE_SIDE_2) : ZDIMB(comp::TUBE_SIDE_2), 0.0f);
}

bool segment_plate_fails(float built, float required) {
    return required > 0 && built < required;
}

bool utube_segment_page_wanted(bool division1) {
    const auto& p = engine().ts_segment_plate.word;
    const bool needs = p(segw::T_REQUIRED_FIRST + 1) > ZDIMF(comp::REAR_TUBESHEET_VALUES) ||
                       ZDIMF(comp::FRONT_TUBESHEET_VALUES) < p(segw::T_REQUIRED_FIRST);
    const bool type5 = ZTYP(comp::BAFFLES) == 5.0f;
    const float cell = gen::tubesheet_check_only_option();
    if (cell == 2.0f) return type5;
    if (division1) return type5 || cell == 1.0f || needs;
    return type5 || needs;
}

void B_TS_CONFIG_CAPTION(int64_t number, FixedText<4>& caption) {
    static constexpr std::array<std::string_view, 14> kCaptions{
        "c)", "a)", "b)", "c)", "d)", "e-1)", "e-2)", "f)", "g)", "h)", "i)", "j)", "k)", "l)"};
    if (number < 0 || number >= static_cast<int64_t>(kCaptions.size())) return;
    caption.assign(kCaptions[static_cast<std::size_t>(number)]);
}

}  // namespace hx
