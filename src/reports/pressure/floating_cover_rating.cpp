// B_FLOATING_COVER_RATING_REPORT: the shell-side rating of the floating-head
// cover. The shell-side pressure P' acts on the cover's convex side; UG-33(c)
// takes the dish as a sphere of outside radius Ro: factor A = 0.125/(Ro/t),
// factor B from the material's chart (Section II Part D Subpart 3) at the
// temperature, Pa = B/(Ro/t), or 0.0625 E/(Ro/t)^2 left of the material
// line. The design column is the corroded cover (t less both allowances) at
// the design temperature, the other the new cover at the ambient
// temperature; Pa of each is the MAWP the summary lists for the shell side.
#include "reports/pressure/floating_cover_rating.h"

#include <array>
#include <string>

#include "data/engine_state.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/extpress_report.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

enum : int { kName, kMaterial, kChart1, kChart2, kRule1, kRule2, kVerdict };
enum : int { kP, kT1, kT2, kThk1, kThk2, kRo1, kRo2, kRoT1, kRoT2, kA1, kA2 };
enum : int { kE1 = kA2 + 1, kE2, kB1, kB2, kPa1, kPa2 };

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kStress = "D00L48";

// A pressure held in the stress unit, printed in the job's pressure unit.
constexpr PageField pressure(int slot) {
    return {FieldSource::Value,  slot, 0, "E00A2200", "D00L43", FieldRule::Always, {},
            FieldScale::Pressure};
}
// Factor B: "-" where A lies left of the material line.
constexpr PageField factor_b(int slot) {
    return val(slot, "E00A0200", kStress, FieldRule::Positive);
}

constexpr std::array<PageField, 26> kFields{txt(kName, "W00L24"),
                                            txt(kMaterial, "W00L60"),
                                            pressure(kP),
                                            val(kT1, "E00A1100", "D00L11"),
                                            val(kT2, "E00A1100", "D00L11"),
                                            val(kThk1, "E00A8100", kLen),
                                            val(kThk2, "E00A8100", kLen),
                                            val(kRo1, "E00A8100", kLen),
                                            val(kRo2, "E00A8100", kLen),
                                            val(kRoT1, "E00L8200"),
                                            val(kRoT2, "E00L8200"),
                                            val(kA1, "E00L6600"),
                                            val(kA2, "E00L6600"),
                                            txt(kChart1, "W00L13"),
                                            txt(kChart2, "W00L13"),
                                            val(kE1, "E00A0000", kStress),
                                            val(kE2, "E00A0000", kStress),
                                            factor_b(kB1),
                                            factor_b(kB2),
                                            txt(kRule1, "W00L17"),
                                            txt(kRule2, "W00L17"),
                                            val(kPa1, "E00A2200", kStress),
                                            val(kPa2, "E00A2200", kStress),
                                            pressure(kPa1),
                                            pressure(kPa2),
                                            txt(kVerdict, "W00L40")};
constexpr std::array<FieldBlock, 1> kBlocks{kFields};
constexpr std::array<std::string_view, 1> kKeys{"B_AC0171"};

std::string chart_of(const CoverExternalCase& c) {
    return std::string(external_chart_name(static_cast<int>(trunc_to_int64(c.chart_family)),
                                           static_cast<int>(trunc_to_int64(c.chart_number))));
}

}  // namespace

const PageTable kFloatingCoverRatingTable{kKeys, kBlocks};

std::string_view cover_rating_rule(const CoverExternalCase& c) {
    return c.factor_b > 0 ? "B/(Ro/t)" : "0.0625E/(Ro/t)**2";
}

std::string_view cover_rating_verdict(float p_reversed, float pa) {
    return p_reversed <= pa ? "ok, P' within Pa" : "FAILS, P' above Pa";
}

void B_FLOATING_COVER_RATING_REPORT(std::string_view mode, const FixedText<24>& name) {
    const FloatingCoverRating& r = engine().float_head.cover_rating;
    if (!r.evaluated) return;
    const std::string material = material_text(3, r.material);
    const std::string chart1 = chart_of(r.design), chart2 = chart_of(r.ambient);
    PageValues v;
    v.text[kName] = name.view();
    v.text[kMaterial] = material;
    v.text[kChart1] = chart1.empty() ? std::string_view("-") : std::string_view(chart1);
    v.text[kChart2] = chart2.empty() ? std::string_view("-") : std::string_view(chart2);
    v.text[kRule1] = cover_rating_rule(r.design);
    v.text[kRule2] = cover_rating_rule(r.ambient);
    v.text[kVerdict] = cover_rating_verdict(r.p_reversed, r.design.pa);
    v.value[kP] = r.p_reversed;
    const CoverExternalCase* cases[2] = {&r.design, &r.ambient};
    for (int i = 0; i < 2; ++i) {
        const CoverExternalCase& c = *cases[i];
        v.value[kT1 + i] = c.temperature;
        v.value[kThk1 + i] = c.t;
        v.value[kRo1 + i] = c.ro;
        v.value[kRoT1 + i] = c.ro_t;
        v.value[kA1 + i] = c.factor_a;
        v.value[kE1 + i] = c.modulus;
        v.value[kB1 + i] = c.factor_b;
        v.value[kPa1 + i] = c.pa;
    }
    send_table_page(mode, "B_AC0171", kFloatingCoverRatingTable, v);
}

}  // namespace hx
