// B_TSFIX_STRESS_TABLE2: the stress checks and tube-joint pages of the TEMA
// fixed-tubesheet report: shell longitudinal stress against Ss and the
// compressive allowables (RCB-7.161), tube longitudinal stress against St
// and the buckling allowable Sc / Fs (RCB-7.22, RCB-7.24), the tube buckling
// data, the tube-to-tubesheet joint loads (RCB-7.25) against the allowable
// joint loads of ASME VIII-1 Table A-2, and the expanded-joint pages
// (Appendix A, A-2 interface pressure).
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/tube_joint_data.h"
#include "parts/tubesheets/expanded_joint.h"
#include "parts/tubesheets/tema_fixed_record.h"
#include "parts/tubesheets/tema_fixed_setup_words.h"
#include "parts/tubesheets/tubesheet_block_words.h"
#include "reports/page/page_texts.h"
#include "reports/tubesheets/tema_fixed_report.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

using tsfix::wd;

using tsfix::case_row;
using tsfix::marked_block;
using tsfix::pair_row;
using tsfix::table_rows;

// Page values: text slot 0 the heading name (pages without marks), value
// slots as below.
constexpr int kHead = 0;
// The four Sc slots follow the print order 1, 3, 2, 4, so kSc3 is slot 1 and kSc2 is slot 2.
// Address them by name; counting up from kSc1 by case number would swap the two middle cases.
enum : int {
    kSc1,
    kSc3,
    kSc2,
    kSc4,
    kK,
    kFrTested,
    kArea,
    kSt,
    kStrength,
    kSyTs,
    kSyT,
    kFe,
    kSyMin,
    kFt,
    kYield,
    kFtUsed,
    kYieldCapped,
    kDt,
    kLength,
    kWall,
    kRm,
    kDi,
    kTemp,
    kRoom,
    kEt,
    kEts,
    kAlphaT,
    kAlphaTs,
    kCoefficient,
    kResidual,
    kP0,
    kPt,
    kPTotal,
    kShear,
};
// Row slots of the allowable-joint-load page.
enum : int { kMark1 = 1, kMark2 = 2 };

constexpr std::array<PageField, 1> kHeadField{txt(kHead, "W00L24")};
// These units are blocks of one field, so the block lists below can put a unit name ahead of any
// row and repeat it as often as the page needs it.
constexpr std::array<PageField, 1> kStress{unit_name("D00L28")};
constexpr std::array<PageField, 1> kForce{unit_name("D00L33")};
constexpr std::array<PageField, 1> kLen{unit_name("D00L01")};

// Shell stress.
constexpr auto kSs =
    tsfix::four_columns(wd(tfr::SHELL_ALLOWABLE, "E00L0200"), wd(tfr::SHELL_ALLOWABLE, "E00L0200"),
                        wd(tfr::SHELL_ALLOWABLE, "E00L0200"), wd(tfr::SHELL_ALLOWABLE, "E00L0200"));
// Each stress is followed by its mark, which makes eight fields. The marks of shell tension sit in
// text slots 12 to 15, and the set named here must be the one that stress_marks fills for this
// stress.
constexpr auto kShellMax =
    marked_block(tfr::SHELL_STRESS_MAX_FIRST, tsfix::kShellTension, "E00L0200");
// The arguments of four_columns run in the order 1, 3, 2, 4, so uncorroded and corroded values
// alternate. This pairs cases 3 and 4 with the corroded allowable, as stress_marks does when it
// tests them.
constexpr auto kShellComp =
    tsfix::four_columns(wd(tfr::SHELL_COMPRESSIVE_ALLOWABLE, "E00L0200"),
                        wd(tfr::SHELL_COMPRESSIVE_ALLOWABLE_CORRODED, "E00L0200"),
                        wd(tfr::SHELL_COMPRESSIVE_ALLOWABLE, "E00L0200"),
                        wd(tfr::SHELL_COMPRESSIVE_ALLOWABLE_CORRODED, "E00L0200"));
constexpr auto kShellMin =
    marked_block(tfr::SHELL_STRESS_MIN_FIRST, tsfix::kShellCompression, "E00L0200");
// The record stores seven words per case, one case after the other, 28 in all. The first printed
// row therefore takes words b, b + 14, b + 7 and b + 21, which are cases 1, 3, 2 and 4.
constexpr auto kShellTerms = table_rows<7>(tfr::SHELL_STRESS_COMBINATIONS_FIRST, "E00L1300");
// The heading has to stay the first block, because send_marked gives that block the heading values
// and all later blocks the marks.
constexpr std::array<FieldBlock, 9> kShellBlocks{
    kHeadField, kStress, kStress, kSs, kShellMax, kStress, kShellComp, kShellMin, kStress};
constexpr std::array<FieldBlock, 1> kShellTail{kShellTerms};

// Tube stress.
constexpr auto kG = pair_row(tfr::G_FIRST, "E00L8100");
// Fs has a separate word for each of the four cases, while G in the row above has just an
// uncorroded and a corroded word, repeated under both joint columns.
constexpr auto kFs = case_row(tfr::FS_BUCKLING_FIRST, "E00L2200");
constexpr auto kSt4 =
    tsfix::four_columns(wd(tfr::TUBE_ALLOWABLE, "E00L0200"), wd(tfr::TUBE_ALLOWABLE, "E00L0200"),
                        wd(tfr::TUBE_ALLOWABLE, "E00L0200"), wd(tfr::TUBE_ALLOWABLE, "E00L0200"));
constexpr auto kTubeMax = marked_block(tfr::TUBE_STRESS_MAX_FIRST, tsfix::kTubeTension, "E00L1200");
// These allowables are worked out for the page and not read straight from the record.
// B_TSFIX_STRESS_TABLE2 has to fill the four slots before the page is sent.
constexpr auto kScFs = tsfix::four_columns(val(kSc1, "E00L0200"), val(kSc3, "E00L0200"),
                                           val(kSc2, "E00L0200"), val(kSc4, "E00L0200"));
constexpr auto kTubeMin =
    marked_block(tfr::TUBE_STRESS_MIN_FIRST, tsfix::kTubeCompression, "E00L1200");
constexpr auto kPtStar = case_row(tfr::C1_FIRST, "E00L1300");
constexpr auto kPsStar = case_row(tfr::SHELL_PRESSURE_TERM_FIRST, "E00L1300");
constexpr std::array<FieldBlock, 13> kTubeBlocks{kHeadField, kStress, kLen,     kG,      kFs,
                                                 kStress,    kSt4,    kTubeMax, kStress, kScFs,
                                                 kTubeMin,   kStress, kPtStar};
// The tail is added after the head blocks, so this row prints directly below kPtStar.
constexpr std::array<FieldBlock, 1> kTubeTail{kPsStar};

// Tube buckling.
constexpr auto kTubeTerms = table_rows<7>(tfr::TUBE_STRESS_COMBINATIONS_FIRST, "E00L1300");
// K is the one value here that comes through a slot, since it is held in the result block; the
// other four are words of the record.
constexpr std::array<PageField, 5> kBuckling{
    val(kK, "F00L2200"), wd(tfr::TUBE_SPAN, "E00A8200", "D00L01"),
    wd(tfr::COLUMN_CONSTANT, "E00L1100"), wd(tfr::TUBE_SLENDERNESS, "E00L2200"),
    wd(tfr::TUBE_RADIUS_OF_GYRATION, "E00A8200", "D00L01")};
constexpr std::array<FieldBlock, 6> kBucklingBlocks{kHeadField, kStress, kStress,
                                                    kTubeTerms, kStress, kBuckling};

// Joint loads.
constexpr auto kJointLoad = case_row(tfr::JOINT_LOAD_FIRST, "E00L1100");
// With three words per case the first row reads words b, b + 6, b + 3 and b + 9.
constexpr auto kJointTerms = table_rows<3>(tfr::JOINT_TERMS_FIRST, "E00L1300");
constexpr std::array<FieldBlock, 7> kJointBlocks{kHeadField, kForce,  kLen,       kG,
                                                 kJointLoad, kStress, kJointTerms};

// Allowable joint loads, one row per row of Table A-2.
constexpr std::array<PageField, 2> kAllowHead{txt(kHead, "W00L24"), unit_name("D00L33")};

// Expanded joint, the fields common to both pages.
constexpr std::array<PageField, 12> kJointCommon{val(kArea, "E00A4200", "D00L03"),
                                                 val(kSt, "E00A0100", "D00L34"),
                                                 val(kStrength, "E00A0000", "D00L33"),
                                                 val(kSyTs, "E00A0200", "D00L48"),
                                                 val(kSyT, "E00A0200", "D00L48"),
                                                 val(kFe, "E00L3300"),
                                                 val(kSyMin, "E00A0200", "D00L48"),
                                                 val(kFt, "E00L2200"),
                                                 val(kYield, "E00L2200"),
                                                 val(kFtUsed, "E00L2200"),
                                                 val(kYieldCapped, "E00L2200"),
                                                 val(kDt, "E00A8200", "D00L01")};
// This block belongs to the page of pressure method 3, which carries the whole result: P0, the
// thermal part and the total close the block.
constexpr std::array<PageField, 14> kJointThermal{val(kLength, "E00A8200", "D00L01"),
                                                  val(kWall, "E00A3200", "D00L01"),
                                                  val(kTemp, "E00A1100", "D00L11"),
                                                  val(kEt, "E00A0000", "D00L48"),
                                                  val(kEts, "E00A0000", "D00L48"),
                                                  val(kAlphaT, "E00L5500"),
                                                  val(kAlphaTs, "E00L5500"),
                                                  val(kCoefficient, "E00L3300"),
                                                  unit_name("D00L01"),
                                                  unit_name("D00L01"),
                                                  unit_name("D00L11"),
                                                  val(kP0, "E00A0200", "D00L48"),
                                                  val(kPt, "E00A0200", "D00L48"),
                                                  val(kPTotal, "E00A0200", "D00L48")};
// This page ends at P0. The thermal part and the total follow on the second page through
// kJointTotals, so a change to the pressures of the joint usually concerns both blocks.
constexpr std::array<PageField, 14> kJointResidual{val(kDi, "E00A8200", "D00L01"),
                                                   val(kWall, "E00A3200", "D00L01"),
                                                   val(kRm, "E00A3200", "D00L01"),
                                                   val(kTemp, "E00A1100", "D00L11"),
                                                   val(kRoom, "E00A1100", "D00L11"),
                                                   val(kEt, "E00A0000", "D00L48"),
                                                   val(kEts, "E00A0000", "D00L48"),
                                                   val(kAlphaT, "E00L5500"),
                                                   val(kAlphaTs, "E00L5500"),
                                                   unit_name("D00L01"),
                                                   unit_name("D00L01"),
                                                   unit_name("D00L11"),
                                                   val(kResidual, "E00A0200", "D00L48"),
                                                   val(kP0, "E00A0200", "D00L48")};
constexpr std::array<PageField, 2> kJointTotals{val(kPt, "E00A0200", "D00L48"),
                                                val(kPTotal, "E00A0200", "D00L48")};
// The shear yield 0.58 Sy,min (a value or a dash) and the note (a blank or
// the note text): one field each.
constexpr std::array<PageField, 2> kShearNote{val(kShear, "E00A0200", "D00L48"),
                                              lit("W00L01", " ")};

// These lists show the shear and note pair as two fixed fields. The pages themselves are put
// together in send_expanded_joint_pages, where add_shear_and_note picks the form of both fields.
constexpr std::array<FieldBlock, 3> kThermalBlocks{kJointCommon, kJointThermal, kShearNote};
constexpr std::array<FieldBlock, 2> kResidualBlocks{kJointCommon, kJointResidual};
constexpr std::array<FieldBlock, 2> kTotalsBlocks{kJointTotals, kShearNote};

// The send calls below repeat these keys as literals, so a key must be changed in both places.
constexpr std::array<std::string_view, 1> kShellKeys{"B_MB0027"};
constexpr std::array<std::string_view, 1> kTubeKeys{"B_MB0028"};
constexpr std::array<std::string_view, 1> kBucklingKeys{"B_MB0029"};
constexpr std::array<std::string_view, 1> kJointKeys{"B_MB0030"};
constexpr std::array<std::string_view, 1> kAllowKeys{"B_MB0031"};
constexpr std::array<std::string_view, 1> kThermalKeys{"B_MB0121"};
constexpr std::array<std::string_view, 1> kResidualKeys{"B_MB0156"};
constexpr std::array<std::string_view, 1> kTotalsKeys{"B_MB0157"};

constexpr std::array<FieldBlock, 1> kAllowHeadBlocks{kAllowHead};

}  // namespace

// The allowable-joint-load row: fr and the allowable load without test, a
// mark, fr and the allowable load with test, a mark.
constexpr std::array<PageField, 6> kTsfixAllowRow{wd(tfr::JOINT_FR_FIRST, "E00L2200"),
                                                  wd(tfr::JOINT_ALLOWABLE_FIRST, "E00L0000"),
                                                  txt(kMark1, "C00L01"),
                                                  val(kFrTested, "E00L2200"),
                                                  wd(tfr::JOINT_ALLOWABLE_TESTED_FIRST, "E00L0000"),
                                                  txt(kMark2, "C00L01")};

// The empty braces and the 0 say that the table has no repeated row; they are written out so that
// the tail can be given after them.
const PageTable kTsfixShellCheckTable{kShellKeys, kShellBlocks, {}, 0, kShellTail};
const PageTable kTsfixTubeCheckTable{kTubeKeys, kTubeBlocks, {}, 0, kTubeTail};
const PageTable kTsfixBucklingTable{kBucklingKeys, kBucklingBlocks};
const PageTable kTsfixJointLoadTable{kJointKeys, kJointBlocks};
// This table does repeat a row: kTsfixAllowRow shows the fields of the first row, and kJointRows
// is the number of rows. send_allowable_loads moves the word numbers on for the later ones.
const PageTable kTsfixAllowTable{kAllowKeys, kAllowHeadBlocks, kTsfixAllowRow, kJointRows};
const PageTable kTsfixJointThermalTable{kThermalKeys, kThermalBlocks};
const PageTable kTsfixJointResidualTable{kResidualKeys, kResidualBlocks};
const PageTable kTsfixJointTotalsTable{kTotalsKeys, kTotalsBlocks};

namespace {

// Send a page whose first block is the heading name and whose other blocks
// carry the marks.
void send_marked(std::string_view mode, std::string_view key, const PageTable& t,
                 const PageValues& head, const PageValues& marks) {
    // Two sets of values are needed because text slot 0 has two meanings: the heading name in
    // head, and the tube compression mark of case 1 in marks. With a single set, one would
    // overwrite the other.
    PageBuilder page;
    page.add(t.head[0], head);
    // The loop starts at 1 because block 0 has just been added with the heading values. The tail
    // blocks come last and also take the marks, whose flag for the joint columns mark_values has
    // set.
    for (std::size_t i = 1; i < t.head.size(); ++i) page.add(t.head[i], marks);
    for (const FieldBlock& b : t.tail) page.add(b, marks);
    page.send(mode, key);
}

// The allowable joint loads of Table A-2, rows 1 to 10, with the mark of a
// row whose allowable load is exceeded by the largest joint load.
void send_allowable_loads(std::string_view mode, const PageValues& head) {
    // One load, the largest of the record, is compared with the allowables of all rows, so several
    // rows can be marked at once.
    const float largest = tsfix::word(tfr::JOINT_LOAD_LARGEST);
    // With RC(24) equal to 3 both mark columns show "-", while the factors and loads are still
    // printed.
    const bool no_marks = RC(24) == 3;
    PageBuilder page;
    page.add(kAllowHead, head);
    for (int i = 1; i <= kJointRows; ++i) {
        // A new set of values for each row keeps the marks and the tested factor of one row from
        // being carried into the next.
        PageValues v;
        // The tested factor comes from the joint words that the record keeps, through joint_word,
        // whereas the untested factor is an ordinary word of the record. A joint word without a
        // copy prints as 0.
        v.value[kFrTested] = tsfix::joint_word(tj::FrTested - 1 + i);
        const float untested = tsfix::word(tfr::JOINT_ALLOWABLE_FIRST - 1 + i);
        const float tested = tsfix::word(tfr::JOINT_ALLOWABLE_TESTED_FIRST - 1 + i);
        // The sign of the allowable is dropped before the test and the comparison is strict: a
        // largest load of 1200 against 1000 or -1000 gives "*", and 1000 against 1000 gives a
        // blank.
        v.text[kMark1] = no_marks ? "-" : (largest > std::fabs(untested) ? "*" : " ");
        v.text[kMark2] = no_marks ? "-" : (largest > std::fabs(tested) ? "*" : " ");
        // The fields are built anew for each row because the word number is part of the field. Row
        // 3, for example, reads the words two places after the first ones. The order must match
        // kTsfixAllowRow.
        page.add(std::array<PageField, 6>{wd(tfr::JOINT_FR_FIRST - 1 + i, "E00L2200"),
                                          wd(tfr::JOINT_ALLOWABLE_FIRST - 1 + i, "E00L0000"),
                                          txt(kMark1, "C00L01"), val(kFrTested, "E00L2200"),
                                          wd(tfr::JOINT_ALLOWABLE_TESTED_FIRST - 1 + i, "E00L0000"),
                                          txt(kMark2, "C00L01")},
                 v);
    }
    page.send(mode, "B_MB0031");
}

// The expanded-joint values of the joint words with the joint temperature
// and the shear yield the page prints.
PageValues joint_values(const JointWord& w, float temperature, float shear) {
    // All joint words are read through w, so the same code serves the block left by the run and
    // the copy in a tubesheet record. Temperature and shear yield are passed in because they are
    // the caller's choice.
    PageValues v;
    v.value[kArea] = w(1);
    v.value[kSt] = w(2);
    v.value[kStrength] = w(TUBE_JOINT_DATA::TUBE_STRENGTH);
    v.value[kSyTs] = w(10);
    v.value[kSyT] = w(9);
    v.value[kFe] = w(3);
    v.value[kSyMin] = w(18);
    // This is the factor before any limit; the one the joint used is printed separately from word
    // 6.
    v.value[kFt] = w(TUBE_JOINT_DATA::TEMP_FACTOR_RAW);
    // The row "fy = Sy,ts/Sy,t" prints the ratio itself; the factor the joint
    // took (at most 1) prints on the row of the values used.
    v.value[kYield] = w(9) > 0 ? w(10) / w(9) : w(4);
    // add_shear_and_note tests this slot later to decide on the note, so it has to be filled
    // before that call.
    v.value[kFtUsed] = w(6);
    v.value[kYieldCapped] = w(TUBE_JOINT_DATA::YIELD_RATIO_CAPPED);
    v.value[kDt] = w(7);
    v.value[kLength] = w(TUBE_JOINT_DATA::EXP_LENGTH);
    v.value[kWall] = w(8);
    v.value[kRm] = w(TUBE_JOINT_DATA::MEAN_RADIUS);
    v.value[kDi] = w(TUBE_JOINT_DATA::TUBE_ID);
    v.value[kTemp] = temperature;
    v.value[kRoom] = w(TUBE_JOINT_DATA::ROOM_TEMP);
    v.value[kEt] = w(12);
    v.value[kEts] = w(13);
    // Expansion coefficients are held divided by a million.
    v.value[kAlphaT] = 1.0e6f * w(14);
    // A stored 0.0000118 becomes 11.8. The data page needs no such factor, because the record
    // already holds its coefficients in millionths.
    v.value[kAlphaTs] = 1.0e6f * w(15);
    v.value[kCoefficient] = w(TUBE_JOINT_DATA::FRICTION);
    v.value[kResidual] = w(TUBE_JOINT_DATA::RESIDUAL_BASE);
    v.value[kP0] = w(16);
    v.value[kPt] = w(17);
    v.value[kPTotal] = w(20);
    v.value[kShear] = shear;
    return v;
}

// The shear yield (joint types 1 to 3, welded) and the note on the
// interface pressure (none for a temperature factor above 0 or joint
// types 4 and 5).
void add_shear_and_note(PageBuilder& page, const PageValues& v, const std::string& note) {
    // The joint type comes from the tubes component and not from the joint words, so it is the
    // same whichever source the joint values were read from.
    const float type = ZDIMD(comp::TUBES);
    if (type >= 1 && type <= 3)
        page.add(std::span(kShearNote).first(1), v);
    else
        page.add(std::array<PageField, 1>{lit("W00L01", "-")}, v);
    // Both branches add one item, and so does the choice above, so the page receives two in every
    // case. Type 2 with a factor of 0 gives the shear yield and the note; type 4 with a factor of
    // 0 gives a dash and a blank.
    if (v.value[kFtUsed] > 0 || type == 4 || type == 5) {
        page.add_blank();
    } else {
        // The note gets its own set of values with text slot 0, so v can stay constant and be used
        // again by the caller.
        PageValues nv;
        nv.text[0] = note;
        page.add(std::array<PageField, 1>{txt(0, "W00L65")}, nv);
    }
}

}  // namespace

// The pages go out in a fixed order: shell stress, tube stress, buckling, joint loads, allowable
// loads and then the expanded joint. The first is sent without a heading call; the calls in
// between separate the groups.
void B_TSFIX_STRESS_TABLE2(std::string_view mode, int64_t record, int64_t sheets_differ) {
    // Nothing to check without the cases of the record (J of every case not
    // above 0: the record was never filled).
    bool any = false;
    // One case with J above 0 is enough to go on. A record filled without the joint pass therefore
    // still gets its pages, with "-" in the joint columns.
    for (int c = 0; c < 4; ++c) any = any || tsfix::word(tfr::J_FIRST + c) > 0;
    if (!any) return;

    PageValues head;
    head.optional_worked = tsfix::joint_pass_ran();
    const std::string name = tsfix::heading_name(record, sheets_differ);
    head.text[kHead] = name;
    // The marks are worked out once from the record in the buffer and used for both the shell and
    // the tube page.
    const PageValues marks = tsfix::mark_values(tsfix::stress_marks());

    send_marked(mode, "B_MB0027", kTsfixShellCheckTable, head, marks);
    tsfix::heading();
    // The copy keeps the marks in the text slots and adds the four allowables in the value slots,
    // so one set can feed all blocks of the tube page after the heading.
    PageValues tube = marks;
    tube.value[kSc1] = tsfix::tube_compressive_allowable(1);
    // Cases 2 and 4 return 0 when the joint pass did not run. That 0 is not printed, because kScFs
    // wraps these columns in worked_only.
    tube.value[kSc2] = tsfix::tube_compressive_allowable(2);
    tube.value[kSc3] = tsfix::tube_compressive_allowable(3);
    tube.value[kSc4] = tsfix::tube_compressive_allowable(4);
    send_marked(mode, "B_MB0028", kTsfixTubeCheckTable, head, tube);
    // This page has no marks, so a copy of the heading values with K added is enough and the
    // ordinary send_table_page can be used.
    PageValues buckling = head;
    buckling.value[kK] = engine().tsheet_results.word(tfres::TUBE_K);
    send_table_page(mode, "B_MB0029", kTsfixBucklingTable, buckling);
    tsfix::heading();
    send_table_page(mode, "B_MB0030", kTsfixJointLoadTable, head);
    send_allowable_loads(mode, head);
    // This heading serves the expanded-joint pages as a group, which is why the function passed
    // below as before_page does nothing. The shear yield is 0.58 times the smaller yield: 250
    // gives 145.
    tsfix::heading();

    // The joint of this tubesheet, as its own step evaluated it.
    send_expanded_joint_pages(mode, tsfix::joint_word, tsfix::joint_word(tj::JointTemp),
                              0.58f * tsfix::joint_word(tj::MinYield), [] {});
}

// It has the same form as tsfix::joint_word, so either can be passed as the JointWord of
// send_expanded_joint_pages: this one for the shared joint block, the other for the copy in the
// record.
float tube_joint_block_word(int n) {
    return engine().tube_joint.word(n);
}

void send_expanded_joint_pages(std::string_view mode, const JointWord& joint, float temperature,
                               float shear, const std::function<void()>& before_page) {
    // The values are read once, before the page form is chosen, so both forms and both pages of
    // the longer one show the same joint.
    const PageValues v = joint_values(joint, temperature, shear);
    const std::string note(trimmed_text(BVOD_ENTRY(1, 34)));
    PageBuilder page;
    page.add(kJointCommon, v);
    // Method 3 needs one page and returns after sending it. Other method values, 0 included, take
    // the two pages below.
    if (joint(TUBE_JOINT_DATA::PRESSURE_METHOD) == 3) {
        page.add(kJointThermal, v);
        add_shear_and_note(page, v, note);
        // The callback runs after the fields are gathered and just before the send, so a heading
        // it prints comes ahead of the page.
        before_page();
        page.send(mode, "B_MB0121");
        return;
    }
    page.add(kJointResidual, v);
    before_page();
    page.send(mode, "B_MB0156");
    // The totals are added after the first send, since fields added earlier would go out with the
    // residual page. The same builder is used for both pages.
    page.add(kJointTotals, v);
    add_shear_and_note(page, v, note);
    // The callback runs a second time here, so a caller that prints a heading in it gets one ahead
    // of each of the two pages.
    before_page();
    page.send(mode, "B_MB0157");
}

}  // namespace hx
