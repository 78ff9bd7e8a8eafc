// B_PASS_PLATE_REPORT: the flat-plate check of a pass-partition plate (44,
// 45) or of the longitudinal baffle (114), TEMA RCB-9.132: for each of the
// three edge conditions the plate sides, the aspect ratio, the coefficient
// B, the allowable pressure difference and the required thickness
// t = b sqrt(q B / (1.5 S)) + c, with "*" at the governing condition; after
// the last pass-partition plate the flow areas of the channel cover against
// the tube flow area of one pass.
#include "reports/pressure/pass_plate_report.h"

#include <array>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/shells/plate_record.h"
#include "parts/shells/rear_cover_flow_areas.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/maincomp_section.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

constexpr std::string_view kIn = "D00L01";
constexpr std::string_view kArea = "D00L03";

enum : int {
    kName,
    kMaterial,
    kMark1,
    kMark2,
    kMark3,
    kVerdict,
    kQSource,
    kJudged,
    kNote1,
    kNote2
};
enum : int {
    kThickness,
    kPressure,
    kMinimum,
    kPasses,
    kTubes,
    kFactor,
};

constexpr std::array<PageField, 12> kPlateHead{
    txt(kName, "W01L20"),
    txt(kMaterial, "W00L56"),
    val(kThickness, "E00A8100", kIn),
    val(kPressure, "E00A1300", "D00L43"),
    val(kMinimum, "E00A8100", kIn),
    rec(1, plate::ALLOWANCE, "E00A8100", kIn),
    rec(1, plate::S, "E00A0200", "D00L28"),
    txt(kQSource, "W00L34"),
    unit_name("D00L01"),
    unit_name("D00L01"),
    unit_name("D00L43"),
    unit_name("D00L01"),
};
// One row per edge condition: sides a and b, a/b, coefficient, allowable
// pressure (held in the stress unit, printed in the job's pressure unit like
// the pressure difference q above it), required thickness and the mark.
constexpr std::array<PageField, 7> kEdge1{
    rec(1, plate::LONG_SIDE_FIRST, "E00L8200"),
    rec(1, plate::SHORT_SIDE_FIRST, "E00L8200"),
    rec(1, plate::RATIO_FIRST, "E00L3300"),
    rec(1, plate::FACTOR_FIRST, "E00L3300"),
    rec_pressure(1, plate::ALLOWABLE_FIRST, "E00L1300", {}),
    rec(1, plate::REQUIRED_FIRST, "E00L8100"),
    txt(kMark1, "W00L01"),
};
constexpr std::array<PageField, 7> kEdge2{
    rec(1, plate::LONG_SIDE_FIRST + 1, "E00L8200"),
    rec(1, plate::SHORT_SIDE_FIRST + 1, "E00L8200"),
    rec(1, plate::RATIO_FIRST + 1, "E00L3300"),
    rec(1, plate::FACTOR_FIRST + 1, "E00L3300"),
    rec_pressure(1, plate::ALLOWABLE_FIRST + 1, "E00L1300", {}),
    rec(1, plate::REQUIRED_FIRST + 1, "E00L8100"),
    txt(kMark2, "W00L01"),
};
constexpr std::array<PageField, 7> kEdge3{
    rec(1, plate::LONG_SIDE_FIRST + 2, "E00L8200"),
    rec(1, plate::SHORT_SIDE_FIRST + 2, "E00L8200"),
    rec(1, plate::RATIO_FIRST + 2, "E00L3300"),
    rec(1, plate::FACTOR_FIRST + 2, "E00L3300"),
    rec_pressure(1, plate::ALLOWABLE_FIRST + 2, "E00L1300", {}),
    rec(1, plate::REQUIRED_FIRST + 2, "E00L8100"),
    txt(kMark3, "W00L01"),
};
// The edge condition judged and why, the verdict, and the note on a
// pressure difference that was not given (blank lines when it was).
constexpr std::array<PageField, 4> kVerdictLine{txt(kJudged, "W00L50"), txt(kVerdict, "W00L48"),
                                                txt(kNote1, "W00L78"), txt(kNote2, "W00L78")};
constexpr std::array<PageField, 2> kIntegers{lit("I00L", "1"), lit("I00L", "1")};

constexpr std::array<FieldBlock, 6> kPlateBlocks{kPlateHead, kEdge1,       kEdge2,
                                                 kEdge3,     kVerdictLine, kIntegers};
constexpr std::array<std::string_view, 2> kPlateKeys{"B_AC0040", "B_AC0143"};

}  // namespace

const PageTable kPassPlateTable{kPlateKeys, kPlateBlocks};

int judged_condition(int64_t c) {
    const auto& r = engine().records.read;
    if (r.word(plate::JUDGED_CONDITION) > 0) return trunc_to_int(r.word(plate::JUDGED_CONDITION));
    return A(21, c) > 0 ? trunc_to_int(A(21, c)) : trunc_to_int(r.word(plate::GOVERNING));
}

PlatePageTexts plate_page_texts(int64_t c, int judged) {
    const auto& r = engine().records.read;
    PlatePageTexts t;
    const std::string g = std::to_string(judged);
    switch (static_cast<plate::EdgeSource>(trunc_to_int(r.word(plate::EDGE_SOURCE)))) {
        case plate::EdgeSource::given:
            t.judged = g + ", as the job gives it";
            break;
        case plate::EdgeSource::construction:
            t.judged = g + ", plate welded on three sides (bonnet or cover)";
            break;
        default:
            t.judged = g + ", the most onerous (the job gives none)";
            break;
    }
    const auto source = static_cast<plate::QSource>(trunc_to_int(r.word(plate::Q_SOURCE)));
    if (source != plate::QSource::tema_minimum && source != plate::QSource::plate_as_built) {
        t.q_source = "q given";
        return t;
    }
    t.q_source = "q not given: a stand-in, see below";
    const int j = trunc_to_int(r.word(plate::STAND_IN_CONDITION));
    // The stand-in is the allowable of the condition judged when the job or
    // the construction chose one, else the largest of the three.
    const std::string which =
        std::to_string(j) + (r.word(plate::EDGE_SOURCE) > 0 ? " (the condition judged)"
                                                            : " (the largest of the three)");
    if (source == plate::QSource::plate_as_built) {
        t.note1 = "q not given: in its place stands what the plate as built, t, carries";
        t.note2 = "on edge condition " + which + ", 1.5*S*(t-c)**2/(B*b**2)";
    } else if (c == 114) {
        t.note1 = "q not given: in its place stands what a pass-partition plate of the TEMA";
        t.note2 = "minimum tm carries on edge condition " + which;
    } else {
        t.note1 = "q not given: in its place stands what a plate of the TEMA minimum tm carries";
        t.note2 = "on edge condition " + which + ", 1.5*S*(tm-c)**2/(B*b**2)";
    }
    return t;
}

namespace {

// "B_AC0136": the flow areas of the channel cover.
enum : int {
    kDiameter,
    kDishRadius,
    kFlangeLength,
    kPassCount,
    kTubeOd,
    kTubeWall,
    kTubeCount,
    kDepth,
    kSegment,
    kFlangeArea,
    kDishShare,
    kBetweenPasses,
    kOneTube,
    kOnePass,
    kAreaFactor,
    kRequired,
};
constexpr std::array<PageField, 17> kFlowFields{
    val(kDiameter, "E00A8200", kIn),     val(kDishRadius, "E00A8200", kIn),
    val(kFlangeLength, "E00A8200", kIn), val(kPassCount, "E00L0000"),
    val(kTubeOd, "E00A8200", kIn),       val(kTubeWall, "E00A8200", kIn),
    val(kTubeCount, "E00L0000"),         val(kDepth, "E00A8200", kIn),
    val(kSegment, "E00A1000", kArea),    val(kFlangeArea, "E00A1000", kArea),
    val(kDishShare, "E00A1000", kArea),  val(kBetweenPasses, "E00A1000", kArea),
    val(kOneTube, "E00A8200", kArea),    val(kOnePass, "E00A1000", kArea),
    val(kAreaFactor, "E00L1100"),        val(kBetweenPasses, "E00A1000", kArea),
    val(kRequired, "E00A1000", kArea),
};
constexpr std::array<FieldBlock, 1> kFlowBlocks{kFlowFields};
constexpr std::array<std::string_view, 1> kFlowKeys{"B_AC0136"};

}  // namespace

const PageTable kFlowAreaTable{kFlowKeys, kFlowBlocks};

void B_PASS_PLATE_REPORT(std::string_view mode, int64_t c) {
    int64_t not_stored = 0;
    DSKIO(1, 1, 1, c, not_stored);
    const auto& r = engine().records.read;
    PageValues v;
    std::array<std::string_view, 3> marks{" ", " ", " "};
    const int g = judged_condition(c);
    if (g >= 1 && g <= 3) marks[static_cast<std::size_t>(g - 1)] = "*";
    v.text[kMark1] = marks[0];
    v.text[kMark2] = marks[1];
    v.text[kMark3] = marks[2];

    // A plate never calculated (side a of 0, also a record never stored)
    // gets the page that says so, never a page of zeros.
    const std::string name =
        c == 114 ? std::string("Longitudinal Baffle") : std::string(BVOD_ENTRY(2, 195 + c));
    if (ZMAT(c) > 0 && (not_stored != 0 || !(r.word(plate::SIDE_A) > 0))) {
        send_not_calculated_page(mode, FixedText<24>(name), "Plate: not calculated");
    } else if (ZMAT(c) > 0) {
        const std::string material = material_text(3, ZMAT(c));
        v.text[kName] = name;
        v.text[kMaterial] = material;
        v.value[kThickness] = ZTKS(c);
        // The plate record holds the pressure difference in the job's
        // pressure unit (given, or its stand-in divided back by the unit
        // factor): printed as it stands, with no second unit factor on it.
        v.value[kPressure] = r.word(plate::Q);
        v.value[kMinimum] = c == 114 ? r.word(plate::BAFFLE_MINIMUM) : r.word(plate::TEMA_MINIMUM);
        const PlatePageTexts texts = plate_page_texts(c, g);
        v.text[kQSource] = texts.q_source;
        v.text[kJudged] = texts.judged;
        v.text[kNote1] = texts.note1;
        v.text[kNote2] = texts.note2;
        // The verdict: the plate against the required thickness of the
        // edge condition judged (the calculation's own
        // tolerance of 0.00001), then against its minimum. A plate short
        // of either has the warning of the calculation (356, 753).
        const float required = g >= 1 && g <= 3 ? r.word(plate::REQUIRED_FIRST + g - 1) : 0.0f;
        if (ZTKS(c) < required - 0.00001f)
            v.text[kVerdict] = "t BELOW THE REQUIRED THICKNESS (Warning 356)";
        else if (ZTKS(c) < v.value[kMinimum])
            v.text[kVerdict] = "t BELOW THE MINIMUM THICKNESS (Warning 753)";
        else
            v.text[kVerdict] = "ok, t meets the required and minimum thickness";
        send_table_page(mode, c == 114 ? "B_AC0143" : "B_AC0040", kPassPlateTable, v);
    }

    // The flow areas after the last pass-partition plate.
    const bool last =
        (c == 45 && ZMAT(comp::FRONT_PASS_PLATE) > 0 && ZMAT(comp::REAR_PASS_PLATE) > 0) ||
        (c == 44 && ZMAT(comp::FRONT_PASS_PLATE) > 0 && !(ZMAT(comp::REAR_PASS_PLATE) > 0));
    const auto& fa = engine().flow_areas.word;
    if (!last || !(fa(flw::INSIDE_DIAMETER) > 0) || !(fa(flw::TURNAROUND_AREA) > 0)) return;
    PageValues a;
    a.value[kDiameter] = fa(flw::INSIDE_DIAMETER);
    a.value[kDishRadius] = fa(flw::DISH_RADIUS);
    a.value[kFlangeLength] = fa(flw::STRAIGHT_FLANGE);
    a.value[kPassCount] = fa(flw::PASSES);
    a.value[kTubeOd] = fa(flw::TUBE_OD);
    a.value[kTubeWall] = fa(flw::TUBE_THICKNESS);
    a.value[kTubeCount] = fa(flw::TUBE_COUNT);
    a.value[kDepth] = fa(flw::DISH_DEPTH);
    a.value[kSegment] = fa(flw::SEGMENT_AREA);
    a.value[kFlangeArea] = fa(flw::FLANGE_BAND);
    a.value[kDishShare] = fa(flw::PER_PASS_SEGMENT);
    a.value[kBetweenPasses] = fa(flw::TURNAROUND_AREA);
    a.value[kOneTube] = fa(flw::ONE_TUBE_AREA);
    a.value[kOnePass] = fa(flw::ONE_PASS_AREA);
    a.value[kAreaFactor] = ZMAT(comp::GENERAL_CODES) == 3 ? 1.3f : 1.0f;
    a.value[kRequired] = fa(flw::REQUIRED_AREA);
    report_component_break();
    send_table_page(mode, "B_AC0136", kFlowAreaTable, a);
}

}  // namespace hx
