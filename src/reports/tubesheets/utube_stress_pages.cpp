// The stress pages of the UHX-12 U-tube tubesheet report: the tubesheet
// bending stress against 2 S and the required thickness,
// the shear check, and the stresses of an integral shell and
// channel (UHX-12.5.10) against 1.5 S, or SPS = max(3 S, 2 Sy) for a case
// worked with the reduced modulus of the elastic-plastic treatment
// (UHX-12.6), with warnings 793 (shell) and 780 (channel).
#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "parts/tubesheets/utube_result_words.h"
#include "data/utube_report_values.h"
#include "reports/page/page_texts.h"
#include "reports/tubesheets/utube_report_pages.h"
#include "run/messages.h"

namespace hx {

namespace {

// Builds and sends the stress pages of the U-tube report from case results that are already worked
// out. Each page routine copies four load cases into a PageValues, sets any verdict text, lays out
// the fields and sends the page under its key. Only the shear limits and the lengths 1.8 sqrt(D t)
// are calculated here. utube_stress_pages runs the routines in print order, and the joint
// configuration decides whether the shell and channel pages follow. One routine serves both sides,
// and also the Division 2 pages, which carry no verdict. The page tables list the same fields as
// the routines print, so a layout change has to be made in both.
constexpr std::array<PageField, 1> kStressUnit{unit_name("D00L28")};
constexpr std::array<PageField, 1> kLengthUnit{unit_name("D00L01")};
constexpr std::array<PageField, 1> kPressureUnit{unit_name("D00L48")};
// Stands in for one printed value, so a row with dashes keeps the same number of fields as a full
// one.
constexpr std::array<PageField, 1> kDash{lit("W00L01", "-")};

// Page B_MB0128: sigma of the cases against 2 S, h required against h.
enum : int { kSigma, kLimit = kSigma + 4, kHreq = kLimit + 4 };
// These index the text slots of PageValues, which are separate from the value slots, so both enums
// can start at 0.
enum : int { kBendMark, kThkMark, kNote };
constexpr CaseRow kSigmaRow = case_row(kSigma, "E00L0200");
constexpr CaseRow kLimitRow = case_row(kLimit, "E00L0200");
constexpr CaseRow kHreqRow = case_row(kHreq, "E00L8200");
constexpr std::array<PageField, 1> kBendMarkField{txt(kBendMark, "W00L80")};
constexpr std::array<PageField, 2> kBendingTail{txt(kThkMark, "W00L80"), txt(kNote, "W00L70")};
// The flag true marks the rows that hold one field per load case; add_segments gets it together
// with the differential setting. Unit names and texts go without it.
constexpr std::array<PageSegment, 9> kBendingSegments{{{kStressUnit},
                                                       {kSigmaRow.fields, true},
                                                       {kStressUnit},
                                                       {kLimitRow.fields, true},
                                                       {kBendMarkField},
                                                       {kLengthUnit},
                                                       {kHreqRow.fields, true},
                                                       {kBendingTail},
                                                       {kPlateLines}}};
// Same blocks in the same order as kBendingSegments, without the case flags. A field added to one
// must be added to the other.
constexpr std::array<FieldBlock, 9> kBendingBlocks{kStressUnit,      kSigmaRow.fields, kStressUnit,
                                                   kLimitRow.fields, kBendMarkField,   kLengthUnit,
                                                   kHreqRow.fields,  kBendingTail,     kPlateLines};
constexpr std::array<std::string_view, 1> kBendingKeys{"B_MB0128"};

// Page B_MB0129: shear (UHX-12.5).
enum : int {
    // Single values take one slot and case rows take four, so each row starts 4 after the one
    // before. kDp is 3, kDpLimit 7 and kDShear 11; the limit of case 3 is then slot 7 + 2 = 9. A
    // new single value must go before kDp or the offsets overlap.
    kS,
    kSy,
    kTauAllow,
    kDp,
    kDpLimit = kDp + 4,
    kDShear = kDpLimit + 4,
    kTau = kDShear + 4,
    kTauLimit = kTau + 4,
    kHShear = kTauLimit + 4
};
constexpr std::array<PageField, 4> kShearHead{
    val(kS, "E00A0200", "D00L48"), val(kSy, "E00A0200", "D00L48"),
    val(kTauAllow, "E00A0200", "D00L48"), unit_name("D00L48")};
constexpr CaseRow kDpRow = case_row(kDp, "E00L1200");
constexpr CaseRow kDpLimitRow = case_row(kDpLimit, "E00L1200");
constexpr CaseRow kDShearRow = case_row(kDShear, "E00L8200");
constexpr CaseRow kTauRow = case_row(kTau, "E00L0200");
constexpr CaseRow kTauLimitRow = case_row(kTauLimit, "E00L0200");
constexpr CaseRow kHShearRow = case_row(kHShear, "E00L8200");
constexpr std::array<PageSegment, 11> kShearSegments{{{kShearHead},
                                                      {kDpRow.fields, true},
                                                      {kDpLimitRow.fields, true},
                                                      {kLengthUnit},
                                                      {kDShearRow.fields, true},
                                                      {kStressUnit},
                                                      {kTauRow.fields, true},
                                                      {kStressUnit},
                                                      {kTauLimitRow.fields, true},
                                                      {kLengthUnit},
                                                      {kHShearRow.fields, true}}};
constexpr std::array<FieldBlock, 11> kShearBlocks{
    kShearHead,     kDpRow.fields, kDpLimitRow.fields,  kLengthUnit, kDShearRow.fields, kStressUnit,
    kTauRow.fields, kStressUnit,   kTauLimitRow.fields, kLengthUnit, kHShearRow.fields};
constexpr std::array<std::string_view, 1> kShearKeys{"B_MB0129"};

// Pages B_MB0132 (shell) and B_MB0133 (channel).
enum : int {
    // The two lengths fill slots 0 and 1, and the rows start at 2, 6, 10, 14 and 18. side_page
    // reaches the second length as kL1 + 1, so kL1 and kL2 must stay adjacent.
    kL1,
    kL2,
    kMembrane,
    kBending = kMembrane + 4,
    kTotal = kBending + 4,
    kElastic = kTotal + 4,
    kPps = kElastic + 4
};
enum : int { kSideMark };
constexpr std::array<PageField, 3> kSideHead{unit_name("D00L01"), val(kL1, "E00L8200"),
                                             val(kL2, "E00L8200")};
constexpr CaseRow kMembraneRow = case_row(kMembrane, "E00L0200");
constexpr CaseRow kBendingRow = case_row(kBending, "E00L0200");
constexpr CaseRow kTotalRow = case_row(kTotal, "E00L0200");
constexpr CaseRow kElasticRow = case_row(kElastic, "E00L0200");
constexpr CaseRow kPpsRow = case_row(kPps, "E00L0200");
constexpr std::array<PageField, 1> kSideMarkField{txt(kSideMark, "W00L80")};
// One block list serves both the shell and the channel key. The elastic and primary-plus-secondary
// rows share the single stress unit ahead of them, as side_page prints them.
constexpr std::array<FieldBlock, 11> kSideBlocks{
    kSideHead,          kStressUnit,    kMembraneRow.fields, kStressUnit,
    kBendingRow.fields, kStressUnit,    kTotalRow.fields,    kStressUnit,
    kElasticRow.fields, kPpsRow.fields, kSideMarkField};
constexpr std::array<std::string_view, 2> kSideKeys{"B_MB0132", "B_MB0133"};
// The side page without its length heading and its verdict mark, matching what side_page adds when
// div2 is set.
constexpr std::array<FieldBlock, 9> kD2SideAllBlocks{
    kStressUnit,      kMembraneRow.fields, kStressUnit,        kBendingRow.fields, kStressUnit,
    kTotalRow.fields, kStressUnit,         kElasticRow.fields, kPpsRow.fields};
constexpr std::array<std::string_view, 2> kD2SideKeys{"B_RL0132", "B_RL0133"};

// Page B_MB0141: the reduced shell diameter of a type-96 joint.
enum : int { kPct, kReduced };
constexpr std::array<PageField, 2> kReducedShell{val(kPct, "E00L2200"),
                                                 val(kReduced, "E00A8200", "D00L01")};
constexpr std::array<FieldBlock, 1> kReducedBlocks{kReducedShell};
constexpr std::array<std::string_view, 1> kReducedKeys{"B_MB0141"};

// Prints all four cases but judges only those that govern: every case normally, case 3 alone under
// differential design. The two verdicts are separate, one for the largest stress and one for the
// largest required thickness.
void bending_page(UtubeReportCall& c) {
    const float limit = engine().utube_ts_results.word(ut::BendingLimit);
    PageValues v;
    float sigma_max = 0, h_max = 0;
    for (int l = 1; l <= 4; ++l) {
        const UtubeCaseValues& k = c.load_case(l);
        const std::size_t i = static_cast<std::size_t>(l - 1);
        v.value[kSigma + i] = k.sigma;
        v.value[kLimit + i] = limit;
        v.value[kHreq + i] = k.h_req;
        // With stresses 10, 12, 30 and 8 the normal maximum is 30; under differential design it is
        // also 30, because case 3 is the one taken. Had case 1 been 40, only the normal design
        // would see it.
        if (!c.differential || l == 3) {
            sigma_max = std::max(sigma_max, k.sigma);
            h_max = std::max(h_max, k.h_req);
        }
    }
    // The comparison is strict, so a stress equal to the limit gets no mark. A passing result
    // still sets a blank, which fills the text slot.
    const std::string bend = sigma_max > limit ? bvos_text(1, 51) : std::string(" ");
    const std::string thk =
        h_max > ZTKS(comp::FRONT_TUBESHEET) ? bvos_text(1, 52) : std::string(" ");
    const std::string note = c.differential ? bvos_text(1, 33) : std::string(" ");
    v.text[kBendMark] = bend;
    v.text[kThkMark] = thk;
    v.text[kNote] = note;
    std::string governs;
    // Fills the values behind kPlateLines, so it has to run before the segments are added.
    set_plate_lines(c, v, governs);
    PageBuilder page;
    add_segments(page, kBendingSegments, v, c.differential);
    page.send(c.mode, "B_MB0128");
    c.sheet_step();
}

// Sets the shear stress beside its allowable and, from utube_shear, the pressure difference below
// which no check is needed. The allowable is one number for the run, repeated in each case column.
// The page gives figures only and sets no verdict text.
void shear_page(UtubeReportCall& c) {
    const float tau_allow = engine().utube_ts_results.word(ut::ShearLimit);
    PageValues v;
    v.value[kS] = engine().tsheet_results.word(utres::TUBESHEET_ALLOWABLE);
    v.value[kSy] = utube_report_values().sy;
    v.value[kTauAllow] = tau_allow;
    for (int l = 1; l <= 4; ++l) {
        const UtubeCaseValues& k = c.load_case(l);
        const UtubeShear shear = utube_shear(c, l);
        const std::size_t i = static_cast<std::size_t>(l - 1);
        v.value[kDp + i] = k.dp_abs;
        v.value[kDpLimit + i] = shear.dp_limit;
        v.value[kDShear + i] = shear.d_shear;
        v.value[kTau + i] = k.tau;
        v.value[kTauLimit + i] = tau_allow;
        v.value[kHShear + i] = shear.h_shear;
    }
    PageBuilder page;
    add_segments(page, kShearSegments, v, c.differential);
    page.send(c.mode, "B_MB0129");
    c.sheet_step();
}

// What side_page needs to know about one side. shell_check and channel_check fill it by position,
// so the members must keep this order.
struct SideCheck {
    bool shell = true;
    float design_modulus = 0;
    float elastic_limit = 0;  // 1.5 S
    float sps = 0;            // max(3 S, 2 Sy)
    float diameter[2]{}, thickness[2]{};
};

// One side's page. A flag once set by a case stays set for the page's
// verdict; the message goes out again for each later case checked (the
// message file keeps the first).
void side_page(UtubeReportCall& c, const SideCheck& s, bool div2 = false) {
    // The side picks the message number here, and further down the RC(10) value, the case
    // stresses, the verdict text and the page key.
    const int message = s.shell ? 793 : 780;
    bool over_elastic = false, over_sps = false;
    // Each limit has its own flag, so exceeding the elastic limit does not cause repeat messages
    // against SPS. RC(10) is set to the side before any message goes out. The Division 2 return
    // comes first, leaving RC(10), the messages and the flags untouched.
    const auto check = [&](float stress, float allowable, bool& flag) {
        if (div2) return;  // the Division 2 checks are made on their own pages
        RC(10) = s.shell ? 1.0f : 2.0f;
        if (stress > allowable) {
            flag = true;
            B_EMIT_MESSAGE(message, 0, stress, allowable);
        } else if (flag) {
            B_EMIT_MESSAGE(message, 0, stress, allowable);
        }
    };
    PageValues v;
    // Length 1.8 sqrt(D t) for each of the two diameter and thickness pairs: D = 40 and t = 0.4
    // give 1.8 x 4 = 7.2. A missing diameter or thickness gives 0.
    for (int j = 0; j < 2; ++j)
        v.value[static_cast<std::size_t>(kL1 + j)] =
            s.diameter[j] > 0 && s.thickness[j] > 0
                ? 1.8f * std::sqrt(s.diameter[j] * s.thickness[j])
                : 0.0f;
    // What is printed is tracked apart from what is checked, because under differential design a
    // case may be checked while its column shows a dash.
    std::array<bool, 4> elastic_shown{}, pps_shown{};
    for (int l = 1; l <= 4; ++l) {
        const UtubeCaseValues& k = c.load_case(l);
        const UtubeSideValues& sv = s.shell ? k.shell : k.channel;
        const std::size_t i = static_cast<std::size_t>(l - 1);
        v.value[kMembrane + i] = sv.sigma_m;
        v.value[kBending + i] = sv.sigma_b;
        v.value[kTotal + i] = sv.sigma;
        v.value[kElastic + i] = s.elastic_limit;
        v.value[kPps + i] = s.sps;
        // An exact float comparison: a case counts as unreduced only if its modulus is the very
        // value stored as the design modulus. Recalculating or rounding either one would move the
        // case from the 1.5 S row to the SPS row.
        const bool reduced = sv.modulus != s.design_modulus;
        // Mode 2 puts every case on the SPS row whatever its modulus, so the whole elastic row
        // prints as dashes.
        const bool all_pps = c.item_1654_mode == 2;
        // Elastic row: the cases worked with the design modulus.
        if (!reduced && !all_pps) {
            if (!c.differential || l == 3) {
                elastic_shown[i] = true;
                check(sv.sigma, s.elastic_limit, over_elastic);
            } else if (l == 4) {
                check(sv.sigma, s.elastic_limit, over_elastic);
            }
        }
        // Primary-plus-secondary row: the cases with a reduced modulus.
        if (reduced || all_pps) {
            if (!c.differential) {
                pps_shown[i] = true;
                check(sv.sigma, s.sps, over_sps);
            } else if (s.shell) {
                pps_shown[i] = true;
                if (l == 3) check(sv.sigma, s.sps, over_sps);
            } else {
                pps_shown[i] = l == 3;
                if (l >= 3) check(sv.sigma, s.sps, over_sps);
            }
        }
    }
    const std::string mark =
        over_elastic || over_sps ? bvos_text(1, s.shell ? 56 : 53) : std::string(" ");
    v.text[kSideMark] = mark;
    PageBuilder page;
    if (div2) {
        // Division 2: the stress rows and the allowables alone.
    } else if (c.item_1654_mode != 2) {
        page.add(kSideHead, v);
    } else {
        // Keeps the length unit and puts a dash for each of the two lengths, so the heading still
        // has three fields.
        page.add(std::span(kSideHead).first(1), v);
        page.add(kDash, v);
        page.add(kDash, v);
    }
    page.add(kStressUnit, v);
    add_case_row(page, kMembraneRow, v, c.differential);
    page.add(kStressUnit, v);
    add_case_row(page, kBendingRow, v, c.differential);
    page.add(kStressUnit, v);
    add_case_row(page, kTotalRow, v, c.differential);
    page.add(kStressUnit, v);
    // Each case prints its limit in just one of the two rows. In a normal design with only case 2
    // reduced, this row reads value, dash, value, value and the next reads dash, value, dash,
    // dash.
    for (std::size_t i = 0; i < 4; ++i)
        page.add(elastic_shown[i] ? std::span(kElasticRow.fields).subspan(i, 1)
                                  : std::span<const PageField>(kDash),
                 v);
    for (std::size_t i = 0; i < 4; ++i)
        page.add(pps_shown[i] ? std::span(kPpsRow.fields).subspan(i, 1)
                              : std::span<const PageField>(kDash),
                 v);
    // Division 2 pages leave here, before the verdict mark and without advancing the sheet count.
    if (div2) {
        page.send(c.mode, s.shell ? "B_RL0132" : "B_RL0133");
        return;
    }
    page.add(kSideMarkField, v);
    page.send(c.mode, s.shell ? "B_MB0132" : "B_MB0133");
    c.sheet_step();
}

}  // namespace

namespace utube {
const PageTable kBendingTable{kBendingKeys, kBendingBlocks};
const PageTable kShearTable{kShearKeys, kShearBlocks};
const PageTable kSideStressTable{kSideKeys, kSideBlocks};
const PageTable kReducedShellTable{kReducedKeys, kReducedBlocks};
const PageTable kD2SideStressTable{kD2SideKeys, kD2SideAllBlocks};
}  // namespace utube

// Works the two shear figures by solving the same limit for pressure and for thickness. With S =
// 20000, mu = 0.25, h = 2 and D = 40, the pressure limit is 3.2 x 20000 x 0.25 x 2 / 40 = 800. A
// case at 400 needs 400 x 40 / 16000 = 1.0, half the thickness for half the pressure. Zero
// divisors give 0 instead of a division.
UtubeShear utube_shear(const UtubeReportCall& c, int l) {
    const float s = engine().tsheet_results.word(utres::TUBESHEET_ALLOWABLE);
    const float mu = engine().tsheet_results.word(utres::LIGAMENT_EFFICIENCY);
    // The diameter of the shear formula, Do, or DL by item 89.
    const float dl = X(1168) > 0 ? X(1168) : ZDIMF(comp::TUBES);
    // Only item 89 = 2 selects DL, which is item 1168 when that is positive and otherwise the tube
    // record's ZDIMF. Any other setting uses ZDIMI.
    const float d = X(89) == 2 ? dl : ZDIMI(comp::TUBES);
    const float h = c.values().h;
    // No shear check below |Ps - Pt| = 3.2 S mu h / D; the thickness that
    // meets the shear limit is |Ps - Pt| D / (3.2 mu S).
    UtubeShear r;
    r.d_shear = d;
    r.dp_limit = d > 0 ? 3.2f * s * mu * h / d : 0.0f;
    r.h_shear = mu > 0 && s > 0 ? c.load_case(l).dp_abs * d / (3.2f * mu * s) : 0.0f;
    return r;
}

namespace {
// The diameters and thicknesses are pairs in adjacent result words, read as the named word and the
// one after it.
SideCheck shell_check() {
    const auto& ur = engine().utube_ts_results.word;
    return {true,
            engine().tsheet_results.word(utres::SHELL_MODULUS),
            ur(ut::ShellLimit),
            ur(ut::SpsShell),
            {ur(ut::ShellDiam), ur(ut::ShellDiam + 1)},
            {ur(ut::ShellThk), ur(ut::ShellThk + 1)}};
}
SideCheck channel_check() {
    const auto& ur = engine().utube_ts_results.word;
    return {false,
            engine().tsheet_results.word(utres::CHANNEL_MODULUS),
            ur(ut::ChannelLimit),
            ur(ut::SpsChannel),
            {ur(ut::ChannelDiam), ur(ut::ChannelDiam + 1)},
            {ur(ut::ChannelThk), ur(ut::ChannelThk + 1)}};
}
}  // namespace

// Reuses the side page with its checks switched off, for callers that make the Division 2 checks
// themselves.
void utube_d2_side_stress_page(UtubeReportCall& c, bool shell) {
    side_page(c, shell ? shell_check() : channel_check(), true);
}

void utube_stress_pages(UtubeReportCall& c) {
    bending_page(c);
    shear_page(c);
    if (c.config == 1 || c.config == 3) {
        // A shell joined by a type-96 joint carries its axial load on the
        // reduced diameter D' (the page does not count on the sheet).
        const float reduced = c.values().reduced_shell_diameter;
        // Without a reduced diameter the page is left out altogether.
        if (reduced > 0) {
            PageValues v;
            v.value[kPct] = utube_report_values().shell_reduction_pct;
            v.value[kReduced] = reduced;
            send_table_page(c.mode, "B_MB0141", utube::kReducedShellTable, v);
        }
        side_page(c, shell_check());
    }
    // Configuration 3 has both sides integral, so it prints the shell page and then this one;
    // configuration 2 prints this one alone, and other values print neither.
    if (c.config == 2 || c.config == 3) side_page(c, channel_check());
}

}  // namespace hx
