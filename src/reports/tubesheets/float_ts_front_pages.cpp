// Pages of the stationary UHX-14 tubesheet: the tube-to-tubesheet joint
// load of the controlling load case against the allowable loads of Table
// A-2 (UHX-15) and the tube buckling check of UHX-14.5.11 (the most
// compressive tube stress against Stb); and the pages of a conical front
// channel joined to a configuration "a" tubesheet: the cone's geometry, the
// cone coefficients g1, gC, gY, gE, gW, and the effective pressure page
// with the cone term gB.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "data/tube_joint_data.h"
#include "reports/page/page_texts.h"
#include "reports/tubesheets/float_ts_report.h"
#include "reports/tubesheets/tube_buckling_check_page.h"
#include "reports/tubesheets/tube_joint_rows.h"
#include "util/float_to_int.h"

namespace hx {

namespace ufr = uhx_float_record;

namespace {

enum : int { kRule, kTubeLoad, kUser, kL1, kL2, kL3, kV1 };
enum : int { kJointName };

// UHX-15 joint load of the controlling case; the joint named by its type
// and its row of Table A-2 before the row's two allowable loads.
constexpr std::array<PageField, 10> kJoint{
    val(kRule, "E00L1100"),
    val(kRule, "E00L1100"),
    uhx_word(ufr::TUBE_LOAD, "E00A0000", "D00L33"),
    val(kRule, "E00L1100"),
    val(kTubeLoad, "E00A0000", "D00L33", FieldRule::Positive),
    val(kUser, "E00A0000", "D00L33", FieldRule::Positive),
    txt(kJointName, "W00L40"),
    val(kL1, "E00A0000", "D00L33"),
    val(kL2, "E00A0000", "D00L33"),
    val(kL3, "E00A0000", "D00L33")};
constexpr std::array<FieldBlock, 1> kJointBlocks{kJoint};
constexpr std::array<std::string_view, 1> kJointKeys{"B_MA0144"};

// Conical channel: half-apex angle, diameter at the tubesheet, slant length
// and the length of the cone taken with the channel.
constexpr std::array<PageField, 4> kCone{val(kV1, "E00L2200"), val(kV1 + 2, "E00A8200", "D00L01"),
                                         val(kV1 + 1, "E00A8200", "D00L01"),
                                         val(kV1 + 3, "E00A8200", "D00L01")};
constexpr std::array<FieldBlock, 1> kConeBlocks{kCone};
constexpr std::array<std::string_view, 1> kConeKeys{"B_MA0156"};
constexpr std::array<PageField, 5> kConeFactors{val(kV1 + 5, "E00L4400"), val(kV1 + 6, "E00L4400"),
                                                val(kV1 + 7, "E00L4400"), val(kV1 + 8, "E00L4400"),
                                                val(kV1 + 9, "E00L4400")};
constexpr std::array<FieldBlock, 1> kConeFactorBlocks{kConeFactors};
constexpr std::array<std::string_view, 1> kConeFactorKeys{"B_MA0157"};

// The eleven values of the conical channel: V1 to V5 the angle, slant
// length, diameter, length taken with the channel and allowance of the
// cone, V6 to V11 its coefficients g1 to gB.
PageValues cone_values() {
    const auto& w = engine().uhx_float_results.word;
    PageValues v;
    for (int i = 0; i < 5; ++i)
        v.value[static_cast<std::size_t>(kV1 + i)] = w(ufres::CONE_ALPHA + ufres::CONE_STRIDE * i);
    for (int i = 0; i < 6; ++i)
        v.value[static_cast<std::size_t>(kV1 + 5 + i)] = w(ufres::CONE_G1 + ufres::CONE_STRIDE * i);
    return v;
}

float rule_number() {
    return gen::equipment_kind() == 1 ? 3.0f : 4.0f;
}

}  // namespace

const PageTable kFloatJointCheckTable{kJointKeys, kJointBlocks};
const PageTable kFloatConeTable{kConeKeys, kConeBlocks};
const PageTable kFloatConeFactorsTable{kConeFactorKeys, kConeFactorBlocks};

float float_cone_value(int i) {
    return cone_values().value[static_cast<std::size_t>(kV1 + i - 1)];
}

void float_ts_cone_page(std::string_view mode) {
    send_table_page(mode, "B_MA0156", kFloatConeTable, cone_values());
}

void float_ts_cone_factors_page(std::string_view mode) {
    send_table_page(mode, "B_MA0157", kFloatConeFactorsTable, cone_values());
}

void float_ts_joint_load_page(std::string_view mode, FormCount& count) {
    const TUBE_JOINT_DATA& tj = engine().tube_joint;
    const int index = std::max(1, trunc_to_int(tj.word(TUBE_JOINT_DATA::JOINT_CODE)));
    const int t =
        std::clamp(trunc_to_int(tj.word(TUBE_JOINT_DATA::ROW_MAP + std::min(index, 10))), 1, 10);
    const int64_t controlling = trunc_to_int64(uhx_value(ufr::GOVERNING_CASE));
    const int c = controlling >= 1 && controlling <= 8 ? static_cast<int>(controlling) : 1;
    // The user's allowable joint load (input item 1054: 1 or 2), of the
    // design cases for cases 1 to 4, of the operating cases from case 5.
    float user = 0;
    const float option = X(1054);
    if (option == 1 || option == 2)
        user = tj.word(
            (c <= 4 ? TUBE_JOINT_DATA::WELD_TUBE_STRENGTH : TUBE_JOINT_DATA::WELD_LMAX_TUBE) +
            (option == 2 ? 1 : 0));
    PageValues v;
    const std::string name = tube_joint_name(index, t);
    v.text[kJointName] = name;
    v.value[kRule] = rule_number();
    v.value[kTubeLoad] = A(28, comp::BAFFLES);
    v.value[kUser] = user;
    v.value[kL1] = tj.word(TUBE_JOINT_DATA::LC_LMAX_UNTESTED + 10 * (c - 1) + t - 1);
    v.value[kL2] = tj.word(TUBE_JOINT_DATA::LC_LMAX_TESTED + 10 * (c - 1) + t - 1);
    v.value[kL3] = user > 0 && v.value[kL1] > user ? user : v.value[kL1];
    count.advance();
    send_table_page(mode, "B_MA0144", kFloatJointCheckTable, v);
}

void float_ts_buckling_check_page(std::string_view mode, FormCount& count) {
    count.advance();
    send_tube_buckling_check_page(mode, rule_number(), uhx_value(ufr::STB_EULER),
                                  uhx_value(ufr::STB_INELASTIC),
                                  uhx_value(ufr::SIGMA_T_MOST_COMPRESSIVE));
}

}  // namespace hx
