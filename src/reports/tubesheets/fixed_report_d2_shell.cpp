// The shell and channel pages of the VIII-2 4.18 fixed-tubesheet report
// (VIII-2 4.18.8.4 steps 10 and 11): the membrane and bending stresses of the
// shell and, in configuration a, of the channel at their junction with the
// tubesheet, every formula with its operands, and the total stresses
// against their limits: 1.5 S in the pressure-only cases 1 to 3 without a
// reduced modulus, else SPS (VIII-2 5.5.6.1).
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/tubesheets/fixed_report_d2.h"

namespace hx {

namespace {

using fixed_d2::len;
using fixed_d2::ratio;
using fixed_d2::w;

constexpr std::string_view kStress = "D00L48";

enum : int { kPs = 0, kPt, kShellLimit, kChannelLimit };
enum : int { kShellVerdict = 0, kChannelVerdict };

constexpr PageField pressure(int slot) {
    return val(slot, "E00L13000");
}
constexpr PageField stress(int n) {
    return w(n, "E00A0200", kStress);
}

// sigma s,m = ao^2 [Pe + (rhos^2 - 1)(Ps - Pt)]/((Ds + ts) ts)
//           + as^2 Pt/((Ds + ts) ts)
constexpr std::array<PageField, 14> kShellMembrane{
    len(uhxw::AO), w(uhxw::PE, "E00L2300"), ratio(uhxw::RHO_S), pressure(kPs),
    pressure(kPt), len(uhxw::DS_COPY),           len(uhxw::SHELL_T_NET_ARG),      len(uhxw::SHELL_T_NET_ARG),
    pressure(kPt), len(uhxw::A_S),          len(uhxw::DS_COPY),      len(uhxw::SHELL_T_NET_ARG),
    len(uhxw::SHELL_T_NET_ARG), stress(uhxw::SIGMA_SM)};
constexpr std::array<FieldBlock, 1> kShellMembraneBlocks{kShellMembrane};
constexpr std::array<std::string_view, 1> kShellMembraneKeys{"B_RL0045"};

// sigma s,b = (6 ks/ts^2) [betas deltas Ps + 6 (1 - nu*^2)/E* (ao^3/h^3)
//           (1 + h betas/2) (Pe (Zv + Zm Q1) + 2 Zm Q2/ao^2)], and the
// total |sigma s,m| + |sigma s,b|; the channel alike with Pt and a minus.
constexpr std::array<PageField, 13> kBendingOperands{w(uhxw::NU_STAR, "E00L8800"),
                                                     w(uhxw::E_STAR, "E00L0000"),
                                                     len(uhxw::AO),
                                                     len(uhxw::H),
                                                     len(uhxw::H),
                                                     w(uhxw::BETA_S, "E00L4400"),
                                                     w(uhxw::PE, "E00L2300"),
                                                     ratio(uhxw::ZV),
                                                     ratio(uhxw::ZM),
                                                     ratio(uhxw::Q1),
                                                     ratio(uhxw::ZM),
                                                     ratio(uhxw::Q2),
                                                     len(uhxw::AO)};
constexpr std::array<PageField, 5> kShellBendingHead{w(uhxw::K_S, "E00L0000"), len(uhxw::SHELL_T_NET_ARG),
                                                     w(uhxw::BETA_S, "E00L4400"),
                                                     w(uhxw::DELTA_S, "E00L7700"), pressure(kPs)};
constexpr std::array<PageField, 4> kShellTotal{
    stress(uhxw::SIGMA_SB), w(uhxw::SIGMA_SM, "E00L0200"), w(uhxw::SIGMA_SB, "E00L0200"),
    stress(uhxw::SIGMA_S)};
constexpr std::array<FieldBlock, 3> kShellBendingBlocks{kShellBendingHead, kBendingOperands,
                                                        kShellTotal};
constexpr std::array<std::string_view, 1> kShellBendingKeys{"B_RL0046"};

constexpr std::array<PageField, 6> kChannelMembrane{pressure(kPt), len(uhxw::A_C),
                                                    len(uhxw::DC_COPY), len(uhxw::CHANNEL_T_NET_ARG),
                                                    len(uhxw::CHANNEL_T_NET_ARG), stress(uhxw::SIGMA_CM)};
constexpr std::array<PageField, 5> kChannelBendingHead{w(uhxw::K_C, "E00L0000"), len(uhxw::CHANNEL_T_NET_ARG),
                                                       w(uhxw::BETA_C, "E00L4400"),
                                                       w(uhxw::DELTA_C, "E00L7700"), pressure(kPt)};
constexpr std::array<PageField, 6> kChannelAtTubesheet{w(uhxw::NU_STAR, "E00L8800"),
                                                       w(uhxw::E_STAR, "E00L0000"),
                                                       len(uhxw::AO),
                                                       len(uhxw::H),
                                                       len(uhxw::H),
                                                       w(uhxw::BETA_C, "E00L4400")};
constexpr std::array<PageField, 4> kChannelTotal{
    stress(uhxw::SIGMA_CB), w(uhxw::SIGMA_CM, "E00L0200"), w(uhxw::SIGMA_CB, "E00L0200"),
    stress(uhxw::SIGMA_C)};
constexpr std::array<FieldBlock, 5> kChannelBlocks{
    kChannelMembrane, kChannelBendingHead, kChannelAtTubesheet,
    std::span<const PageField>(kBendingOperands).subspan(6, 7), kChannelTotal};
constexpr std::array<std::string_view, 1> kChannelKeys{"B_RL0047"};

// The totals against their limits: the design cases (4.18.7, B_RL0048 and
// B_RL0050) or the operating cases (4.18.8, B_RL0049 and B_RL0051).
constexpr std::array<PageField, 3> kShellCheck{
    stress(uhxw::SIGMA_S), val(kShellLimit, "E00A0200", kStress), txt(kShellVerdict, "W00L79")};
constexpr std::array<PageField, 3> kChannelCheck{
    stress(uhxw::SIGMA_C), val(kChannelLimit, "E00A0200", kStress), txt(kChannelVerdict, "W00L79")};
constexpr std::array<FieldBlock, 1> kShellCheckBlocks{kShellCheck};
constexpr std::array<std::string_view, 2> kShellCheckKeys{"B_RL0050", "B_RL0051"};
constexpr std::array<FieldBlock, 2> kBothCheckBlocks{kShellCheck, kChannelCheck};
constexpr std::array<std::string_view, 2> kBothCheckKeys{"B_RL0048", "B_RL0049"};

// The limit of a total stress: the analysis's 1.5 S in cases 1 to 3 when
// the modulus was not reduced (factor 1), else SPS.
float total_limit(float load_case, float factor, float allowable, float sps) {
    return load_case <= 3 && factor == 1 ? allowable : sps;
}

// The verdict line of block 1 (the design or the operating form) when the
// total stress exceeds its limit, else a blank.
std::string verdict(float load_case, float stress_value, float limit, int design, int operating) {
    if (std::fabs(stress_value) <= limit) return " ";
    return fixed_d2_mark_line(load_case <= 3 ? design : operating);
}

}  // namespace

const PageTable kFixedD2ShellMembraneTable{kShellMembraneKeys, kShellMembraneBlocks};
const PageTable kFixedD2ShellBendingTable{kShellBendingKeys, kShellBendingBlocks};
const PageTable kFixedD2ChannelStressTable{kChannelKeys, kChannelBlocks};
const PageTable kFixedD2ShellCheckTable{kShellCheckKeys, kShellCheckBlocks};
const PageTable kFixedD2BothCheckTable{kBothCheckKeys, kBothCheckBlocks};

void fixed_d2_shell_pages(FixedReportFrame& f) {
    const std::size_t side = static_cast<std::size_t>(f.side - 1);
    const float load_case = fixed_word(uhxw::LOAD_CASE);
    PageValues v;
    v.value[kPs] = engine().uhx_fixed_results.governing_ps[side];
    v.value[kPt] = engine().uhx_fixed_results.governing_pt[side];
    v.value[kShellLimit] = total_limit(load_case, fixed_word(uhxw::FACTS),
                                       fixed_word(uhxw::SHELL_ALLOWABLE), fixed_word(uhxw::SPS_S));
    v.value[kChannelLimit] =
        total_limit(load_case, fixed_word(uhxw::FACTC), fixed_word(uhxw::CHANNEL_ALLOWABLE),
                    fixed_word(uhxw::SPS_C));
    const std::string shell_verdict =
        verdict(load_case, fixed_word(uhxw::SIGMA_S), v.value[kShellLimit], 12, 34);
    const std::string channel_verdict =
        verdict(load_case, fixed_word(uhxw::SIGMA_C), v.value[kChannelLimit], 13, 35);
    v.text[kShellVerdict] = shell_verdict;
    v.text[kChannelVerdict] = channel_verdict;

    fixed_d2_heading(f);
    send_table_page(f.mode, kShellMembraneKeys[0], kFixedD2ShellMembraneTable, v);
    // A gasketed shell (configuration d) has no junction stresses.
    if (f.config == 4) return;
    fixed_d2_toggle(f);
    send_table_page(f.mode, kShellBendingKeys[0], kFixedD2ShellBendingTable, v);
    fixed_d2_toggle(f);
    const std::size_t operating = fixed_d2_governing_case(f) > 4 ? 1 : 0;
    if (f.config == 1) {
        send_table_page(f.mode, kChannelKeys[0], kFixedD2ChannelStressTable, v);
        fixed_d2_toggle(f);
        send_table_page(f.mode, kBothCheckKeys[operating], kFixedD2BothCheckTable, v);
    } else {
        send_table_page(f.mode, kShellCheckKeys[operating], kFixedD2ShellCheckTable, v);
    }
}

}  // namespace hx
