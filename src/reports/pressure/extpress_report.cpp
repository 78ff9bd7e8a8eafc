// B_EXTPRESS_REPORT: the UG-28 external-pressure page of a cylinder: design
// data, lengths and the ratios L/Do and Do/t, factor A (UG-28(c), or
// 1.1/(Do/t)^2 for Do/t below 4), the material chart of Section II Part D
// Subpart 3 with factor B, the equation of the allowable pressure Pa and the
// failure mark when the design pressure exceeds Pa. Heads, covers, cones
// and the Division 2 pages are not written by this writer yet: it sends no
// page for them.
#include "reports/pressure/extpress_report.h"

#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "material/mat_prop.h"
#include "output/report_marks.h"
#include "reports/page/page_engine.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/intpress_pages.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

struct ChartName {
    int number;
    std::string_view name;
};

// Non-ferrous charts of Section II Part D Subpart 3 by chart number.
constexpr std::array<ChartName, 31> kNonFerrous{{
    {1, "NFN-1"},   {2, "NFA-1"},  {6, "NFN-2"},   {7, "NFN-3"},   {8, "NFN-4"},   {9, "NFC-1"},
    {10, "NFC-2"},  {11, "NFC-3"}, {12, "NFC-4"},  {14, "NFA-6"},  {15, "NFN-5"},  {22, "NFT-1"},
    {24, "NFN-6"},  {25, "NFN-7"}, {27, "NFN-8"},  {28, "NFT-2"},  {29, "NFN-9"},  {33, "NFN-10"},
    {34, "NFN-11"}, {35, "NFZ-1"}, {36, "NFN-12"}, {37, "NFN-13"}, {38, "NFN-14"}, {39, "NFN-15"},
    {40, "NFN-16"}, {41, "NFZ-2"}, {42, "NFT-3"},  {44, "NFN-17"}, {47, "NFN-20"}, {48, "NFC-6"},
    {0, ""},
}};

constexpr std::array<std::string_view, 7> kCarbonSteel{"",          "CS-1", "CS-2", "CS-3",
                                                       "CS-4 Cl 1", "CS-5", "CS-6"};
constexpr std::array<std::string_view, 6> kHighAlloy{"", "HA-1", "HA-2", "HA-3", "HA-4", "HA-5"};

// Text slots and value slots of the cylinder page.
enum : int {
    kTubeNote,
    kMaterial,
    kRadiography,
    kFactorText,
    kASource,
    kChart,
    kEquation,
    kFailure
};
enum : int { kP, kFactor, kChartB };

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kStress = "D00L48";

constexpr std::array<PageField, 28> kCylinderBlock{
    txt(kTubeNote, "W00L23"),        txt(kMaterial, "W00L60"),
    val(kP, "E00A2400", kStress),    rec(1, 59, "E00A1100", "D00L11"),
    rec(1, 61, "E00A4200", kLen),    rec(1, 62, "E00A4200", kLen),
    txt(kRadiography, "W00L08"),     rec(2, 14, "E00A4200", kLen),
    rec(1, 54, "E00A4100", kLen),    rec(1, 57, "E00A4100", kLen),
    txt(kFactorText, "W00L26"),      val(kFactor, "E00L2200", {}, FieldRule::Positive),
    rec(1, 99, "E00A8100", kLen),    rec(1, 53, "E00A4200", kLen),
    rec(1, 71, "E00A4200", kLen),    rec(1, 72, "E00L8200"),
    rec(1, 73, "E00L8200"),          val(kChartB, "E00A0200", kStress, FieldRule::Positive),
    rec(1, 76, "E00A0000", kStress), txt(kASource, "W00L13"),
    rec(1, 74, "E00L6600"),          txt(kChart, "W00L13"),
    rec(1, 75, "E00L0200"),          txt(kEquation, "W00L24"),
    rec(1, 77, "E00A2400", kStress), val(kP, "E00A2400", kStress),
    txt(kFailure, "W00L70"),         rec(2, 13, "E00A4100", kLen)};
constexpr std::array<FieldBlock, 1> kCylinderBlocks{kCylinderBlock};
constexpr std::array<std::string_view, 1> kCylinderKeys{"B_AC0002"};

}  // namespace

const PageTable kExternalCylinderTable{kCylinderKeys, kCylinderBlocks};

std::string_view external_chart_name(int family, int number) {
    switch (family) {
        case 1:
            if (number >= 1 && number <= 6) return kCarbonSteel[static_cast<std::size_t>(number)];
            if (number == 10) return "CS-4 Cl 2";
            return {};
        case 2:
            if (number >= 1 && number <= 5) return kHighAlloy[static_cast<std::size_t>(number)];
            return {};
        case 3:
            for (const ChartName& c : kNonFerrous)
                if (c.number == number && number > 0) return c.name;
            return {};
        case 4:
            if (number == 1) return "HT-1";
            if (number == 2) return "HT-2";
            return {};
        default:
            return {};
    }
}

float external_pressure_factor(float item_1106) {
    if (!(item_1106 > 0)) return 1.0f;
    const float v = item_1106 >= 1 ? item_1106 / 100 : item_1106;
    return std::min(v, 1.0f);
}

void B_EXTPRESS_REPORT(std::string_view mode, int64_t component, int64_t page_counter,
                       int64_t /*case_number*/, const FixedText<24>& /*name*/) {
    using intpress::word;
    EngineState& e = engine();
    int32_t rich = 0;
    rtf_is_enabled(rich);
    const bool rich_text = rich > 0;
    const float f = external_pressure_factor(X(1106));
    const bool factor_applies = trunc_to_int64(X(1105)) == 2;
    const float p = std::fabs(word(1, 58));

    e.material.result_name.assign("");
    float temperature = 0.0f;
    B_GET_MAT_PROP(3, word(1, 60), temperature, 0.0f, 0.0f);
    const std::string material = trimmed_text(e.material.result_name.view());
    const int own_chart = static_cast<int>(trunc_to_int64(e.material.result(18)));

    int64_t selector = trunc_to_int64(word(1, 15) + 1);
    if (selector == 9) selector = 7;
    if (selector != 1) return;  // only the cylinder page is written here
    if (X(1109) == 2) return;   // the Division 2 block is not written yet

    std::string_view m = mode;
    while (!m.empty() && m.back() == ' ') m.remove_suffix(1);
    if (m == "DO" && page_counter % 2 != 0) B_PAGE_HEADING(1, -2);

    // The chart: by family and number, else the material's own chart.
    const int family = static_cast<int>(trunc_to_int64(word(2, 2)));
    int number = static_cast<int>(trunc_to_int64(word(2, 3)));
    if (number < 1) number = own_chart;
    std::string chart(external_chart_name(family, number));
    if (chart.empty()) {
        B_GET_MAT_PROP(14, word(1, 60), temperature, 0.0f, 0.0f);
        chart = trimmed_text(e.material.result_name.view().substr(0, 13));
        // CS-3 holds up to 300 F; above it CS-2 applies. The limit is
        // compared in the job's temperature unit.
        const float limit = ZTKS(124) > 1 ? (300.0f - 32.0f) / 1.8f : 300.0f;
        if (chart == "CS-3" && word(1, 59) > limit) chart = "CS-2";
        e.material.result_name.assign(material);
    }

    PageValues v;
    const std::string tube_note =
        (X(101) == 2 && component == 38) ? trimmed_text(BVOS_ENTRY(1, 75)) : " ";
    v.text[kTubeNote] = tube_note;
    v.text[kMaterial] = material;
    v.value[kP] = p;
    const std::string radiography =
        component == 38
            ? "-"
            : trimmed_text(BVOS_ENTRY(3, 19 + static_cast<int>(trunc_to_int64(word(1, 12)))));
    v.text[kRadiography] = radiography;
    const std::string factor_text =
        factor_applies ? std::string(BVOS_ENTRY(1, 109).substr(0, 26)) : " ";
    v.text[kFactorText] = factor_text;
    v.value[kFactor] = factor_applies ? f : 0.0f;
    v.value[kChartB] = word(2, 12);
    const float do_t = word(1, 73);
    v.text[kASource] = do_t < 4 ? (rich_text ? "EQUATION00047" : "1.1/Dot**2") : "SII-D-FigG";
    v.text[kChart] = chart;
    const bool b_zero = word(1, 75) == 0;
    std::string_view eq;
    if (do_t >= 10)
        eq = b_zero ? (rich_text ? "EQUATION00046" : "2*A*ME / (3*Dot)")
                    : (factor_applies ? (rich_text ? "EQUATION00045" : "4*2*B*f/ (3*Dot)")
                                      : (rich_text ? "EQUATION00044" : "4*B / (3*Dot)"));
    else
        eq = b_zero ? (rich_text ? "EQUATION00052" : "(2*SE/Dot)*(1-1/Dot)")
                    : (rich_text ? "EQUATION00051" : "B*((2.167/Dot)-0.0833)");
    v.text[kEquation] = eq;
    const std::string failure = p > word(1, 77) ? trimmed_text(BVOS_ENTRY(1, 47)) : " ";
    v.text[kFailure] = failure;
    send_table_page(mode, "B_AC0002", kExternalCylinderTable, v);
}

}  // namespace hx
