// The tube buckling pages of the VIII-2 4.18 fixed-tubesheet report (VIII-2
// 4.18.8.4 step 9): the buckling length lt, the radius of gyration
// rt, Ft = lt/rt and Ct, the factor of safety fs, the buckling limit Stb
// (elastic for Ft >= Ct, else inelastic) and the most compressive axial
// tube stress against it.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/tubesheets/fixed_report_d2.h"
#include "reports/tubesheets/fixed_report_tubes.h"

namespace hx {

namespace {

using fixed_d2::len;
using fixed_d2::ratio;
using fixed_d2::w;

constexpr std::string_view kLength = "D00L01";
constexpr std::string_view kStress = "D00L48";

enum : int { kTubeK = 0, kSpan, kStressAbs, kStb };
enum : int { kMark = 0 };

// The tube span l and its factor k of the layout, the buckling length lt
// the analysis used (uhxw::LT), rt = sqrt(dt^2 + (dt - 2 tt)^2)/4,
// Ft = lt/rt and Ct = sqrt(2 pi^2 Et/Syt), Ct with the design-temperature
// Et (uhxw::ET_DESIGN) it was worked from in every load case.
constexpr std::array<PageField, 13> kLengths{val(kTubeK, "E00L8200"),
                                             val(kSpan, "E00A8200", kLength),
                                             w(uhxw::LT, "E00A8200", kLength),
                                             len(uhxw::TUBE_OD),
                                             len(uhxw::TUBE_OD),
                                             len(uhxw::TUBE_T),
                                             w(uhxw::RT, "E00A8200", kLength),
                                             len(uhxw::LT),
                                             len(uhxw::RT),
                                             ratio(uhxw::FT_SLENDERNESS),
                                             w(uhxw::ET_DESIGN, "E00L0000"),
                                             w(uhxw::SY_T, "E00L0200"),
                                             ratio(uhxw::CT_COLUMN)};
constexpr std::array<FieldBlock, 1> kLengthBlocks{kLengths};
constexpr std::array<std::string_view, 1> kLengthKeys{"B_RL0039"};

// fs = MAX[3.25 - 0.25 (Zd + Q3 Zw) Xa^4, 1.25]; none without Pe (B_RL0041).
constexpr std::array<PageField, 6> kSafety{
    ratio(uhxw::ZD),      ratio(uhxw::Q3),
    ratio(uhxw::ZW),      w(uhxw::XA, "F00L3300"),
    ratio(uhxw::FT_TERM), fixed_word_field(uhxw::FS, "E00L8800", {}, FieldRule::Positive)};
constexpr std::array<FieldBlock, 1> kSafetyBlocks{kSafety};
constexpr std::array<std::string_view, 1> kSafetyKeys{"B_RL0040"};
constexpr std::array<FieldBlock, 0> kNoBlocks{};
constexpr std::array<std::string_view, 1> kNoSafetyKeys{"B_RL0041"};

// Stb = MIN[pi^2 Et/(fs Ft^2), St] for Ft >= Ct (B_RL0042), else
// MIN[(Syt/fs)(1 - Ft/(2 Ct)), St] (B_RL0043).
constexpr std::array<PageField, 5> kElastic{
    w(uhxw::ET, "E00L0000"), ratio(uhxw::FS), ratio(uhxw::FT_SLENDERNESS), w(uhxw::ST, "E00L0200"),
    fixed_word_field(uhxw::STB_ELASTIC, "E00A0200", kStress, FieldRule::NonZero)};
constexpr std::array<FieldBlock, 1> kElasticBlocks{kElastic};
constexpr std::array<std::string_view, 1> kElasticKeys{"B_RL0042"};
constexpr std::array<PageField, 6> kInelastic{
    w(uhxw::SY_T, "E00L0200"),
    ratio(uhxw::FS),
    ratio(uhxw::FT_SLENDERNESS),
    ratio(uhxw::CT_COLUMN),
    w(uhxw::ST, "E00L0200"),
    fixed_word_field(uhxw::STB_INELASTIC, "E00A0200", kStress, FieldRule::NonZero)};
constexpr std::array<FieldBlock, 1> kInelasticBlocks{kInelastic};
constexpr std::array<std::string_view, 1> kInelasticKeys{"B_RL0043"};

// The smaller axial tube stress; a compressive one against Stb.
constexpr std::array<PageField, 6> kCheck{w(uhxw::SIGMA_T_MIN, "E00L0200"),
                                          w(uhxw::SIGMA_T_MAX, "E00L0200"),
                                          w(uhxw::SIGMA_T_COMPRESSIVE, "E00A0200", kStress),
                                          val(kStressAbs, "E00A0200", kStress),
                                          val(kStb, "E00A0200", kStress),
                                          txt(kMark, "W00L80")};
constexpr std::array<FieldBlock, 1> kCheckBlocks{kCheck};
constexpr std::array<std::string_view, 1> kCheckKeys{"B_RL0044"};

}  // namespace

const PageTable kFixedD2TubeLengthTable{kLengthKeys, kLengthBlocks};
const PageTable kFixedD2SafetyTable{kSafetyKeys, kSafetyBlocks};
const PageTable kFixedD2NoSafetyTable{kNoSafetyKeys, kNoBlocks};
const PageTable kFixedD2ElasticBucklingTable{kElasticKeys, kElasticBlocks};
const PageTable kFixedD2InelasticBucklingTable{kInelasticKeys, kInelasticBlocks};
const PageTable kFixedD2BucklingCheckTable{kCheckKeys, kCheckBlocks};

void fixed_d2_buckling_pages(FixedReportFrame& f) {
    fixed_d2_joint_load_page(f);
    // The tube span and its factor k of the tube bundle's layout.
    PageValues v;
    v.value[kTubeK] = A(25, comp::TUBES);
    v.value[kSpan] = A(31, comp::TUBES);
    send_table_page(f.mode, kLengthKeys[0], kFixedD2TubeLengthTable, v);
    fixed_d2_toggle(f);
    if (fixed_word(uhxw::PE) != 0) {
        send_table_page(f.mode, kSafetyKeys[0], kFixedD2SafetyTable, v);
    } else {
        send_table_page(f.mode, kNoSafetyKeys[0], kFixedD2NoSafetyTable, v);
    }
    fixed_d2_toggle(f);
    if (fixed_word(uhxw::FT_SLENDERNESS) >= fixed_word(uhxw::CT_COLUMN)) {
        send_table_page(f.mode, kElasticKeys[0], kFixedD2ElasticBucklingTable, v);
    } else {
        send_table_page(f.mode, kInelasticKeys[0], kFixedD2InelasticBucklingTable, v);
    }
    fixed_d2_toggle(f);
    // Only a compressive stress is held against the buckling limit.
    const float sigma_min = fixed_word(uhxw::SIGMA_T_COMPRESSIVE);
    const float stb = std::max(fixed_word(uhxw::STB_ELASTIC), fixed_word(uhxw::STB_INELASTIC));
    v.value[kStressAbs] = std::fabs(sigma_min);
    v.value[kStb] = stb;
    const std::string mark = fixed_d2_mark_line(70);
    v.text[kMark] = sigma_min < 0 && stb < std::fabs(sigma_min) ? std::string_view(mark) : " ";
    send_table_page(f.mode, kCheckKeys[0], kFixedD2BucklingCheckTable, v);
}

}  // namespace hx
