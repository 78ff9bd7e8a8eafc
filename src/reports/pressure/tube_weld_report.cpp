// B_TUBEWELD_REPORT: the tube-to-tubesheet weld page of ASME VIII-1 UW-20
// from the weld record of the tubes (component 38, record 2):
//   Ft = pi t (do - t) Sa                  tube strength
//   Ff = 0.55 pi af (do + 0.67 af) Sw      fillet weld strength
//   Fg = 0.85 pi ag (do + 0.67 ag) Sw      groove weld strength
// fw = Sa / Sw, fd = Fd / Ft, and the minimum weld sizes of UW-20.6 for the
// fillet, the groove and the combined welds; a seal weld (no strength
// claimed) gets its own page with the seal weld's load.
#include "reports/pressure/tube_weld_report.h"

#include <array>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/bundle/tube_weld_record.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/cone_junction_pages.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

using namespace tweld;  // the weld record's words in record 2

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kForce = "D00L55";

enum : int { kLetter, kStrengthWord, kTubesheet, kTubesheet2, kTube, kStrength1, kStrength2 };
enum : int { kWeldLength, kRequired, kStrengthLoad, kMaxLoad };

// "B_MB0064": materials, stresses, dimensions, weld sizes and strengths.
constexpr std::array<PageField, 2> kKind{txt(kLetter, "W00L01"), txt(kStrengthWord, "W00L24")};
constexpr std::array<PageField, 1> kFirstTubesheet{txt(kTubesheet, "W00L50")};
constexpr std::array<PageField, 1> kSecondTubesheet{txt(kTubesheet2, "W00L50")};
constexpr std::array<PageField, 18> kFirstPage{
    txt(kTube, "W00L50"),
    rec(RECORD, TUBESHEET_ALLOWABLE, "E00A0300", "D00L28"),
    rec(RECORD, TUBE_ALLOWABLE, "E00A0300", "D00L28"),
    rec(RECORD, WELD_ALLOWABLE, "E00A0300", "D00L28"),
    rec(RECORD, TUBE_OD, "E00A8200", kLen),
    rec(RECORD, TUBE_YIELD, "E00A0300", "D00L28"),
    rec(RECORD, TUBE_WALL, "E00A8200", kLen),
    rec(RECORD, TUBESHEET_TEMPERATURE, "E00A1100", "D00L11"),
    rec(RECORD, TUBE_TEMPERATURE, "E00A1100", "D00L11"),
    val(kWeldLength, "E00A8200", kLen),
    rec(RECORD, FILLET_LEG, "E00A8200", kLen),
    rec(RECORD, GROOVE_DEPTH, "E00A8200", kLen),
    rec(RECORD, REQUIRED_SIZE, "E00A8200", kLen),
    rec(RECORD, WELD_SIZE_PRINTED, "E00A8200", kLen),
    rec(RECORD, FILLET_STRENGTH, "E00A0000", kForce),
    rec(RECORD, GROOVE_STRENGTH, "E00A0000", kForce),
    rec(RECORD, TUBE_STRENGTH, "E00A0000", kForce),
    rec(RECORD, DESIGN_STRENGTH, "E00A0000", kForce),
};

// "B_MB0065": limited strengths, factors, the rule of the weld kind and the
// loads of the joint.
constexpr std::array<PageField, 5> kFactors{
    rec(RECORD, FILLET_STRENGTH_USED, "E00A0000", kForce),
    rec(RECORD, GROOVE_STRENGTH_USED, "E00A0000", kForce),
    rec(RECORD, FW, "E00L2200"),
    rec(RECORD, FD, "E00L2200"),
    rec(RECORD, FF, "E00L3300"),
};
constexpr std::array<PageField, 1> kFormula{blank()};
constexpr std::array<PageField, 7> kLoads{
    val(kRequired, "E00A8200", kLen),
    rec(RECORD, WELD_SIZE_LOADS, "E00A8200", kLen),
    rec(RECORD, SEAL_STRENGTH, "E00A0000", kForce),
    txt(kStrength1, "W00L20"),
    val(kStrengthLoad, "E00A0000", kForce),
    txt(kStrength2, "W00L20"),
    val(kMaxLoad, "E00A0000", kForce),
};
constexpr std::array<PageField, 1> kThroat{rec(RECORD, THROAT, "E00A8200", kLen)};

// "B_MB0089": the seal weld.
constexpr std::array<PageField, 1> kSealTubesheet{txt(kTubesheet, "W00L40")};
constexpr std::array<PageField, 14> kSealPage{
    txt(kTube, "W00L40"),
    rec(RECORD, TUBESHEET_ALLOWABLE, "E00A0200", "D00L28"),
    rec(RECORD, TUBE_ALLOWABLE, "E00A0200", "D00L28"),
    rec(RECORD, WELD_ALLOWABLE, "E00A0200", "D00L28"),
    rec(RECORD, TUBE_OD, "E00A8200", kLen),
    rec(RECORD, TUBE_WALL, "E00A8200", kLen),
    rec(RECORD, TUBESHEET_TEMPERATURE, "E00A1100", "D00L11"),
    rec(RECORD, TUBE_TEMPERATURE, "E00A1100", "D00L11"),
    val(kWeldLength, "E00A8200", kLen),
    rec(RECORD, FILLET_LEG, "E00A8200", kLen),
    rec(RECORD, GROOVE_DEPTH, "E00A8200", kLen),
    rec(RECORD, WELD_SIZE_PRINTED, "E00A8200", kLen),
    rec(RECORD, WELD_SIZE_LOADS, "E00A8200", kLen),
    rec(RECORD, SEAL_STRENGTH, "E00A0000", kForce),
};

constexpr std::array<FieldBlock, 4> kFirstBlocks{kKind, kFirstTubesheet, kSecondTubesheet,
                                                 kFirstPage};
constexpr std::array<FieldBlock, 4> kSecondBlocks{kFactors, kFormula, kLoads, kThroat};
constexpr std::array<FieldBlock, 4> kSealBlocks{kKind, kSealTubesheet, kSecondTubesheet, kSealPage};
constexpr std::array<std::string_view, 1> kFirstKeys{"B_MB0064"};
constexpr std::array<std::string_view, 1> kSecondKeys{"B_MB0065"};
constexpr std::array<std::string_view, 1> kSealKeys{"B_MB0089"};

// UW-20.6 minimum weld sizes of weld kinds (a) to (d), and their tags.
constexpr std::array<std::string_view, 4> kFormulas{
    "SQRT((0.75*do)**2 + 2.73*t*(do-t)*fw*fd) - 0.75*do",
    "SQRT((0.75*do)**2 + 1.76*t*(do-t)*fw*fd) - 0.75*do",
    "2*(SQRT((0.75*do)**2 + 1.07*t*(do-t)*fw*fd) - 0.75*do)",
    "SQRT((0.75*do)**2 + 2.73*t*(do-t)*fw*fd*ff) - 0.75*do",
};
constexpr std::array<std::string_view, 4> kFormulaTags{"EQUATION00129", "EQUATION00130",
                                                       "EQUATION00131", "EQUATION00132"};

}  // namespace

const PageTable kTubeWeldTable{kFirstKeys, kFirstBlocks};
const PageTable kTubeWeldLoadsTable{kSecondKeys, kSecondBlocks};
const PageTable kSealWeldTable{kSealKeys, kSealBlocks};

TubeWeldTexts tube_weld_texts(int64_t kind, int64_t strength_case, int64_t load_factor, bool rich) {
    TubeWeldTexts t;
    if (kind >= 1 && kind <= 4) {
        const auto i = static_cast<std::size_t>(kind - 1);
        t.formula = rich ? kFormulaTags[i] : kFormulas[i];
    }
    // The joint's strength (UW-20.4) and the largest load it may carry, for
    // a full-strength (n = 1) or a partial-strength weld (n = 2); m = 2 for
    // the load of UW-20.6 twice the strength.
    if (strength_case == 1) {
        t.strength = rich ? "EQUATION00133" : "Ft";
        if (load_factor == 1) t.max_load = rich ? "EQUATION00134" : "Ft";
        if (load_factor == 2) t.max_load = rich ? "EQUATION00135" : "2*Ft";
    } else if (strength_case == 2) {
        t.strength = rich ? "EQUATION00136" : "MIN[(Ff + Fg), Ft]";
        if (load_factor == 1) t.max_load = rich ? "EQUATION00137" : "MIN[(Ff+Fg),Ft]";
        if (load_factor == 2) t.max_load = rich ? "EQUATION00138" : "MIN[2*(Ff+Fg),2*Ft]";
    }
    return t;
}

void B_TUBEWELD_REPORT(std::string_view mode) {
    using junction::word;
    if (mode == "DO ") B_PAGE_HEADING(1, -2);
    int32_t rich_flag = 0;
    rtf_is_enabled(rich_flag);
    const bool rich = rich_flag > 0;
    const int64_t joint = trunc_to_int64(ZDIMD(comp::TUBES));
    const std::string tubesheet = material_text(3, ZMAT(comp::FRONT_TUBESHEET));
    const bool second = ZMAT(comp::FRONT_TUBESHEET_VALUES) > 100;
    const std::string tubesheet2 =
        second ? material_text(3, ZMAT(comp::FRONT_TUBESHEET_VALUES)) : std::string();
    const std::string tube = material_text(3, ZMAT(comp::TUBES));
    int64_t k = trunc_to_int64(word(RECORD, KIND));
    if (k == 0) k = 1;
    const int64_t n = trunc_to_int64(word(RECORD, STRENGTH_CASE));
    constexpr std::string_view kLetters = "abcd";
    const std::string letter = k >= 1 && k <= 4 ? std::string(1, kLetters[k - 1]) : " ";

    PageValues v;
    v.text[kLetter] = letter;
    v.text[kTubesheet] = tubesheet;
    v.text[kTubesheet2] = tubesheet2;
    v.text[kTube] = tube;
    v.value[kWeldLength] = cell::tube_weld_size();
    const PageField dash = lit("W00L01", "-");

    // With rich text the figure of the weld kind leads the pages.
    const auto figure = [&](int entry) {
        if (!rich) return;
        const std::string word_text = bvos_text(3, entry);
        v.text[kStrengthWord] = word_text;
        PageBuilder page;
        page.add(kKind, v);
        page.send(mode, "B_IM0069");
        constexpr std::array<std::string_view, 4> kFigures{"B_IM0070", "B_IM0071", "B_IM0072",
                                                           "B_IM0073"};
        if (k >= 1 && k <= 4) page.send(mode, kFigures[static_cast<std::size_t>(k - 1)]);
    };

    const bool first = joint == 5 || joint == 9 || n == 1 || n == 2;
    if (first) {
        figure(n == 2 ? 8 : 7);
        // The strength word: partial strength (n = 2) or full strength; a
        // weld of another case starts from full strength, never from what
        // an earlier job printed.
        // A strength case not given (0) is the full-strength weld: the
        // values printed are those of case 1, and so are their texts.
        const int64_t m = n == 0 ? 1 : n;
        const std::string word_text = bvos_text(3, m == 2 ? 8 : 7);
        const TubeWeldTexts t =
            tube_weld_texts(k, m, trunc_to_int64(word(RECORD, LOAD_FACTOR)), rich);
        v.text[kStrengthWord] = word_text;
        v.text[kStrength1] = t.strength.empty() ? std::string_view(" ") : t.strength;
        v.text[kStrength2] = t.max_load.empty() ? std::string_view(" ") : t.max_load;
        PageBuilder page;
        page.add(kKind, v);
        page.add(kFirstTubesheet, v);
        page.add(second ? FieldBlock(kSecondTubesheet) : FieldBlock(&dash, 1), v);
        page.add(kFirstPage, v);
        page.send(mode, "B_MB0064");

        v.value[kRequired] =
            k >= 1 && k <= 4 ? word(RECORD, RULE_SIZE_FIRST - 1 + static_cast<int>(k)) : 0.0f;
        v.value[kStrengthLoad] = word(RECORD, STRENGTH_BY_CASE_FIRST - 1 + static_cast<int>(m));
        v.value[kMaxLoad] = word(RECORD, MAX_LOAD_BY_CASE_FIRST - 1 + static_cast<int>(m));
        page.add(kFactors, v);
        // The formula of the weld kind in a field as wide as its text.
        PageValues f;
        f.text[0] = t.formula.empty() ? std::string_view(" ") : t.formula;
        const PageField formula{
            FieldSource::TextSlot, 0, 0, junction::text_code(f.text[0].size()), {},
            FieldRule::Always,     {}};
        page.add(std::span(&formula, 1), f);
        page.add(kLoads, v);
        page.add(kThroat, v);
        page.send(mode, "B_MB0065");
        return;
    }
    if (word(RECORD, SEAL) == 1.0f) {
        figure(9);
        const std::string word_text = bvos_text(3, 9);
        v.text[kStrengthWord] = word_text;
        PageBuilder page;
        page.add(kKind, v);
        page.add(kSealTubesheet, v);
        page.add(second ? FieldBlock(kSecondTubesheet) : FieldBlock(&dash, 1), v);
        page.add(kSealPage, v);
        page.send(mode, "B_MB0089");
    }
}

}  // namespace hx
