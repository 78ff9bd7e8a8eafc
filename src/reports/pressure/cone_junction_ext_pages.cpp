// The Appendix 1-8 pages of a cone-to-cylinder junction under external
// pressure, ASME VIII-1: the area rule of 1-8(b) at the large end and
// 1-8(c) at the small end, then, where the junction is a line of support,
// the moment of inertia of ring, shell and cone against
//   I_s' = A D^2 A_T / 10.9
// with A from the material chart at B = 3/4 F D / A_T (1-8(b)(2),
// 1-8(c)(2)), and the first trial without a ring.
#include <array>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/shells/junction_work_words.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/cone_junction_pages.h"
#include "reports/pressure/cone_junction_report.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

using junction::kLen;
using junction::ring_rec;
using junction::ring_word;
// The small end's words of the external pass follow the large end's.
constexpr int kSmall = srw::EXT_SMALL_OFFSET;

enum : int { kName, kClause, kShortText, kMethodText, kVerdict };
enum : int {
    kLargeRequired,
    kLargeTs,
    kLargeTr,
    kLargeTc,
    kSmallRequired,
    kSmallTs,
    kSmallTr,
    kSmallTc,
    kShortfall,
    kRingArea,
    kRingHeight,
    kRingThickness,
    kZone,
    kQuarterZone,
};

// "B_AC0120": the data of the external-pressure check; the thicknesses are
// printed less the entry's corrosion allowance.
constexpr std::array<PageField, 27> kDataFields{
    txt(kName, "W00L24"),
    ring_rec(srw::EXT_PRESSURE, "E00A1200", "D00L28"),
    ring_rec(srw::TEMPERATURE, "E00A1100", "D00L11"),
    ring_rec(srw::SLANT, "E00A8100", kLen),
    ring_rec(srw::EXT_DESIGN_LENGTH, "E00A8100", kLen),
    ring_rec(srw::EXT_DESIGN_LENGTH + kSmall, "E00A8100", kLen),
    ring_rec(srw::ZONE_NEEDED_LARGE, "E00A8100", kLen),
    ring_rec(srw::ZONE_NEEDED_SMALL, "E00A8100", kLen),
    ring_rec(srw::EXT_AT, "E00A8100", "D00L03"),
    ring_rec(srw::EXT_AT + kSmall, "E00A8100", "D00L03"),
    rec(1, cjw::CYLINDER_STRESS, "E00A0200", "D00L28"),
    rec(1, cjw::CYLINDER_STRESS + cjw::SMALL_END_OFFSET, "E00A0200", "D00L28"),
    rec(1, cjw::CYLINDER_EFFICIENCY, "E00L2200"),
    rec(1, cjw::CYLINDER_EFFICIENCY + cjw::SMALL_END_OFFSET, "E00L2200"),
    ring_rec(srw::EXT_RATIO_LARGE, "E00L5500"),
    lit("W00L01", "-"),
    ring_rec(srw::EXT_DELTA_E_LARGE, "E00L3300"),
    lit("W00L01", "-"),
    val(kLargeRequired, "E00A8100", kLen),
    val(kSmallRequired, "E00A8100", kLen),
    val(kLargeTs, "E00A8100", kLen),
    val(kSmallTs, "E00A8100", kLen),
    val(kLargeTr, "E00A8100", kLen),
    val(kSmallTr, "E00A8100", kLen),
    val(kLargeTc, "E00A8100", kLen),
    val(kSmallTc, "E00A8100", kLen),
    blank(),
};

// "B_AC0158": radii, axial forces, moments, line loads f and Q.
constexpr std::array<PageField, 10> kLoadsFields{
    ring_rec(srw::RADIUS_LARGE, "E00A8100", kLen),
    ring_rec(srw::RADIUS_SMALL, "E00A8100", kLen),
    ring_rec(srw::AXIAL_FORCE_LARGE, "E00A0200", "D00L55"),
    ring_rec(srw::AXIAL_FORCE_SMALL, "E00A0200", "D00L55"),
    ring_rec(srw::BENDING_MOMENT_LARGE, "E00A0200", "D00L32"),
    ring_rec(srw::BENDING_MOMENT_SMALL, "E00A0200", "D00L32"),
    ring_rec(srw::LINE_LOAD_LARGE, "E00A2200", "D00L37"),
    ring_rec(srw::LINE_LOAD_SMALL, "E00A2200", "D00L37"),
    ring_rec(srw::EXT_Q_LARGE, "E00A1200", "D00L37"),
    ring_rec(srw::EXT_Q_SMALL, "E00A1200", "D00L37"),
};

// Block A of "B_AC0121": the rings of both ends, large then small, a dash
// where an end has no ring.
constexpr std::array<PageField, 2> kRingAreas{
    ring_rec(srw::EXT_RING_AREA_LARGE, "E00A8100", "D00L03"),
    ring_rec(srw::EXT_RING_AREA_SMALL, "E00A8100", "D00L03")};
constexpr std::array<PageField, 6> kRingSizes{
    ring_rec(srw::RING_THICKNESS_LARGE, "E00A8100", kLen),
    ring_rec(srw::RING_THICKNESS_SMALL, "E00A8100", kLen),
    ring_rec(srw::RING_HEIGHT_LARGE, "E00A8100", kLen),
    ring_rec(srw::RING_HEIGHT_SMALL, "E00A8100", kLen),
    ring_rec(srw::RING_OD_LARGE, "E00A8100", kLen),
    ring_rec(srw::RING_OD_SMALL, "E00A8100", kLen),
};
constexpr std::array<PageField, 1> kClauseField{txt(kClause, "W00L10")};
constexpr std::array<PageField, 1> kFormulaField{blank()};
constexpr std::array<PageField, 1> kLargeArRequired{ring_rec(srw::EXT_AR, "E00A8100", "D00L03")};
constexpr std::array<PageField, 1> kLargeArEffective{ring_rec(srw::EXT_AE, "E00A8100", "D00L03")};
constexpr std::array<PageField, 1> kSmallArRequired{
    ring_rec(srw::EXT_AR + kSmall, "E00A8100", "D00L03")};
constexpr std::array<PageField, 1> kSmallArEffective{
    ring_rec(srw::EXT_AE + kSmall, "E00A8100", "D00L03")};
constexpr std::array<PageField, 2> kShortfallFields{txt(kShortText, "W00L80"),
                                                    val(kShortfall, "E00A8100", "D00L03")};
constexpr std::array<PageField, 5> kRingPlaced{
    val(kRingArea, "E00A8100", "D00L03"),  val(kRingHeight, "E00A8100", kLen),
    val(kRingThickness, "E00A8100", kLen), val(kZone, "E00A8100", kLen),
    val(kQuarterZone, "E00A8100", kLen),
};
constexpr std::array<PageField, 1> kMethodField{txt(kMethodText, "W00L80")};

// "B_AC0123" / "B_AC0124": the moment-of-inertia check of one end.
constexpr std::array<PageField, 9> kLargeInertia{
    ring_rec(srw::EXT_LEVER, "E00L2200"),
    ring_rec(srw::EXT_FORCE_LARGE, "E00L2200"),
    ring_rec(srw::EXT_FACTOR_B, "E00A1200", "D00L28"),
    ring_rec(srw::EXT_FACTOR_A, "E00L6600"),
    ring_rec(srw::EXT_MODULUS_LARGE, "E00A0000", "D00L28"),
    ring_rec(srw::EXT_IS, "E00L3300"),
    ring_rec(srw::EXT_IS_PRIME, "E00L3300"),
    ring_rec(srw::EXT_INERTIA, "E00L3300"),
    txt(kVerdict, "W00L63"),
};
constexpr std::array<PageField, 9> kSmallInertia{
    ring_rec(srw::EXT_LEVER + kSmall, "E00L2200"),
    ring_rec(srw::EXT_FORCE_SMALL, "E00L2200"),
    ring_rec(srw::EXT_FACTOR_B + kSmall, "E00A1200", "D00L28"),
    ring_rec(srw::EXT_FACTOR_A + kSmall, "E00L6600"),
    ring_rec(srw::EXT_MODULUS_SMALL, "E00A0000", "D00L28"),
    ring_rec(srw::EXT_IS + kSmall, "E00L3300"),
    ring_rec(srw::EXT_IS_PRIME + kSmall, "E00L3300"),
    ring_rec(srw::EXT_INERTIA + kSmall, "E00L3300"),
    txt(kVerdict, "W00L63"),
};

// "B_AC0153" / "B_AC0154": the first trial without a ring, its AT, B, A,
// Is' and I those of the pass without a ring.
constexpr std::array<PageField, 8> kLargeTrial{
    ring_rec(srw::EXT_LEVER, "E00L2200"),
    ring_rec(srw::EXT_FORCE_LARGE, "E00L2200"),
    ring_rec(srw::LINE_SUPPORT_AT_LARGE, "E00A8100", "D00L03"),
    ring_rec(srw::LINE_SUPPORT_B_LARGE, "E00A1200", "D00L28"),
    ring_rec(srw::LINE_SUPPORT_FACTOR_A_LARGE, "E00L6600"),
    ring_rec(srw::LINE_SUPPORT_MODULUS_LARGE, "E00A0000", "D00L28"),
    ring_rec(srw::LINE_SUPPORT_IS_PRIME_LARGE, "E00L3300"),
    ring_rec(srw::LINE_SUPPORT_INERTIA_LARGE, "E00L3300"),
};
constexpr std::array<PageField, 8> kSmallTrial{
    ring_rec(srw::EXT_LEVER + kSmall, "E00L2200"),
    ring_rec(srw::EXT_FORCE_SMALL, "E00L2200"),
    ring_rec(srw::LINE_SUPPORT_AT_SMALL, "E00A8100", "D00L03"),
    ring_rec(srw::LINE_SUPPORT_B_SMALL, "E00A1200", "D00L28"),
    ring_rec(srw::LINE_SUPPORT_FACTOR_A_SMALL, "E00L6600"),
    ring_rec(srw::LINE_SUPPORT_MODULUS_SMALL, "E00A0000", "D00L28"),
    ring_rec(srw::LINE_SUPPORT_IS_PRIME_SMALL, "E00L3300"),
    ring_rec(srw::LINE_SUPPORT_INERTIA_SMALL, "E00L3300"),
};

constexpr std::array<FieldBlock, 1> kDataBlocks{kDataFields};
constexpr std::array<FieldBlock, 1> kLoadsBlocks{kLoadsFields};
constexpr std::array<FieldBlock, 10> kLargeEndBlocks{
    kRingAreas,    kRingSizes,        kClauseField,     kFormulaField, kLargeArRequired,
    kFormulaField, kLargeArEffective, kShortfallFields, kRingPlaced,   kMethodField};
constexpr std::array<FieldBlock, 7> kSmallEndBlocks{
    kClauseField,      kFormulaField,    kSmallArRequired, kFormulaField,
    kSmallArEffective, kShortfallFields, kRingPlaced};
constexpr std::array<FieldBlock, 1> kInertiaBlocks{kLargeInertia};
constexpr std::array<FieldBlock, 1> kTrialBlocks{kLargeTrial};

constexpr std::array<std::string_view, 1> kDataKeys{"B_AC0120"};
constexpr std::array<std::string_view, 1> kLoadsKeys{"B_AC0158"};
constexpr std::array<std::string_view, 1> kLargeEndKeys{"B_AC0121"};
constexpr std::array<std::string_view, 1> kSmallEndKeys{"B_AC0122"};
constexpr std::array<std::string_view, 2> kInertiaKeys{"B_AC0123", "B_AC0124"};
constexpr std::array<std::string_view, 2> kTrialKeys{"B_AC0153", "B_AC0154"};

// The area check of one end (blocks B to D; the large end adds the rings
// of both ends before and the method text after).
void end_page(junction::Pages& pages, bool large, bool rich, int64_t m) {
    const bool cone_only = ring_word(large ? srw::EXT_SHORT_LARGE : srw::EXT_SHORT_SMALL) == -1.0f;
    const std::string short_text = bvos_text(1, 57);
    const std::string method_text = bvos_text(1, 58);
    PageValues v;
    PageBuilder page;
    if (large) {
        const PageField dash = lit("W00L01", "-");
        const std::array<bool, 2> ring{ring_word(srw::EXT_RING_AREA_LARGE) > 0,
                                       ring_word(srw::EXT_RING_AREA_SMALL) > 0};
        for (int pair = 0; pair < 4; ++pair) {
            for (int end = 0; end < 2; ++end) {
                const PageField& f =
                    pair == 0 ? kRingAreas[static_cast<std::size_t>(end)]
                              : kRingSizes[static_cast<std::size_t>(2 * (pair - 1) + end)];
                page.add(std::span(ring[static_cast<std::size_t>(end)] ? &f : &dash, 1), v);
            }
        }
        v.text[kClause] = cone_only ? "1-8 (b)(2)" : "1-8 (b)(1)";
    } else {
        v.text[kClause] = cone_only ? "1-8 (c)(2)" : "1-8 (c)(1)";
    }
    page.add(kClauseField, v);
    junction::add_formula(page, {true, large, true, cone_only}, rich, false);
    page.add(large ? FieldBlock(kLargeArRequired) : FieldBlock(kSmallArRequired), v);
    junction::add_formula(page, {true, large, false, cone_only}, rich, false);
    page.add(large ? FieldBlock(kLargeArEffective) : FieldBlock(kSmallArEffective), v);

    // Block C: the shortfall of area, or the text that none is needed.
    const float d = large ? ring_word(srw::EXT_AR) - ring_word(srw::EXT_AE)
                          : ring_word(srw::EXT_AR + kSmall) - ring_word(srw::EXT_AE + kSmall);
    const PageField dash = lit("W00L01", "-");
    if (d > 0) {
        v.text[kShortText] = " ";
        v.value[kShortfall] = d;
        page.add(std::span(kShortfallFields).first(1), v);
        page.add(std::span(kShortfallFields).subspan(1), v);
    } else {
        v.text[kShortText] = short_text;
        page.add(std::span(kShortfallFields).first(1), v);
        page.add(std::span(&dash, 1), v);
    }
    // Block D: the ring placed at this end.
    const float area = ring_word(large ? srw::EXT_RING_AREA_LARGE : srw::EXT_RING_AREA_SMALL);
    const float height = ring_word(large ? srw::EXT_RING_HEIGHT_LARGE : srw::EXT_RING_HEIGHT_SMALL);
    const float thickness =
        ring_word(large ? srw::EXT_RING_THICKNESS_LARGE : srw::EXT_RING_THICKNESS_SMALL);
    if (area > 0 && height > 0 && thickness > 0) {
        v.value[kRingArea] = area;
        v.value[kRingHeight] = height;
        v.value[kRingThickness] = thickness;
        page.add(std::span(kRingPlaced).first(3), v);
        if (d > 0) {
            v.value[kZone] = ring_word(large ? srw::EXT_ZONE_LARGE : srw::EXT_ZONE_SMALL);
            v.value[kQuarterZone] =
                ring_word(large ? srw::EXT_QUARTER_ZONE_LARGE : srw::EXT_QUARTER_ZONE_SMALL);
            page.add(std::span(kRingPlaced).subspan(3), v);
        } else {
            for (int i = 0; i < 2; ++i) page.add(std::span(&dash, 1), v);
        }
    } else {
        for (int i = 0; i < 5; ++i) page.add(std::span(&dash, 1), v);
    }
    if (large) {
        v.text[kMethodText] = m == 2 ? std::string_view(" ") : std::string_view(method_text);
        page.add(kMethodField, v);
    }
    pages.send(page, large ? "B_AC0121" : "B_AC0122");
}

}  // namespace

const PageTable kJunctionExtDataTable{kDataKeys, kDataBlocks};
const PageTable kJunctionExtLoadsTable{kLoadsKeys, kLoadsBlocks};
const PageTable kJunctionExtLargeEndTable{kLargeEndKeys, kLargeEndBlocks};
const PageTable kJunctionExtSmallEndTable{kSmallEndKeys, kSmallEndBlocks};
const PageTable kJunctionInertiaTable{kInertiaKeys, kInertiaBlocks};
const PageTable kJunctionFirstTrialTable{kTrialKeys, kTrialBlocks};

bool junction_inertia_short(float available, float required) {
    // A junction that is a line of support needs I >= I_s'; an available
    // moment of inertia of 0 (no ring, no strip counted) is a shortfall too.
    return required > 0 && available < required;
}

namespace junction {

void external_pages(Pages& pages, int64_t c, const std::string& name, bool rich, bool band) {
    // The method code: 2 when the junction is a line of support and its
    // moment of inertia is checked.
    const int64_t m = trunc_to_int64(master_cell(24, c == 185 || c == 186   ? 8
                                                     : c == 187 || c == 188 ? 9
                                                                            : 183));
    const float ca = master_cell(19, c);
    report_component_break();

    PageValues v;
    v.text[kName] = name;
    // The walls of each end's block (srw::EXT_WALLS_LARGE, _SMALL): the
    // cylinder's ts, the cone's tc, the cylinder's required t, the cone's tr.
    constexpr int kTs = 0, kTc = 1, kT = 2, kTr = 3;
    constexpr int L = srw::EXT_WALLS_LARGE, S = srw::EXT_WALLS_SMALL;
    const int words[8] = {L + kT, S + kT, L + kTs, S + kTs, L + kTr, S + kTr, L + kTc, S + kTc};
    const int slots[8] = {kLargeRequired, kSmallRequired, kLargeTs, kSmallTs,
                          kLargeTr,       kSmallTr,       kLargeTc, kSmallTc};
    for (int i = 0; i < 8; ++i)
        v.value[static_cast<std::size_t>(slots[i])] = ring_word(words[i]) - ca;
    PageBuilder page;
    page.add(kDataFields, v);
    pages.send(page, "B_AC0120");
    page.add(kLoadsFields, v);
    pages.send(page, "B_AC0158");
    end_page(pages, true, rich, m);
    end_page(pages, false, rich, m);
    if (band) band_area_page(pages);
    if (m != 2) return;

    // The moment-of-inertia check of each end, the large end's first trial
    // without a ring between them when one was made.
    const auto inertia = [&](bool large) {
        const float required = ring_word(srw::EXT_IS_PRIME + (large ? 0 : kSmall));
        const float available = ring_word(srw::EXT_INERTIA + (large ? 0 : kSmall));
        const std::string verdict = std::string(BVOD_ENTRY(1, 35));
        const bool is_short = junction_inertia_short(available, required);
        PageValues iv;
        iv.text[kVerdict] = is_short ? std::string_view(verdict) : std::string_view(" ");
        PageBuilder p;
        p.add(large ? FieldBlock(kLargeInertia) : FieldBlock(kSmallInertia), iv);
        pages.send(p, large ? "B_AC0123" : "B_AC0124");
        if (is_short) {
            // The message names the junction entry itself.
            const float current = RC(rc::ICOMP);
            RC(rc::ICOMP) = static_cast<float>(c);
            B_EMIT_MESSAGE(large ? 955 : 956, msg::WARNING, 0.0f, 0.0f);
            RC(rc::ICOMP) = current;
        }
    };
    const auto trial = [&](bool large) {
        PageBuilder p;
        p.add(large ? FieldBlock(kLargeTrial) : FieldBlock(kSmallTrial), v);
        pages.send(p, large ? "B_AC0153" : "B_AC0154");
    };
    inertia(true);
    if (band) band_inertia_page(pages, true);
    if (ring_word(srw::LINE_SUPPORT_AT_LARGE) > 0) trial(true);
    inertia(false);
    if (band) band_inertia_page(pages, false);
    if (ring_word(srw::LINE_SUPPORT_AT_SMALL) > 0) trial(false);
}

}  // namespace junction

}  // namespace hx
