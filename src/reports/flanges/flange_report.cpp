// B_FLANGE_REPORT: the frame of the flange pages. It prepares what the
// pages share (clause and division texts, moment divisor, figure slot and
// type label, lap-joint flag, facing labels, formula texts, the body
// flange's bolt-spacing row, the side's design pressures), builds the page
// list of the flange kind and walks it; the rigidity page of 2-14 closes
// the flange.
#include "reports/flanges/flange_report.h"

#include <algorithm>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "data/not_given.h"
#include "output/report_marks.h"
#include "parts/flanges/flange_record.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/maincomp_section.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx::flange_report {

namespace {

// The place of a type code here, counted from 1, is its figure slot, and both label tables below
// follow the same order. A code added or moved in one array has to be added or moved in all three:
// code 16 is third, so it takes slot 3 and the label of fig.2-4(3a).
constexpr std::array<int, 18> kSlotCodes{32, 31, 16, 17, 42, 41, 15, 11, 12,
                                         13, 14, 18, 19, 24, 20, 25, 26, 27};

// Read at slot minus one. Every entry must have text, because an empty Division 2 entry falls back
// to this table.
constexpr std::array<std::string_view, 18> kLabelsDiv1{"Lap joint - ASME fig.2-4(1)",
                                                       "Lap joint - ASME fig.2-4(1a)",
                                                       "Loose ring - ASME fig.2-4(3a)",
                                                       "Loose ring - ASME fig.2-4(4a)",
                                                       "Integral straight hub - ASME fig.2-4(5)",
                                                       "Integral tapered hub - ASME fig.2-4(6)",
                                                       "Integral ring - ASME fig.2-4(7)",
                                                       "Optional type ring - ASME fig.2-4(8)",
                                                       "Optional type ring - ASME fig.2-4(9)",
                                                       "Optional type ring - ASME fig.2-4(10)",
                                                       "Optional type ring - ASME fig.2-4(11)",
                                                       "Loose hub - ASME fig.2-4(3)",
                                                       "Loose hub - ASME fig.2-4(4)",
                                                       "Loose ring - ASME fig.2-4(4b)",
                                                       "Loose hub - ASME fig.2-4(4c)",
                                                       "Optional type hub - ASME fig.2-4(8a)",
                                                       "Optional type hub - ASME fig.2-4(9a)",
                                                       "Optional type hub - ASME fig.2-4(10a)"};

// Division 2 labels where they differ from Division 1 (empty: the same).
constexpr std::array<std::string_view, 18> kLabelsDiv2{"Loose lap joint - ASME fig.4.16.6",
                                                       "",
                                                       "Loose w/o hub - ASME fig.24.16.5(b)",
                                                       "",
                                                       "Integral w/o a hub - ASME fig.4.16.1(b)",
                                                       "Integral with hub - ASME fig.4.16.2(a)",
                                                       "Integral w/p a hub - ASME fig.4.16.1(a)",
                                                       "",
                                                       "",
                                                       "",
                                                       "",
                                                       "Loose hub - ASME fig.4.16.5(a)",
                                                       "",
                                                       "",
                                                       "",
                                                       "",
                                                       "",
                                                       ""};

// Indexed by the facing sketch number less one. Sketches 1 and 2 share a label, as do 3 and 4, so
// the printed number falls behind the sketch: sketch 5 prints "2" and sketch 9 prints "6".
constexpr std::array<std::string_view, 9> kFacing{"1a/1b", "1a/1b", "1c/1d", "1c/1d", "2",
                                                  "3",     "4",     "5",     "6"};

// The result is a view, not a copy. It stays valid in the Frame because the callers pass string
// literals for both choices.
std::string_view pick(bool rich, std::string_view text, std::string_view tag) {
    return rich ? tag : text;
}

}  // namespace

// Chooses the caption by comparing stored results. With Wm2 = 50000, Sa = 25000 and Am = 2.0 the
// quotient 2.0 reaches 1.9998, so seating governs. The tests for positive Sa and Am come first,
// which keeps the division from running on a zero stress and a missing area from matching.
std::string_view bolt_area_formula(bool rich_text, bool external) {
    // Words 66, 49 and 67: Wm2, Sa and Am. Wm2/Sa governs when it reaches
    // Am (to the last places of single precision).
    const bool seating = rw(49) > 0 && rw(67) > 0 && rw(66) / rw(49) >= rw(67) * 0.9999f;
    // Returned before `external` is looked at: external loads change only the operating form of
    // the caption.
    if (seating) return "WM2/SA";
    return external ? pick(rich_text, "(Wm1+FA+4*ME/G)/SB", "EQUATION00098")
                    : pick(rich_text, "WM1/SB", "EQUATION00097");
}

namespace {

// Reads kind, lap_joint, full_face, division2, divisor and rich_text from the frame, so it has to
// run after all of them are set.
void formula_texts(Frame& f) {
    const bool r = f.rich_text;
    // Kind 3 and lap joints take the end force on G1 instead of G, for both internal and external
    // pressure.
    const bool g1 = f.kind == 3 || f.lap_joint;
    f.f_contact_width = pick(r, "Contact width, w ..", "EQUATION00087");
    f.f_end_force = g1 ? pick(r, "H = 0.7854*G1*G1*PI", "EQUATION00090")
                       : pick(r, "H = 0.7854*G*G*PI", "EQUATION00088");
    f.f_end_force_ext = g1 ? pick(r, "H = 0.7854*G1*G1*PE", "EQUATION00091")
                           : pick(r, "H = 0.7854*G*G*PE", "EQUATION00089");
    f.f_wm1 = f.full_face ? pick(r, "HP+H+HP'", "EQUATION00093") : pick(r, "HP+H", "EQUATION00092");
    f.f_ff_reaction = pick(r, "HP' = (hg/hg')*Hp", "EQUATION00094");
    f.f_wm2 = f.full_face ? pick(r, "3.1416*b*G*y+Br*yr*RIB+HGY'", "EQUATION00096")
                          : pick(r, "3.1416*b*G*y+Br*yr*RIB", "EQUATION00095");
    // The divisor is 1 or 1000, so dividing does not change the sign and the test is whether word
    // 393 or 394 is positive. In Division 1 the captions stay in their plain form whatever these
    // words hold.
    const bool external = f.division2 && (rw(393) / f.divisor > 0 || rw(394) > 0);
    f.f_bolt_area = bolt_area_formula(r, external);
    f.f_total_moment =
        external ? pick(r, "MD+MG+MT+Moe", "EQUATION00100") : pick(r, "MD+MG+MT", "EQUATION00099");
    // One flag switches the spacing limit, the spacing factor and the bolt symbol together, so
    // that the symbol printed is the one used in the two formulas.
    const bool tema_spacing = cell::bolt_spacing_second_limit() == 1;
    f.f_spacing_max = tema_spacing ? pick(r, "2*a+6*t/(m+0.5)", "EQUATION00104")
                                   : pick(r, "2*db+6*t/(m+0.5)", "EQUATION00101");
    f.f_spacing_factor = tema_spacing ? pick(r, "SQRT(Bs/(2*a+t))", "EQUATION00103")
                                      : pick(r, "SQRT(Bs/Bsmax)", "EQUATION00102");
    f.f_bolt_symbol =
        tema_spacing ? pick(r, " a", "EQUATION00106") : pick(r, "db", "EQUATION00105");
    f.f_seating_moment =
        f.full_face ? pick(r, "(W-H)*hg\"", "EQUATION00107") : pick(r, "W*hg", "EQUATION00109");
    f.f_seating_load =
        f.full_face ? pick(r, "W-H", "EQUATION00108") : pick(r, "W", "EQUATION00110");
    f.f_hd_int = pick(r, "R+0.5*g1", "EQUATION00111");
    f.f_hd_loose = pick(r, "(C-B)/2.0", "EQUATION00112");
    f.f_ht_int = pick(r, "(R+g1+hg)/2", "EQUATION00113");
    f.f_ht_loose = pick(r, "(hd+hg)/2", "EQUATION00114");
    // This choice follows word 405, not the `g1` flag that selects the end-force text above.
    f.f_hg =
        rw(405) > 0 ? pick(r, "(C-G1)/2", "EQUATION00115") : pick(r, "(C-G)/2", "EQUATION00311");
    f.f_hg_statement = pick(r, "hg = (C-G)/2", "EQUATION00116");
    f.f_hg_lap = pick(r, "hg = (C-G1)/2", "EQUATION00117");
}

// Fills the shared frame in order of dependence: the slot before the label, the lap-joint flag
// before the label and the formula texts. The caller must already have stored the flange kind,
// which the formula texts read.
void set_up(Frame& f) {
    const int64_t c = f.component;
    int32_t rich = 0;
    rtf_is_enabled(rich);
    f.rich_text = rich > 0;
    f.division2 = X(1109) == 2;
    f.clause = f.division2 ? "4.16 " : "App.2";
    f.divisor = RC(11) > 1 ? 1000.0f : 1.0f;
    f.full_face = X(961) == 1;

    // Slot 0 means the type code has no figure of its own; the label then comes from the flange
    // family.
    f.slot = figure_slot(f.type_code);
    const bool floating_bundle = X(202) == 5 || X(202) == 6;
    if ((c == 18 && floating_bundle && X(301) == 8) || (RC(4) == 2 && (X(355) == 5 || X(355) == 6)))
        f.slot = 0;
    // The component range is tested first, so the arrays are indexed only for 17 to 23 (24 to 30
    // in the second A lookup). All four values must be positive.
    f.lap_joint =
        c >= 17 && c <= 23 && ZDIMC(c) > 0 && ZDIMG(c) > 0 && A(23, c) > 0 && A(24, c + 7) > 0;
    // A lap joint borrows the label of slot 1 whatever its type code, even when the slot was just
    // set to 0. f.slot itself stays as it is, since the page walk tests it separately.
    const int label_slot = f.lap_joint ? 1 : f.slot;
    if (label_slot > 0) {
        // In Division 2, type code 32 (slot 1) prints the fig.4.16.6 label, while code 31 (slot 2)
        // finds an empty entry and prints its Division 1 text.
        const auto i = static_cast<std::size_t>(label_slot - 1);
        f.type_label = f.division2 && !kLabelsDiv2[i].empty() ? kLabelsDiv2[i] : kLabelsDiv1[i];
    } else {
        const float family = rw(22);
        f.type_label = bvos_text(2, family == 3 || family == 4 ? 32 : (family == 2 ? 31 : 30));
    }

    // The clamp keeps the table index in range: a word not given reads as 0 and becomes sketch 1,
    // and anything above 9 becomes 9.
    const int sketch = std::clamp(static_cast<int>(trunc_to_int64(rw(42))), 1, 9);
    f.facing = kFacing[static_cast<std::size_t>(sketch - 1)];
    f.column = rw(43) >= 2 ? "II" : "I";
    formula_texts(f);

    // The body flange's bolt-spacing row: Bs, the second spacing, the
    // spacing limit, the factor used and the factor before the limits.
    if (c >= 17 && c <= 23) {
        // The table holds blocks of seven words, one word per body flange. Component 18 gives r =
        // 2 and so reads words 2, 44, 9, 30 and 37, in the order the frame's spacing array
        // expects.
        const auto r = static_cast<long long>(c - 16);
        const auto& t = engine().flange_tables.bolt_spacing;
        f.spacing = {t(r), t(42 + r), t(7 + r), t(28 + r), t(35 + r)};
    }
    // The floating-head flange without a spacing row of its own.
    if (floating_bundle && RC(10) == 18 && !(f.spacing[2] > 0)) {
        // Reached also by a component outside 17 to 23, whose spacing row is still all zeros. A
        // spacing already present is kept; only a missing one is filled in.
        f.floating_case = true;
        // Its bolt spacing from the floating head's own layout, pi C / n.
        if (!(f.spacing[0] > 0)) f.spacing[0] = engine().float_head.report(2);
    }
    // Components 21 to 23 take the shell side and 17 to 20 the tube side; any other component
    // keeps both pressures at 0.
    if (c >= 21 && c <= 23) {
        f.p_side = gen::design_pressure_as_entered(gen::kShellSide);
        f.p_side_static = gen::static_head(gen::kShellSide);
    } else if (c >= 17 && c <= 20) {
        f.p_side = gen::design_pressure_as_entered(gen::kTubeSide);
        f.p_side_static = gen::static_head(gen::kTubeSide);
    }
    // Both captions are three characters long, so the text after them keeps its column.
    f.b_text = (rw(71) > 0 && X(1026) != 2) ? "B1)" : "B) ";
}

// `clad_cover`: the clad cover page was printed in this report (its
// loads page then takes the second form).
void write_page(const Frame& f, int code, int index, int count, bool& clad_cover) {
    // The place in the list goes along with the code because code 27 can occur twice in one list,
    // as the 5th and the 10th page of kinds 4 and 5.
    if ((code >= 26 && code <= 34) || code == 39) {
        floating_page(f, code, index, count);
        return;
    }
    switch (code) {
        case 20:
            gasket_bolting_page(f);
            return;
        case 21:
            if (div2_external_wanted(f)) div2_external_page(f);
            bolt_load_page(f);
            return;
        case 22:
            moment_arm_page(f);
            return;
        case 23:
            moment_page(f);
            return;
        case 24:
            stress_page(f);
            if (f.lap_joint) lap_page(f);
            return;
        case 25:
            thickness_summary_page(f);
            if (f.slot == 1 || f.slot == 2 || f.lap_joint) lap_page(f);
            return;
        case 35:
            // Set but not cleared during the walk. Code 36 directly follows 35 in the page list,
            // so the flag is settled before the loads page reads it.
            if (cover_page(f)) clad_cover = true;
            return;
        case 36:
            cover_loads_page(f, clad_cover);
            return;
        case 37:
            moment_arm_page(f, true);
            return;
        case 38:
            moment_page(f, true);
            return;
        default:
            // Of the codes page_list produces, only 19 arrives here.
            design_data_page(f);
            if (f.full_face) full_face_page(f);
            return;
    }
}

}  // namespace

// The pages print a word the flange calculation left not given (a part or a
// check the flange does not have) as its 0, or as "-" where the field says:
// they read every word as a value that may be not given.
float rw(int n, const ReadPlace& at) {
    // An index outside 1 to 500 gives 0 without touching the record. Callers cannot tell a word
    // not given from a calculated 0, which is why the tests on these words ask for a value above
    // 0.
    return n >= 1 && n <= 500 ? given(engine().records.write.word, n, at).value_or(0.0f) : 0.0f;
}

// Slots count from 1 so that 0 is free for "not listed": code 42 is found at index 4 and returns
// 5.
int figure_slot(int64_t type_code) {
    for (std::size_t i = 0; i < kSlotCodes.size(); ++i)
        if (kSlotCodes[i] == type_code) return static_cast<int>(i) + 1;
    return 0;
}

// Starts from the list for kinds 1 to 3, replaces it for kinds 4, 5 and 6, and appends the
// optional pages. The cover pages come last for every kind.
std::vector<int> page_list(int kind, float floating_word, float cover_word) {
    std::vector<int> list{19, 20, 21, 22, 23, kind == 2 || kind == 3 ? 25 : 24};
    if (kind == 6) list = {19, 20, 21, 22, 23, 24, 37, 38, 25};
    if (floating_word > 0 && kind != 4 && kind != 5) list.insert(list.end(), {34, 32});
    if (kind == 4 || kind == 5) {
        // This assignment discards whatever was built before it, so the floating pages of these
        // kinds are appended after it, in their own order.
        list = {19, 20, 21, 26, 27, 28, kind == 5 ? 29 : 24};
        if (floating_word > 0) list.insert(list.end(), {34, 30, 27, 33, 31, 39});
    }
    if (cover_word > 0) list.insert(list.end(), {35, 36});
    // The longest list just fits: kind 5 with floating and cover pages has 7 + 6 + 2 = 15 codes. A
    // further page in that list would be cut off at the end.
    if (list.size() > 15) list.resize(15);
    return list;
}

}  // namespace hx::flange_report

namespace hx {

using flange_report::Frame;
using flange_report::rw;

// Expects the report layout to be in place already; B_FLANGE_REPORT_DATA builds it and then calls
// here. The kind is checked before anything else is prepared, then come the page walk, the
// rigidity page and the closing pages.
void B_FLANGE_REPORT(std::string_view mode, const FixedText<24>& name, int64_t type_code,
                     int64_t component) {
    Frame f;
    f.mode = std::string(mode);
    f.name = trimmed_text(name.view());
    f.component = component;
    f.type_code = type_code;
    const float k = rw(500);
    f.kind = static_cast<int>(trunc_to_int64(k));
    // A flange kind outside 1 to 6 has no page list: one page says so.
    if (f.kind < 1 || f.kind > 6) {
        B_PAGE_HEADING(1, -2);
        send_not_calculated_page(mode, name, "Flange calculation: no report layout");
        return;
    }
    flange_report::set_up(f);

    // Either word reads as 0 when it was not given, and then adds no pages.
    const std::vector<int> list = flange_report::page_list(f.kind, rw(286), rw(320));

    const bool report_output = trimmed_text(mode) == "DO";
    int counted = 0;
    bool end_step = true;
    bool clad_cover = false;
    std::size_t i = 0;
    // Each pass sends one page; a reply can step back, so the walk is
    // bounded by a generous count of pages.
    for (int guard = 0; guard < 200 && i < list.size(); ++guard) {
        if (report_output) {
            // Up to three pages share one heading, and codes 34 and 35 open a new group at once. A
            // plain kind 1 list (19 to 24) gets headings before 19 and 22.
            if (counted == 0 || counted >= 3 || list[i] == 34 || list[i] == 35) {
                B_PAGE_HEADING(1, -2);
                counted = 0;
            }
            ++counted;
        }
        flange_report::write_page(f, list[i], static_cast<int>(i) + 1,
                                  static_cast<int>(list.size()), clad_cover);
        const char reply = engine().page_control.reply.view()[0];
        const bool last = i + 1 >= list.size();
        // Stepping back from the first page ends the walk but leaves end_step true, so the
        // rigidity page can still follow.
        if (reply == '7') {
            if (i == 0) break;
            --i;
        } else if (reply == '8' || report_output) {
            if (last) break;
            ++i;
        } else {
            // Reply 3 also drops the rigidity page; other replies only end the walk. The closing
            // pages further down do not depend on end_step.
            if (reply == '3') end_step = false;
            break;
        }
    }
    // The rigidity moments are taken from the read record, while rw() takes its words from the
    // write record that holds the report layout.
    const auto& read = engine().records.read.word;
    // The rigidity page: for a flange whose rigidity check ran (its moments
    // are given).
    if (end_step && given(read, xfl::RIG_MO).given() && given(read, xfl::RIG_MG).given()) {
        if (report_output) B_PAGE_HEADING(1, -2);
        B_FLG_RIGIDITY_PAGE(mode, name);
    }
    // Closing pages: the hub neck of a weld-neck flange.
    if (component >= 17 && component <= 23 && (ZTYP(component) == 41 || ZTYP(component) == 42))
        flange_report::hub_neck_page(f);
    if (rw(392) > 0) flange_report::external_load_page(f);
    if (flange_report::boltup_wanted(f)) flange_report::boltup_pages(f);
}

}  // namespace hx
