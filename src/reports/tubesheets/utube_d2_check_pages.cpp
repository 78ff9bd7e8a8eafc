// The check and summary pages of the ASME VIII-2 4.18 U-tube tubesheet
// report: the tubesheet bending stress against 2 S and the required
// thickness (4.18.7.4 step 9), the shear stress (step 10), the stresses of
// an integral shell and channel (step 11) against 1.5 S or, for a case worked
// with the reduced modulus of the elastic-plastic treatment (4.18.7.5), SPS,
// with warnings 793 (shell) and 780 (channel); then the per-load-case summary
// of the pressures, moments, side coefficients and tubesheet results.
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

// Page B_RL0119: sigma = 6 M / (mu* (h - hg')^2) against 2 S.
enum : int { kM, kMuStar, kH, kHg, kSigma, kSigmaAbs, kLimit };
enum : int { kBendMark, kThkMark, kNote };
constexpr std::array<PageField, 10> kBending{val(kM, "E00L0000"),
                                             val(kMuStar, "E00L4400"),
                                             val(kH, "E00L8200"),
                                             val(kHg, "E00L8200"),
                                             val(kSigma, "E00A0200", "D00L28"),
                                             txt(kBendMark, "W00L80"),
                                             val(kSigmaAbs, "E00A0200", "D00L28"),
                                             val(kLimit, "E00A0200", "D00L28"),
                                             txt(kThkMark, "W00L80"),
                                             txt(kNote, "W00L70")};
constexpr std::array<FieldBlock, 2> kBendingBlocks{kBending, kPlateLines};
constexpr std::array<std::string_view, 1> kBendingKeys{"B_RL0119"};

// Page B_RL0120: DL = 4 Ap/Cp and the shear stress tau against its limit.
enum : int { kAp, kCp, kDl, kDShear, kDUsed, kMu, kDp, kDpLimit, kHs, kTau, kTauAbs, kTauAllow };
constexpr std::array<PageField, 15> kShear{val(kAp, "E00A2200", "D00L03"),
                                           val(kCp, "E00A8200", "D00L01"),
                                           val(kDl, "E00A8200", "D00L01"),
                                           val(kDShear, "E00A8200", "D00L01", FieldRule::Positive),
                                           val(kDUsed, "E00A8200", "D00L01"),
                                           val(kMu, "E00L4400"),
                                           val(kDp, "E00A1200", "D00L48"),
                                           val(kDpLimit, "E00A1200", "D00L48"),
                                           val(kMu, "E00L4400"),
                                           val(kDUsed, "E00L8200"),
                                           val(kHs, "E00L8200"),
                                           val(kDp, "E00L1200"),
                                           val(kTau, "E00A0200", "D00L28"),
                                           val(kTauAbs, "E00A0200", "D00L28"),
                                           val(kTauAllow, "E00A0200", "D00L28")};
constexpr std::array<FieldBlock, 1> kShearBlocks{kShear};
constexpr std::array<std::string_view, 1> kShearKeys{"B_RL0120"};

// Pages B_RL0121 (shell) and B_RL0122 / B_RL0123 (channel): the membrane,
// bending and total stresses of an integral side in the governing case.
enum : int {
    kD,
    kT,
    kP,
    kSm,
    kK,
    kBeta,
    kDelta,
    kNuStar,
    kEStar,
    kDo,
    kHside,
    kMp,
    kDpSide,
    kSb,
    kSmAbs,
    kSbAbs,
    kStotal
};
constexpr std::array<PageField, 24> kSide{
    val(kD, "E00L8200"),     val(kT, "E00L8200"),      val(kD, "E00L8200"),
    val(kT, "E00L8200"),     val(kP, "E00L13000"),     val(kSm, "E00A0200", "D00L28"),
    val(kK, "E00L0000"),     val(kT, "E00L8200"),      val(kBeta, "E00L4400"),
    val(kDelta, "E00L5400"), val(kP, "E00L13000"),     val(kNuStar, "E00L4400"),
    val(kEStar, "E00L0000"), val(kDo, "E00L8200"),     val(kHside, "E00L8200"),
    val(kHside, "E00L8200"), val(kBeta, "E00L4400"),   val(kMp, "E00L0000"),
    val(kDo, "E00L8200"),    val(kDpSide, "E00L1200"), val(kSb, "E00A0200", "D00L28"),
    val(kSmAbs, "E00L0200"), val(kSbAbs, "E00L0200"),  val(kStotal, "E00A0200", "D00L28")};
constexpr std::array<FieldBlock, 1> kSideBlocks{kSide};
constexpr std::array<std::string_view, 3> kSideKeys{"B_RL0121", "B_RL0122", "B_RL0123"};

// Pages B_RL0124 (shell and channel), B_RL0125 (shell), B_RL0126 (channel):
// the stress of the governing case against the allowable it was checked
// against, with the mark of the side when any case exceeded.
enum : int { kSideStress, kSideAllow };
enum : int { kSideMark };
constexpr std::array<PageField, 3> kVerdict{txt(kSideMark, "W00L80"),
                                            val(kSideStress, "E00A0200", "D00L28"),
                                            val(kSideAllow, "E00A0200", "D00L28")};
constexpr std::array<FieldBlock, 2> kVerdictPairBlocks{kVerdict, kVerdict};
constexpr std::array<FieldBlock, 1> kVerdictBlocks{kVerdict};
constexpr std::array<std::string_view, 1> kVerdictPairKeys{"B_RL0124"};
constexpr std::array<std::string_view, 2> kVerdictKeys{"B_RL0125", "B_RL0126"};

void bending_page(UtubeReportCall& c) {
    const UtubeCaseValues& k = c.load_case(c.gov_case);
    const float limit = engine().utube_ts_results.word(ut::BendingLimit);
    PageValues v;
    v.value[kM] = k.m;
    v.value[kMuStar] = engine().utube_ts_results.word(ut::MuStar + c.condition - 1);
    v.value[kH] = c.values().h;
    v.value[kHg] = c.values().hg_eff;
    v.value[kSigma] = k.sigma;
    v.value[kSigmaAbs] = std::fabs(k.sigma);
    v.value[kLimit] = limit;
    // The bending mark: the governing case's stress above 2 S.
    const std::string bend = std::fabs(k.sigma) > limit ? bvos_text(1, 51) : std::string(" ");
    c.h_req_max = 0;
    for (int l = 1; l <= 4; ++l)
        if (!c.differential || l == 3) c.h_req_max = std::max(c.h_req_max, c.load_case(l).h_req);
    const std::string thk =
        c.h_req_max > ZTKS(comp::FRONT_TUBESHEET) ? bvos_text(1, 52) : std::string(" ");
    const std::string note = c.differential ? bvos_text(1, 33) : std::string(" ");
    v.text[kBendMark] = bend;
    v.text[kThkMark] = thk;
    v.text[kNote] = note;
    std::string governs;
    set_plate_lines(c, v, governs);
    send_table_page(c.mode, "B_RL0119", utube::kD2BendingTable, v);
    c.sheet_pages = 1;
}

void shear_page(UtubeReportCall& c) {
    const UtubeCaseValues& k = c.load_case(c.gov_case);
    const UtubeShear shear = utube_shear(c, c.gov_case);
    const float dp_limit = shear.dp_limit;
    PageValues v;
    v.value[kAp] = A(29, comp::TUBES);
    v.value[kCp] = A(30, comp::TUBES);
    v.value[kDl] = X(1168) > 0 ? X(1168) : ZDIMF(comp::TUBES);
    // The diameter of the shear formula, shown only when the shear check
    // applies (|Ps - Pt| above 3.2 S mu h / D): "-" otherwise.
    v.value[kDShear] = k.dp_abs > dp_limit ? shear.d_shear : 0.0f;
    // The shear stress is worked with Do, or with DL by item 89: the
    // formula shows the diameter it was worked with.
    v.value[kDUsed] = shear.d_shear;
    v.value[kMu] = engine().tsheet_results.word(utres::LIGAMENT_EFFICIENCY);
    v.value[kDp] = k.dp_abs;
    v.value[kDpLimit] = dp_limit;
    v.value[kHs] = c.values().h;
    v.value[kTau] = k.tau;
    v.value[kTauAbs] = std::fabs(k.tau);
    v.value[kTauAllow] = engine().utube_ts_results.word(ut::ShearLimit);
    send_table_page(c.mode, "B_RL0120", utube::kD2ShearTable, v);
}

PageValues side_values(const UtubeReportCall& c, bool shell) {
    const auto& ur = engine().utube_ts_results.word;
    const int jw = c.condition - 1;
    const UtubeCaseValues& k = c.load_case(c.gov_case);
    const UtubeSideValues& s = shell ? k.shell : k.channel;
    PageValues v;
    v.value[kD] = ur((shell ? ut::ShellDiam : ut::ChannelDiam) + jw);
    v.value[kT] = ur((shell ? ut::ShellThk : ut::ChannelThk) + jw);
    v.value[kP] = shell ? k.ps : k.pt;
    v.value[kSm] = s.sigma_m;
    v.value[kK] = s.k;
    v.value[kBeta] = s.beta;
    v.value[kDelta] = s.delta;
    v.value[kNuStar] = ur(ut::NuStar + jw);
    v.value[kEStar] = c.e_star;
    v.value[kDo] = ZDIMI(comp::TUBES);
    v.value[kHside] = c.values().h;
    v.value[kMp] = k.mp;
    v.value[kDpSide] = k.dp_abs;
    v.value[kSb] = s.sigma_b;
    v.value[kSmAbs] = std::fabs(s.sigma_m);
    v.value[kSbAbs] = std::fabs(s.sigma_b);
    v.value[kStotal] = s.sigma;
    return v;
}

struct SideFlags {
    bool over_design = false, over_sps = false;
    bool any() const { return over_design || over_sps; }
};

// The checks of one side over load cases 1 to 4: first the cases worked
// with the design modulus against 1.5 S, then the others (all of them when
// item 1654 is 2) against SPS. In a differential-pressure design only the
// cases worked are checked (3, and 4 against 1.5 S). A flag once set by a
// case stays set for the verdict; each later case checked sends the message
// again (the message file keeps the first).
SideFlags check_side(const UtubeReportCall& c, bool shell) {
    const auto& ur = engine().utube_ts_results.word;
    const float modulus = engine().tsheet_results.word(shell ? 75 : 76);
    const float elastic = ur(shell ? ut::ShellLimit : ut::ChannelLimit);
    const float sps = ur(shell ? ut::SpsShell : ut::SpsChannel);
    const int message = shell ? 793 : 780;
    SideFlags f;
    const auto check = [&](float stress, float allowable, bool& flag) {
        RC(10) = shell ? 1.0f : 2.0f;
        if (stress > allowable) flag = true;
        if (flag) B_EMIT_MESSAGE(message, 0, stress, allowable);
    };
    const bool all_sps = c.item_1654_mode == 2;
    for (int l = 1; l <= 4; ++l) {
        const UtubeSideValues& s = shell ? c.load_case(l).shell : c.load_case(l).channel;
        if (all_sps || s.modulus != modulus) continue;
        if (c.differential && l <= 2) continue;
        check(s.sigma, elastic, f.over_design);
    }
    for (int l = 1; l <= 4; ++l) {
        const UtubeSideValues& s = shell ? c.load_case(l).shell : c.load_case(l).channel;
        if (!all_sps && s.modulus == modulus) continue;
        if (c.differential && l != 3) continue;
        check(s.sigma, sps, f.over_sps);
    }
    return f;
}

// The allowable the governing case was checked against: SPS for a case
// worked with the reduced modulus (or every case with item 1654 = 2), else
// 1.5 S.
void verdict_values(const UtubeReportCall& c, bool shell, const SideFlags& f, PageValues& v,
                    std::string& mark) {
    const auto& ur = engine().utube_ts_results.word;
    const UtubeCaseValues& k = c.load_case(c.gov_case);
    const UtubeSideValues& s = shell ? k.shell : k.channel;
    const bool reduced =
        c.item_1654_mode == 2 || s.modulus != engine().tsheet_results.word(shell ? 75 : 76);
    mark = f.any() ? bvos_text(1, shell ? 56 : 53) : std::string(" ");
    v.text[kSideMark] = mark;
    v.value[kSideStress] = s.sigma;
    v.value[kSideAllow] = reduced ? ur(shell ? ut::SpsShell : ut::SpsChannel)
                                  : ur(shell ? ut::ShellLimit : ut::ChannelLimit);
}

void side_checks(UtubeReportCall& c) {
    const char l = c.config_letter;
    if (c.letter_in("abc")) {
        send_table_page(c.mode, "B_RL0121", utube::kD2SideTable, side_values(c, true));
        c.sheet_pages = 1;
    }
    if (c.letter_in("aef"))
        send_table_page(c.mode, l == 'a' ? "B_RL0122" : "B_RL0123", utube::kD2SideTable,
                        side_values(c, false));
    if (c.letter_in("abef")) c.sheet_step();

    const SideFlags shell = check_side(c, true);
    const SideFlags channel = check_side(c, false);
    PageValues vs, vc;
    std::string shell_mark, channel_mark;
    verdict_values(c, true, shell, vs, shell_mark);
    verdict_values(c, false, channel, vc, channel_mark);
    PageBuilder page;
    if (l == 'a') {
        page.add(kVerdict, vs);
        page.add(kVerdict, vc);
        page.send(c.mode, "B_RL0124");
    } else if (c.letter_in("bc")) {
        page.add(kVerdict, vs);
        page.send(c.mode, "B_RL0125");
    } else if (c.letter_in("ef")) {
        page.add(kVerdict, vc);
        page.send(c.mode, "B_RL0126");
    }
    c.sheet_step();
}

}  // namespace

namespace utube {
const PageTable kD2BendingTable{kBendingKeys, kBendingBlocks};
const PageTable kD2ShearTable{kShearKeys, kShearBlocks};
const PageTable kD2SideTable{kSideKeys, kSideBlocks};
const PageTable kD2VerdictPairTable{kVerdictPairKeys, kVerdictPairBlocks};
const PageTable kD2VerdictTable{kVerdictKeys, kVerdictBlocks};
}  // namespace utube

void utube_d2_check_pages(UtubeReportCall& c) {
    bending_page(c);
    shear_page(c);
    if (c.config_letter == 'd') {
        c.sheet_step();
        return;
    }
    c.close_sheet();
    side_checks(c);
}

}  // namespace hx
