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
#include "reports/page/page_texts.h"
#include "reports/pressure/cone_junction_pages.h"
#include "reports/pressure/cone_junction_report.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

using junction::kLen;
using junction::word;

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
    rec(2, 59, "E00A1200", "D00L28"),
    rec(2, 60, "E00A1100", "D00L11"),
    rec(2, 61, "E00A8100", kLen),
    rec(2, 38, "E00A8100", kLen),
    rec(2, 58, "E00A8100", kLen),
    rec(3, 33, "E00A8100", kLen),
    rec(3, 34, "E00A8100", kLen),
    rec(2, 21, "E00A8100", "D00L03"),
    rec(2, 41, "E00A8100", "D00L03"),
    rec(1, 6, "E00A0200", "D00L28"),
    rec(1, 27, "E00A0200", "D00L28"),
    rec(1, 8, "E00L2200"),
    rec(1, 29, "E00L2200"),
    rec(3, 7, "E00L5500"),
    lit("W00L01", "-"),
    rec(3, 8, "E00L3300"),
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
    rec(2, 97, "E00A8100", kLen),     rec(2, 96, "E00A8100", kLen),
    rec(2, 99, "E00A0200", "D00L55"), rec(2, 98, "E00A0200", "D00L55"),
    rec(3, 1, "E00A0200", "D00L32"),  rec(2, 100, "E00A0200", "D00L32"),
    rec(3, 29, "E00A2200", "D00L37"), rec(3, 30, "E00A2200", "D00L37"),
    rec(3, 27, "E00A1200", "D00L37"), rec(3, 28, "E00A1200", "D00L37"),
};

// Block A of "B_AC0121": the rings of both ends, large then small, a dash
// where an end has no ring.
constexpr std::array<PageField, 2> kRingAreas{rec(2, 71, "E00A8100", "D00L03"),
                                              rec(2, 72, "E00A8100", "D00L03")};
constexpr std::array<PageField, 6> kRingSizes{
    rec(2, 85, "E00A8100", kLen), rec(2, 83, "E00A8100", kLen), rec(2, 84, "E00A8100", kLen),
    rec(2, 82, "E00A8100", kLen), rec(2, 86, "E00A8100", kLen), rec(2, 87, "E00A8100", kLen),
};
constexpr std::array<PageField, 1> kClauseField{txt(kClause, "W00L10")};
constexpr std::array<PageField, 1> kFormulaField{blank()};
constexpr std::array<PageField, 1> kLargeArRequired{rec(2, 22, "E00A8100", "D00L03")};
constexpr std::array<PageField, 1> kLargeArEffective{rec(2, 23, "E00A8100", "D00L03")};
constexpr std::array<PageField, 1> kSmallArRequired{rec(2, 42, "E00A8100", "D00L03")};
constexpr std::array<PageField, 1> kSmallArEffective{rec(2, 43, "E00A8100", "D00L03")};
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
    rec(2, 24, "E00L2200"), rec(2, 67, "E00L2200"),           rec(2, 25, "E00A1200", "D00L28"),
    rec(2, 26, "E00L6600"), rec(2, 68, "E00A0000", "D00L28"), rec(2, 27, "E00L3300"),
    rec(2, 28, "E00L3300"), rec(2, 37, "E00L3300"),           txt(kVerdict, "W00L63"),
};
constexpr std::array<PageField, 9> kSmallInertia{
    rec(2, 44, "E00L2200"), rec(2, 70, "E00L2200"),           rec(2, 45, "E00A1200", "D00L28"),
    rec(2, 46, "E00L6600"), rec(2, 69, "E00A0000", "D00L28"), rec(2, 47, "E00L3300"),
    rec(2, 48, "E00L3300"), rec(2, 57, "E00L3300"),           txt(kVerdict, "W00L63"),
};

// "B_AC0153" / "B_AC0154": the first trial without a ring.
constexpr std::array<PageField, 8> kLargeTrial{
    rec(2, 24, "E00L2200"),           rec(2, 67, "E00L2200"), rec(2, 21, "E00A8100", "D00L03"),
    rec(3, 18, "E00A1200", "D00L28"), rec(3, 20, "E00L6600"), rec(3, 26, "E00A0000", "D00L28"),
    rec(3, 22, "E00L3300"),           rec(3, 24, "E00L3300"),
};
constexpr std::array<PageField, 8> kSmallTrial{
    rec(2, 44, "E00L2200"),           rec(2, 70, "E00L2200"), rec(3, 15, "E00A8100", "D00L03"),
    rec(3, 17, "E00A1200", "D00L28"), rec(3, 19, "E00L6600"), rec(3, 25, "E00A0000", "D00L28"),
    rec(3, 21, "E00L3300"),           rec(3, 23, "E00L3300"),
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
    const bool cone_only = word(3, large ? 12 : 13) == -1.0f;
    const std::string short_text = bvos_text(1, 57);
    const std::string method_text = bvos_text(1, 58);
    PageValues v;
    PageBuilder page;
    if (large) {
        const PageField dash = lit("W00L01", "-");
        const std::array<bool, 2> ring{word(2, 71) > 0, word(2, 72) > 0};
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
    const float d = large ? word(2, 22) - word(2, 23) : word(2, 42) - word(2, 43);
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
    const float area = word(2, large ? 71 : 72);
    const float height = word(2, large ? 74 : 76);
    const float thickness = word(2, large ? 73 : 75);
    if (area > 0 && height > 0 && thickness > 0) {
        v.value[kRingArea] = area;
        v.value[kRingHeight] = height;
        v.value[kRingThickness] = thickness;
        page.add(std::span(kRingPlaced).first(3), v);
        if (d > 0) {
            v.value[kZone] = word(2, large ? 77 : 79);
            v.value[kQuarterZone] = word(2, large ? 78 : 80);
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
    const int words[8] = {90, 94, 88, 92, 91, 95, 89, 93};
    const int slots[8] = {kLargeRequired, kSmallRequired, kLargeTs, kSmallTs,
                          kLargeTr,       kSmallTr,       kLargeTc, kSmallTc};
    for (int i = 0; i < 8; ++i)
        v.value[static_cast<std::size_t>(slots[i])] = word(2, words[i]) - ca;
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
        const float required = word(2, large ? 28 : 48);
        const float available = word(2, large ? 37 : 57);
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
    if (word(3, 16) > 0) trial(true);
    inertia(false);
    if (band) band_inertia_page(pages, false);
    if (word(3, 15) > 0) trial(false);
}

}  // namespace junction

}  // namespace hx
