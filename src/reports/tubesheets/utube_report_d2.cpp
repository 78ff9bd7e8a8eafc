// B_UTUBE_TS_REPORT_D2: the ASME VIII-2 4.18 report of the U-tube tubesheet
// (the front tubesheet, component 11). The data and dimension pages are those
// of the VIII-1 report; the calculation steps of VIII-2 4.18.7 are printed as
// equation pages with every operand substituted, for the load case that
// governed the required thickness, then the check and summary pages and the
// closing pages.
#include <algorithm>
#include <array>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "parts/tubesheets/utube_result_words.h"
#include "data/utube_report_values.h"
#include "output/report_marks.h"
#include "reports/page/page_texts.h"
#include "reports/tubesheets/tubesheet_writers.h"
#include "reports/tubesheets/utube_report_pages.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// Page B_RL0103: ligament efficiency mu (4.18.6.4), the effective tube hole
// diameter d* and pitch p*, and mu* (VIII-2 4.18.6.4 eq. 4.18.1 to 4.18.5).
enum : int { kRo, kDt, kDo, kP, kMu, kTt, kEt, kE, kSt, kS, kRho, kDStar, kAl, kPStar, kMuStar };
// The entries stand in the order the page text consumes them, so a slot repeats wherever its
// operand recurs. For example p, dt, p, mu is the ligament efficiency with its operands
// substituted, followed by its result. Adding, dropping or moving one entry shifts the numbers
// after it into the wrong places.
constexpr std::array<PageField, 27> kTubeField{val(kRo, "E00L8200"),
                                               val(kDt, "E00L8200"),
                                               val(kDo, "E00A8200", "D00L01"),
                                               val(kP, "E00L8200"),
                                               val(kDt, "E00L8200"),
                                               val(kP, "E00L8200"),
                                               val(kMu, "E00L4400"),
                                               val(kDt, "E00L8200"),
                                               val(kTt, "E00L8200"),
                                               val(kEt, "E00L0000"),
                                               val(kE, "E00L0000"),
                                               val(kSt, "E00L0200"),
                                               val(kS, "E00L0200"),
                                               val(kRho, "E00L3300"),
                                               val(kDt, "E00L8200"),
                                               val(kTt, "E00L8200"),
                                               val(kDStar, "E00A8200", "D00L01"),
                                               val(kAl, "E00A2200", "D00L03"),
                                               val(kP, "E00L8200"),
                                               val(kDo, "E00L8200"),
                                               val(kP, "E00L8200"),
                                               val(kDo, "E00L8200"),
                                               val(kPStar, "E00A8200", "D00L01"),
                                               val(kPStar, "E00L8200"),
                                               val(kDStar, "E00L8200"),
                                               val(kPStar, "E00L8200"),
                                               val(kMuStar, "E00L4400")};
constexpr std::array<FieldBlock, 1> kTubeFieldBlocks{kTubeField};
// The key must equal the string that the page function passes to send_table_page, here the one in
// tube_field_page. The same pairing of key and blocks holds for the other page tables below.
constexpr std::array<std::string_view, 1> kTubeFieldKeys{"B_RL0103"};

// Page B_RL0104: the effective pass-partition groove depth hg'.
enum : int { kHgPrime };
// Text slots and value slots are numbered separately: kHgText and kHgPrime are both 0, but one
// indexes v.text and the other v.value. Using a slot with the wrong array compiles without
// complaint, because these are plain enums.
enum : int { kHgText };
constexpr std::array<PageField, 2> kGroove{txt(kHgText, "W00L28"),
                                           val(kHgPrime, "E00A8200", "D00L01")};
constexpr std::array<FieldBlock, 1> kGrooveBlocks{kGroove};
constexpr std::array<std::string_view, 1> kGrooveKeys{"B_RL0104"};

// Page B_RL0105: rho_s, rho_c (4.18.7.4 step 3) and Mts of the case.
enum : int { kDsOrGs, kDoR, kRhoS, kDcOrGc, kRhoC, kPsGov, kPtGov, kMts };
enum : int { kRhoSText, kShellLabel, kRhoCText, kChannelLabel };
// The lead text must remain the first entry: ratio_page prints that entry alone, through first(1),
// when the configuration letter is unknown. The label and the two diameters behind it are then
// left out.
constexpr std::array<PageField, 4> kRhoSLine{txt(kRhoSText, "W00L14"), txt(kShellLabel, "W00L03"),
                                             val(kDsOrGs, "E00L8200"), val(kDoR, "E00L8200")};
constexpr std::array<PageField, 4> kRhoCLine{txt(kRhoCText, "W00L14"), txt(kChannelLabel, "W00L03"),
                                             val(kDcOrGc, "E00L8200"), val(kDoR, "E00L8200")};
constexpr std::array<PageField, 1> kRhoSValue{val(kRhoS, "E00L4400")};
// Each ratio is listed twice because the moment formula uses it in two factors of its pressure
// term. The shell pair precedes Ps and the channel pair precedes Pt, and the two unit names close
// the line for the result Mts.
constexpr std::array<PageField, 10> kMtsLine{val(kRhoS, "E00L4400"),   val(kRhoS, "E00L4400"),
                                             val(kPsGov, "E00L13000"), val(kRhoC, "E00L4400"),
                                             val(kRhoC, "E00L4400"),   val(kPtGov, "E00L13000"),
                                             val(kDoR, "E00L8200"),    val(kMts, "E00L8200"),
                                             unit_name("D00L39"),      unit_name("D00L01")};
// These blocks show the complete form of the page. ratio_page does not send them through the table
// but adds the same arrays one by one in this order, so a new or moved block has to be changed in
// both places.
constexpr std::array<FieldBlock, 4> kRatioBlocks{kRhoSLine, kRhoSValue, kRhoCLine, kMtsLine};
constexpr std::array<std::string_view, 1> kRatioKeys{"B_RL0105"};

// Page B_RL0106: h/p, mu* and the effective constants E*/E, nu* of the
// chart of the tube pattern (4.18.6.4, Fig. 4.18.3 / 4.18.4), E*.
enum : int { kH, kPc, kHOverP, kMuStarC, kERatio, kNuStar, kEStar };
enum : int { kPattern, kChartLabel };
constexpr std::array<PageField, 9> kChart{
    txt(kPattern, "W00L24"),  val(kH, "E00A8200", "D00L01"), val(kPc, "E00A8200", "D00L01"),
    val(kHOverP, "E00L4400"), val(kMuStarC, "E00L4400"),     txt(kChartLabel, "W00L03"),
    val(kERatio, "E00L4400"), val(kNuStar, "E00L4400"),      val(kEStar, "E00A0000", "D00L48")};
constexpr std::array<FieldBlock, 1> kChartBlocks{kChart};
constexpr std::array<std::string_view, 1> kChartKeys{"B_RL0106"};

// Pages B_RL0107 (shell) and B_RL0109 (channel): beta, k, lambda, delta
// and omega of an integral side (4.18.7.4 step 4). The channel page adds
// the shape factor of delta_c and its equation number.
enum : int { kNu, kD, kT, kBeta, kSideE, kK, kHs, kLambda, kDelta, kRhoSide, kOmega, kShape };
enum : int { kDeltaLabel };
// Shared by the shell and the channel page. The last entry, the diameter, already belongs to the
// delta formula, while the 18 before it cover beta, k and lambda. The channel page cuts the array
// exactly at that point, so the diameter must stay last.
constexpr std::array<PageField, 19> kSideHead{
    val(kNu, "E00L2300"),   val(kD, "E00L8200"),      val(kT, "E00L8200"),     val(kT, "E00L8200"),
    val(kBeta, "E00L4400"), val(kBeta, "E00L4400"),   val(kSideE, "E00L0000"), val(kT, "E00L8200"),
    val(kNu, "E00L2300"),   val(kK, "E00L0000"),      val(kD, "E00L8200"),     val(kHs, "E00L8200"),
    val(kK, "E00L0000"),    val(kHs, "E00L8200"),     val(kBeta, "E00L4400"),  val(kHs, "E00L8200"),
    val(kBeta, "E00L4400"), val(kLambda, "E00L0000"), val(kD, "E00L8200")};
constexpr std::array<PageField, 2> kShapeLine{val(kShape, "E00L8200"), txt(kDeltaLabel, "W00L03")};
constexpr std::array<PageField, 3> kSideModulus{val(kSideE, "E00L0000"), val(kT, "E00L8200"),
                                                val(kNu, "E00L2300")};
// Differs from kSideModulus only by the shape factor between thickness and Poisson's ratio. The
// shell page has no such factor, which is why the two sides need separate blocks here while head
// and tail are shared.
constexpr std::array<PageField, 4> kChannelModulus{val(kSideE, "E00L0000"), val(kT, "E00L8200"),
                                                   val(kShape, "E00L8200"), val(kNu, "E00L2300")};
constexpr std::array<PageField, 8> kSideTail{val(kDelta, "E00L5400"), val(kRhoSide, "E00L4400"),
                                             val(kK, "E00L0000"),     val(kBeta, "E00L4400"),
                                             val(kDelta, "E00L5400"), val(kHs, "E00L8200"),
                                             val(kBeta, "E00L4400"),  val(kOmega, "E00L5200")};
constexpr std::array<FieldBlock, 3> kShellBlocks{kSideHead, kSideModulus, kSideTail};
constexpr std::array<std::string_view, 1> kShellKeys{"B_RL0107"};
// The channel page needs its shape factor and equation number between lambda and the delta
// formula, so the 19 head entries are split into 18 and 1 around kShapeLine. If kSideHead grows to
// 20 entries, first(18) and last(1) silently lose one; the split must be changed with it.
constexpr std::array<FieldBlock, 5> kChannelAllBlocks{
    std::span<const PageField>(kSideHead).first(18), kShapeLine,
    std::span<const PageField>(kSideHead).last(1), kChannelModulus, kSideTail};
constexpr std::array<std::string_view, 1> kChannelKeys{"B_RL0109"};

// Page B_RL0111: K = A/Do and F (4.18.7.4 step 5).
enum : int { kA, kDoK, kKRatio, kNuStarK, kEStarK, kLambdaS, kLambdaC, kEK, kF };
enum : int { kFLabel };
// K appears twice, first as the result of A/Do and later as an operand of F. The equation number
// sits between the two formulas as a text field, so it takes its place in the same sequence as the
// numbers.
constexpr std::array<PageField, 11> kFactor{
    val(kA, "E00L8200"),       val(kDoK, "E00L8200"),     val(kKRatio, "E00L4400"),
    txt(kFLabel, "W00L03"),    val(kNuStarK, "E00L4400"), val(kEStarK, "E00L0000"),
    val(kLambdaS, "E00L0000"), val(kLambdaC, "E00L0000"), val(kEK, "E00L0000"),
    val(kKRatio, "E00L4400"),  val(kF, "E00L4400")};
constexpr std::array<FieldBlock, 1> kFactorBlocks{kFactor};
constexpr std::array<std::string_view, 1> kFactorKeys{"B_RL0111"};

// Pages B_RL0112, B_RL0113, B_RL0115, B_RL0116: M* of the configuration
// (4.18.7.4 step 6).
enum : int { kMtsM, kOmegaC, kPtM, kOmegaS, kPsM, kC, kGc, kGs, kDoM, kWStar, kMStar };
// Both sides are integral in configuration a, so each pressure enters with its own omega and no
// bolt load or gasket diameter is listed.
constexpr std::array<PageField, 8> kMomentA{val(kMtsM, "E00L8200"), val(kOmegaC, "E00L5200"),
                                            val(kPtM, "E00L13000"), val(kOmegaS, "E00L5200"),
                                            val(kPsM, "E00L13000"), val(kMStar, "E00L0000"),
                                            unit_name("D00L39"),    unit_name("D00L01")};
// Shell integral, channel gasketed: the shell side keeps its omega and Ps, and the channel side
// contributes the bolt load W* through the bolt circle C and the gasket diameter Gc.
constexpr std::array<PageField, 10> kMomentB{val(kMtsM, "E00L8200"),  val(kOmegaS, "E00L5200"),
                                             val(kPsM, "E00L13000"),  val(kC, "E00L8200"),
                                             val(kGc, "E00L8200"),    val(kDoM, "E00L8200"),
                                             val(kWStar, "E00L0000"), val(kMStar, "E00L0000"),
                                             unit_name("D00L39"),     unit_name("D00L01")};
// Both sides are gasketed, so no omega or pressure is listed; the bolt load W* acts between the
// two gasket diameters Gc and Gs.
constexpr std::array<PageField, 8> kMomentD{
    val(kMtsM, "E00L8200"),  val(kGc, "E00L8200"),    val(kGs, "E00L8200"), val(kDoM, "E00L8200"),
    val(kWStar, "E00L0000"), val(kMStar, "E00L0000"), unit_name("D00L39"),  unit_name("D00L01")};
// The mirror image of configuration b: the channel is integral and gives omega and Pt, and the
// shell gasket Gs takes the place of Gc.
constexpr std::array<PageField, 10> kMomentE{val(kMtsM, "E00L8200"),  val(kOmegaC, "E00L5200"),
                                             val(kPtM, "E00L13000"),  val(kC, "E00L8200"),
                                             val(kGs, "E00L8200"),    val(kDoM, "E00L8200"),
                                             val(kWStar, "E00L0000"), val(kMStar, "E00L0000"),
                                             unit_name("D00L39"),     unit_name("D00L01")};
constexpr std::array<FieldBlock, 1> kMomentABlocks{kMomentA};
constexpr std::array<FieldBlock, 1> kMomentBBlocks{kMomentB};
constexpr std::array<FieldBlock, 1> kMomentDBlocks{kMomentD};
constexpr std::array<FieldBlock, 1> kMomentEBlocks{kMomentE};
constexpr std::array<std::string_view, 1> kMomentAKeys{"B_RL0112"};
constexpr std::array<std::string_view, 1> kMomentBKeys{"B_RL0113"};
constexpr std::array<std::string_view, 1> kMomentDKeys{"B_RL0115"};
constexpr std::array<std::string_view, 1> kMomentEKeys{"B_RL0116"};

// Page B_RL0118: Mp, Mo and M (4.18.7.4 steps 7 and 8).
enum : int { kMStarM, kDoMp, kFM, kPsMp, kPtMp, kNuMp, kMp, kMo, kM };
// Mp and Mo are each printed as a result with units and then again, without units, as the operands
// from which M is chosen. F likewise appears twice, both times within the Mp formula.
constexpr std::array<PageField, 22> kMoments{
    val(kMStarM, "E00L0000"), val(kDoMp, "E00L8200"),  val(kFM, "E00L4400"),
    val(kPsMp, "E00L13000"),  val(kPtMp, "E00L13000"), val(kFM, "E00L4400"),
    val(kMp, "E00L0000"),     unit_name("D00L39"),     unit_name("D00L01"),
    val(kMp, "E00L0000"),     val(kDoMp, "E00L8200"),  val(kNuMp, "E00L4400"),
    val(kPsMp, "E00L13000"),  val(kPtMp, "E00L13000"), val(kMo, "E00L0000"),
    unit_name("D00L39"),      unit_name("D00L01"),     val(kMp, "E00L0000"),
    val(kMo, "E00L0000"),     val(kM, "E00L0000"),     unit_name("D00L39"),
    unit_name("D00L01")};
constexpr std::array<FieldBlock, 1> kMomentsBlocks{kMoments};
constexpr std::array<std::string_view, 1> kMomentsKeys{"B_RL0118"};

// F of the load case and condition that the analysis stored as governing, or 0 when either word is
// out of range, as it would be if it had never been filled. Both words count from 1 and the arrays
// from 0: condition 2 with case 3 reads condition[1].cases[2].
float f_of_governing() {
    const auto& ur = engine().utube_ts_results.word;
    const int gov_case = trunc_to_int(ur(ut::GoverningCase));
    const int gov_cond = trunc_to_int(ur(ut::GoverningCondition));
    // This test has to come before the casts below: a word of 0 would give -1, which as
    // std::size_t becomes a huge index.
    if (gov_case < 1 || gov_case > 4 || (gov_cond != 1 && gov_cond != 2)) return 0;
    return utube_report_values()
        .condition[static_cast<std::size_t>(gov_cond - 1)]
        .cases[static_cast<std::size_t>(gov_case - 1)]
        .f;
}

void tube_field_page(UtubeReportCall& c) {
    const auto& tr = engine().tsheet_results.word;
    const auto& ur = engine().utube_ts_results.word;
    // Result words that depend on the condition lie in adjacent pairs, corroded first and new
    // second. Condition 1 gives offset 0 and condition 2 offset 1, so DStar + jw picks the right
    // one. Words read without jw have a single value that serves both conditions.
    const int jw = c.condition - 1;
    PageValues v;
    v.value[kRo] = tr(utres::OUTER_TUBE_RADIUS);
    v.value[kDt] = tr(utres::TUBE_OD);
    v.value[kDo] = ZDIMI(comp::TUBES);
    v.value[kP] = tr(utres::TUBE_PITCH_COPY);
    v.value[kMu] = tr(utres::LIGAMENT_EFFICIENCY);
    v.value[kTt] = tr(utres::TUBE_WALL);
    v.value[kEt] = ur(ut::TubeModulusAtTs);
    v.value[kE] = tr(utres::TUBESHEET_MODULUS);
    v.value[kSt] = ur(ut::TubeAllowableAtTs);
    v.value[kS] = tr(utres::TUBESHEET_ALLOWABLE);
    v.value[kRho] = c.values().rho;
    v.value[kDStar] = ur(ut::DStar + jw);
    v.value[kAl] = utube_report_values().lane_area;
    v.value[kPStar] = tr(utres::EFFECTIVE_PITCH);
    v.value[kMuStar] = ur(ut::MuStar + jw);
    send_table_page(c.mode, "B_RL0103", utube::kD2TubeFieldTable, v);
    c.close_sheet();
}

void groove_page(UtubeReportCall& c) {
    PageValues v;
    v.text[kHgText] = c.hg_text;
    v.value[kHgPrime] = c.values().hg_eff;
    send_table_page(c.mode, "B_RL0104", utube::kD2GrooveTable, v);
    // The tube field page closed its sheet, so this page is the first of a new one. The count is
    // set directly; ratio_page then fills the sheet and closes it.
    c.sheet_pages = 1;
}

void ratio_page(UtubeReportCall& c) {
    const auto& ur = engine().utube_ts_results.word;
    const UtubeConditionValues& cv = c.values();
    const UtubeCaseValues& k = c.load_case(c.gov_case);
    const int jw = c.condition - 1;
    PageValues v;
    v.value[kDoR] = ZDIMI(comp::TUBES);
    v.value[kRhoS] = cv.rho_s;
    v.value[kRhoC] = cv.rho_c;
    v.value[kPsGov] = k.ps;
    v.value[kPtGov] = k.pt;
    v.value[kMts] = k.mts;
    v.text[kRhoSText] = c.rho_s_text;
    v.text[kRhoCText] = c.rho_c_text;
    // Built by hand rather than from a table because the rho_s and rho_c lines shrink to their
    // lead text when the letter is unknown. Configuration e, for instance, prints label 5 with Gs
    // for the shell and label 6 with Dc for the channel.
    PageBuilder page;
    // Eq. 4.18.16 (shell integral: Ds) or 4.18.17 (gasketed: Gs).
    if (c.letter_in("abc") || c.letter_in("def")) {
        const bool integral = c.letter_in("abc");
        v.text[kShellLabel] = integral ? "4" : "5";
        // The bore of an integral side is stored for each condition and needs the offset jw; the
        // gasket diameter is one word for both.
        v.value[kDsOrGs] = integral ? ur(ut::ShellDiam + jw) : ur(ut::GasketShell);
        page.add(kRhoSLine, v);
    } else {
        page.add(std::span<const PageField>(kRhoSLine).first(1), v);
    }
    // The value of rho_s is printed whatever branch was taken above, since the Mts line below uses
    // it in every configuration.
    page.add(kRhoSValue, v);
    // The letters group differently from the shell side: a, e and f have an integral channel, b, c
    // and d a gasketed one. Configuration b is therefore integral in the first test and gasketed
    // in this one.
    if (c.letter_in("aef") || c.letter_in("bcd")) {
        const bool integral = c.letter_in("aef");
        v.text[kChannelLabel] = integral ? "6" : "7";
        v.value[kDcOrGc] = integral ? ur(ut::ChannelDiam + jw) : ur(ut::GasketChannel);
        page.add(kRhoCLine, v);
    } else {
        page.add(std::span<const PageField>(kRhoCLine).first(1), v);
    }
    page.add(kMtsLine, v);
    page.send(c.mode, "B_RL0105");
    c.close_sheet();
}

// Leaves its sheet open on purpose: side_pages puts the shell page behind it and closes the sheet,
// or, for configuration d, the factor page follows on the same sheet.
void chart_page(UtubeReportCall& c) {
    const auto& ur = engine().utube_ts_results.word;
    const int jw = c.condition - 1;
    // The chart of the tube pattern: triangular (pattern code up to 2) or
    // square. Chosen from the code, so every report language picks the same.
    const bool triangular = engine().tsheet_results.word(utres::TUBE_PATTERN) <= 2.0f;
    // Kept in a named local so that the text outlives the assignment to the text slot and is still
    // there when the page is sent at the end of the function.
    const std::string pattern = trimmed_text(BVOD_ENTRY(3, triangular ? 27 : 28));
    PageValues v;
    v.text[kPattern] = pattern;
    v.text[kChartLabel] = triangular ? "1" : "2";
    v.value[kH] = c.values().h;
    v.value[kPc] = engine().tsheet_results.word(utres::TUBE_PITCH_COPY);
    v.value[kHOverP] = ur(ut::HOverP + jw);
    v.value[kMuStarC] = ur(ut::MuStar + jw);
    v.value[kERatio] = ur(ut::ERatio + jw);
    v.value[kNuStar] = ur(ut::NuStar + jw);
    v.value[kEStar] = c.e_star;
    send_table_page(c.mode, "B_RL0106", utube::kD2ChartTable, v);
}

// Gathers the operands of one side for either side page. Diameter and thickness follow the
// condition printed, while beta, k, lambda, delta, omega and the modulus come from the governing
// load case. The shape factor is filled in for both sides, but only the channel table has fields
// that print it.
PageValues side_values(const UtubeReportCall& c, bool shell) {
    const auto& tr = engine().tsheet_results.word;
    const auto& ur = engine().utube_ts_results.word;
    const int jw = c.condition - 1;
    const UtubeCaseValues& k = c.load_case(c.gov_case);
    const UtubeSideValues& s = shell ? k.shell : k.channel;
    PageValues v;
    v.value[kNu] = shell ? tr(utres::SHELL_POISSON) : tr(utres::CHANNEL_POISSON);
    v.value[kD] = ur((shell ? ut::ShellDiam : ut::ChannelDiam) + jw);
    v.value[kT] = ur((shell ? ut::ShellThk : ut::ChannelThk) + jw);
    v.value[kBeta] = s.beta;
    v.value[kSideE] = s.modulus;
    v.value[kK] = s.k;
    v.value[kHs] = c.values().h;
    v.value[kLambda] = s.lambda;
    v.value[kDelta] = s.delta;
    v.value[kRhoSide] = shell ? c.values().rho_s : c.values().rho_c;
    v.value[kOmega] = s.omega;
    v.value[kShape] = c.channel_shape;
    return v;
}

// One page for each side, where a side that is not integral gets a page without fields instead of
// its formulas. Configuration a sends B_RL0107 and B_RL0109, b sends B_RL0107 and B_RL0110, and e
// sends B_RL0108 and B_RL0109.
void side_pages(UtubeReportCall& c) {
    const char l = c.config_letter;
    // Neither side is integral in configuration d, so there is nothing to print. The return also
    // skips close_sheet, which leaves the chart page's sheet open for the factor page.
    if (l == 'd') return;
    if (c.letter_in("abc")) {
        send_table_page(c.mode, "B_RL0107", utube::kD2ShellTable, side_values(c, true));
    } else {
        PageBuilder empty;
        empty.send(c.mode, "B_RL0108");
    }
    c.close_sheet();
    if (c.letter_in("aef")) {
        PageValues v = side_values(c, false);
        // Eq. 4.18.27 (cylinder) or 4.18.28 (hemispherical head).
        v.text[kDeltaLabel] = ZTYP(comp::FRONT_HEAD_CYLINDER) == 33 ? "28)" : "27)";
        send_table_page(c.mode, "B_RL0109", utube::kD2ChannelTable, v);
    } else {
        PageBuilder empty;
        empty.send(c.mode, "B_RL0110");
    }
}

// f_label belongs to utube_d2_equation_pages, which starts it as blanks; an unknown configuration
// therefore prints a blank equation number. The printed operands and F are all stored results:
// nothing is recalculated here.
void factor_page(UtubeReportCall& c, std::string& f_label) {
    const UtubeCaseValues& k = c.load_case(c.gov_case);
    const UTUBE_REPORT_VALUES& rv = utube_report_values();
    // Eq. 4.18.31 to 4.18.34 by configuration; another letter keeps the
    // label of the previous page.
    switch (c.config_letter) {
        case 'a':
            f_label = "31";
            break;
        case 'b':
        case 'c':
            f_label = "32";
            break;
        case 'd':
            f_label = "33";
            break;
        case 'e':
        case 'f':
            f_label = "34";
            break;
        default:
            break;
    }
    PageValues v;
    v.value[kA] = rv.outside;
    v.value[kDoK] = ZDIMI(comp::TUBES);
    v.value[kKRatio] = rv.k_ratio;
    v.text[kFLabel] = f_label;
    v.value[kNuStarK] = engine().utube_ts_results.word(ut::NuStar + c.condition - 1);
    v.value[kEStarK] = c.e_star;
    v.value[kLambdaS] = k.shell.lambda;
    v.value[kLambdaC] = k.channel.lambda;
    v.value[kEK] = engine().tsheet_results.word(utres::TUBESHEET_MODULUS);
    v.value[kF] = f_of_governing();
    send_table_page(c.mode, "B_RL0111", utube::kD2FactorTable, v);
    c.close_sheet();
}

// Fills the operands of all four configurations at once and lets the chosen table pick those it
// lists. A slot that the table does not name, such as W* in configuration a, is simply not
// printed.
void effective_moment_page(UtubeReportCall& c) {
    const auto& ur = engine().utube_ts_results.word;
    const UtubeCaseValues& k = c.load_case(c.gov_case);
    PageValues v;
    v.value[kMtsM] = k.mts;
    v.value[kOmegaC] = k.channel.omega;
    v.value[kPtM] = k.pt;
    v.value[kOmegaS] = k.shell.omega;
    v.value[kPsM] = k.ps;
    v.value[kC] = engine().tsheet_results.word(utres::BOLT_CIRCLE);
    v.value[kGc] = ur(ut::GasketChannel);
    v.value[kGs] = ur(ut::GasketShell);
    v.value[kDoM] = ZDIMI(comp::TUBES);
    v.value[kWStar] = k.w_star;
    v.value[kMStar] = k.m_star;
    switch (c.config_letter) {
        case 'a':
            send_table_page(c.mode, "B_RL0112", utube::kD2MomentATable, v);
            break;
        case 'b':
            send_table_page(c.mode, "B_RL0113", utube::kD2MomentBTable, v);
            break;
        case 'd':
            send_table_page(c.mode, "B_RL0115", utube::kD2MomentDTable, v);
            break;
        case 'e':
            send_table_page(c.mode, "B_RL0116", utube::kD2MomentETable, v);
            break;
        // Reached only with the blank letter of an unknown configuration, since the writer never
        // assigns c or f. No M* page is sent then.
        default:
            break;
    }
    // factor_page closed the previous sheet, so the count restarts at one here, and moments_page
    // closes this sheet in turn.
    c.sheet_pages = 1;
}

void moments_page(UtubeReportCall& c) {
    const UtubeCaseValues& k = c.load_case(c.gov_case);
    PageValues v;
    v.value[kMStarM] = k.m_star;
    v.value[kDoMp] = ZDIMI(comp::TUBES);
    v.value[kFM] = f_of_governing();
    v.value[kPsMp] = k.ps;
    v.value[kPtMp] = k.pt;
    v.value[kNuMp] = engine().utube_ts_results.word(ut::NuStar + c.condition - 1);
    v.value[kMp] = k.mp;
    v.value[kMo] = k.mo;
    v.value[kM] = k.m;
    send_table_page(c.mode, "B_RL0118", utube::kD2MomentsTable, v);
    c.close_sheet();
}

}  // namespace

namespace utube {
// The extern declarations in utube_report_pages.h give these const objects external linkage;
// without them a const at namespace scope would be private to this file and other files could not
// link to it. The page functions above also rely on those declarations, as they name the tables
// before this point.
const PageTable kD2TubeFieldTable{kTubeFieldKeys, kTubeFieldBlocks};
const PageTable kD2GrooveTable{kGrooveKeys, kGrooveBlocks};
const PageTable kD2RatioTable{kRatioKeys, kRatioBlocks};
const PageTable kD2ChartTable{kChartKeys, kChartBlocks};
const PageTable kD2ShellTable{kShellKeys, kShellBlocks};
const PageTable kD2ChannelTable{kChannelKeys, kChannelAllBlocks};
const PageTable kD2FactorTable{kFactorKeys, kFactorBlocks};
const PageTable kD2MomentATable{kMomentAKeys, kMomentABlocks};
const PageTable kD2MomentBTable{kMomentBKeys, kMomentBBlocks};
const PageTable kD2MomentDTable{kMomentDKeys, kMomentDBlocks};
const PageTable kD2MomentETable{kMomentEKeys, kMomentEBlocks};
const PageTable kD2MomentsTable{kMomentsKeys, kMomentsBlocks};
}  // namespace utube

// Runs the calculation steps in the order in which each result becomes an operand of the next. The
// pages are paired on sheets through c.sheet_pages: groove with ratio, chart with shell, channel
// with factor, M* with the final moments. Moving a call breaks this pairing as well as the order
// of the steps.
void utube_d2_equation_pages(UtubeReportCall& c) {
    std::string f_label = "   ";
    utube_d2_data_page(c);
    tube_field_page(c);
    groove_page(c);
    ratio_page(c);
    chart_page(c);
    side_pages(c);
    // One page is on the open sheet at this point in either case: the channel page, or the chart
    // page when side_pages returned early for configuration d. factor_page becomes the second and
    // closes the sheet.
    c.sheet_pages = 1;
    factor_page(c, f_label);
    effective_moment_page(c);
    moments_page(c);
}

void B_UTUBE_TS_REPORT_D2(std::string_view mode, int64_t& condition) {
    UtubeReportCall c;
    c.div2 = true;
    // The set-up has to come first, as everything below reads the call object it fills. When it
    // fails, its own page is the whole output, and the run's call counter further down is not
    // advanced.
    if (!utube_set_up(c, mode, condition, "U-tube tubesheet, ASME VIII-2 4.18")) return;
    // Indexed by c.config, so the order must match its codes: 0 is d, 1 is b, 2 is e and 3 is a.
    static constexpr std::array<char, 4> kLetters{'d', 'b', 'e', 'a'};
    // The test for a negative code guards the index. The blank it yields is in none of the letter
    // sets, so the ratio page drops its labels and diameters, both side pages go out without
    // fields and no M* page is sent.
    c.config_letter = c.config >= 0 ? kLetters[static_cast<std::size_t>(c.config)] : ' ';
    // The modulus ratio is stored by condition, so this product is valid only for the condition
    // being printed. It is formed once here and used by both the chart page and the factor page.
    c.e_star = engine().tsheet_results.word(utres::TUBESHEET_MODULUS) *
               engine().utube_ts_results.word(ut::ERatio + c.condition - 1);
    // Uses the same head type test as the equation number in side_pages. The two must change
    // together, or the page would show the factor of one head shape beside the equation of the
    // other.
    c.channel_shape = ZTYP(comp::FRONT_HEAD_CYLINDER) == 33 ? 2.0f : 1.0f;
    int l = trunc_to_int(engine().utube_ts_results.word(ut::GoverningCase));
    // Without a usable governing case the report falls back to one that was worked: case 3 in a
    // differential-pressure design, where it is the only one, and case 1 otherwise.
    if (l < 1 || l > 4) l = c.differential ? 3 : 1;
    // Must be set before the first page is sent, because the equation pages pass it to load_case
    // for pressures, moments and side values.
    c.gov_case = l;
    B_PAGE_HEADING(1, -2);
    // Every second call of the writer in a run (the second condition of
    // item 331 = 2) opens with one more page heading. The count lives for
    // the run only: a report never depends on an earlier run.
    int64_t& calls = engine().report_writers.utube_d2_calls;
    // The reference makes the count persist between calls. The first call raises it to 1 and adds
    // nothing; the second reaches 2, prints the extra heading and resets it to 0, so a third call
    // behaves like the first.
    if (++calls >= 2) {
        B_PAGE_HEADING(1, -2);
        calls = 0;
    }
    // The same call object goes through all the pages, so the sheet count left by one group is
    // where the next begins. The groups are therefore not independent and have to stay in this
    // order.
    utube_figure_pages(c);
    utube_data_pages(c);
    utube_dimension_page(c, condition);
    utube_d2_equation_pages(c);
    utube_d2_check_pages(c);
    utube_d2_summary_pages(c);
    utube_closing_pages(c);
}

}  // namespace hx
