// The pressure-area pages of the reinforcement report, run beside the
// area replacement of UG-37: the areas within the limits LR along the shell
// (8 t, 10 t or 8 (t + te) by the pad) and LH along the neck, the pressure
// area Ap, the average and circumferential membrane stresses, the local
// membrane stress PL = max(2 sigma_avg - sigma_circ, sigma_circ) against
// Sallow and the largest pressure Pmax = min(Pmax1, Pmax2) against P. Every
// value is the calculation's mean-radius evaluation kept in the pad record.
#include <array>
#include <string>

#include "output/report_marks.h"
#include "parts/nozzles/pad_record.h"
#include "parts/shells/cylinder_record.h"
#include "reports/nozzles/reinforcement_pages.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/maincomp_section.h"

namespace hx::reinf {

namespace {

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kArea = "D00L03";
constexpr std::string_view kTemp = "D00L11";
constexpr std::string_view kStress = "D00L48";

constexpr PageField length(int n, FieldRule rule = FieldRule::Always) {
    return composite(pad_at(n), "E00A8100", kLen, rule);
}
constexpr PageField area(int n, FieldRule rule = FieldRule::Always) {
    return composite(pad_at(n), "E00A8100", kArea, rule);
}
constexpr PageField stress(int n) {
    return composite(pad_at(n), "E00A0200", kStress);
}
constexpr FieldRule kDash = FieldRule::Positive;

enum : int { kName, kHost, kNeck, kPad, kSketch, kCase, kWidthText, kPlMark, kPMark };
enum : int { kSv, kSn, kSp };

// B_AC0014: the materials.
constexpr std::array<PageField, 4> kMaterials{txt(kName, "W00L24"), txt(kHost, "W00L56"),
                                              txt(kNeck, "W00L56"), txt(kPad, "W00L56")};
constexpr std::array<FieldBlock, 1> kMaterialsBlocks{kMaterials};
constexpr std::array<std::string_view, 1> kMaterialsKeys{"B_AC0014"};

// B_AC0089: design data and the limits LR and LH.
constexpr std::array<PageField, 16> kData{composite_pressure(neck_at(17), "E00A0300"),
                                          composite(neck_at(18), "E00A1100", kTemp),
                                          length(pad::D2_T),
                                          length(pad::TNA_AREAS),
                                          length(pad::PA_PAD_THICKNESS, kDash),
                                          length(pad::PA_PAD_WIDTH, kDash),
                                          length(pad::PA_HOST_DIAMETER),
                                          length(pad::PA_NECK_DIAMETER),
                                          val(kSv, "E00A0200", kStress),
                                          val(kSn, "E00A0200", kStress),
                                          val(kSp, "E00A0200", kStress, kDash),
                                          txt(kSketch, "W00L08"),
                                          txt(kCase, "W00L03"),
                                          txt(kWidthText, "W00L14"),
                                          length(pad::PA_LR),
                                          length(pad::PA_LH)};
constexpr std::array<FieldBlock, 1> kDataBlocks{kData};
constexpr std::array<std::string_view, 1> kDataKeys{"B_AC0089"};

// B_AC0127: the areas.
constexpr std::array<PageField, 9> kAreas{composite(pad_at(pad::PA_LAMBDA), "E00L4400"),
                                          area(pad::PA_A1),
                                          area(pad::PA_A2),
                                          area(pad::PA_A3, kDash),
                                          area(pad::PA_A41),
                                          area(pad::PA_A42),
                                          area(pad::PA_A43),
                                          area(pad::PA_A5, kDash),
                                          area(pad::PA_AT)};
constexpr std::array<FieldBlock, 1> kAreasBlocks{kAreas};
constexpr std::array<std::string_view, 1> kAreasKeys{"B_AC0127"};

// B_AC0128: the radius, the pressure area and the effective thickness.
constexpr std::array<PageField, 4> kForces{length(pad::PA_R), length(pad::RN), area(pad::PA_AP),
                                           length(pad::PA_TEFF)};
constexpr std::array<FieldBlock, 1> kForcesBlocks{kForces};
constexpr std::array<std::string_view, 1> kForcesKeys{"B_AC0128"};

// B_AC0129: the stresses and the allowable pressure.
constexpr std::array<PageField, 10> kStresses{
    stress(pad::PA_SIGMA_AVG),
    stress(pad::PA_SIGMA_CIRC),
    stress(pad::PA_PL),
    stress(pad::PA_ALLOWABLE),
    txt(kPlMark, "W00L03"),
    composite_pressure(pad_at(pad::PA_PMAX1), "E00A1300"),
    composite_pressure(pad_at(pad::PA_PMAX2), "E00A1300"),
    composite_pressure(pad_at(pad::PA_PMAX), "E00A1300"),
    composite_pressure(pad_at(pad::PA_PRESSURE), "E00A1300"),
    txt(kPMark, "W00L03")};
constexpr std::array<FieldBlock, 1> kStressesBlocks{kStresses};
constexpr std::array<std::string_view, 1> kStressesKeys{"B_AC0129"};

}  // namespace

const PageTable kPaMaterialsTable{kMaterialsKeys, kMaterialsBlocks};
const PageTable kPaDataTable{kDataKeys, kDataBlocks};
const PageTable kPaAreasTable{kAreasKeys, kAreasBlocks};
const PageTable kPaForcesTable{kForcesKeys, kForcesBlocks};
const PageTable kPaStressesTable{kStressesKeys, kStressesBlocks};

std::string_view pad_width_case(float t, float te, float LR) {
    if (te > 0 && LR == 8 * (t + te)) return "(4)";
    if (LR == 10 * t) return "(3)";
    return "(1)";
}

void send_pressure_area_pages(const ReinfFrame& f) {
    // The method did not run for this opening (a host it does not cover).
    if (!(pad_word(pad::PA_AT) > 0)) {
        send_not_calculated_page(f.mode, f.name, "Pressure-area method: not calculated");
        return;
    }
    PageValues v;
    v.text[kName] = f.name.view();
    const std::string host = material_text(3, host_word(cyl::MATERIAL));
    const std::string neck = material_text(3, neck_word(14));
    const bool pad = pad_word(pad::PA_PAD_THICKNESS) > 0 && pad_word(pad::PAD_MATERIAL) > 0;
    const std::string padm = pad ? material_text(3, pad_word(pad::PAD_MATERIAL)) : std::string("-");
    v.text[kHost] = host;
    v.text[kNeck] = neck;
    v.text[kPad] = padm;
    B_PAGE_HEADING(1, -2);
    send_table_page(f.mode, "B_AC0014", kPaMaterialsTable, v);

    v.value[kSv] = host_word(cyl::UNFACTORED_ALLOWABLE) > 0 ? host_word(cyl::UNFACTORED_ALLOWABLE)
                                                            : host_word(cyl::ALLOWABLE_STRESS);
    v.value[kSn] = neck_word(27) > 0 ? neck_word(27) : neck_word(6);
    v.value[kSp] = pad ? pad_word(pad::PAD_STRESS) : 0.0f;
    v.text[kSketch] = f.sketch_label;
    const std::string_view width_case =
        pad_width_case(pad_word(pad::D2_T), pad_word(pad::PA_PAD_THICKNESS), pad_word(pad::PA_LR));
    v.text[kCase] = width_case;
    v.text[kWidthText] = width_case == "(4)" ? "8*(t+te)" : width_case == "(3)" ? "10*t" : "8*t";
    send_table_page(f.mode, "B_AC0089", kPaDataTable, v);
    send_table_page(f.mode, "B_AC0127", kPaAreasTable, v);

    B_PAGE_HEADING(1, -2);
    send_table_page(f.mode, "B_AC0128", kPaForcesTable, v);
    // A stress or a pressure equal to its limit is acceptable.
    v.text[kPlMark] = pad_word(pad::PA_PL) <= pad_word(pad::PA_ALLOWABLE) ? "OK " : "***";
    v.text[kPMark] = pad_word(pad::PA_PRESSURE) <= pad_word(pad::PA_PMAX) ? "OK " : "***";
    send_table_page(f.mode, "B_AC0129", kPaStressesTable, v);
}

}  // namespace hx::reinf
