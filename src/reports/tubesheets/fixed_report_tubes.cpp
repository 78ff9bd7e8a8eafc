// The tube pages that close the calculation pages of the ASME fixed-
// tubesheet report (UHX-13.5.9 step 9, VIII-2 4.18.8.4 step 9): the tube-
// to-tubesheet joint load Wt = pi tt (dt - tt) sigma,t,max against the
// allowable joint loads of UHX-15 (the user's load, the tube weld's load
// of UW-20 and the Lmax of Table A-2 untested and tested for the joint's
// row and the reported load case), the buckling length lt, Ft = lt/rt, Ct
// and the factor of safety fs, and the buckling check of the most
// compressive tube stress against Stb; then the reduced shell diameter of
// a shell joined by a reduced-diameter joint.
#include "reports/tubesheets/fixed_report_tubes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/tube_joint_data.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/fixed_report_d2.h"
#include "reports/tubesheets/fixed_report_sheet.h"
#include "reports/tubesheets/tube_buckling_check_page.h"
#include "reports/tubesheets/tube_joint_rows.h"
#include "reports/tubesheets/utube_report_pages.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

using T = TUBE_JOINT_DATA;

constexpr std::string_view kLoad = "D00L33";
constexpr std::string_view kLength = "D00L01";
constexpr int kJointRows = 10;
constexpr int kLoadCases = 13;
// A candidate of 0 is no candidate: it stands in the list as a load no
// joint load reaches, so that it never governs.
constexpr float kNoCandidate = 1000000;
// What the joint-load field says when no candidate applies.
constexpr std::string_view kNoLoadText = "no load applies";

// UHX-13.5.9: the paragraph digit of UHX-13 (fixed tubesheets) or UHX-14.
float clause_digit() {
    return ZTKS(comp::TUBE_SIDE) == 1 ? 3.0f : 4.0f;
}

// The joint-load page: the rule digits, Wt, the candidates (the first
// three as a dash when not above 0, the joint named by its type and row of
// Table A-2 before its two) and the smaller one that governs.
constexpr std::array<PageField, 10> kJointCount{
    kFixedOneField[0], kFixedOneField[0], kFixedOneField[0], kFixedOneField[0], kFixedOneField[0],
    kFixedOneField[0], kFixedOneField[0], kFixedOneField[0], kFixedOneField[0], kFixedOneField[0]};
constexpr std::array<FieldBlock, 1> kJointBlocks{kJointCount};
constexpr std::array<std::string_view, 1> kJointKeys{"B_MA0144"};
// Division 2: Wt with its operands, the candidates, the governing load and
// the check Wt <= Lmax.
constexpr std::array<PageField, 12> kJointD2Count{
    kFixedOneField[0], kFixedOneField[0], kFixedOneField[0], kFixedOneField[0],
    kFixedOneField[0], kFixedOneField[0], kFixedOneField[0], kFixedOneField[0],
    kFixedOneField[0], kFixedOneField[0], kFixedOneField[0], kFixedOneField[0]};
constexpr std::array<FieldBlock, 1> kJointD2Blocks{kJointD2Count};
constexpr std::array<std::string_view, 1> kJointD2Keys{"B_RL0038"};

// The buckling length page: k, l, lt of the analysis, rt, Ft, Ct, the
// term 3.25 - 0.25 (Zd + Q3 Zw) Xa^4 and fs (a dash when no tube stress
// is compressive: fs of 0).
enum : int { kTubeK = 0, kSpan };
constexpr std::array<PageField, 8> kLengthPage{
    val(kTubeK, "E00L2200"),
    val(kSpan, "E00A8200", kLength),
    fixed_word_field(uhxw::LT, "E00A8200", kLength),
    fixed_word_field(uhxw::RT, "E00A8200", kLength),
    fixed_word_field(uhxw::FT_SLENDERNESS, "E00L8800"),
    fixed_word_field(uhxw::CT_COLUMN, "E00L8800"),
    fixed_word_field(uhxw::FT_TERM, "E00L8800"),
    fixed_word_field(uhxw::FS, "E00L8800", {}, FieldRule::Positive)};
constexpr std::array<FieldBlock, 1> kLengthBlocks{kLengthPage};
constexpr std::array<std::string_view, 1> kLengthKeys{"B_MA0142"};

// Word n of the tube-joint block.
float joint_word(int n) {
    return engine().tube_joint.word(n);
}

void candidate_field(FixedSheet& page, float x) {
    page.num_or_dash(x > 0, x, "E00A0000", kLoad);
}

void governing_field(FixedSheet& page, const FixedJointCandidates& c) {
    if (c.applies)
        page.num(c.governing, "E00A0000", kLoad);
    else
        page.text(kNoLoadText, "W00L15");
}

}  // namespace

const PageTable kFixedJointCandidatesTable{kJointKeys, kJointBlocks};
const PageTable kFixedD2JointCandidatesTable{kJointD2Keys, kJointD2Blocks};
const PageTable kFixedBucklingLengthTable{kLengthKeys, kLengthBlocks};

FixedJointCandidates fixed_joint_candidates(float load_case) {
    FixedJointCandidates c;
    // The joint's row of Table A-2; a joint code outside 1..10 has none.
    const int code = std::max(1, trunc_to_int(joint_word(T::JOINT_CODE)));
    const int row = code <= kJointRows ? trunc_to_int(joint_word(T::ROW_MAP + code)) : 0;
    c.joint_type = code;
    c.joint_row = row >= 1 && row <= kJointRows ? row : 0;
    // A case number of 0 reads case 1; the tables hold cases 1 to 13.
    const int n = std::clamp(trunc_to_int(load_case), 1, kLoadCases);
    c.user = A(28, comp::BAFFLES);
    // The tube weld's allowable load (input item 1054 = 1: the tube
    // strength, 2: the weld strength), of the pressure cases 1 to 3 or,
    // from case 4 on, with the factor k of the later cases.
    const float e = X(1054);
    if (e == 1 || e == 2)
        c.weld = joint_word((n > 3 ? T::WELD_LMAX_TUBE : T::WELD_TUBE_STRENGTH) + (e == 2 ? 1 : 0));
    // The allowable-load tables hold ten rows per load case.
    if (row >= 1 && row <= kJointRows) {
        const int offset = (row - 1) + kJointRows * (n - 1);
        c.table_1 = joint_word(T::LC_LMAX_UNTESTED + offset);
        c.table_2 = joint_word(T::LC_LMAX_TESTED + offset);
    }
    c.governing = kNoCandidate;
    for (float x : {c.user, c.weld, c.table_1, c.table_2}) {
        if (x == 0) continue;
        c.applies = true;
        c.governing = std::min(c.governing, x);
    }
    if (!c.applies) c.governing = 0;
    return c;
}

void fixed_report_tube_pages(FixedReportFrame& f) {
    const float clause = clause_digit();
    const FixedJointCandidates c = fixed_joint_candidates(fixed_word(uhxw::LOAD_CASE));
    FixedSheet joint;
    joint.num(clause, "E00L1100");
    joint.num(clause, "E00L1100");
    joint.num(fixed_word(uhxw::TUBE_LOAD_COPY), "E00A0000", kLoad);
    joint.num(clause, "E00L1100");
    candidate_field(joint, c.user);
    candidate_field(joint, c.weld);
    joint.text(tube_joint_name(c.joint_type, c.joint_row), "W00L40");
    candidate_field(joint, c.table_1);
    joint.num(c.table_2, "E00A0000", kLoad);
    governing_field(joint, c);
    fixed_sheet_step(f);
    joint.send(f.mode, kJointKeys[0]);

    PageValues v;
    v.value[kTubeK] = A(25, comp::TUBES);
    v.value[kSpan] = A(31, comp::TUBES);
    fixed_sheet_step(f);
    send_table_page(f.mode, kLengthKeys[0], kFixedBucklingLengthTable, v);

    fixed_sheet_step(f);
    send_tube_buckling_check_page(f.mode, clause, fixed_word(uhxw::STB_ELASTIC),
                                  fixed_word(uhxw::STB_INELASTIC),
                                  fixed_word(uhxw::SIGMA_T_COMPRESSIVE));

    // The reduced shell diameter shares the sheet step of the shell page
    // that follows; the page itself only when a diameter was reduced.
    fixed_sheet_step(f);
    if (fixed_word(uhxw::J96_DIAMETER) > 0) {
        v = {};
        v.value[0] = fixed_word(uhxw::J96_PERCENT);
        v.value[1] = fixed_word(uhxw::J96_DIAMETER);
        send_table_page(f.mode, "B_MB0141", utube::kReducedShellTable, v);
    }
}

void fixed_d2_joint_load_page(FixedReportFrame& f) {
    const FixedJointCandidates c = fixed_joint_candidates(fixed_word(uhxw::LOAD_CASE));
    FixedSheet page;
    // Wt = pi tt (dt - tt) sigma,t,max.
    page.num(fixed_word(uhxw::SIGMA_T_LARGEST), "E00L0200");
    page.num(fixed_word(uhxw::TUBE_OD), "E00L8200");
    page.num(fixed_word(uhxw::TUBE_T), "E00L8200");
    page.num(fixed_word(uhxw::TUBE_T), "E00L8200");
    page.num(fixed_word(uhxw::TUBE_LOAD_COPY), "E00A0000", kLoad);
    candidate_field(page, c.user);
    candidate_field(page, c.weld);
    candidate_field(page, c.table_1);
    page.num(c.table_2, "E00A0000", kLoad);
    governing_field(page, c);
    page.num(fixed_word(uhxw::TUBE_LOAD_COPY), "E00A0000", kLoad);
    governing_field(page, c);
    page.send(f.mode, kJointD2Keys[0]);
    fixed_d2_toggle(f);
}

}  // namespace hx
