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
    len(9),   w(107, "E00L2300"), ratio(28), pressure(kPs), pressure(kPt), len(247), len(253),
    len(253), pressure(kPt),      len(19),   len(247),      len(253),      len(253), stress(127)};
constexpr std::array<FieldBlock, 1> kShellMembraneBlocks{kShellMembrane};
constexpr std::array<std::string_view, 1> kShellMembraneKeys{"B_RL0045"};

// sigma s,b = (6 ks/ts^2) [betas deltas Ps + 6 (1 - nu*^2)/E* (ao^3/h^3)
//           (1 + h betas/2) (Pe (Zv + Zm Q1) + 2 Zm Q2/ao^2)], and the
// total |sigma s,m| + |sigma s,b|; the channel alike with Pt and a minus.
constexpr std::array<PageField, 13> kBendingOperands{
    w(27, "E00L8800"), w(48, "E00L0000"),  len(9),    len(61),   len(61),
    w(35, "E00L4400"), w(107, "E00L2300"), ratio(83), ratio(84), ratio(85),
    ratio(84),         ratio(101),         len(9)};
constexpr std::array<PageField, 5> kShellBendingHead{
    w(210, "E00L0000"), len(253), w(35, "E00L4400"), w(227, "E00L7700"), pressure(kPs)};
constexpr std::array<PageField, 4> kShellTotal{stress(128), w(127, "E00L0200"), w(128, "E00L0200"),
                                               stress(129)};
constexpr std::array<FieldBlock, 3> kShellBendingBlocks{kShellBendingHead, kBendingOperands,
                                                        kShellTotal};
constexpr std::array<std::string_view, 1> kShellBendingKeys{"B_RL0046"};

constexpr std::array<PageField, 6> kChannelMembrane{pressure(kPt), len(20),  len(248),
                                                    len(254),      len(254), stress(131)};
constexpr std::array<PageField, 5> kChannelBendingHead{
    w(211, "E00L0000"), len(254), w(36, "E00L4400"), w(228, "E00L7700"), pressure(kPt)};
constexpr std::array<PageField, 6> kChannelAtTubesheet{
    w(27, "E00L8800"), w(48, "E00L0000"), len(9), len(61), len(61), w(36, "E00L4400")};
constexpr std::array<PageField, 4> kChannelTotal{stress(132), w(131, "E00L0200"),
                                                 w(132, "E00L0200"), stress(133)};
constexpr std::array<FieldBlock, 5> kChannelBlocks{
    kChannelMembrane, kChannelBendingHead, kChannelAtTubesheet,
    std::span<const PageField>(kBendingOperands).subspan(6, 7), kChannelTotal};
constexpr std::array<std::string_view, 1> kChannelKeys{"B_RL0047"};

// The totals against their limits: the design cases (4.18.7, B_RL0048 and
// B_RL0050) or the operating cases (4.18.8, B_RL0049 and B_RL0051).
constexpr std::array<PageField, 3> kShellCheck{stress(129), val(kShellLimit, "E00A0200", kStress),
                                               txt(kShellVerdict, "W00L79")};
constexpr std::array<PageField, 3> kChannelCheck{
    stress(133), val(kChannelLimit, "E00A0200", kStress), txt(kChannelVerdict, "W00L79")};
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
    const float load_case = fixed_word(159);
    PageValues v;
    v.value[kPs] = engine().uhx_fixed_results.governing_ps[side];
    v.value[kPt] = engine().uhx_fixed_results.governing_pt[side];
    v.value[kShellLimit] =
        total_limit(load_case, fixed_word(195), fixed_word(130), fixed_word(199));
    v.value[kChannelLimit] =
        total_limit(load_case, fixed_word(196), fixed_word(134), fixed_word(200));
    const std::string shell_verdict =
        verdict(load_case, fixed_word(129), v.value[kShellLimit], 12, 34);
    const std::string channel_verdict =
        verdict(load_case, fixed_word(133), v.value[kChannelLimit], 13, 35);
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
