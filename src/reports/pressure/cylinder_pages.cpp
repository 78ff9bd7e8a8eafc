// Internal-pressure pages of a cylinder (shape code 0): shells, channel and
// cover cylinders, kettle cylinders, the tube bundle and nozzle necks. The
// clad page (UG-27 with the cladding term), the plain Division 1 page with
// the circumferential (UG-27(c)(1) or Appendix 1-1(a)) and longitudinal
// (UG-27(c)(2)) checks, the two pipe pages, the Division 2 page (VIII-2
// 4.3.3), and the U-bend page of a U-tube bundle.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/not_given.h"
#include "material/mat_prop.h"
#include "parts/shells/cylinder_record.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/intpress_pages.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx::intpress {

namespace {

// Text slots.
enum : int {
    kBundleNote = kFirstFamilyText,
    kTubeNote,
    kRadiusLabel,
    kEquation,
    kParagraph,
    kLongEquation,
    kShortRemark,
    kTemaRemark,
    kPipeRemark,
};
// Value slots.
enum : int {
    kLongE = kFirstFamilyValue,
    kLongS,
    kMinThickness,
    kRadius,
    kFactor,
    kDiameter,
    kPipe9,
    kPipe3,
    kPipe2,
    kPipe8,
    kNominalPipe,
    kNominal,
    kTemaMinimum,
    kGivenThickness,
    kOutsideCorrosion,
};

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kTemp = "D00L11";
constexpr std::string_view kPress = "D00L43";
constexpr std::string_view kStress = "D00L48";

// A page field of word n of the part's records as loaded, numbered over
// its records (the UG-45 neck minimum sits in the third).

constexpr std::array<PageField, 1> kNameBlock{txt(kNameText, "W00L24")};
constexpr std::array<PageField, 1> kTitleBlock{txt(kTitleText, "W00L33")};
// Fields 3 to 12: notes, material, design data, radiography, E and S.
constexpr std::array<PageField, 10> kDesignBlock{
    txt(kBundleNote, "W00L23"),
    txt(kMaterialText, "W00L60"),
    txt(kTubeNote, "W00L23"),
    rec(1, cyl::DESIGN_PRESSURE, "E00A2400", kStress),
    rec(1, cyl::DESIGN_TEMPERATURE, "E00A2200", kTemp),
    val(kP1Value, "E00A2400", kPress),
    val(kP2Value, "E00A2400", kPress),
    txt(kRadiographyText, "W00L08"),
    rec(1, cyl::JOINT_EFFICIENCY, "E00L2200"),
    rec(1, cyl::ALLOWABLE_STRESS, "E00A0100", kStress)};
// Fields 13 to 15: the longitudinal check's E and S and the minimum
// thickness (a pipe sends three blanks in their place).
constexpr std::array<PageField, 3> kLongBlock{
    val(kLongE, "E00L2200", {}, FieldRule::Positive),
    val(kLongS, "E00A0100", kStress, FieldRule::Positive),
    val(kMinThickness, "E00A8200", kLen, FieldRule::Positive)};
// Fields 16 to 22: allowances, tolerance, TEMA minimum, OD and radius.
constexpr std::array<PageField, 7> kGeometryBlock{rec(1, cyl::CORROSION, "E00A8200", kLen),
                                                  val(kOutsideCorrosion, "E00A8200", kLen),
                                                  rec(1, cyl::UNDERTOLERANCE, "E00A8300", kLen),
                                                  rec(1, cyl::MIN_THICKNESS, "E00A8200", kLen),
                                                  rec(1, cyl::OUTSIDE_DIAMETER, "E00A8200", kLen),
                                                  txt(kRadiusLabel, "W00L02"),
                                                  val(kRadius, "E00A8200", kLen)};
// The same fields for a nozzle neck: TEMA RCB-3.13 gives shells their
// minimum thickness, not nozzle necks ("-"; a neck's MIN_THICKNESS holds its
// UG-45 minimum, which the neck lines print).
constexpr std::array<PageField, 7> kNeckGeometryBlock{
    rec(1, cyl::CORROSION, "E00A8200", kLen),
    val(kOutsideCorrosion, "E00A8200", kLen),
    rec(1, cyl::UNDERTOLERANCE, "E00A8300", kLen),
    val(kTemaMinimum, "E00A8200", kLen, FieldRule::Positive),
    rec(1, cyl::OUTSIDE_DIAMETER, "E00A8200", kLen),
    txt(kRadiusLabel, "W00L02"),
    val(kRadius, "E00A8200", kLen)};
// Division 1, fields 23 to 25: circumferential stress.
constexpr std::array<PageField, 3> kDiv1Block{txt(kEquation, "W00L45"),
                                              rec(1, cyl::REQUIRED_COMPARED, "E00A8200", kLen),
                                              txt(kParagraph, "W00L11")};
// Fields 26 to 33: longitudinal stress, nominal thickness and remarks.
constexpr std::array<PageField, 8> kLongitudinalBlock{
    txt(kLongEquation, "W00L48"),
    rec(1, cyl::LONGITUDINAL_REQUIRED_THICKNESS, "E00A8200", kLen, FieldRule::Positive),
    lit("W00L11", "UG-27(c)(2)"),
    val(kNominal, "E00A8200", kLen),
    txt(kShortRemark, "W00L70"),
    txt(kTemaRemark, "W00L70"),
    val(kFactor, "E00L2200", {}, FieldRule::Positive),
    val(kEndLengthValue, "E00A8200", kLen, FieldRule::Positive)};
// Pipe page 1, fields 26 to 33.
constexpr std::array<PageField, 8> kPipeBlock{rec_word(cyl::NECK_OWN_EXTERNAL, "E00A4200", kLen),
                                              val(kPipe9, "E00A4200", kLen, FieldRule::NonZero),
                                              val(kPipe3, "E00A4200", kLen, FieldRule::NonZero),
                                              rec_word(cyl::NECK_HOST_LARGEST, "E00A4200", kLen),
                                              val(kPipe2, "E00A4200", kLen, FieldRule::NonZero),
                                              rec_word(cyl::CODE_MINIMUM, "E00A4200", kLen),
                                              txt(kPipeRemark, "W00L27"),
                                              val(kPipe8, "E00A4200", kLen, FieldRule::NonZero)};
// Division 2, fields 23 to 27.
constexpr std::array<PageField, 5> kDiv2Block{
    val(kDiameter, "E00A8200", kLen), rec(1, cyl::REQUIRED_COMPARED, "E00A8200", kLen),
    val(kNominal, "E00A8200", kLen), txt(kShortRemark, "W00L70"), txt(kTemaRemark, "W00L70")};
// Pipe page 2: the user's thickness against the program's.
constexpr std::array<PageField, 10> kPipeThicknessBlock{
    val(kGivenThickness, "E00A4200", kLen, FieldRule::Positive),
    lit("W00L06", "(user)"),
    rec(1, cyl::THICKNESS, "E00A4200", kLen),
    lit("W00L09", "(program)"),
    lit("W00L18", "Nominal thickness:"),
    txt(kEquation, "W00L13"),
    val(kNominalPipe, "E00A4200", kLen),
    txt(kShortRemark, "W00L49"),
    txt(kParagraph, "W00L14"),
    rec_word(cyl::NECK_MINIMUM, "E00A4200", kLen)};
constexpr std::array<PageField, 10> kPipeThicknessPlain{
    val(kGivenThickness, "E00A4200", kLen, FieldRule::Positive),
    blank(),
    rec(1, cyl::THICKNESS, "E00A4200", kLen),
    blank(),
    blank(),
    blank(),
    blank(),
    blank(),
    blank(),
    blank()};
// Clad page.
constexpr std::array<PageField, 29> kCladBlock{
    txt(kNameText, "W00L24"),
    txt(kMaterialText, "W00L60"),
    txt(kCladMaterialText, "W00L60"),
    rec(1, cyl::DESIGN_PRESSURE, "E00A2400", kStress),
    rec(1, cyl::DESIGN_TEMPERATURE, "E00A2200", kTemp),
    val(kP1Value, "E00A2400", kPress),
    val(kP2Value, "E00A2400", kPress),
    rec(1, cyl::ALLOWABLE_STRESS, "E00A0200", kStress),
    txt(kCladSpecText, "W00L11"),
    val(kCladStressValue, "E00A0200", kStress),
    rec(1, cyl::MIN_THICKNESS, "E00A8200", kLen),
    val(kBaseValue, "E00A8200", kLen),
    val(kCladThicknessValue, "E00A8200", kLen),
    txt(kRadiographyText, "W00L08"),
    rec(1, cyl::JOINT_EFFICIENCY, "E00L2200"),
    rec(1, cyl::CORROSION, "E00A8200", kLen),
    val(kOutsideCorrosion, "E00A8200", kLen),
    rec(1, cyl::UNDERTOLERANCE, "E00A8200", kLen),
    rec(1, cyl::OUTSIDE_DIAMETER, "E00A8200", kLen),
    txt(kRadiusLabel, "W00L02"),
    val(kRadius, "E00A8200", kLen),
    txt(kEquation, "W00L48"),
    rec(1, cyl::REQUIRED_WITH_CORROSION, "E00A8200", kLen),
    txt(kParagraph, "W00L11"),
    rec(1, cyl::THICKNESS, "E00A8200", kLen),
    rec(1, cyl::CREDITED_THICKNESS, "E00A8200", kLen),
    txt(kCladWordText, "W00L03"),
    rec(1, cyl::OPENING_EFFICIENCY, "E00L2200"),
    val(kEndLengthValue, "E00A8200", kLen)};
// U-bend page (TEMA RCB-2.31 / UG-79 thinning of the bend).
enum : int { kBendWall, kBendSpan, kBendOd, kBendC, kBendA, kBendB, kBendRadius };
constexpr std::array<PageField, 7> kUBendBlock{
    val(kBendWall, "E00A4200", kLen),  val(kBendSpan, "E00A4200", kLen),
    val(kBendOd, "E00A4200", kLen),    val(kBendC, "E00A4200", kLen),
    val(kBendA, "E00A4200", kLen),     val(kBendB, "E00A4200", kLen),
    val(kBendRadius, "E00A4200", kLen)};

constexpr std::array<std::string_view, 2> kPlainKeys{"B_AC0001", "B_AC0159"};
constexpr std::array<std::string_view, 1> kPipeKeys{"B_AC0087"};
constexpr std::array<std::string_view, 1> kPipeThicknessKeys{"B_AC0088"};
constexpr std::array<std::string_view, 1> kDiv2Keys{"B_NP0033"};
constexpr std::array<std::string_view, 1> kCladKeys{"B_AC0101"};
constexpr std::array<std::string_view, 1> kUBendKeys{"B_AC0113"};

constexpr std::array<FieldBlock, 6> kPlainBlocks{kNameBlock,     kDesignBlock, kLongBlock,
                                                 kGeometryBlock, kDiv1Block,   kLongitudinalBlock};
constexpr std::array<FieldBlock, 6> kPipeBlocks{kNameBlock,     kDesignBlock, kLongBlock,
                                                kGeometryBlock, kDiv1Block,   kPipeBlock};
constexpr std::array<FieldBlock, 6> kDiv2Blocks{kNameBlock, kTitleBlock,    kDesignBlock,
                                                kLongBlock, kGeometryBlock, kDiv2Block};
constexpr std::array<FieldBlock, 1> kPipeThicknessBlocks{kPipeThicknessBlock};
constexpr std::array<FieldBlock, 1> kCladBlocks{kCladBlock};
constexpr std::array<FieldBlock, 1> kUBendBlocks{kUBendBlock};

bool nozzle(int64_t c) {
    return c >= 61 && c <= 70;
}

}  // namespace

const PageTable kCylinderPlainTable{kPlainKeys, kPlainBlocks};
const PageTable kCylinderPipeTable{kPipeKeys, kPipeBlocks};
const PageTable kCylinderPipeThicknessTable{kPipeThicknessKeys, kPipeThicknessBlocks};
const PageTable kCylinderDiv2Table{kDiv2Keys, kDiv2Blocks};
const PageTable kCylinderCladTable{kCladKeys, kCladBlocks};
const PageTable kUBendTable{kUBendKeys, kUBendBlocks};

void cylinder_pages(const Frame& f) {
    EngineState& e = engine();
    const int64_t c = f.component;
    PageValues v = frame_values(f);

    // Equation on the inside or the outside radius (UG-27(c)(1) or
    // Appendix 1-1(a)(1)).
    const bool outside = loaded_word(cyl::DIAMETER_BASIS) == 1;
    v.text[kRadiusLabel] = outside ? "OR" : "IR";
    const float radius = 0.5f * (outside ? loaded_word(cyl::OUTSIDE_DIAMETER)
                                         : loaded_word(cyl::CORRODED_INSIDE_DIAMETER));
    v.value[kRadius] = radius;
    v.value[kDiameter] = 2 * radius;
    // The outside corrosion allowance cao: a shell, a head cylinder or a
    // neck is given none (the word is not given), and the page prints 0.
    v.value[kOutsideCorrosion] = given(e.records.read.word, cyl::OUTSIDE_CORROSION).value_or(0.0f);
    int eq = outside ? 1 : 4;
    v.text[kParagraph] = outside ? "APP.1-1(A)" : "UG-27(c)(1)";
    const float clad_code = cladding_material(c);
    if (c != 38 && loaded_word(cyl::NECK_HOST_REQUIRED) <= 0 && clad_code > 0)
        eq = f.cladding_option == 2 ? (outside ? 6 : 5) : (outside ? 8 : 7);
    v.text[kEquation] = equation(f, eq);

    const int radiography_entry =
        (c == 38 && RC(24) != 2)
            ? 19
            : 19 + static_cast<int>(trunc_to_int64(loaded_word(cyl::RADIOGRAPHY)));
    const std::string radiography(BVOS_ENTRY(3, radiography_entry));
    v.text[kRadiographyText] = radiography;

    // Clad page: a clad part that is neither the bundle, a neck nor a pipe.
    if (clad_code > 0 && c != 38 && !nozzle(c) && loaded_word(cyl::NECK_HOST_REQUIRED) <= 0) {
        store_clad_stress(f);
        send_table_page(f.mode, "B_AC0101", kCylinderCladTable, v);
        return;
    }

    if (f.division2) set_loaded_word(cyl::NECK_HOST_REQUIRED, 0.0f);
    const bool pipe = loaded_word(cyl::NECK_HOST_REQUIRED) > 0;
    if (c == 38 && X(101) == 2) v.text[kBundleNote] = BVOS_ENTRY(1, 75);
    std::string tube_note;
    if (c == 38 && ZTYP(comp::TUBES) >= 2) {
        const int64_t entry = std::min<int64_t>(92 + e.report_writers.tube_pages, 165);
        tube_note = BVOS_ENTRY(1, static_cast<int>(entry));
        ++e.report_writers.tube_pages;
    }
    v.text[kTubeNote] = tube_note;
    v.value[kLongE] = loaded_word(cyl::CIRCUMFERENTIAL_EFFICIENCY);
    v.value[kLongS] = loaded_word(cyl::LONGITUDINAL_ALLOWABLE);
    v.value[kMinThickness] = c == 38 ? 0.0f : loaded_word(cyl::CODE_MINIMUM);
    v.value[kTemaMinimum] = 0.0f;
    // The thickness the job gives a nozzle neck (its input wall); other
    // pipes keep their UG-45 minimum.
    v.value[kGivenThickness] = nozzle(c) ? A(21, c) : loaded_word(cyl::NECK_MINIMUM);

    PageBuilder page;
    page.add(kNameBlock, v);
    if (f.division2) page.add(kTitleBlock, v);
    page.add(kDesignBlock, v);
    if (pipe)
        page.add_blanks(kLongBlock);
    else
        page.add(kLongBlock, v);
    page.add(nozzle(c) ? FieldBlock(kNeckGeometryBlock) : FieldBlock(kGeometryBlock), v);

    // The channel of a high-pressure closure is rated under its ring
    // groove: its page gives that section's own wall (GROOVE_WALL), not
    // the plate it is cut from.
    const bool groove =
        c == 2 && ZTYP(comp::FRONT_HEAD_CYLINDER) == 34 && loaded_word(cyl::GROOVE_WALL) > 0;
    const float nominal = groove ? loaded_word(cyl::GROOVE_WALL) : loaded_word(cyl::THICKNESS);
    v.value[kNominal] = nominal;
    const std::string short_remark(BVOS_ENTRY(1, 32));
    const std::string tema_remark(BVOS_ENTRY(1, 41));
    if (f.division2) {
        const bool short_t = loaded_word(cyl::REQUIRED_COMPARED) > nominal ||
                             nominal < loaded_word(cyl::CODE_MINIMUM);
        v.text[kShortRemark] = short_t ? std::string_view(short_remark) : " ";
        const bool tema = f.tema_remark && !nozzle(c) && nominal > 0 &&
                          loaded_word(cyl::MIN_THICKNESS) > 0 &&
                          nominal < loaded_word(cyl::MIN_THICKNESS);
        v.text[kTemaRemark] = tema ? std::string_view(tema_remark) : " ";
        page.add(kDiv2Block, v);
        page.send(f.mode, "B_NP0033");
        return;
    }

    page.add(kDiv1Block, v);
    if (pipe) {
        v.value[kPipe9] = loaded_word(cyl::NECK_LESSER);
        v.value[kPipe3] = loaded_word(cyl::NECK_STANDARD_WALL);
        v.value[kPipe2] = loaded_word(cyl::NECK_HOST_WITH_ALLOWANCES);
        v.value[kPipe8] = loaded_word(cyl::NECK_HOST_EXTERNAL);
        const std::string pipe_remark(BVOS_ENTRY(1, 140));
        v.text[kPipeRemark] = trunc_to_int64(ZDIMC(c)) == 6 ? std::string_view(pipe_remark) : " ";
        page.add(kPipeBlock, v);
        page.send(f.mode, "B_AC0087");
        // Second pipe page: the user's thickness against the program's.
        if (loaded_word(cyl::NECK_MINIMUM) > nominal) {
            v.text[kEquation] = equation(f, 506);
            v.value[kNominalPipe] = (c >= 1 && 10 + c <= 200) ? A(26, 10 + c) : 0.0f;
            v.text[kShortRemark] = short_remark;
            v.text[kParagraph] = equation(f, 33);
            page.add(kPipeThicknessBlock, v);
        } else {
            page.add(kPipeThicknessPlain, v);
        }
        page.send(f.mode, "B_AC0088");
        return;
    }
    v.text[kLongEquation] = equation(f, 2);
    const bool short_t = nominal < std::max(loaded_word(cyl::REQUIRED_COMPARED),
                                            loaded_word(cyl::LONGITUDINAL_REQUIRED_THICKNESS)) ||
                         nominal < loaded_word(cyl::CODE_MINIMUM);
    v.text[kShortRemark] = short_t ? std::string_view(short_remark) : " ";
    // Under standard selector 9 the TEMA remark is a blank field, so that
    // the fields after it keep their places.
    v.text[kTemaRemark] = (f.tema_remark && loaded_word(cyl::MIN_THICKNESS) > nominal)
                              ? std::string_view(tema_remark)
                              : " ";
    v.value[kFactor] = c == 38 ? 0.0f : loaded_word(cyl::OPENING_EFFICIENCY);
    if (c == 38) v.value[kEndLengthValue] = 0.0f;
    page.add(kLongitudinalBlock, v);
    page.send(f.mode, (c >= 5 && c <= 7) ? "B_AC0159" : "B_AC0001");
}

void ubend_page(const Frame& f) {
    PageValues v;
    const float a = A(21, comp::TUBES);
    const float b = A(22, comp::TUBES);
    const float c = cell::tube_corrosion_allowance();
    v.value[kBendWall] = A(23, comp::TUBES);
    v.value[kBendSpan] = std::max(a, b) - c;
    v.value[kBendOd] = ZOD(comp::TUBES);
    v.value[kBendC] = c;
    v.value[kBendA] = a - c;
    v.value[kBendB] = b - c;
    v.value[kBendRadius] = A(24, comp::TUBES);
    send_table_page(f.mode, "B_AC0113", kUBendTable, v);
}

}  // namespace hx::intpress
