// The summary group of the ASME VIII-2 4.18 U-tube tubesheet report: per
// load case the pressures and Mts, the coefficients of an integral shell
// and channel, W*, M*, Mp, Mo, M and the tubesheet bending and shear results,
// then the shell and channel stress rows. Configuration d (neither side
// integral) has one combined page. The group counts as one page of its sheet.
#include <array>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/utube_report_values.h"
#include "reports/tubesheets/utube_report_pages.h"

namespace hx {

namespace {

// A unit stands in a block of its own, so that a segment list can put it before a row of case
// values and it prints the same whether or not the row is cut down to one case.
constexpr std::array<PageField, 1> kStressUnit{unit_name("D00L28")};
constexpr std::array<PageField, 1> kLengthUnit{unit_name("D00L01")};
constexpr std::array<PageField, 2> kMomentUnit{unit_name("D00L39"), unit_name("D00L01")};

// Head rows: the tubesheet, the configuration, the governing load case,
// Ps, Pt and Mts of the cases.
enum : int { kGovCase, kPs, kPt = kPs + 4, kMts = kPt + 4 };
enum : int { kName, kLetter };
constexpr std::array<PageField, 4> kHead{txt(kName, "W00L24"), txt(kLetter, "W00L01"),
                                         val(kGovCase, "E00L2300"), unit_name("D00L28")};
// A case row takes four consecutive value slots, one per load case. Here kPs starts at 1, kPt at 5
// and kMts at 9, so the head fills slots 0 to 12.
constexpr CaseRow kPsRow = case_row(kPs, "E00L2200");
constexpr CaseRow kPtRow = case_row(kPt, "E00L2200");
constexpr CaseRow kMtsRow = case_row(kMts, "E00L0000");
// The flag true marks a row of case values. For a differential design add_segments prints the
// third case of such a row and a dash in the other three columns; segments without the flag print
// as they stand.
constexpr std::array<PageSegment, 6> kHeadSegments{{{kHead},
                                                    {kPsRow.fields, true},
                                                    {kStressUnit},
                                                    {kPtRow.fields, true},
                                                    {kMomentUnit},
                                                    {kMtsRow.fields, true}}};

// Result rows.
enum : int {
    // The result slots carry on after the head slots, from 13 for kWStar to 44 for the last kHreq,
    // so one PageValues can hold head and results without overlap.
    kWStar = kMts + 4,
    kMStar = kWStar + 4,
    kMp = kMStar + 4,
    kMo = kMp + 4,
    kM = kMo + 4,
    kSigma = kM + 4,
    kLimit = kSigma + 4,
    kHreq = kLimit + 4,
};
// The shear rows take the slots from 0 on a page of their own values.
enum : int {
    // These slots run from 0 to 23 and so collide with the head and result slots. That is why
    // add_results fills a second PageValues for them; merging the two would overwrite the
    // governing case and the pressures.
    kDp,
    kDpLimit = kDp + 4,
    kDShear = kDpLimit + 4,
    kTau = kDShear + 4,
    kTauAllow = kTau + 4,
    kHShear = kTauAllow + 4
};
constexpr std::array<PageField, 1> kForceUnit{unit_name("D00L55")};
constexpr std::array<PageField, 1> kPressureUnit{unit_name("D00L48")};
constexpr CaseRow kWStarRow = case_row(kWStar, "E00L0000");
constexpr CaseRow kMStarRow = case_row(kMStar, "E00L0000");
constexpr CaseRow kMpRow = case_row(kMp, "E00L0000");
constexpr CaseRow kMoRow = case_row(kMo, "E00L0000");
constexpr CaseRow kMRow = case_row(kM, "E00L0000");
constexpr CaseRow kSigmaRow = case_row(kSigma, "E00L0200");
constexpr CaseRow kLimitRow = case_row(kLimit, "E00L0200");
constexpr CaseRow kHreqRow = case_row(kHreq, "E00L8200");
constexpr CaseRow kDpRow = case_row(kDp, "E00L1200");
constexpr CaseRow kDpLimitRow = case_row(kDpLimit, "E00L1200");
constexpr CaseRow kDShearRow = case_row(kDShear, "E00L8200");
constexpr CaseRow kTauRow = case_row(kTau, "E00L0200");
constexpr CaseRow kTauAllowRow = case_row(kTauAllow, "E00L0200");
constexpr CaseRow kHShearRow = case_row(kHShear, "E00L8200");
// The order here is the order in which the fields reach the page. A new row needs its unit in
// front of it, a slot group, a line in add_results and the same entry in kResultBlocks.
constexpr std::array<PageSegment, 16> kMomentSegments{{{kForceUnit},
                                                       {kWStarRow.fields, true},
                                                       {kMomentUnit},
                                                       {kMStarRow.fields, true},
                                                       {kMomentUnit},
                                                       {kMpRow.fields, true},
                                                       {kMomentUnit},
                                                       {kMoRow.fields, true},
                                                       {kMomentUnit},
                                                       {kMRow.fields, true},
                                                       {kStressUnit},
                                                       {kSigmaRow.fields, true},
                                                       {kStressUnit},
                                                       {kLimitRow.fields, true},
                                                       {kLengthUnit},
                                                       {kHreqRow.fields, true}}};
// One pressure unit serves both the kDp and kDpLimit rows. The closing length unit belongs to the
// kHShear row, which follows from kShearTail.
constexpr std::array<PageSegment, 10> kShearSegments{{{kPressureUnit},
                                                      {kDpRow.fields, true},
                                                      {kDpLimitRow.fields, true},
                                                      {kLengthUnit},
                                                      {kDShearRow.fields, true},
                                                      {kStressUnit},
                                                      {kTauRow.fields, true},
                                                      {kStressUnit},
                                                      {kTauAllowRow.fields, true},
                                                      {kLengthUnit}}};
// This row must be added straight after kShearSegments, because its unit is the last field of that
// list.
constexpr std::array<PageSegment, 1> kShearTail{{{kHShearRow.fields, true}}};

// Side pages: modulus, beta, k, lambda, 1000 delta, omega of the cases.
enum : int {
    // The numbering starts again from 0 because side_values returns a PageValues of its own, which
    // is not mixed with head or result values.
    kModulus,
    kBeta = kModulus + 4,
    kK = kBeta + 4,
    kLambda = kK + 4,
    kDelta = kLambda + 4,
    kOmega = kDelta + 4
};
constexpr CaseRow kModulusRow = case_row(kModulus, "E00L0000");
constexpr CaseRow kShellBetaRow = case_row(kBeta, "E00L0000");
// The channel's beta reads the same slots as the shell's and differs just in its format;
// side_values decides which side's number is in them.
constexpr CaseRow kChannelBetaRow = case_row(kBeta, "E00L4400");
constexpr CaseRow kKRow = case_row(kK, "E00L0000");
constexpr CaseRow kLambdaRow = case_row(kLambda, "E00L0000");
constexpr CaseRow kDeltaRow = case_row(kDelta, "E00L5200");
constexpr CaseRow kOmegaRow = case_row(kOmega, "E00L5200");
// The shell page shows all four cases in every row; the channel page the
// cases worked, but its beta (one per condition) in every column.
constexpr std::array<PageSegment, 7> kShellSegments{{{kStressUnit},
                                                     {kModulusRow.fields},
                                                     {kShellBetaRow.fields},
                                                     {kKRow.fields},
                                                     {kLambdaRow.fields},
                                                     {kDeltaRow.fields},
                                                     {kOmegaRow.fields}}};
constexpr std::array<PageSegment, 7> kChannelSegments{{{kStressUnit},
                                                       {kModulusRow.fields, true},
                                                       {kChannelBetaRow.fields},
                                                       {kKRow.fields, true},
                                                       {kLambdaRow.fields, true},
                                                       {kDeltaRow.fields, true},
                                                       {kOmegaRow.fields, true}}};

// The registered layouts (every field the form holds).
constexpr std::array<FieldBlock, 6> kHeadBlocks{kHead,         kPsRow.fields, kStressUnit,
                                                kPtRow.fields, kMomentUnit,   kMtsRow.fields};
// This list must match, in order and number, what add_results adds: 16 blocks of kMomentSegments,
// 10 of kShearSegments and the one of kShearTail make 27. Change both together.
constexpr std::array<FieldBlock, 27> kResultBlocks{
    kForceUnit,        kWStarRow.fields, kMomentUnit,    kMStarRow.fields,   kMomentUnit,
    kMpRow.fields,     kMomentUnit,      kMoRow.fields,  kMomentUnit,        kMRow.fields,
    kStressUnit,       kSigmaRow.fields, kStressUnit,    kLimitRow.fields,   kLengthUnit,
    kHreqRow.fields,   kPressureUnit,    kDpRow.fields,  kDpLimitRow.fields, kLengthUnit,
    kDShearRow.fields, kStressUnit,      kTauRow.fields, kStressUnit,        kTauAllowRow.fields,
    kLengthUnit,       kHShearRow.fields};
// This is the same sequence as kShellSegments, without the flags; likewise kChannelBlocks follows
// kChannelSegments.
constexpr std::array<FieldBlock, 7> kShellBlocks{
    kStressUnit,       kModulusRow.fields, kShellBetaRow.fields, kKRow.fields,
    kLambdaRow.fields, kDeltaRow.fields,   kOmegaRow.fields};
constexpr std::array<FieldBlock, 7> kChannelBlocks{
    kStressUnit,       kModulusRow.fields, kChannelBetaRow.fields, kKRow.fields,
    kLambdaRow.fields, kDeltaRow.fields,   kOmegaRow.fields};
constexpr std::array<std::string_view, 1> kDKeys{"B_RL0127"};
constexpr std::array<std::string_view, 1> kHeadKeys{"B_RL0128"};
constexpr std::array<std::string_view, 1> kShellKeys{"B_RL0129"};
constexpr std::array<std::string_view, 1> kChannelKeys{"B_RL0130"};
constexpr std::array<std::string_view, 1> kResultKeys{"B_RL0131"};

// Collects the head values for both the combined page of configuration d and the separate head
// page of the others. The letter is a one-character view into c itself, not into a temporary.
PageValues head_values(const UtubeReportCall& c) {
    PageValues v;
    v.text[kName] = c.name11;
    v.text[kLetter] = std::string_view(&c.config_letter, 1);
    v.value[kGovCase] = engine().utube_ts_results.word(ut::GoverningCase);
    for (int l = 1; l <= 4; ++l) {
        const UtubeCaseValues& k = c.load_case(l);
        // Load cases count from 1 and slots from 0: case 3 gives i = 2, so its Ps goes to slot 3,
        // its Pt to slot 7 and its Mts to slot 11.
        const std::size_t i = static_cast<std::size_t>(l - 1);
        v.value[kPs + i] = k.ps;
        v.value[kPt + i] = k.pt;
        v.value[kMts + i] = k.mts;
    }
    return v;
}

// Appends the result rows to a page the caller has opened and sends later, so they can follow the
// head on one page or stand alone. v comes by value: the caller's copy stays as it was.
void add_results(const UtubeReportCall& c, PageBuilder& page, PageValues v) {
    // The two limits are single words of the result block, valid for all four cases. They are
    // repeated in four slots because the rows print one field per case.
    const float limit = engine().utube_ts_results.word(ut::BendingLimit);
    const float tau_allow = engine().utube_ts_results.word(ut::ShearLimit);
    PageValues s;
    for (int l = 1; l <= 4; ++l) {
        const UtubeCaseValues& k = c.load_case(l);
        // The pressure limit, the shear diameter and the thickness for shear come from utube_shear
        // for this case; the stress tau and the pressure difference beside them are read from the
        // stored case values.
        const UtubeShear shear = utube_shear(c, l);
        const std::size_t i = static_cast<std::size_t>(l - 1);
        v.value[kWStar + i] = k.w_star;
        v.value[kMStar + i] = k.m_star;
        v.value[kMp + i] = k.mp;
        v.value[kMo + i] = k.mo;
        v.value[kM + i] = k.m;
        v.value[kSigma + i] = k.sigma;
        v.value[kLimit + i] = limit;
        v.value[kHreq + i] = k.h_req;
        s.value[kDp + i] = k.dp_abs;
        s.value[kDpLimit + i] = shear.dp_limit;
        s.value[kDShear + i] = shear.d_shear;
        s.value[kTau + i] = k.tau;
        s.value[kTauAllow + i] = tau_allow;
        s.value[kHShear + i] = shear.h_shear;
    }
    // The three calls must keep this order: together they lay down the sequence registered in
    // kResultBlocks, and the third supplies the row for the unit that ends the second.
    add_segments(page, kMomentSegments, v, c.differential);
    add_segments(page, kShearSegments, s, c.differential);
    add_segments(page, kShearTail, s, c.differential);
}

// Fills the slots of one side page from the shell or the channel half of the stored case values.
// Both pages share the slot numbers, so the flag must agree with the segment list the caller
// prints.
PageValues side_values(const UtubeReportCall& c, bool shell) {
    PageValues v;
    for (int l = 1; l <= 4; ++l) {
        const UtubeCaseValues& k = c.load_case(l);
        const UtubeSideValues& s = shell ? k.shell : k.channel;
        const std::size_t i = static_cast<std::size_t>(l - 1);
        v.value[kModulus + i] = s.modulus;
        v.value[kK + i] = s.k;
        v.value[kLambda + i] = s.lambda;
        // The row shows delta times 1000, so a delta of 0.0025 is stored in the slot as 2.5; the
        // stored case value is not changed.
        v.value[kDelta + i] = 1000 * s.delta;
        v.value[kOmega + i] = s.omega;
    }
    // beta is one value per condition: that of the governing case (every
    // case of the condition has the same).
    const UtubeCaseValues& g = c.load_case(c.gov_case);
    // All four columns get the same number. load_case limits the governing case to 1 to 4, so a
    // gov_case of 0 reads case 1.
    for (std::size_t i = 0; i < 4; ++i) v.value[kBeta + i] = shell ? g.shell.beta : g.channel.beta;
    return v;
}

}  // namespace

namespace utube {
// The combined page registers the head blocks and the result blocks under one key, because for
// configuration d both go into one builder before the send.
const PageTable kD2SummaryDTable{kDKeys, kHeadBlocks, {}, 0, kResultBlocks};
const PageTable kD2SummaryHeadTable{kHeadKeys, kHeadBlocks};
const PageTable kD2SummaryShellTable{kShellKeys, kShellBlocks};
const PageTable kD2SummaryChannelTable{kChannelKeys, kChannelBlocks};
const PageTable kD2SummaryResultTable{kResultKeys, kResultBlocks};
}  // namespace utube

// Needs a call already set up by utube_set_up, with its configuration letter filled in.
// Configuration a prints head, shell, channel, results and both stress pages; b and c leave out
// the channel pages, e and f the shell pages. Any other letter but d prints nothing, yet the sheet
// still advances.
void utube_d2_summary_pages(UtubeReportCall& c) {
    const char l = c.config_letter;
    if (l == 'd') {
        PageBuilder page;
        add_segments(page, kHeadSegments, head_values(c), c.differential);
        // The result rows read slots from 13 on, clear of the head values handed in here. The head
        // itself was added by the line before and is not printed again.
        add_results(c, page, head_values(c));
        page.send(c.mode, "B_RL0127");
    } else if (c.letter_in("abcef")) {
        PageBuilder head;
        add_segments(head, kHeadSegments, head_values(c), c.differential);
        head.send(c.mode, "B_RL0128");
        // The letter a stands in both this list and the one for the channel, since both its sides
        // are integral; so its shell page comes first and its channel page second.
        if (c.letter_in("abc")) {
            PageBuilder page;
            add_segments(page, kShellSegments, side_values(c, true), c.differential);
            page.send(c.mode, "B_RL0129");
        }
        if (c.letter_in("aef")) {
            PageBuilder page;
            add_segments(page, kChannelSegments, side_values(c, false), c.differential);
            page.send(c.mode, "B_RL0130");
        }
        PageBuilder results;
        // The results have a page of their own here, so they start from empty values; add_results
        // fills every slot its segments read.
        add_results(c, results, PageValues{});
        results.send(c.mode, "B_RL0131");
        if (c.letter_in("abc")) utube_d2_side_stress_page(c, true);
        if (c.letter_in("aef")) utube_d2_side_stress_page(c, false);
    }
    // One step for the whole group, however many pages were sent. A step per page would reach the
    // limit of two in the middle of the group and break the sheet there.
    c.sheet_step();
}

}  // namespace hx
