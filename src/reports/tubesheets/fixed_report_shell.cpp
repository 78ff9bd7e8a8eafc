// The shell and channel pages of the ASME fixed-tubesheet report: the shell
// (and, for configuration a, the channel) at its junction with the
// tubesheet, UHX-13.5.10 and 13.5.11: membrane, bending and total stress
// against the limit of the load case, 1.5 S for the pressure-only cases
// (UHX-13.4) and SPS (UG-23(e), 2 Sy or 3 S) otherwise.
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/fixed_report_tubes.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

constexpr std::string_view kStress = "D00L48";

// The shell page: membrane stress, the reduced-diameter note, the bending
// formula text, bending and total stress, the limit and the verdict.
enum : int { kReducedText = 0, kPressText, kAllowText, kVerdict };
enum : int { kAllowValue = 0 };
constexpr std::array<PageField, 1> kShellMembrane{
    fixed_word_field(uhxw::SIGMA_SM, "E00A0200", kStress)};
constexpr std::array<PageField, 2> kReduced{
    txt(kReducedText, "W00L22"), fixed_word_field(uhxw::J96_DIAMETER, "E00A8200", "D00L01")};
constexpr std::array<PageField, 2> kNoReduced{lit("W00L01", " "), lit("W00L01", " ")};
constexpr std::array<PageField, 7> kShellRest{txt(kPressText, "W00L56"),
                                              fixed_word_field(uhxw::SIGMA_SB, "E00A0200", kStress),
                                              fixed_word_field(uhxw::SIGMA_S, "E00A0200", kStress),
                                              txt(kAllowText, "W00L14"),
                                              fixed_word_field(uhxw::SIGMA_S, "E00A0200", kStress),
                                              val(kAllowValue, "E00A0200", kStress),
                                              txt(kVerdict, "W00L79")};
constexpr std::array<FieldBlock, 3> kShellBlocks{kShellMembrane, kReduced, kShellRest};
constexpr std::array<std::string_view, 1> kShellKeys{"B_MA0150"};

// The channel page of configuration a.
constexpr std::array<PageField, 7> kChannel{fixed_word_field(uhxw::SIGMA_CM, "E00A0200", kStress),
                                            fixed_word_field(uhxw::SIGMA_CB, "E00A0200", kStress),
                                            fixed_word_field(uhxw::SIGMA_C, "E00A0200", kStress),
                                            txt(kAllowText, "W00L14"),
                                            fixed_word_field(uhxw::SIGMA_C, "E00A0200", kStress),
                                            val(kAllowValue, "E00A0200", kStress),
                                            txt(kVerdict, "W00L79")};
constexpr std::array<FieldBlock, 1> kChannelBlocks{kChannel};
// The same page of a conical channel (head type 25) and, for both, with the
// radial differential expansion (input item 1610 = 2).
constexpr std::array<std::string_view, 4> kChannelKeys{"B_MA0041", "B_MA0158", "B_MA0161",
                                                       "B_MA0162"};

// The verdict of a total stress: against the 1.5 S limit in the pressure-
// only cases 1 to 3, against SPS in the others; blank when within.
std::string verdict(float load_case, float stress, float limit, float sps, int entry_design,
                    int entry_operating) {
    const bool design = load_case <= 3;
    if (std::fabs(stress) <= (design ? limit : sps)) return " ";
    std::string text(BVOS_ENTRY(1, design ? entry_design : entry_operating));
    if (text.find_first_not_of(' ') == std::string::npos) text = "*";
    return text;
}

}  // namespace

const PageTable kFixedShellStressTable{kShellKeys, kShellBlocks};
const PageTable kFixedChannelStressTable{kChannelKeys, kChannelBlocks};

FixedLimit fixed_total_stress_limit(bool channel, float load_case, float factor, float allowable,
                                    float sps, float sps_kind, bool rich_text) {
    if (load_case <= 3 && factor == 1) {
        if (channel) return {rich_text ? "EQUATION00163" : "1.5*S", allowable};
        return {rich_text ? "EQUATION00160" : "1.5*S", allowable};
    }
    if (sps_kind == 2)
        return {rich_text ? (channel ? "EQUATION00161" : "EQUATION00158") : "2*Sy", sps};
    return {rich_text ? (channel ? "EQUATION00162" : "EQUATION00159") : "3*S", sps};
}

void fixed_report_shell_pages(FixedReportFrame& f) {
    const float load_case = fixed_word(uhxw::LOAD_CASE);
    fixed_shell_membrane_page(f);
    PageValues v;
    const std::string reduced_text(BVOD_ENTRY(1, 36));
    v.text[kReducedText] = reduced_text;
    if (f.item_1610 == 2)
        v.text[kPressText] =
            f.rich_text ? "EQUATION00146" : "betas*(deltas*Ps+(as**2/(Es*ts))*P*s)";
    else
        v.text[kPressText] = f.rich_text ? "EQUATION00145" : "betas*deltas*Ps";
    const FixedLimit shell = fixed_total_stress_limit(
        false, load_case, fixed_word(uhxw::FACTS), fixed_word(uhxw::SHELL_ALLOWABLE),
        fixed_word(uhxw::SPS_S), fixed_word(uhxw::SPS_FACTOR_SHELL), f.rich_text);
    v.text[kAllowText] = shell.text;
    v.value[kAllowValue] = shell.value;
    const std::string shell_verdict =
        verdict(load_case, fixed_word(uhxw::SIGMA_S), shell.value, fixed_word(uhxw::SPS_S), 12, 34);
    v.text[kVerdict] = shell_verdict;
    fixed_sheet_step(f);
    PageBuilder page;
    page.add(kShellMembrane, v);
    page.add(fixed_word(uhxw::J96_DIAMETER) > 0 ? FieldBlock(kReduced) : FieldBlock(kNoReduced), v);
    page.add(kShellRest, v);
    page.send(f.mode, kShellKeys[0]);

    // The channel is checked only when it is integral with the tubesheet;
    // its SPS text follows the channel's own SPS form (uhxw::SPS_FACTOR_CHANNEL). One sheet
    // step covers a conical channel's coefficients and its stresses.
    if (f.config == 1) {
        v = {};
        const FixedLimit channel = fixed_total_stress_limit(
            true, load_case, fixed_word(uhxw::FACTC), fixed_word(uhxw::CHANNEL_ALLOWABLE),
            fixed_word(uhxw::SPS_C), fixed_word(uhxw::SPS_FACTOR_CHANNEL), f.rich_text);
        v.text[kAllowText] = channel.text;
        v.value[kAllowValue] = channel.value;
        const std::string channel_verdict = verdict(load_case, fixed_word(uhxw::SIGMA_C),
                                                    channel.value, fixed_word(uhxw::SPS_C), 13, 35);
        v.text[kVerdict] = channel_verdict;
        fixed_sheet_step(f);
        const bool cone = fixed_channel_head_type25(f.side);
        if (cone) fixed_cone_coefficient_page(f);
        send_table_page(f.mode, fixed_channel_stress_key(cone, f.item_1610),
                        kFixedChannelStressTable, v);
    }
    if (X(1719) == 2) fixed_intermediate_page(f);
}

}  // namespace hx
