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
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/maincomp_section.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

constexpr std::string_view kIn = "D00L01";
constexpr std::string_view kArea = "D00L03";

enum : int { kName, kMaterial, kMark1, kMark2, kMark3, kVerdict };
enum : int {
    kThickness,
    kPressure,
    kMinimum,
    kPasses,
    kTubes,
    kFactor,
};

constexpr std::array<PageField, 11> kPlateHead{
    txt(kName, "W01L20"),
    txt(kMaterial, "W00L56"),
    val(kThickness, "E00A8100", kIn),
    val(kPressure, "E00A1300", "D00L43"),
    val(kMinimum, "E00A8100", kIn),
    rec(1, 12, "E00A8100", kIn),
    rec(1, 11, "E00A0200", "D00L28"),
    unit_name("D00L01"),
    unit_name("D00L01"),
    unit_name("D00L43"),
    unit_name("D00L01"),
};
// One row per edge condition: sides a and b, a/b, coefficient, allowable
// pressure (held in the stress unit, printed in the job's pressure unit like
// the pressure difference q above it), required thickness and the mark.
constexpr std::array<PageField, 7> kEdge1{
    rec(1, 25, "E00L8200"),
    rec(1, 28, "E00L8200"),
    rec(1, 22, "E00L3300"),
    rec(1, 1, "E00L3300"),
    rec_pressure(1, 4, "E00L1300", {}),
    rec(1, 14, "E00L8100"),
    txt(kMark1, "W00L01"),
};
constexpr std::array<PageField, 7> kEdge2{
    rec(1, 26, "E00L8200"),
    rec(1, 29, "E00L8200"),
    rec(1, 23, "E00L3300"),
    rec(1, 2, "E00L3300"),
    rec_pressure(1, 5, "E00L1300", {}),
    rec(1, 15, "E00L8100"),
    txt(kMark2, "W00L01"),
};
constexpr std::array<PageField, 7> kEdge3{
    rec(1, 27, "E00L8200"),
    rec(1, 30, "E00L8200"),
    rec(1, 24, "E00L3300"),
    rec(1, 3, "E00L3300"),
    rec_pressure(1, 6, "E00L1300", {}),
    rec(1, 16, "E00L8100"),
    txt(kMark3, "W00L01"),
};
constexpr std::array<PageField, 1> kVerdictLine{txt(kVerdict, "W00L48")};
constexpr std::array<PageField, 2> kIntegers{lit("I00L", "1"), lit("I00L", "1")};

constexpr std::array<FieldBlock, 6> kPlateBlocks{kPlateHead, kEdge1,       kEdge2,
                                                 kEdge3,     kVerdictLine, kIntegers};
constexpr std::array<std::string_view, 2> kPlateKeys{"B_AC0040", "B_AC0143"};

}  // namespace

const PageTable kPassPlateTable{kPlateKeys, kPlateBlocks};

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
    const int64_t g = A(21, c) > 0 ? trunc_to_int64(A(21, c)) : trunc_to_int64(r.word(31));
    if (g >= 1 && g <= 3) marks[static_cast<std::size_t>(g - 1)] = "*";
    v.text[kMark1] = marks[0];
    v.text[kMark2] = marks[1];
    v.text[kMark3] = marks[2];

    // A plate never calculated (word 17 of 0, also a record never stored)
    // gets the page that says so, never a page of zeros.
    const std::string name =
        c == 114 ? std::string("Longitudinal Baffle") : std::string(BVOD_ENTRY(2, 195 + c));
    if (ZMAT(c) > 0 && (not_stored != 0 || !(r.word(17) > 0))) {
        send_not_calculated_page(mode, FixedText<24>(name), "Plate: not calculated");
    } else if (ZMAT(c) > 0) {
        const std::string material = material_text(3, ZMAT(c));
        v.text[kName] = name;
        v.text[kMaterial] = material;
        v.value[kThickness] = ZTKS(c);
        // The plate record holds the pressure difference in the job's
        // pressure unit (given, or derived from the minimum plate and
        // divided back by the unit factor): printed as it stands, with no
        // second unit factor on it.
        v.value[kPressure] = r.word(13);
        v.value[kMinimum] = c == 114 ? r.word(33) : r.word(32);
        // The verdict: the plate against the required thickness of the
        // edge condition marked (words 14 to 16; the calculation's own
        // tolerance of 0.00001), then against its minimum. A plate short
        // of either has the warning of the calculation (356, 753).
        const float required = g >= 1 && g <= 3 ? r.word(13 + static_cast<int>(g)) : 0.0f;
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
        (c == 45 && ZMAT(44) > 0 && ZMAT(45) > 0) || (c == 44 && ZMAT(44) > 0 && !(ZMAT(45) > 0));
    const auto& fa = engine().flow_areas.word;
    if (!last || !(fa(1) > 0) || !(fa(8) > 0)) return;
    PageValues a;
    a.value[kDiameter] = fa(1);
    a.value[kDishRadius] = fa(2);
    a.value[kFlangeLength] = fa(17);
    a.value[kPassCount] = fa(6);
    a.value[kTubeOd] = fa(9);
    a.value[kTubeWall] = fa(10);
    a.value[kTubeCount] = fa(11);
    a.value[kDepth] = fa(3);
    a.value[kSegment] = fa(4);
    a.value[kFlangeArea] = fa(7);
    a.value[kDishShare] = fa(14);
    a.value[kBetweenPasses] = fa(8);
    a.value[kOneTube] = fa(16);
    a.value[kOnePass] = fa(13);
    a.value[kAreaFactor] = ZMAT(123) == 3 ? 1.3f : 1.0f;
    a.value[kRequired] = fa(15);
    report_component_break();
    send_table_page(mode, "B_AC0136", kFlowAreaTable, a);
}

}  // namespace hx
