// The member pages of the UHX-14 report that follow the tubesheet stress:
// for the stationary tubesheet the axial tube stresses (UHX-14.5.10) and
// the tube buckling data, then for either tubesheet the shell and the
// channel stresses of an integral shell or channel (UHX-14.5.11), each
// stress beside its limit with the verdict when it exceeds it.
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "data/uhx_float_cases.h"
#include "reports/page/page_texts.h"
#include "reports/tubesheets/float_ts_report.h"
#include "util/float_to_int.h"

namespace hx {

namespace ufr = uhx_float_record;

namespace {

enum : int { kRule, kTubeStress, kChannelLimit, kCol31, kCol25, kCol26 };
enum : int { kVerdict, kLimitText };

constexpr std::array<PageField, 1> kVerdict80{txt(kVerdict, "W00L80")};
constexpr std::array<PageField, 1> kVerdict79{txt(kVerdict, "W00L79")};
constexpr std::array<PageField, 1> kNoVerdict{lit("W00L01", " ")};

// UHX-14.5.10 axial tube stresses and their limit.
constexpr std::array<PageField, 11> kTube{
    val(kRule, "E00L1100"),
    val(kRule, "E00L1100"),
    val(kRule, "E00L1100"),
    uhx_word(ufr::FT_MIN, "E00L8800"),
    uhx_word(ufr::FT_MAX, "E00L8800"),
    val(kRule, "E00L1100"),
    uhx_word(ufr::SIGMA_T1, "E00A0200", "D00L48"),
    uhx_word(ufr::SIGMA_T2, "E00A0200", "D00L48"),
    val(kRule, "E00L1100"),
    val(kTubeStress, "E00A0200", "D00L48"),
    uhx_word(ufr::TUBE_STRESS_ALLOWABLE, "E00A0200", "D00L48")};
constexpr std::array<FieldBlock, 2> kTubeBlocks{kTube, kVerdict80};
constexpr std::array<std::string_view, 1> kTubeKeys{"B_MA0134"};

// Tube buckling data: tube values, radius of gyration, Ft, Ct, Fs.
constexpr std::array<PageField, 7> kBuckling{
    val(kCol31, "E00A8200", "D00L01"),  val(kCol25, "E00L2200"),
    val(kCol26, "E00A8200", "D00L01"),  uhx_word(ufr::RT, "E00A8200", "D00L01"),
    uhx_word(ufr::FT_TUBE, "E00L8800"), uhx_word(ufr::CT_TUBE, "E00L8800"),
    uhx_word(ufr::FS, "E00L8800")};
constexpr std::array<FieldBlock, 1> kBucklingBlocks{kBuckling};
constexpr std::array<std::string_view, 1> kBucklingKeys{"B_MA0058"};

// UHX-14.5.11 shell stresses.
constexpr std::array<PageField, 6> kShell{uhx_word(ufr::SIGMA_SM, "E00A0200", "D00L48"),
                                          uhx_word(ufr::SIGMA_SB, "E00A0200", "D00L48"),
                                          uhx_word(ufr::SIGMA_S, "E00A0200", "D00L48"),
                                          txt(kLimitText, "W00L14"),
                                          uhx_word(ufr::SIGMA_S, "E00A0200", "D00L48"),
                                          uhx_word(ufr::SHELL_ALLOWABLE, "E00A0200", "D00L48")};
constexpr std::array<FieldBlock, 2> kShellBlocks{kShell, kVerdict79};
constexpr std::array<std::string_view, 1> kShellKeys{"B_MA0059"};

// Channel stresses: with the elastic-plastic factor (item 1610 = 2), or
// beside the allowable of the controlling load case.
constexpr std::array<PageField, 6> kChannelPlastic{
    uhx_word(ufr::SIGMA_CM, "E00A0200", "D00L48"),
    uhx_word(ufr::SIGMA_CB, "E00A0200", "D00L48"),
    uhx_word(ufr::SIGMA_C, "E00A0200", "D00L48"),
    uhx_word(ufr::CHANNEL_LIMIT_FACTOR, "E00L8800"),
    uhx_word(ufr::SIGMA_C, "E00A0200", "D00L48"),
    uhx_word(ufr::CHANNEL_ALLOWABLE, "E00A0200", "D00L48")};
constexpr std::array<FieldBlock, 1> kChannelPlasticBlocks{kChannelPlastic};
constexpr std::array<std::string_view, 1> kChannelPlasticKeys{"B_MA0061"};
constexpr std::array<PageField, 6> kChannel{
    uhx_word(ufr::SIGMA_CM, "E00A0200", "D00L48"), uhx_word(ufr::SIGMA_CB, "E00A0200", "D00L48"),
    uhx_word(ufr::SIGMA_C, "E00A0200", "D00L48"),  txt(kLimitText, "W00L14"),
    uhx_word(ufr::SIGMA_C, "E00A0200", "D00L48"),  val(kChannelLimit, "E00A0200", "D00L48")};
constexpr std::array<FieldBlock, 2> kChannelBlocks{kChannel, kVerdict79};
constexpr std::array<std::string_view, 2> kChannelKeys{"B_MA0060", "B_MA0158"};

// The limit of a shell or channel stress: 2 Sy where the yield governs the
// elastic-plastic limit (flag 2), 3 S in the operating cases (factor below
// 1), else 1.5 S; item 1656 = 2 keeps 1.5 S.
std::string limit_text(float yield_flag, float factor, bool rich, int tag) {
    std::string_view plain = "1.5*S";
    int t = tag + 1;
    if (yield_flag == 2) {
        plain = "2*Sy";
        t = tag;
    } else if (factor < 1) {
        plain = "3*S";
        t = tag + 2;
    }
    if (X(1656) == 2) {
        plain = "1.5*S";
        t = tag + 3;
    }
    return rich ? "EQUATION00" + std::to_string(t) : std::string(plain);
}

void send_with_verdict(std::string_view mode, std::string_view key, FieldBlock fields,
                       FieldBlock verdict, bool over, const PageValues& v) {
    PageBuilder page;
    page.add(fields, v);
    if (over)
        page.add(verdict, v);
    else
        page.add(kNoVerdict, v);
    page.send(mode, key);
}

}  // namespace

const PageTable kFloatTubeTable{kTubeKeys, kTubeBlocks};
const PageTable kFloatBucklingTable{kBucklingKeys, kBucklingBlocks};
const PageTable kFloatShellTable{kShellKeys, kShellBlocks};
const PageTable kFloatChannelPlasticTable{kChannelPlasticKeys, kChannelPlasticBlocks};
const PageTable kFloatChannelStressTable{kChannelKeys, kChannelBlocks};

void float_ts_member_pages(std::string_view mode, int64_t n, bool rich, FormCount& count,
                           bool cone) {
    PageValues v;
    const std::string tube_text = bvos_text(1, 70);
    // The UHX rule number: 13 for a fixed-tubesheet exchanger, 14 here.
    v.value[kRule] = gen::equipment_kind() == 1 ? 3.0f : 4.0f;
    if (n == 11) {
        // The largest tube stress of the governing case: the record's
        // word, else the calculation's sigma_t,max.
        v.value[kTubeStress] = uhx_value(ufr::SIGMA_T_LARGEST) != 0
                                   ? uhx_value(ufr::SIGMA_T_LARGEST)
                                   : uhx_value(ufr::SIGMA_TO);
        v.text[kVerdict] = tube_text;
        count.advance();
        send_with_verdict(mode, "B_MA0134", kTube, kVerdict80,
                          v.value[kTubeStress] > uhx_value(ufr::TUBE_STRESS_ALLOWABLE), v);
        float_ts_joint_load_page(mode, count);
        v.value[kCol31] = A(31, comp::TUBES);
        v.value[kCol25] = A(25, comp::TUBES);
        v.value[kCol26] = A(26, comp::TUBES);
        count.advance();
        send_table_page(mode, "B_MA0058", kFloatBucklingTable, v);
        float_ts_buckling_check_page(mode, count);
    }
    const std::string shell_text = bvos_text(1, 56);
    const std::string shell_limit =
        limit_text(uhx_value(ufr::SHELL_SPS_GOVERNS), uhx_value(ufr::FACTS), rich, 214);
    if (uhx_value(ufr::SIGMA_S) != 0) {
        v.text[kVerdict] = shell_text;
        v.text[kLimitText] = shell_limit;
        count.advance();
        send_with_verdict(mode, "B_MA0059", kShell, kVerdict79,
                          std::fabs(uhx_value(ufr::SIGMA_S)) > uhx_value(ufr::SHELL_ALLOWABLE), v);
    }
    if (uhx_value(ufr::SIGMA_C) == 0) return;
    count.advance();
    if (trunc_to_int64(X(1610)) == 2) {
        send_table_page(mode, "B_MA0061", kFloatChannelPlasticTable, v);
        return;
    }
    const std::string channel_text = bvos_text(1, 53);
    const std::string channel_limit =
        limit_text(uhx_value(ufr::CHANNEL_SPS_GOVERNS), uhx_value(ufr::FACTC), rich, 218);
    // The allowable of the controlling load case in the set the record
    // names; a set outside 1..4 or a case of 0 reads the first.
    int64_t k = trunc_to_int64(uhx_value(ufr::ALLOWABLE_SET));
    if (k < 1 || k > 4) k = 1;
    int64_t c = trunc_to_int64(uhx_value(ufr::GOVERNING_CASE));
    if (c < 1 || c > 8) c = 1;
    const int side = n == comp::REAR_TUBESHEET ? 2 : 1;
    v.value[kChannelLimit] = engine().uhx_float_cases.at(ufc::CHANNEL_ALLOWABLE, side,
                                                         static_cast<int>(c), static_cast<int>(k));
    v.text[kVerdict] = channel_text;
    v.text[kLimitText] = channel_limit;
    send_with_verdict(mode, cone ? "B_MA0158" : "B_MA0060", kChannel, kVerdict79,
                      std::fabs(uhx_value(ufr::SIGMA_C)) > v.value[kChannelLimit], v);
}

}  // namespace hx
