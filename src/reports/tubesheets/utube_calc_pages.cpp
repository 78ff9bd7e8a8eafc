// The calculation pages of the UHX-12 U-tube tubesheet report (VIII-1
// UHX-12.5): the tube field and the effective ligament
// efficiency (UHX-11.5.1), the diameter ratios with the pressures and Mts of
// the four load cases, the effective elastic constants (UHX-11.5.2), the
// coefficients of an integral shell and channel, F and M*, and the moments
// Mp, Mo and M, for the condition of the call.
#include <algorithm>
#include <array>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/utube_report_values.h"
#include "parts/tubesheets/utube_result_words.h"
#include "reports/page/page_texts.h"
#include "reports/tubesheets/utube_report_pages.h"
#include "run/messages.h"

namespace hx {

namespace {

// Page B_MB0124: tube field, groove depth, bolt loads, thickness, d*.
enum : int {
    // These names are indexes into the value array of PageValues. Their order does not set the
    // order on the page, which comes from the field arrays below; a new name may shift the numbers
    // as long as fields and assignments use the names.
    kDt,
    kTt,
    kNt,
    kP,
    kDo,
    kRo,
    kRho,
    kLtx,
    kGs,
    kGc,
    kUl,
    kGmax,
    kCt,
    kHgt,
    kCs,
    kHgs,
    kTubeAllow,
    kHgEff,
    kC,
    kWmax,
    kWs,
    kWc,
    kOd,
    kDl,
    kAp,
    kCp,
    kA,
    kH,
    kTotal,
    kMu,
    kDJoint,
    kDPlain,
    kDStar,
    kFourDoP,
    // The governing pressures belong to B_RL0102 alone: utube_d2_data_page fills them, and the
    // blocks of B_MB0124 do not list them.
    kPsGov,
    kPtGov
};
// Texts are counted apart from the values, so kHgText and kDt can both be 0 without meeting.
enum : int { kHgText, kWsText, kWcText, kThkMark };
// The first 25 fields, up to kWc, are shared with B_RL0102. A field added or removed among them
// moves that cut and changes both pages. Fields with the Positive rule print a dash when the value
// is not above 0, as for an exchanger without a bolt circle.
constexpr std::array<PageField, 29> kFieldHead{
    val(kDt, "E00A8200", "D00L01"),
    val(kTt, "E00A8200", "D00L01"),
    val(kNt, "E00L0000"),
    val(kP, "E00A8200", "D00L01"),
    val(kDo, "E00A8200", "D00L01"),
    val(kRo, "E00A8200", "D00L01"),
    val(kRho, "E00L3300"),
    val(kLtx, "E00A8200", "D00L01"),
    val(kGs, "E00A8200", "D00L01"),
    val(kGc, "E00A8200", "D00L01"),
    val(kUl, "E00A8200", "D00L01"),
    val(kGmax, "E00A8200", "D00L01"),
    val(kCt, "E00A8200", "D00L01"),
    val(kHgt, "E00A8200", "D00L01"),
    val(kCs, "E00A8200", "D00L01"),
    val(kHgs, "E00A8200", "D00L01"),
    val(kTubeAllow, "E00A8200", "D00L01", FieldRule::Positive),
    txt(kHgText, "W00L28"),
    val(kHgEff, "E00A8200", "D00L01"),
    val(kC, "E00A8200", "D00L01", FieldRule::Positive),
    val(kWmax, "E00A0000", "D00L33", FieldRule::Positive),
    txt(kWsText, "W00L14"),
    val(kWs, "E00A0000", "D00L33", FieldRule::Positive),
    txt(kWcText, "W00L14"),
    val(kWc, "E00A0000", "D00L33", FieldRule::Positive),
    val(kOd, "E00A8200", "D00L01"),
    val(kDl, "E00A8200", "D00L01"),
    val(kAp, "E00A2200", "D00L03"),
    val(kCp, "E00A8200", "D00L01")};
// The UHX-10 line: the tubesheet diameter given for the UHX-10 check.
constexpr std::array<PageField, 4> kUhx10Line{
    lit("W00L22", "UHX-10 Tubesheet OD"), lit("W00L03", "A ="), val(kA, "E00A8200", "D00L01"),
    lit("W00L36", "UHX-10 diameter used in calculations")};
// Four blanks take the place of the four UHX-10 fields, so the page has 29 + 4 + 8 = 41 fields
// either way and the tail keeps its position.
constexpr std::array<PageField, 4> kNoUhx10Line{lit("W00L01", " "), lit("W00L01", " "),
                                                lit("W00L01", " "), lit("W00L01", " ")};
// The mark follows the total thickness at once, so that a tubesheet that is too thin is flagged
// beside its own figure.
constexpr std::array<PageField, 8> kFieldTail{val(kH, "E00A8200", "D00L01"),
                                              val(kTotal, "E00A8200", "D00L01"),
                                              txt(kThkMark, "W00L80"),
                                              val(kMu, "E00L4400"),
                                              val(kDJoint, "E00A8200", "D00L01"),
                                              val(kDPlain, "E00A8200", "D00L01"),
                                              val(kDStar, "E00A8200", "D00L01"),
                                              val(kFourDoP, "E00A2200", "D00L03")};
// Lists the page with the UHX-10 line; the blank line has the same number of fields.
// tube_field_page adds its blocks in this same order.
constexpr std::array<FieldBlock, 3> kFieldBlocks{kFieldHead, kUhx10Line, kFieldTail};
constexpr std::array<std::string_view, 1> kFieldKeys{"B_MB0124"};
// Its VIII-2 twin B_RL0102: the first 25 fields, then A, DL, h, the total
// thickness with its mark and the pressures of the governing load case.
constexpr std::array<PageField, 7> kD2FieldTail{
    val(kA, "E00A8200", "D00L01"),     val(kDl, "E00A8200", "D00L01"),
    val(kH, "E00A8200", "D00L01"),     val(kTotal, "E00A8200", "D00L01"),
    txt(kThkMark, "W00L80"),           val(kPsGov, "E00A13000", "D00L28"),
    val(kPtGov, "E00A13000", "D00L28")};
// The cut after 25 fields drops the outside diameter, DL, Ap and Cp of the first page; DL comes
// back in the tail, next to A. The page has 25 + 7 = 32 fields.
constexpr std::array<FieldBlock, 2> kD2FieldBlocks{std::span<const PageField>(kFieldHead).first(25),
                                                   kD2FieldTail};
constexpr std::array<std::string_view, 1> kD2FieldKeys{"B_RL0102"};

// Page B_MB0125: AL, p*, mu*, rho_s, rho_c, Ps, Pt and Mts of the cases,
// the effective constants of the chart.
enum : int {
    kAl,
    kPStar,
    kMuStar,
    kRhoS,
    kRhoC,
    // Here begins the first of three runs of four values, one for each load case. Case l stands at
    // the run's start + l - 1: the runs start at 5, 9 and 13, so Mts of case 3 is value 15. The
    // names after a run have to skip its four places, or they would overwrite a case.
    kPsCase,
    kPtCase = kPsCase + 4,
    kMtsCase = kPtCase + 4,
    kHOverP = kMtsCase + 4,
    kERatio,
    kNuStar
};
enum : int { kRhoSText, kRhoCText, kClause };
constexpr std::array<PageField, 8> kRatioHead{
    val(kAl, "E00A2200", "D00L03"), val(kPStar, "E00A8200", "D00L01"),
    val(kMuStar, "E00L4400"),       txt(kRhoSText, "W00L14"),
    val(kRhoS, "E00L4400"),         txt(kRhoCText, "W00L14"),
    val(kRhoC, "E00L4400"),         unit_name("D00L28")};
constexpr CaseRow kPsRow = case_row(kPsCase, "E00L2200");
constexpr std::array<PageField, 1> kPressureUnit{unit_name("D00L28")};
constexpr CaseRow kPtRow = case_row(kPtCase, "E00L2200");
// The ratio, factor and moment pages share this pair of units, so a change here shows on all
// three.
constexpr std::array<PageField, 2> kMomentUnit{unit_name("D00L39"), unit_name("D00L01")};
constexpr CaseRow kMtsRow = case_row(kMtsCase, "E00L0000");
constexpr std::array<PageField, 4> kRatioTail{txt(kClause, "W00L08"), val(kHOverP, "E00L4400"),
                                              val(kERatio, "E00L4400"), val(kNuStar, "E00L4400")};
// The value true marks a row that is limited to the load cases worked; heads, units and the tail
// print regardless. add_segments is told whether the design is by differential pressure when it
// makes that choice.
constexpr std::array<PageSegment, 7> kRatioSegments{{{kRatioHead},
                                                     {kPsRow.fields, true},
                                                     {kPressureUnit},
                                                     {kPtRow.fields, true},
                                                     {kMomentUnit},
                                                     {kMtsRow.fields, true},
                                                     {kRatioTail}}};
// The same parts in the same order as the segments, for the page table. The two lists have to be
// changed together, because the page itself is sent from the segments.
constexpr std::array<FieldBlock, 7> kRatioBlocks{kRatioHead,    kPsRow.fields, kPressureUnit,
                                                 kPtRow.fields, kMomentUnit,   kMtsRow.fields,
                                                 kRatioTail};
constexpr std::array<std::string_view, 1> kRatioKeys{"B_MB0125"};

// Pages B_MB0130 (integral shell) and B_MB0131 / B_MB0159 (integral
// channel): beta, then per case the modulus used, k, lambda, 1000 delta and
// omega (UHX-12.5).
enum : int {
    // One beta serves the whole page, then come five runs of four values at 1, 5, 9, 13 and 17.
    // Omega of case 2 is therefore value 18. Shell and channel pages use the same numbering, which
    // lets side_values fill either.
    kBeta,
    kModulus,
    kK = kModulus + 4,
    kLambda = kK + 4,
    kDelta = kLambda + 4,
    kOmega = kDelta + 4
};
enum : int { kDeltaText };
constexpr std::array<PageField, 1> kBeta1{val(kBeta, "E00L4400")};
constexpr std::array<PageField, 1> kDeltaFormula{txt(kDeltaText, "W00L27")};
constexpr CaseRow kModulusRow = case_row(kModulus, "E00L0000");
constexpr CaseRow kKRow = case_row(kK, "E00L0000");
constexpr CaseRow kLambdaRow = case_row(kLambda, "E00L0000");
// The values in this row are already multiplied by 1000 in side_values.
constexpr CaseRow kDeltaRow = case_row(kDelta, "E00L5200");
constexpr CaseRow kOmegaRow = case_row(kOmega, "E00L5200");
// The shell page shows every case (plain rows), the channel page the rows
// of the load cases worked.
constexpr std::array<PageSegment, 7> kShellSegments{{{kBeta1},
                                                     {kPressureUnit},
                                                     {kModulusRow.fields},
                                                     {kKRow.fields},
                                                     {kLambdaRow.fields},
                                                     {kDeltaRow.fields},
                                                     {kOmegaRow.fields}}};
// The first two places matter: side_pages sends beta alone or beta with the delta formula, and
// then everything from the third segment on. A segment put before the unit would upset both cuts.
constexpr std::array<PageSegment, 8> kChannelSegments{{{kBeta1},
                                                       {kDeltaFormula},
                                                       {kPressureUnit},
                                                       {kModulusRow.fields, true},
                                                       {kKRow.fields, true},
                                                       {kLambdaRow.fields, true},
                                                       {kDeltaRow.fields, true},
                                                       {kOmegaRow.fields, true}}};
constexpr std::array<FieldBlock, 7> kShellBlocks{
    kBeta1,           kPressureUnit,   kModulusRow.fields, kKRow.fields, kLambdaRow.fields,
    kDeltaRow.fields, kOmegaRow.fields};
constexpr std::array<FieldBlock, 8> kChannelBlocks{
    kBeta1,       kDeltaFormula,     kPressureUnit,    kModulusRow.fields,
    kKRow.fields, kLambdaRow.fields, kDeltaRow.fields, kOmegaRow.fields};
// As the channel page but without the formula text, which side_pages leaves out for a channel that
// has no cylinder.
constexpr std::array<FieldBlock, 7> kChannelConeBlocks{
    kBeta1,           kPressureUnit,   kModulusRow.fields, kKRow.fields, kLambdaRow.fields,
    kDeltaRow.fields, kOmegaRow.fields};
constexpr std::array<std::string_view, 1> kShellKeys{"B_MB0130"};
constexpr std::array<std::string_view, 1> kChannelKeys{"B_MB0131"};
constexpr std::array<std::string_view, 1> kChannelConeKeys{"B_MB0159"};

// Page B_MB0126: K, F and M* (UHX-12.5).
enum : int { kKRatio, kFGov, kF, kWStar = kF + 4, kMStar = kWStar + 4 };
enum : int { kKText, kMomentText };
constexpr std::array<PageField, 3> kFactorHead{val(kKRatio, "E00L4400"), txt(kKText, "W00L37"),
                                               val(kFGov, "E00L4400")};
// F is printed for all four cases, because its segment below carries no limit to the cases worked.
constexpr CaseRow kFRow = case_row(kF, "E00L5200");
constexpr std::array<PageField, 2> kFactorMid{txt(kMomentText, "W00L48"), unit_name("D00L55")};
constexpr CaseRow kWRow = case_row(kWStar, "E00L0000");
constexpr CaseRow kMStarRow = case_row(kMStar, "E00L0000");
// K, the governing F and the row of F print in full, while the W* and M* rows are held to the load
// cases worked.
constexpr std::array<PageSegment, 6> kFactorSegments{{{kFactorHead},
                                                      {kFRow.fields},
                                                      {kFactorMid},
                                                      {kWRow.fields, true},
                                                      {kMomentUnit},
                                                      {kMStarRow.fields, true}}};
constexpr std::array<FieldBlock, 6> kFactorBlocks{kFactorHead,  kFRow.fields, kFactorMid,
                                                  kWRow.fields, kMomentUnit,  kMStarRow.fields};
constexpr std::array<std::string_view, 1> kFactorKeys{"B_MB0126"};

// Page B_MB0127: Mp, Mo and M (UHX-12.5).
enum : int { kMp, kMo = kMp + 4, kM = kMo + 4 };
enum : int { kName };
constexpr std::array<PageField, 1> kNameField{txt(kName, "W00L24")};
constexpr CaseRow kMpRow = case_row(kMp, "E00L0000");
constexpr CaseRow kMoRow = case_row(kMo, "E00L0000");
constexpr CaseRow kMRow = case_row(kM, "E00L0000");
// The pair of units stands before each of the three moment rows, so every row can be read by
// itself.
constexpr std::array<PageSegment, 7> kMomentSegments{{{kNameField},
                                                      {kMomentUnit},
                                                      {kMpRow.fields, true},
                                                      {kMomentUnit},
                                                      {kMoRow.fields, true},
                                                      {kMomentUnit},
                                                      {kMRow.fields, true}}};
constexpr std::array<FieldBlock, 7> kMomentBlocks{
    kNameField, kMomentUnit, kMpRow.fields, kMomentUnit, kMoRow.fields, kMomentUnit, kMRow.fields};
constexpr std::array<std::string_view, 1> kMomentKeys{"B_MB0127"};

// The thickness the tubesheet needs, compared with the plate given: the
// largest required thickness of load cases 1 to 4 in either condition
// (corroded and new), not below 0; in a differential-pressure design load
// case 3 of the new condition alone.
float largest_required(const UtubeReportCall& c) {
    // The first index is the condition, 0 corroded and 1 new; the second is the load case less 1.
    const auto& conditions = utube_report_values().condition;
    // Index 1 and index 2 are the new condition and load case 3. This value is returned as it
    // stands, without the floor of 0 that the search below has.
    if (c.differential) return conditions[1].cases[2].h_req;
    // Starting from 0 gives the floor. With 38.1 needed in corroded case 2, 37.4 in new case 3 and
    // less elsewhere, the result is 38.1, whichever condition is being printed.
    float h = 0;
    for (const UtubeConditionValues& cv : conditions)
        for (const UtubeCaseValues& k : cv.cases) h = std::max(h, k.h_req);
    return h;
}

// The values of B_MB0124 and B_RL0102; `mark` holds the thickness mark.
PageValues tube_field_values(UtubeReportCall& c, std::string& mark) {
    // Two result blocks are read side by side: tr has one value for both conditions, while some
    // words of ur come in pairs, corroded first.
    const auto& tr = engine().tsheet_results.word;
    const auto& ur = engine().utube_ts_results.word;
    const UTUBE_REPORT_VALUES& rv = utube_report_values();
    const UtubeConditionValues& cv = c.values();
    // The offset into such a pair: condition 1 gives 0 and condition 2 gives 1, so d* of the new
    // condition is read from the word after DStar.
    const int jw = c.condition - 1;
    // A diameter above 0 means that one was given for the UHX-10 check; it decides which outside
    // diameter is shown below.
    const float given_a = cell::tubesheet_extension_diameter(comp::FRONT_TUBESHEET);
    PageValues v;
    v.value[kDt] = tr(utres::TUBE_OD);
    v.value[kTt] = tr(utres::TUBE_WALL);
    v.value[kNt] = tr(utres::TUBE_COUNT);
    v.value[kP] = tr(utres::TUBE_PITCH_COPY);
    v.value[kDo] = ZDIMI(comp::TUBES);
    v.value[kRo] = tr(utres::OUTER_TUBE_RADIUS);
    v.value[kRho] = cv.rho;
    v.value[kLtx] = cv.expanded;
    v.value[kGs] = ur(ut::GasketShell);
    v.value[kGc] = ur(ut::GasketChannel);
    v.value[kUl] = tr(utres::LANE_WIDTH);
    // The larger of the two gasket diameters, so a side whose value is 0 drops out by itself.
    v.value[kGmax] = std::max(ur(ut::GasketShell), ur(ut::GasketChannel));
    // The allowances the printed condition took off the grooves: none in
    // the new condition, so that h'g = MAX[(hgt-ct),(0)] reads as used.
    const bool corroded = c.condition == 1;
    // With a groove of 4.8 and an allowance of 3.2 the corroded page shows 3.2 and an effective
    // depth of 1.6; the new page shows 0 and 4.8. The effective depth is not worked here but taken
    // from the values of the condition.
    v.value[kCt] = corroded ? tr(utres::TUBE_SIDE_ALLOWANCE) : 0.0f;
    v.value[kHgt] = rv.tube_groove;
    v.value[kCs] = corroded ? rv.shell_allowance : 0.0f;
    v.value[kHgs] = rv.shell_groove;
    v.value[kTubeAllow] = X(1491);
    v.value[kHgEff] = cv.hg_eff;
    v.value[kC] = tr(utres::BOLT_CIRCLE);
    v.value[kWmax] = tr(utres::FLANGE_LOAD);
    v.value[kWs] = ur(ut::ShellFlangeLoad);
    v.value[kWc] = ur(ut::ChannelFlangeLoad);
    // With a UHX-10 diameter given, the tubesheet's own outside diameter goes here and the one
    // used in the calculation goes under A. Without it both hold the calculated one, and B_MB0124
    // leaves the A line blank.
    v.value[kOd] = given_a > 0 ? ZOD(comp::FRONT_TUBESHEET) : rv.outside;
    // The input item has precedence when it is above 0; otherwise the dimension kept for the tubes
    // is printed.
    v.value[kDl] = X(1168) > 0 ? X(1168) : ZDIMF(comp::TUBES);
    v.value[kAp] = A(29, comp::TUBES);
    v.value[kCp] = A(30, comp::TUBES);
    v.value[kA] = rv.outside;
    v.value[kH] = cv.h;
    // The plate plus its cladding: 50 and 6 print as 56. The check below compares the required
    // thickness with the plate alone, here 50.
    v.value[kTotal] = ZTKS(comp::FRONT_TUBESHEET) + ZTKS(comp::FRONT_TUBESHEET_VALUES);
    v.value[kMu] = tr(utres::LIGAMENT_EFFICIENCY);
    v.value[kDJoint] = cv.d_star_joint;
    v.value[kDPlain] = tr(utres::TUBE_INSIDE_DIAMETER);
    v.value[kDStar] = ur(ut::DStar + jw);
    v.value[kFourDoP] = rv.four_do_p;
    v.text[kHgText] = c.hg_text;
    v.text[kWsText] = c.ws_text;
    v.text[kWcText] = c.wc_text;
    // Besides returning the values, this leaves the largest requirement on the call, which is why
    // the call is not passed as const.
    c.h_req_max = largest_required(c);
    // The comparison is strict: a plate exactly as thick as required gets a blank and no mark.
    mark = c.h_req_max > ZTKS(comp::FRONT_TUBESHEET) ? bvos_text(1, 52) : std::string(" ");
    v.text[kThkMark] = mark;
    return v;
}

// Built piece by piece because its middle line has two forms; a page with a fixed layout could be
// sent straight from its table.
void tube_field_page(UtubeReportCall& c) {
    const auto& ur = engine().utube_ts_results.word;
    const int jw = c.condition - 1;
    // The same test as in tube_field_values. The two must agree, or the outside diameter shown
    // would not fit the UHX-10 line.
    const float given_a = cell::tubesheet_extension_diameter(comp::FRONT_TUBESHEET);
    std::string mark;
    const PageValues v = tube_field_values(c, mark);
    PageBuilder page;
    page.add(kFieldHead, v);
    page.add(given_a > 0 ? std::span<const PageField>(kUhx10Line) : kNoUhx10Line, v);
    page.add(kFieldTail, v);
    page.send(c.mode, "B_MB0124");
    c.sheet_step();
    // UHX-11.5.1 charts cover 0.1 <= mu* <= 0.6 (message 886 outside).
    const float mu_star = ur(ut::MuStar + jw);
    // A ratio of 0 or less draws no message. Both limits belong to the range: 0.35 passes in
    // silence, while 0.08 and 0.65 each draw the message with the ratio in it. It is raised after
    // the page has been sent.
    if (mu_star > 0 && (mu_star > 0.6f || mu_star < 0.1f)) B_EMIT_MESSAGE(886, 0, mu_star, 0);
}

// Mixes three sources: values common to both conditions, such as the lane area and p*, values of
// the printed condition, and the pressures of the single load cases.
void ratio_page(UtubeReportCall& c) {
    const auto& ur = engine().utube_ts_results.word;
    const UTUBE_REPORT_VALUES& rv = utube_report_values();
    const UtubeConditionValues& cv = c.values();
    const int jw = c.condition - 1;
    PageValues v;
    v.value[kAl] = rv.lane_area;
    v.value[kPStar] = engine().tsheet_results.word(utres::EFFECTIVE_PITCH);
    v.value[kMuStar] = ur(ut::MuStar + jw);
    v.value[kRhoS] = cv.rho_s;
    v.value[kRhoC] = cv.rho_c;
    // Load cases are numbered from 1 while the places in a run count from 0. All four are filled,
    // worked or not, because the segments choose what is printed.
    for (int l = 1; l <= 4; ++l) {
        const UtubeCaseValues& k = c.load_case(l);
        v.value[static_cast<std::size_t>(kPsCase + l - 1)] = k.ps;
        v.value[static_cast<std::size_t>(kPtCase + l - 1)] = k.pt;
        v.value[static_cast<std::size_t>(kMtsCase + l - 1)] = k.mts;
    }
    // The chart values come as pairs like mu*, so the same offset keeps them with the ratio they
    // were read for.
    v.value[kHOverP] = ur(ut::HOverP + jw);
    v.value[kERatio] = ur(ut::ERatio + jw);
    v.value[kNuStar] = ur(ut::NuStar + jw);
    v.text[kRhoSText] = c.rho_s_text;
    v.text[kRhoCText] = c.rho_c_text;
    v.text[kClause] = c.ligament_clause;
    PageBuilder page;
    add_segments(page, kRatioSegments, v, c.differential);
    page.send(c.mode, "B_MB0125");
    c.sheet_step();
}

// The coefficients of one side; beta is that of the first case worked (the
// same in every case of the condition).
PageValues side_values(const UtubeReportCall& c, bool shell) {
    PageValues v;
    for (int l = 1; l <= 4; ++l) {
        const UtubeCaseValues& k = c.load_case(l);
        const UtubeSideValues& s = shell ? k.shell : k.channel;
        // The zero test makes the first worked case with a beta win; later cases leave it alone.
        // If no case was worked, beta stays 0.
        if (k.worked && v.value[kBeta] == 0) v.value[kBeta] = s.beta;
        const std::size_t i = static_cast<std::size_t>(l - 1);
        v.value[kModulus + i] = s.modulus;
        v.value[kK + i] = s.k;
        v.value[kLambda + i] = s.lambda;
        // Scaled for the page, which shows delta as small decimals: 0.00123 prints from 1.23. The
        // stored coefficient is not changed.
        v.value[kDelta + i] = 1000 * s.delta;
        v.value[kOmega + i] = s.omega;
    }
    return v;
}

// Configuration 1 sends the shell page, 2 the channel page and 3 both, shell first. With another
// configuration neither side is integral here and no page is sent. The sheet is stepped once per
// page sent, so configuration 3 steps it twice.
void side_pages(UtubeReportCall& c) {
    if (c.config == 1 || c.config == 3) {
        PageBuilder page;
        add_segments(page, kShellSegments, side_values(c, true), c.differential);
        page.send(c.mode, "B_MB0130");
        c.sheet_step();
    }
    if (c.config == 2 || c.config == 3) {
        PageValues v = side_values(c, false);
        // The text is set for a channel without a cylinder too, but is not printed there, because
        // its segment is left out.
        v.text[kDeltaText] = c.deltac_text;
        PageBuilder page;
        // A conical channel has no cylinder formula of delta_c.
        const std::span<const PageSegment> segments =
            c.channel_no_cylinder ? std::span<const PageSegment>(kChannelSegments).first(1)
                                  : std::span<const PageSegment>(kChannelSegments).first(2);
        // The opening is added first and then the common rest from the third segment on. Without a
        // cylinder that makes 1 + 6 = 7 segments, as B_MB0159 lists them; otherwise 2 + 6 = 8, as
        // B_MB0131 does. The page key below must follow the same choice.
        add_segments(page, segments, v, c.differential);
        add_segments(page, std::span<const PageSegment>(kChannelSegments).subspan(2), v,
                     c.differential);
        page.send(c.mode, c.channel_no_cylinder ? "B_MB0159" : "B_MB0131");
        c.sheet_step();
    }
}

void factor_page(UtubeReportCall& c) {
    const auto& ur = engine().utube_ts_results.word;
    PageValues v;
    v.value[kKRatio] = utube_report_values().k_ratio;
    // F of the case that governed the thickness.
    const int gov_case = static_cast<int>(ur(ut::GoverningCase));
    // The governing condition may differ from the one being printed, so F is looked up in the full
    // set of results and not through the call.
    const int gov_cond = static_cast<int>(ur(ut::GoverningCondition));
    // Both numbers are checked before they become indexes; a 0, with nothing governing, leaves the
    // field at its starting value. Case 3 in condition 2 reads condition[1].cases[2].
    if (gov_case >= 1 && gov_case <= 4 && (gov_cond == 1 || gov_cond == 2))
        v.value[kFGov] = utube_report_values()
                             .condition[static_cast<std::size_t>(gov_cond - 1)]
                             .cases[static_cast<std::size_t>(gov_case - 1)]
                             .f;
    // These rows belong to the condition of the call, unlike the single F above them.
    for (int l = 1; l <= 4; ++l) {
        const UtubeCaseValues& k = c.load_case(l);
        const std::size_t i = static_cast<std::size_t>(l - 1);
        v.value[kF + i] = k.f;
        v.value[kWStar + i] = k.w_star;
        v.value[kMStar + i] = k.m_star;
    }
    v.text[kKText] = c.kfactor_text;
    v.text[kMomentText] = c.moment_text;
    PageBuilder page;
    add_segments(page, kFactorSegments, v, c.differential);
    page.send(c.mode, "B_MB0126");
    c.sheet_step();
}

// The last of the calculation pages, with the three moments in the order in which they build on
// one another in UHX-12.5. All four cases are filled and the segments limit the rows to those
// worked.
void moment_page(UtubeReportCall& c) {
    PageValues v;
    for (int l = 1; l <= 4; ++l) {
        const UtubeCaseValues& k = c.load_case(l);
        const std::size_t i = static_cast<std::size_t>(l - 1);
        v.value[kMp + i] = k.mp;
        v.value[kMo + i] = k.mo;
        v.value[kM + i] = k.m;
    }
    // The name stands in a field of its own ahead of the first unit, so it is printed once for the
    // three rows.
    v.text[kName] = c.name11;
    PageBuilder page;
    add_segments(page, kMomentSegments, v, c.differential);
    page.send(c.mode, "B_MB0127");
    c.sheet_step();
}

}  // namespace

namespace utube {
// The tables pair a page key with its blocks. In this group utube_d2_data_page sends its page
// straight from its table; the other pages choose lines or cases as they go and are put together
// by a PageBuilder, so a changed layout has to be entered in both places.
const PageTable kTubeFieldTable{kFieldKeys, kFieldBlocks};
const PageTable kD2TubeDataTable{kD2FieldKeys, kD2FieldBlocks};
const PageTable kRatioTable{kRatioKeys, kRatioBlocks};
const PageTable kShellTable{kShellKeys, kShellBlocks};
const PageTable kChannelTable{kChannelKeys, kChannelBlocks};
const PageTable kChannelConeTable{kChannelConeKeys, kChannelConeBlocks};
const PageTable kFactorTable{kFactorKeys, kFactorBlocks};
const PageTable kMomentTable{kMomentKeys, kMomentBlocks};
}  // namespace utube

// The VIII-2 counterpart of tube_field_page. It takes the same values, so the largest requirement
// is left on the call here as well, but it does not test mu* against the range of the charts.
void utube_d2_data_page(UtubeReportCall& c) {
    std::string mark;
    PageValues v = tube_field_values(c, mark);
    // The pressures of the load case that governed the thickness, printed
    // again on the equation pages.
    const UtubeCaseValues& k = c.load_case(c.gov_case);
    // These two are added after the shared values, since tube_field_values leaves them unset. They
    // come from the governing case in the condition of the call.
    v.value[kPsGov] = k.ps;
    v.value[kPtGov] = k.pt;
    send_table_page(c.mode, "B_RL0102", utube::kD2TubeDataTable, v);
    // The count is set and not stepped: whatever it was before, this page now counts as the first
    // on its sheet.
    c.sheet_pages = 1;
}

// Prints one condition; a report of both needs a call for each. The tube field page goes first and
// stores the largest required thickness on the call. All pages step the same sheet count, so their
// order also decides where sheets end. Four pages are sent without an integral side, five with one
// and six with both.
void utube_calculation_pages(UtubeReportCall& c) {
    tube_field_page(c);
    ratio_page(c);
    side_pages(c);
    factor_page(c);
    moment_page(c);
}

}  // namespace hx
