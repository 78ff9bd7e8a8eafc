// B_WIND_SEISMIC_REPORT: the section "DetWindSeismic" from the wind and
// seismic record (component 129): the wind force on the projected area
// with the velocity pressure q = c Kz Kzt f1 f2 V^2 (ASCE 7 26.10, exposure
// coefficient Kz at the height z, c = 0.00256 in US units), the seismic
// coefficients and the horizontal force Fp = 0.4 ap SDS W (1 + 2 z/h) /
// (Rp / Ie) between 0.3 and 1.6 SDS Ie W (ASCE 7 13.3.1), the moments and
// the support reactions they cause.
#include "reports/loads/wind_seismic_report.h"

#include <array>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "output/report_marks.h"
#include "parts/assembly/wind_seismic_record.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/maincomp_section.h"
#include "run/record_store.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

constexpr std::string_view kForce = "D00L55";

// A page field of word k (1..200) of the wind and seismic record.
constexpr PageField ws(int k, std::string_view code, std::string_view unit = {},
                       FieldRule rule = FieldRule::Always) {
    return rec((k - 1) / 100 + 1, (k - 1) % 100 + 1, code, unit, rule);
}
// Word k followed by a text of its own in place of a unit name.
constexpr PageField ws_text(int k, std::string_view code, std::string_view text_code,
                            std::string_view text) {
    return rec_text((k - 1) / 100 + 1, (k - 1) % 100 + 1, code, text_code, text);
}

enum : int { kWindCategory, kSpeedUnit, kRule, kSeismicCategory, kSite, kNote };
enum : int { kLever };

// "B_MB0056", wind: category, geometry, factors (the projected area with
// the three decimals of the saddle page, 5.326 m2), then the speed and the
// velocity pressure q in its unit (N/m2, lbf/ft2) with the rule of the q
// printed.
constexpr std::array<PageField, 9> kWindHead{
    txt(kWindCategory, "C00L03"),
    ws(wsr::SHELL_DIAMETER, "E00A4101", "D00L01"),
    ws(wsr::EXPOSED_LENGTH, "E00A4100", "D00L01"),
    ws(wsr::EFFECTIVE_DIAMETER, "E00A4101", "D00L01"),
    ws(wsr::PROJECTED_AREA, "E00A2300", "D00L04"),
    ws(wsr::KZ, "E00L2200"),
    ws(wsr::KZT, "E00L2200"),
    ws(wsr::F1_FACTOR, "E00L2200"),
    ws(wsr::F2_FACTOR, "E00L2200"),
};
// Units of the velocity pressure and of a moment (force times arm) by the
// report's unit system 1 US customary, 2 SI, 3 metric.
constexpr std::string_view kPressureUnits[3]{"lbf/ft2", "N/m2", "kgf/m2"};
constexpr std::string_view kMomentUnits[3]{"ft*lbf", "N*m", "kgf*m"};
int unit_index() {
    const int64_t u = trunc_to_int64(RC(rc::REPORT_UNITS));
    return u >= 2 && u <= 3 ? static_cast<int>(u - 1) : 0;
}
constexpr std::array<PageField, 4> speed(int u) {
    return {txt(kSpeedUnit, "C00L04"), ws(wsr::WIND_SPEED, "E00L1100"),
            ws_text(wsr::VELOCITY_PRESSURE, "E00A1200", "W00L07", kPressureUnits[u]),
            ws(wsr::PRESSURE_CONSTANT, "E00L5500")};
}
constexpr std::array<std::array<PageField, 4>, 3> kSpeed{speed(0), speed(1), speed(2)};
// The wind force, and the lever of the wind moment: the arm that the
// moment beside it was computed with.
constexpr std::array<PageField, 6> kWindForce{
    txt(kRule, "W00L30"),
    ws(wsr::GUST_FACTOR, "E00L2200"),
    ws(wsr::FORCE_COEFFICIENT, "E00L2200"),
    ws(wsr::WIND_FORCE_COMPUTED, "E00A0000", kForce),
    ws(wsr::WIND_FORCE_GIVEN, "E00A0000", kForce, FieldRule::Positive),
    val(kLever, "E00A3300", "D00L09"),
};
// A moment of record word k in the job's units, the force times its arm,
// with its unit once (N*m), by unit system.
using MomentField = std::array<std::array<PageField, 1>, 3>;
constexpr MomentField moment(int k) {
    MomentField m{};
    for (int u = 0; u < 3; ++u) m[u] = {ws_text(k, "E00A0000", "W00L08", kMomentUnits[u])};
    return m;
}
constexpr MomentField kWindMoment = moment(wsr::WIND_MOMENT);

// "B_MB0137", seismic coefficients.
constexpr std::array<PageField, 14> kCoefficients{
    txt(kSeismicCategory, "C00L03"), txt(kSite, "C00L01"),
    ws(wsr::RESPONSE_R, "E00L2200"), ws(wsr::IE, "E00L2200"),
    ws(wsr::AP, "E00L2200"),         ws(wsr::SS, "E00L2200"),
    ws(wsr::S1, "E00L2200"),         ws(wsr::FA, "E00L2200"),
    ws(wsr::FV, "E00L2200"),         ws(wsr::SMS, "E00L2200"),
    ws(wsr::SM1, "E00L2200"),        ws(wsr::SDS, "E00L3300"),
    ws(wsr::SD1, "E00L3300"),        ws(wsr::HEIGHT_RATIO, "E00L3300"),
};

// "B_MB0140", seismic forces.
constexpr std::array<PageField, 8> kSeismicForces{
    ws(wsr::OPERATING_WEIGHT, "E00A0000", kForce),
    ws(wsr::VERTICAL_EFFECT, "E00A0000", kForce),
    ws(wsr::FP_RAW, "E00A0000", kForce),
    ws(wsr::FP_MAX, "E00A0000", kForce),
    ws(wsr::FP_MIN, "E00A0000", kForce),
    ws(wsr::FP_COPY, "E00A0000", kForce),
    ws(wsr::SEISMIC_FORCE_GIVEN, "E00A0000", kForce, FieldRule::Positive),
    ws(wsr::LEVER_ARM, "E00A3300", "D00L09"),
};
constexpr MomentField kSeismicMoment = moment(wsr::SEISMIC_MOMENT);

// "B_MB0067", reactions of a vessel on saddles.
constexpr std::array<PageField, 17> kSaddleReactions{
    ws(wsr::SADDLE_SPACING, "E00A2200", "D00L09"),
    ws(wsr::BASE_WIDTH, "E00A2200", "D00L09"),
    ws(wsr::SEISMIC_FORCE_COPY, "E00A0000", kForce),
    ws(wsr::END_AREA, "E00A2300", "D00L04"),
    ws(wsr::END_WIND_FORCE, "E00A0000", kForce),
    ws(wsr::LONG_SEISMIC_REACTION, "E00A0000", kForce),
    ws(wsr::LONG_WIND_REACTION, "E00A0000", kForce),
    ws(wsr::PROJECTED_AREA_COPY, "E00A2300", "D00L04"),
    ws(wsr::SUPPORT_WIND_FORCE, "E00A0000", kForce),
    ws(wsr::TRANS_SEISMIC_REACTION, "E00A0000", kForce),
    ws(wsr::TRANS_WIND_REACTION, "E00A0000", kForce),
    ws(wsr::REACTION_PLUS_VERTICAL, "E00A0000", kForce),
    ws(wsr::REACTION_MINUS_VERTICAL, "E00A0000", kForce),
    ws(wsr::SEISMIC_SUPPORT_LOAD, "E00A0000", kForce),
    ws(wsr::WIND_SUPPORT_LOAD, "E00A0000", kForce),
    ws(wsr::GOVERNING_LOAD, "E00A0000", kForce),
    txt(kNote, "W00L76"),
};
// "B_MB0079", reactions of a vertical vessel.
constexpr std::array<PageField, 10> kVerticalReactions{
    ws(wsr::SUPPORT_TO_MIDLENGTH, "E00A3300", "D00L09"),
    ws(wsr::SUPPORT_TO_CG, "E00A3300", "D00L09"),
    ws(wsr::CIRCLE_OR_ARM, "E00A3300", "D00L09"),
    ws(wsr::PROJECTED_AREA_COPY, "E00A2300", "D00L04"),
    ws(wsr::SUPPORT_WIND_FORCE, "E00A0000", kForce),
    ws(wsr::WIND_SUPPORT_LOAD, "E00A0000", kForce),
    ws(wsr::VERTICAL_FP, "E00A0000", kForce),
    ws(wsr::VERTICAL_EFFECT_COPY, "E00A0000", kForce),
    ws(wsr::SEISMIC_SUPPORT_LOAD, "E00A0000", kForce),
    ws(wsr::GOVERNING_LOAD, "E00A0000", kForce),
};

// "B_MB0005": wind by the second method, p = q Ce Cg Cp on the projected
// area of the insulated vessel, times the shape factor.
constexpr std::array<PageField, 13> kSecondWind{
    ws(wsr::REFERENCE_PRESSURE, "E00A4600", "D00L28"),
    ws(wsr::EXPOSURE_CE, "E00L2200"),
    ws(wsr::GUST_CG, "E00L2200"),
    ws(wsr::PRESSURE_CP, "E00L2200"),
    ws(wsr::EXPOSED_LENGTH, "E00A8100", "D00L01"),
    ws(wsr::SECOND_DIAMETER, "E00A8100", "D00L01"),
    ws(wsr::INSULATION, "E00A8100", "D00L01"),
    ws(wsr::SECOND_END_AREA, "E00A2000", "D00L03"),
    ws(wsr::SECOND_SHAPE_FACTOR, "E00L8100"),
    ws(wsr::SECOND_HALF_FORCE, "E00A0000", kForce),
    ws(wsr::SECOND_END_FORCE, "E00A0000", kForce),
    ws(wsr::SECOND_WIND_FORCE, "E00A0000", kForce),
    ws(wsr::LEVER_ARM, "E00A3300", "D00L09"),
};
constexpr MomentField kSecondWindMoment = moment(wsr::SECOND_WIND_MOMENT);
// "B_MB0004": seismic force by the second method.
constexpr std::array<PageField, 13> kSecondSeismic{
    ws(wsr::SECOND_FACTOR_FIRST, "E00L2200"),
    ws(wsr::SECOND_FACTOR_FIRST + 1, "E00L2200"),
    ws(wsr::SECOND_FACTOR_FIRST + 2, "E00L2200"),
    ws(wsr::SECOND_FACTOR_FIRST + 3, "E00L2200"),
    ws(wsr::SECOND_FACTOR_FIRST + 4, "E00L2200"),
    ws(wsr::SECOND_FACTOR_FIRST + 5, "E00L2200"),
    ws(wsr::SECOND_FACTOR_FIRST + 6, "E00L2200"),
    ws(wsr::OPERATING_WEIGHT, "E00A0000", "D00L05"),
    ws(wsr::SECOND_FACTOR_FIRST + 7, "E00L2200"),
    ws(wsr::SECOND_SEISMIC, "E00A0000", kForce),
    ws(wsr::SECOND_SEISMIC_ALT, "E00A0000", kForce),
    ws(wsr::SECOND_SEISMIC_FORCE, "E00A0000", kForce),
    ws(wsr::LEVER_ARM, "E00A3300", "D00L09"),
};
constexpr MomentField kSecondSeismicMoment = moment(wsr::SECOND_SEISMIC_MOMENT);
// "B_MB0090": saddle reactions by the second method.
constexpr std::array<PageField, 9> kSecondSaddle{
    ws(wsr::SADDLE_SPACING, "E00A2200", "D00L09"),
    ws(wsr::BASE_WIDTH, "E00A2200", "D00L09"),
    ws(wsr::LEVER_ARM, "E00A2200", "D00L09"),
    ws(wsr::SECOND_LONG_SEISMIC, "E00A0000", kForce),
    ws(wsr::SECOND_LONG_WIND, "E00A0000", kForce),
    ws(wsr::SECOND_TRANS_SEISMIC, "E00A0000", kForce),
    ws(wsr::SECOND_TRANS_WIND, "E00A0000", kForce),
    ws(wsr::SECOND_GOVERNING, "E00A0000", kForce),
    txt(kNote, "W00L76"),
};
constexpr std::array<FieldBlock, 2> kSecondWindBlocks{kSecondWind, kSecondWindMoment[0]};
constexpr std::array<FieldBlock, 2> kSecondSeismicBlocks{kSecondSeismic, kSecondSeismicMoment[0]};
constexpr std::array<FieldBlock, 1> kSecondSaddleBlocks{kSecondSaddle};
constexpr std::array<std::string_view, 1> kSecondWindKeys{"B_MB0005"};
constexpr std::array<std::string_view, 1> kSecondSeismicKeys{"B_MB0004"};
constexpr std::array<std::string_view, 1> kSecondSaddleKeys{"B_MB0090"};

// "B_MA0003": volumes, liquid weights, densities, surfaces, insulation and
// the weights of the vessel, in the job's units (volumes from in3 or mm3,
// areas from in2 or mm2, weights from N to kgf in SI).
enum : int {
    kShellVolume,
    kTubeVolume,
    kShellLiquidVolume,
    kTubeLiquidVolume,
    kShellDensity,
    kTubeDensity,
    kShellLiquid,
    kTubeLiquid,
    kShellSurface,
    kTubeSurface,
    kShellInsulation,
    kTubeInsulation,
    kShellInsulationDensity,
    kTubeInsulationDensity,
    kShellInsulationWeight,
    kTubeInsulationWeight,
    kShellJacketWeight,
    kTubeJacketWeight,
    kAdded2,
    kAdded3,
    kVesselSurface,
    kAdded1,
    kBundleWeight,
    kEmptyWeight,
    kFullWeight,
    kOperatingWeight,
    kTubeAreaEffective,
    kTubeAreaFront,
    kTubeAreaRear,
    kTubeAreaLength,
    kTubeAreaBends,
};
enum : int { kShellKind = 6, kTubeKind };
constexpr std::array<PageField, 37> kVolumeFields{
    unit_name("D00L07"),
    val(kShellVolume, "E00L2200"),
    val(kTubeVolume, "E00L2200"),
    unit_name("D00L07"),
    val(kShellLiquidVolume, "E00L2200"),
    val(kTubeLiquidVolume, "E00L2200"),
    unit_name("D00L17"),
    val(kShellDensity, "E00L2200"),
    val(kTubeDensity, "E00L2200"),
    unit_name("D00L05"),
    val(kShellLiquid, "E00L0000"),
    val(kTubeLiquid, "E00L0000"),
    unit_name("D00L04"),
    val(kShellSurface, "E00L1200"),
    val(kTubeSurface, "E00L1200"),
    unit_name("D00L01"),
    val(kShellInsulation, "E00L8200", {}, FieldRule::Positive),
    val(kTubeInsulation, "E00L8200", {}, FieldRule::Positive),
    txt(kShellKind, "W00L20"),
    txt(kTubeKind, "W00L20"),
    unit_name("D00L17"),
    val(kShellInsulationDensity, "E00L8200", {}, FieldRule::Positive),
    val(kTubeInsulationDensity, "E00L8200", {}, FieldRule::Positive),
    unit_name("D00L05"),
    val(kShellInsulationWeight, "E00L2200", {}, FieldRule::Positive),
    val(kTubeInsulationWeight, "E00L2200", {}, FieldRule::Positive),
    val(kShellJacketWeight, "E00L2200", {}, FieldRule::Positive),
    val(kTubeJacketWeight, "E00L2200", {}, FieldRule::Positive),
    unit_name("D00L05"),
    val(kAdded2, "E00L2200", {}, FieldRule::Positive),
    val(kAdded3, "E00L2200", {}, FieldRule::Positive),
    val(kVesselSurface, "E00A1200", "D00L04"),
    val(kAdded1, "E00A0000", "D00L05", FieldRule::Positive),
    val(kBundleWeight, "E00A0000", "D00L05", FieldRule::Positive),
    val(kEmptyWeight, "E00A0000", "D00L05"),
    val(kFullWeight, "E00A0000", "D00L05"),
    val(kOperatingWeight, "E00A0000", "D00L05", FieldRule::Positive),
};
// "B_MA0145": the outside surface areas of the tubes.
constexpr std::array<PageField, 5> kTubeAreaFields{
    val(kTubeAreaEffective, "E00A1200", "D00L04"), val(kTubeAreaFront, "E00A1200", "D00L04"),
    val(kTubeAreaRear, "E00A1200", "D00L04"),      val(kTubeAreaLength, "E00A1200", "D00L04"),
    val(kTubeAreaBends, "E00A1200", "D00L04"),
};
constexpr std::array<FieldBlock, 1> kVolumeBlocks{kVolumeFields};
constexpr std::array<FieldBlock, 1> kTubeAreaBlocks{kTubeAreaFields};
constexpr std::array<std::string_view, 1> kVolumeKeys{"B_MA0003"};
constexpr std::array<std::string_view, 1> kTubeAreaKeys{"B_MA0145"};

// Insulation kinds 1 to 6 of input items 179 and 1785.
std::string_view insulation_name(float kind) {
    static constexpr std::array<std::string_view, 6> kNames{"Mineral Wool", "Calcium silicate",
                                                            "Fiber glass",  "Cellular glass",
                                                            "Polyurethane", "Versi-Foam"};
    const int64_t k = trunc_to_int64(kind);
    return k >= 1 && k <= 6 ? kNames[static_cast<std::size_t>(k - 1)] : "-";
}

// The volumes, weights and tube areas of the two pages.
PageValues vessel_values() {
    const float u = ZTKS(comp::SHELL_SIDE);
    const float vd = u == 1 ? 1728.0f : 1e9f;
    const float ad = u == 1 ? 144.0f : 1e6f;
    const float wd = u == 2 ? 9.807f : 1.0f;
    PageValues v;
    auto& x = v.value;
    x[kShellVolume] = A(16, comp::SHELL_SIDE) / vd;
    x[kTubeVolume] = A(16, comp::TUBE_SIDE) / vd;
    x[kShellLiquidVolume] = x[kShellVolume] * A(29, comp::SHELL_SIDE);
    x[kTubeLiquidVolume] = x[kTubeVolume] * A(29, comp::TUBE_SIDE);
    x[kShellDensity] = gen::fluid_density(gen::kShellSide) > 0 ? gen::fluid_density(gen::kShellSide)
                                                                 : cell::water_density();
    x[kTubeDensity] = gen::fluid_density(gen::kTubeSide) > 0 ? gen::fluid_density(gen::kTubeSide)
                                                                 : cell::water_density();
    x[kShellLiquid] = cell::fluid_weight(comp::SHELL_SIDE) / wd;
    x[kTubeLiquid] = cell::fluid_weight(comp::TUBE_SIDE) / wd;
    x[kShellSurface] = cell::outside_surface(comp::SHELL_SIDE) / ad;
    x[kTubeSurface] = cell::outside_surface(comp::TUBE_SIDE) / ad;
    x[kShellInsulation] = A(26, comp::SHELL_SIDE);
    x[kTubeInsulation] = A(26, comp::TUBE_SIDE);
    x[kShellInsulationDensity] = A(26, comp::SHELL_SIDE) > 0 ? A(27, comp::SHELL_SIDE) : 0.0f;
    x[kTubeInsulationDensity] = A(26, comp::TUBE_SIDE) > 0 ? A(27, comp::TUBE_SIDE) : 0.0f;
    x[kShellInsulationWeight] =
        cell::vessel_insulation_weight() > 0 ? A(28, comp::SHELL_SIDE) / wd : 0.0f;
    x[kTubeInsulationWeight] = A(28, comp::TUBE_SIDE) / wd;
    x[kShellJacketWeight] =
        cell::vessel_extra_weight() > 0 ? A(24, comp::GENERAL_SETTINGS) / wd : 0.0f;
    x[kTubeJacketWeight] = cell::tube_side_extra_insulation_weight() / wd;
    x[kAdded2] = A(21, comp::TUBE_SIDE) / wd;
    x[kAdded3] = cell::third_added_weight() / wd;
    x[kVesselSurface] = cell::vessel_outside_surface() / ad;
    x[kAdded1] = A(21, comp::SHELL_SIDE) / wd;
    x[kBundleWeight] = ZDIMB(comp::GENERAL_CODES) / wd;
    x[kEmptyWeight] = ZNO(comp::GENERAL_CODES) / wd;
    x[kFullWeight] = ZDIMA(comp::GENERAL_CODES) / wd;
    x[kOperatingWeight] = cell::operating_weight() / wd;
    x[kTubeAreaEffective] = A(28, comp::TUBE_SIDE_2) / ad;
    x[kTubeAreaFront] = A(27, comp::TUBE_SIDE_2) / ad;
    x[kTubeAreaRear] = A(30, comp::TUBE_SIDE_2) / ad;
    x[kTubeAreaLength] = A(29, comp::TUBE_SIDE_2) / ad;
    x[kTubeAreaBends] = A(31, comp::TUBE_SIDE_2) / ad;
    v.text[kShellKind] = insulation_name(X(179));
    v.text[kTubeKind] = insulation_name(X(1785));
    return v;
}

constexpr std::array<FieldBlock, 4> kWindBlocks{kWindHead, kSpeed[0], kWindForce, kWindMoment[0]};
constexpr std::array<FieldBlock, 1> kCoefficientBlocks{kCoefficients};
constexpr std::array<FieldBlock, 2> kSeismicBlocks{kSeismicForces, kSeismicMoment[0]};
constexpr std::array<FieldBlock, 1> kSaddleBlocks{kSaddleReactions};
constexpr std::array<FieldBlock, 1> kVerticalBlocks{kVerticalReactions};
constexpr std::array<std::string_view, 1> kWindKeys{"B_MB0056"};
constexpr std::array<std::string_view, 1> kCoefficientKeys{"B_MB0137"};
constexpr std::array<std::string_view, 1> kSeismicKeys{"B_MB0140"};
constexpr std::array<std::string_view, 1> kSaddleKeys{"B_MB0067"};
constexpr std::array<std::string_view, 1> kVerticalKeys{"B_MB0079"};

}  // namespace

const PageTable kWindTable{kWindKeys, kWindBlocks};
const PageTable kSeismicCoefficientTable{kCoefficientKeys, kCoefficientBlocks};
const PageTable kSeismicForceTable{kSeismicKeys, kSeismicBlocks};
const PageTable kSaddleReactionTable{kSaddleKeys, kSaddleBlocks};
const PageTable kVerticalReactionTable{kVerticalKeys, kVerticalBlocks};
const PageTable kVesselVolumeTable{kVolumeKeys, kVolumeBlocks};
const PageTable kTubeAreaTable{kTubeAreaKeys, kTubeAreaBlocks};
const PageTable kSecondWindTable{kSecondWindKeys, kSecondWindBlocks};
const PageTable kSecondSeismicTable{kSecondSeismicKeys, kSecondSeismicBlocks};
const PageTable kSecondSaddleTable{kSecondSaddleKeys, kSecondSaddleBlocks};

std::string_view risk_category_text(float category) {
    static constexpr std::string_view kText = "   I  II IIIIV ";
    const int64_t c = trunc_to_int64(category);
    if (c < 0 || c > 4) return "-";
    return kText.substr(static_cast<std::size_t>(3 * c), 3);
}

std::string_view site_class_text(float site) {
    static constexpr std::string_view kLetters = "ABCDEF";
    const int64_t s = trunc_to_int64(site);
    if (s < 1 || s > 6) return "-";
    return kLetters.substr(static_cast<std::size_t>(s - 1), 1);
}

std::string_view velocity_pressure_rule(bool given) {
    return given ? "q given (input)" : "q = c*Kz*Kzt*f1*f2*V**2";
}

void B_WIND_SEISMIC_REPORT(std::string_view mode) {
    int64_t not_stored = 0;
    DSKIO(1, 1, 2, 129, not_stored);
    // A vessel without wind and seismic results gets the page that says so,
    // no page of zeros.
    if (not_stored != 0) {
        send_not_calculated_page(mode, FixedText<24>("Wind and Seismic"),
                                 "Wind and seismic loads: not calculated");
        return;
    }
    const auto& r = engine().records.read;
    const bool vertical = ZDIMC(comp::GENERAL_CODES) == 2;

    PageValues v;
    v.text[kWindCategory] = risk_category_text(r.word(wsr::SECOND_CATEGORY));
    v.text[kSpeedUnit] = ZTKS(comp::SHELL_SIDE) <= 1 ? "m/h " : "km/h";
    v.text[kRule] = velocity_pressure_rule(X(1778) > 0);
    v.text[kSeismicCategory] = risk_category_text(r.word(wsr::RISK_CATEGORY));
    v.text[kSite] = site_class_text(r.word(wsr::SITE_CLASS));
    // The wind moment of a vertical vessel on its supports is taken about
    // the seismic lever, of any other vessel about the wind arm.
    v.value[kLever] =
        vertical && ZMAT(comp::SUPPORT_FIRST) >= 1 ? r.word(wsr::LEVER_ARM) : r.word(wsr::WIND_ARM);
    const std::string note = bvos_text(1, X(97) == 0 || X(97) == 2 ? 48 : 49);
    v.text[kNote] = note;

    PageBuilder page;
    page.add(kWindHead, v);
    const int u = unit_index();
    page.add(kSpeed[u], v);
    page.add(kWindForce, v);
    page.add(kWindMoment[u], v);
    page.send(mode, "B_MB0056");
    report_toc_break();
    send_table_page(mode, "B_MB0137", kSeismicCoefficientTable, v);
    page.add(kSeismicForces, v);
    page.add(kSeismicMoment[u], v);
    page.send(mode, "B_MB0140");
    B_PAGE_HEADING(1, -2);
    const float kind = ZDIMC(comp::GENERAL_CODES);
    if (kind == 1) send_table_page(mode, "B_MB0067", kSaddleReactionTable, v);
    if (kind == 2) send_table_page(mode, "B_MB0079", kVerticalReactionTable, v);
    report_component_break();
    const PageValues vessel = vessel_values();
    send_table_page(mode, "B_MA0003", kVesselVolumeTable, vessel);
    send_table_page(mode, "B_MA0145", kTubeAreaTable, vessel);
    report_component_break();

    // The loads by the second method, when they were computed.
    const bool wind2 = r.word(wsr::SECOND_WIND_FORCE) > 0,
               seismic2 = r.word(wsr::SECOND_SEISMIC) > 0;
    if (wind2) {
        B_PAGE_HEADING(1, -2);
        page.add(kSecondWind, v);
        page.add(kSecondWindMoment[u], v);
        page.send(mode, "B_MB0005");
    }
    if (seismic2) {
        page.add(kSecondSeismic, v);
        page.add(kSecondSeismicMoment[u], v);
        page.send(mode, "B_MB0004");
    }
    if ((wind2 || seismic2) && kind == 1) {
        B_PAGE_HEADING(1, -2);
        send_table_page(mode, "B_MB0090", kSecondSaddleTable, v);
    }
}

}  // namespace hx
