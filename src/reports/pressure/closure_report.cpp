/*
 * Builds the closure page of one expansion-joint cylinder. The report reads the component's
 * record, and closure_choice turns the sketch code into a caption, a rule text and, for some
 * sketches, a thickness. Those results fill the text and value slots of the page, while the other
 * fields take their numbers straight from the record. The record has to be read before anything
 * else is taken from it, and a component that is not stored produces no page.
 */
#include "reports/pressure/closure_report.h"

#include <array>
#include <cstddef>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/expansion/end_ring_record.h"
#include "parts/shells/cylinder_record.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// The closure rules, plain and as rich-text equation tags.
constexpr std::array<std::string_view, 4> kRules{"0.707 * J * SQRT(P/S) + c", "<= trj",
                                                 "P*DBOD/(2*COS(30)*(S-0.6*P))", "2 * trj"};
// Same order as kRules, because closure_choice picks from either array with the same index.
constexpr std::array<std::string_view, 4> kRichRules{"EQUATION00514", "EQUATION00515",
                                                     "EQUATION00516", "EQUATION00517"};

// Text and value slots are numbered separately, so kName and kThickness can both be 0.
enum : int { kName, kCaption, kRule };
enum : int { kThickness };
using namespace endring;  // the closure's words in the cylinder's record
// The order matters: the report adds fields 0 to 5, then the thickness at 6, then 7 to 10, by
// position. A field inserted here shifts those splits.
constexpr std::array<PageField, 11> kFields{txt(kName, "W00L24"),
                                            rec(RECORD, OUTSIDE_DIAMETER, "E00A8100", "D00L01"),
                                            rec(RECORD, INSIDE_DIAMETER, "E00A8100", "D00L01"),
                                            rec(RECORD, CLOSURE_WIDTH, "E00A8100", "D00L01"),
                                            rec(RECORD, WELD_SIZE, "E00A2100", "D00L01"),
                                            rec(RECORD, CORROSION, "E00A8100", "D00L01"),
                                            val(kThickness, "E00A8100", "D00L01"),
                                            txt(kCaption, "W00L26"),
                                            txt(kRule, "W00L28"),
                                            rec(RECORD, REQUIRED_THICKNESS, "E00A8100", "D00L01"),
                                            rec(RECORD, THICKNESS, "E00A8100", "D00L01")};
constexpr std::array<FieldBlock, 1> kBlocks{kFields};
constexpr std::array<std::string_view, 1> kKeys{"B_MB0063"};

}  // namespace

const PageTable kClosureTable{kKeys, kBlocks};

ClosureChoice closure_choice(float sketch, float by_formula, float by_rule, bool rich) {
    const auto& rules = rich ? kRichRules : kRules;
    // Sketches whose closure is sized by 0.707 j sqrt(P/S) + c, at least 2 trj.
    const auto sized = [&](std::string_view caption) {
        // With 0.20 by formula and 0.25 by rule, the page shows "2 * trj" and 0.25; with 0.31 by
        // formula it shows the formula and 0.31. A tie goes to the formula.
        const bool rule_governs = by_formula < by_rule;
        return ClosureChoice{caption, rule_governs ? rules[3] : rules[0], true,
                             rule_governs ? by_rule : by_formula};
    };
    const int64_t s = trunc_to_int64(sketch);
    // The code is truncated, so 1.9 counts as 1; zero and negative codes also land on sketch (a).
    if (s <= 1) return {"(a)", rules[1]};
    switch (s) {
        case 2:
            return {"(b-1)", rules[1]};
        case 3:
            return {"(b-2)", rules[1]};
        case 4:
            return sized("(b-3)");
        case 5:
            return {"(c)", rules[2]};
        case 6:
            return sized("(d-1), (d-2), (e-1), (e-2)");
        case 7:
            return sized("(f-1), (f-2), (f-3)");
        default:
            return {};
    }
}

void B_CLOSURE_REPORT(std::string_view mode, int64_t component) {
    int32_t rich = 0;
    rtf_is_enabled(rich);
    int64_t not_stored = 0;
    DSKIO(1, 1, 1, component, not_stored);
    // Leaving before the heading keeps an unstored component from starting an empty page.
    if (not_stored != 0) return;
    if (mode == "DO ") B_PAGE_HEADING(1, -2);
    const auto& r = engine().records.read;
    // The end-ring step leaves the flat closure's tc = 0.707 j sqrt(P/S) + c
    // in word 35 (sketches (b-3), (d), (e), (f)) and 2 trj in word 36, which
    // it writes for sketches (d) to (f) only: (b-3) is sized by the formula
    // alone, at least trj.
    const float sketch = r.word(endring::word(offsetof(EndRingRecord, sketch)));
    const int64_t s = trunc_to_int64(sketch);
    // Must name the same codes that closure_choice passes to sized, or a thickness of 0 would be
    // printed.
    const bool flat = s == 4 || s == 6 || s == 7;
    const ClosureChoice choice = closure_choice(
        sketch, flat ? r.word(cyl::END_RING_FLAT_THICKNESS) : 0.0f,
        s == 6 || s == 7 ? r.word(cyl::END_RING_TWICE_REQUIRED) : 0.0f, (rich & 1) != 0);
    const std::string name(BVOS_ENTRY(6, static_cast<int>(component)));
    PageValues v;
    v.text[kName] = name;
    v.text[kCaption] = choice.caption.empty() ? std::string_view(" ") : choice.caption;
    v.text[kRule] = choice.rule.empty() ? std::string_view(" ") : choice.rule;
    PageBuilder page;
    page.add(std::span(kFields).first(6), v);
    if (choice.has_value) {
        v.value[kThickness] = choice.value;
        page.add(std::span(kFields).subspan(6, 1), v);
    } else {
        // Fills the place of the thickness so that the caption and the fields after it keep their
        // positions.
        page.add_blank();
    }
    page.add(std::span(kFields).subspan(7), v);
    page.send(mode, "B_MB0063");
}

}  // namespace hx
