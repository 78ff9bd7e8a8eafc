// B_SADDLE_REPORT: a horizontal vessel on two saddles. The Zick stress pages
// (L. P. Zick, "Stresses in large horizontal cylindrical pressure vessels on
// two saddle supports"): geometry and saddle loads, longitudinal bending at
// the saddles and at mid-span, tangential shear, the circumferential stress
// at the horn and the ring compression over the saddle, the head stresses,
// and with stiffening rings at the saddles the ring section and its
// stresses; each stress of both saddles beside its allowable with its
// verdict. The saddle design pages follow for the ASME rules.
//
// Zick's analysis is held in US customary units (stresses psi, lengths in,
// loads lbf); the writer converts them to the job's units itself.
#include "reports/supports/saddle_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/assembly/saddle_summary_words.h"
#include "parts/flanges/european_rules_units.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/maincomp_section.h"
#include "reports/supports/saddle_pages.h"
#include "run/record_store.h"
#include "util/fixed_text.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx::saddle {

namespace {

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kArea = "D00L03";
constexpr std::string_view kStress = "D00L28";
constexpr std::string_view kForce = "D00L55";

// The run's conversion of Zick's US customary values.
struct Factors {
    float length = 1;  // in to the job's length unit
    float stress = 1;  // psi to the job's stress unit
    float force = 1;   // lbf to the job's force unit
};

Factors factors() {
    Factors f;
    f.length = RC(100);
    const int64_t units = trunc_to_int64(RC(95));
    if (units == 2) {
        f.stress = 0.006895f;
        f.force = 4.44822f;
    } else if (units == 3) {
        f.stress = 0.00070307f;
        f.force = 0.4536f;
    }
    return f;
}

// A word of the saddle record in the read buffers (sadrec names).
float sw(int w) {
    return engine().records.read.word(w);
}

constexpr PageField dash3() {
    return lit("C00L03", "---");
}

// B_MB0032: materials, geometry and the saddle loads.
enum : int {
    kSaddleMaterial,
    kWearMaterial,
    kVerdict1,
    kVerdict2,
    kVerdict3,
    kVerdict4,
    kVerdict5,
    kRingMaterial,
    kInertiaUnit,
    kS71,
    kS72,
    kEnd1,
    kEnd2,
};
enum : int {
    kR,
    kLoadSum,
    kLoadWeight,
    kLoadWind,
    kShell,
    kWear,
    kCorrosion,
    kWord3,
    kBand,
    kPressure,
    kInside,
    kHead1,
    kHead2,
    kHeadDiameter,
    kHeadCorrosion,
    kQ1,
    kQ2,
    kA1,
    kA2,
    kH1,
    kH2,
    kRatio1,
    kRatio2,
    // Stress triples: value of saddle 47, of saddle 48, allowable.
    kT1a,
    kT1b,
    kT1c,
    kT2a,
    kT2b,
    kT2c,
    kT3a,
    kT3b,
    kT3c,
    kT4a,
    kT4b,
    kT4c,
    kT5a,
    kT5b,
    kT5c,
    kSigmaP,
    kHeadP1,
    kHeadP2,
    kExternalStress,
    kCompA,
    kCompB,
    kCompAllowable,
};

constexpr std::array<PageField, 1> kSaddleName{txt(kSaddleMaterial, "W00L75")};
constexpr std::array<PageField, 1> kWearName{txt(kWearMaterial, "W00L75")};
constexpr std::array<PageField, 1> kNoWearName{lit("C00L03", "-")};
constexpr std::array<PageField, 9> kShellData{val(kR, "E00A4100", kLen),
                                              val(kLoadSum, "E00A0000", kForce),
                                              val(kLoadWeight, "E00A0000", kForce),
                                              val(kLoadWind, "E00A0000", kForce),
                                              srec(sadrec::TANGENT_LENGTH, "E00A4100", kLen),
                                              srec(sadrec::ALPHA, "E00L4400"),
                                              srec(sadrec::BETA_DEGREES, "E00L1100"),
                                              srec(sadrec::DELTA, "E00L4400"),
                                              val(kShell, "E00A8100", kLen)};
constexpr std::array<PageField, 1> kWearThickness{val(kWear, "E00A8100", kLen)};
constexpr std::array<PageField, 1> kDash3{dash3()};
constexpr std::array<PageField, 2> kDash3x2{dash3(), dash3()};
constexpr std::array<PageField, 4> kBandData{
    val(kCorrosion, "E00A8100", kLen), val(kWord3, "E00A8100", kLen),
    srec(sadrec::SADDLE_WIDTH, "E00A8100", kLen), val(kBand, "E00A8100", kLen)};
constexpr std::array<PageField, 1> kB1{srec(sadrec::WEAR_PLATE_WIDTH, "E00A8100", kLen)};
constexpr std::array<PageField, 7> kDesignData{
    srec(sadrec::CONTACT_ANGLE, "E00L1100"), val(kPressure, "E00A2300", kStress),
    val(kInside, "E00A8100", kLen), srec(sadrec::SHELL_JOINT_EFFICIENCY, "E00L2200"),
    // A head with no design record (the flat bolted rear cover of an
    // outside-packed floating head) has no joint efficiency or thickness:
    // "-", not 0.
    srec(sadrec::HEAD_JOINT_EFFICIENCY, "E00L2200", {}, FieldRule::Positive),
    val(kHead1, "E00A8100", kLen, FieldRule::Positive),
    val(kHead2, "E00A8100", kLen, FieldRule::Positive)};
constexpr std::array<PageField, 1> kHeadDia{val(kHeadDiameter, "E00A8200", kLen)};
constexpr std::array<PageField, 1> kHeadCorrosionField{val(kHeadCorrosion, "E00A8100", kLen)};
constexpr std::array<PageField, 6> kLoads{val(kQ1, "E00L0000"), val(kQ2, "E00L0000"),
                                          unit_name(kForce),    val(kA1, "E00L4000"),
                                          val(kA2, "E00L4000"), unit_name(kLen)};
constexpr std::array<PageField, 2> kHeadDepths{val(kH1, "E00L4000"), val(kH2, "E00L4000")};
constexpr std::array<PageField, 2> kSpanEnds{txt(kEnd1, "W00L15"), txt(kEnd2, "W00L15")};
// The unit of the head depths, then the end of the span at each saddle, then
// A/R and the horn coefficient of each saddle.
constexpr std::array<PageField, 1> kHeadDepthUnit{unit_name(kLen)};
constexpr std::array<PageField, 4> kRatios{val(kRatio1, "E00L4400"), val(kRatio2, "E00L4400"),
                                           srec(sadrec::HORN_COEFFICIENT_FIRST, "E00L4400"),
                                           srec(sadrec::HORN_COEFFICIENT_FIRST + 1, "E00L4400")};
constexpr std::array<FieldBlock, 14> kGeometryBlocks{
    kSaddleName, kWearName, kShellData,          kWearThickness, kBandData,   kB1,
    kDesignData, kHeadDia,  kHeadCorrosionField, kLoads,         kHeadDepths, kHeadDepthUnit,
    kSpanEnds,   kRatios};
constexpr std::array<std::string_view, 1> kGeometryKeys{"B_MB0032"};

// A stress triple with its verdict.
constexpr std::array<PageField, 4> triple(int first, int verdict) {
    return {val(first, "E00L0200"), val(first + 1, "E00L0200"), val(first + 2, "E00L0200"),
            txt(verdict, "W00L10")};
}
constexpr std::array<PageField, 4> kTriple1 = triple(kT1a, kVerdict1);
constexpr std::array<PageField, 4> kTriple2 = triple(kT2a, kVerdict2);
constexpr std::array<PageField, 4> kTriple3 = triple(kT3a, kVerdict3);
constexpr std::array<PageField, 4> kTriple4 = triple(kT4a, kVerdict4);
constexpr std::array<PageField, 4> kTriple5 = triple(kT5a, kVerdict5);
constexpr std::array<PageField, 4> kNoTriple{dash3(), dash3(), dash3(), blank()};

// B_MB0033 / B_MB0134: pressure stresses, longitudinal bending, shear.
constexpr std::array<PageField, 4> kPressureStresses{
    val(kSigmaP, "E00A0200", kStress), val(kHeadP1, "E00A0200", kStress),
    val(kHeadP2, "E00A0200", kStress), unit_name(kStress)};
// The vessel not under internal pressure: the external pressure stress,
// the compressive stresses at the saddles and at mid-span against the
// compressive allowable (printed negative), and that allowable's factors.
constexpr std::array<PageField, 1> kExternalStressField{val(kExternalStress, "E00A0200", kStress)};
constexpr std::array<PageField, 3> kCompressiveAllowable{val(kCompA, "E00L6600"),
                                                         val(kCompB, "E00A0200", kStress),
                                                         val(kCompAllowable, "E00A0200", kStress)};
constexpr std::array<PageField, 3> kNoCompressiveAllowable{lit("W00L08", "no chart"), dash3(),
                                                           dash3()};
constexpr std::array<FieldBlock, 8> kBendingBlocks{
    kPressureStresses,    kTriple1, kTriple2, kTriple3,
    kExternalStressField, kTriple4, kTriple5, kCompressiveAllowable};
constexpr std::array<std::string_view, 2> kBendingKeys{"B_MB0033", "B_MB0134"};

// B_MB0135: the stiffening ring and its section.
enum : int {
    kRingWidth = kT1a,
    kRingThickness,
    kRingHeight,
    kCorrodedShell,
    kRm,
    kAreaShell,
    kAreaRing,
    kInertiaShift,
    kInertiaOwn,
    kInertia,
    kRingArea,
    kPressureRing,
};
constexpr std::array<PageField, 21> kRingData{
    txt(kRingMaterial, "W00L75"),
    val(kRingWidth, "E00A8100", kLen),
    val(kRingThickness, "E00A8100", kLen),
    val(kRingHeight, "E00A8100", kLen),
    val(kCorrodedShell, "E00A8100", kLen),
    srec(sadrec::SECTION_CENTROID, "E00A8100", kLen),
    val(kRm, "E00A8100", kLen),
    srec(sadrec::RING_CENTROID_TO_SHELL, "E00A8100", kLen),
    srec(sadrec::RING_CENTROID_TO_RIM, "E00A8100", kLen),
    srec(sadrec::RING_K7, "E00L3300"),
    srec(sadrec::RING_K8, "E00L3300"),
    srec(sadrec::SHELL_YIELD, "E00A0200", kStress),
    srec(sadrec::RING_YIELD, "E00A0200", kStress),
    val(kAreaShell, "E00A3000", kArea),
    val(kAreaRing, "E00A3000", kArea),
    val(kInertiaShift, "E00L2000"),
    val(kInertiaOwn, "E00L2000"),
    txt(kInertiaUnit, "C00L05"),
    val(kInertia, "E00L2000"),
    val(kRingArea, "E00A2000", kArea),
    val(kPressureRing, "E00A0200", kStress)};
constexpr std::array<FieldBlock, 1> kRingDataBlocks{kRingData};
constexpr std::array<std::string_view, 1> kRingDataKeys{"B_MB0135"};

// B_MB0136: the ring stresses.
constexpr std::array<PageField, 1> kStressUnit{unit_name(kStress)};
constexpr std::array<FieldBlock, 6> kRingStressBlocks{kStressUnit, kTriple1, kTriple2,
                                                      kTriple3,    kTriple4, kTriple5};
constexpr std::array<std::string_view, 1> kRingStressKeys{"B_MB0136"};

// B_MB0034: shear in the shell, the horn and the ring compression.
constexpr std::array<PageField, 3> kFormulas{unit_name(kStress), txt(kS71, "C00L3900"),
                                             txt(kS72, "C00L3900")};
constexpr std::array<PageField, 3> kRichFormulas{unit_name(kStress), txt(kS72, "C00L1300"),
                                                 txt(kS71, "C00L1300")};
constexpr std::array<FieldBlock, 5> kHornBlocks{kTriple1, kFormulas, kTriple2, kStressUnit,
                                                kTriple3};
constexpr std::array<std::string_view, 1> kHornKeys{"B_MB0034"};

// B_MB0035: shear in the head and the head stresses.
constexpr std::array<PageField, 7> kHeadStresses{
    val(kT2a, "E00L0200"), val(kT2b, "E00L0200"), unit_name(kStress),      val(kT3a, "E00L0200"),
    val(kT3b, "E00L0200"), val(kT3c, "E00L0200"), txt(kVerdict3, "W00L10")};
constexpr std::array<PageField, 7> kNoHeadStresses{
    dash3(), dash3(), unit_name(kStress), dash3(), dash3(), dash3(), blank()};
constexpr std::array<FieldBlock, 4> kHeadBlocks{kStressUnit, kTriple1, kStressUnit, kHeadStresses};
constexpr std::array<std::string_view, 1> kHeadKeys{"B_MB0035"};

// The S71 and S72 texts of the horn page, plain and as equation tags.
struct Formula {
    std::string_view plain;
    std::string_view tag;
};
constexpr Formula kS71Long{"S71 = 3 * Q * K7 / (2 * tsw**2)  ", "EQUATION00232"};
constexpr Formula kS71Short{"S71 = 12 * Q * K7 * R/(L *tsw**2)", "EQUATION00233"};
constexpr Formula kS72Band{"S72 = 4 * tsw * b1               ", "EQUATION00234"};
constexpr Formula kS72Plain{"S72 = 4*tsw*(b+1.56*(R*tsw)**0.5)", "EQUATION00235"};

// Fill the triple at `first` with the Zick stresses of the two saddles (psi,
// converted by `stress`) and the allowable (job units), and its verdict.
void put_triple(PageValues& v, int first, int verdict_slot, float s47, float s48, float allowable,
                float stress, Check check) {
    v.value[first] = s47 * stress;
    v.value[first + 1] = s48 * stress;
    v.value[first + 2] = allowable;
    v.text[verdict_slot] = verdict(s47 * stress, s48 * stress, allowable, check);
}

}  // namespace

std::string_view span_end_text(int saddle, float head_depth, float equipment_kind) {
    if (head_depth > 0) return "formed head";
    // The shell of a unit with a tube side begins at the front tubesheet,
    // and a fixed-tubesheet unit's ends at the rear one too; any other end
    // (a head, a shell cover) that the analysis gives no depth is taken flat.
    const bool tubesheet = equipment_kind != 5 && (saddle == 1 || equipment_kind == 1);
    return tubesheet ? "tubesheet" : "taken flat";
}

namespace {

void send_geometry_page(std::string_view mode, const Factors& f, const std::string& saddle,
                        const std::string& wear) {
    PageValues v;
    v.text[kSaddleMaterial] = saddle;
    v.text[kWearMaterial] = wear;
    const float tw = sw(sadrec::WEAR_PLATE_THICKNESS) * f.length;
    v.value[kR] = sw(sadrec::MEAN_RADIUS) * f.length;
    v.value[kLoadSum] = (sw(sadrec::LOAD_FIRST) + sw(sadrec::LOAD_FIRST + 1)) * f.force;
    v.value[kLoadWeight] = A(26, comp::SHELL_SIDE_2) * f.force;
    v.value[kLoadWind] = A(24, comp::SHELL_SIDE_2) * f.force;
    // The shell thickness (new) of Zick's analysis is held in inches.
    v.value[kShell] = sw(sadrec::SHELL_THICKNESS) * f.length;
    v.value[kWear] = tw;
    v.value[kCorrosion] = sw(sadrec::SHELL_CORROSION) * f.length;
    v.value[kWord3] = sw(sadrec::EFFECTIVE_THICKNESS) * f.length;
    v.value[kBand] = cell::saddle_effective_band_width();
    // The design pressure in the stress unit (under design-code selector 3
    // the record keeps the run's cell in bar, kg/cm2 or psi).
    v.value[kPressure] = side_pressure_to_stress_unit() * sw(sadrec::DESIGN_PRESSURE);
    v.value[kInside] = sw(sadrec::SHELL_INSIDE_DIAMETER) * f.length;
    v.value[kHead1] = sw(sadrec::HEAD_THICKNESS_FIRST) * f.length;
    v.value[kHead2] = sw(sadrec::HEAD_THICKNESS_FIRST + 1) * f.length;
    // The head diameter and corrosion allowance are copied from the head
    // record in the job's units: printed as held.
    v.value[kHeadDiameter] = sw(sadrec::HEAD_INSIDE_DIAMETER);
    v.value[kHeadCorrosion] = sw(sadrec::HEAD_CORROSION);
    v.value[kQ1] = sw(sadrec::LOAD_FIRST) * f.force;
    v.value[kQ2] = sw(sadrec::LOAD_FIRST + 1) * f.force;
    v.value[kA1] = sw(sadrec::DISTANCE_FIRST) * f.length;
    v.value[kA2] = sw(sadrec::DISTANCE_FIRST + 1) * f.length;
    v.value[kH1] = sw(sadrec::HEAD_DEPTH_FIRST) * f.length;
    v.value[kH2] = sw(sadrec::HEAD_DEPTH_FIRST + 1) * f.length;
    v.text[kEnd1] = span_end_text(1, sw(sadrec::HEAD_DEPTH_FIRST), ZTKS(comp::TUBE_SIDE));
    v.text[kEnd2] = span_end_text(2, sw(sadrec::HEAD_DEPTH_FIRST + 1), ZTKS(comp::TUBE_SIDE));
    v.value[kRatio1] =
        sw(sadrec::MEAN_RADIUS) != 0 ? sw(sadrec::DISTANCE_FIRST) / sw(sadrec::MEAN_RADIUS) : 0.0f;
    v.value[kRatio2] = sw(sadrec::MEAN_RADIUS) != 0
                           ? sw(sadrec::DISTANCE_FIRST + 1) / sw(sadrec::MEAN_RADIUS)
                           : 0.0f;
    // The head diameter and corrosion allowance are those of the head the
    // analysis took last; a head with no design record has neither.
    const bool head_given = sw(sadrec::HEAD_INSIDE_DIAMETER) > 0;
    const std::array<FieldBlock, 14> standin{
        {{},
         tw > 0 ? FieldBlock{} : FieldBlock{kNoWearName},
         {},
         tw > 0 ? FieldBlock{} : FieldBlock{kDash3},
         {},
         sw(sadrec::WEAR_PLATE_WIDTH) > 0 ? FieldBlock{} : FieldBlock{kDash3},
         {},
         head_given ? FieldBlock{} : FieldBlock{kDash3},
         head_given ? FieldBlock{} : FieldBlock{kDash3},
         {},
         sw(sadrec::HEAD_DEPTH_FIRST) > 0 || sw(sadrec::HEAD_DEPTH_FIRST + 1) > 0
             ? FieldBlock{}
             : FieldBlock{kDash3x2},
         {},
         {},
         {}}};
    send_page(mode, "B_MB0032", kGeometryTable, v, standin);
}

// Longitudinal bending and shear (B_MB0033, or B_MB0134 with rings).
void send_bending_page(std::string_view mode, const Factors& f, bool rings) {
    PageValues v;
    v.value[kSigmaP] = sw(sadrec::PRESSURE_STRESS) * RC(99);
    v.value[kHeadP1] = sw(sadrec::HEAD_PRESSURE_STRESS_FIRST) * f.stress;
    v.value[kHeadP2] = sw(sadrec::HEAD_PRESSURE_STRESS_FIRST + 1) * f.stress;
    put_triple(v, kT1a, kVerdict1, sw(sadrec::BEND_SADDLE_FIRST), sw(sadrec::BEND_SADDLE_FIRST + 1),
               sw(sadrec::BENDING_ALLOWABLE), f.stress, Check::Above);
    put_triple(v, kT2a, kVerdict2, sw(sadrec::BEND_MID_FIRST), sw(sadrec::BEND_MID_FIRST + 1),
               sw(sadrec::BENDING_ALLOWABLE), f.stress, Check::Above);
    FieldBlock shear{};
    if (rings) {
        put_triple(v, kT3a, kVerdict3, sw(sadrec::RING_SHEAR_FIRST),
                   sw(sadrec::RING_SHEAR_FIRST + 1), sw(sadrec::SHEAR_ALLOWABLE), f.stress,
                   Check::Above);
        // The ring-stiffened shear has no dash form: blanks when there is none.
        static constexpr std::array<PageField, 4> kBlankTriple{blank(), blank(), blank(), blank()};
        if (!(sw(sadrec::RING_SHEAR_FIRST) > 0 || sw(sadrec::RING_SHEAR_FIRST + 1) > 0))
            shear = kBlankTriple;
    } else {
        put_triple(v, kT3a, kVerdict3, sw(sadrec::SHEAR_FIRST), sw(sadrec::SHEAR_FIRST + 1),
                   sw(sadrec::SHEAR_ALLOWABLE), f.stress, Check::Above);
        if (!(sw(sadrec::SHEAR_FIRST) > 0 || sw(sadrec::SHEAR_FIRST + 1) > 0)) shear = kNoTriple;
    }
    // The pressure stresses of the heads print "---" when there is none.
    static constexpr std::array<PageField, 4> kNoHead1{val(kSigmaP, "E00A0200", kStress), dash3(),
                                                       val(kHeadP2, "E00A0200", kStress),
                                                       unit_name(kStress)};
    static constexpr std::array<PageField, 4> kNoHead2{val(kSigmaP, "E00A0200", kStress),
                                                       val(kHeadP1, "E00A0200", kStress), dash3(),
                                                       unit_name(kStress)};
    static constexpr std::array<PageField, 4> kNoHeads{val(kSigmaP, "E00A0200", kStress), dash3(),
                                                       dash3(), unit_name(kStress)};
    // The vessel not under internal pressure, against UG-23(b).
    const float comp = sw(sadrec::COMPRESSIVE_ALLOWABLE);
    v.value[kExternalStress] = sw(sadrec::EXTERNAL_PRESSURE_STRESS) * f.stress;
    put_triple(v, kT4a, kVerdict4, sw(sadrec::COMPRESSION_SADDLE_FIRST),
               sw(sadrec::COMPRESSION_SADDLE_FIRST + 1), -comp, f.stress, Check::Below);
    put_triple(v, kT5a, kVerdict5, sw(sadrec::COMPRESSION_MID_FIRST),
               sw(sadrec::COMPRESSION_MID_FIRST + 1), -comp, f.stress, Check::Below);
    v.value[kCompA] = sw(sadrec::COMPRESSIVE_FACTOR_A);
    v.value[kCompB] = sw(sadrec::COMPRESSIVE_FACTOR_B);
    v.value[kCompAllowable] = comp;
    // Without a chart for the shell material the compression is not
    // checked: the stresses print with dashes in place of the allowable
    // and its verdict.
    static constexpr std::array<PageField, 4> kUncheckedSaddle{
        val(kT4a, "E00L0200"), val(kT4b, "E00L0200"), dash3(), lit("W00L11", "not checked")};
    static constexpr std::array<PageField, 4> kUncheckedMid{
        val(kT5a, "E00L0200"), val(kT5b, "E00L0200"), dash3(), lit("W00L11", "not checked")};
    const bool checked = comp > 0;
    FieldBlock head{};
    const bool h1 = sw(sadrec::HEAD_PRESSURE_STRESS_FIRST) > 0,
               h2 = sw(sadrec::HEAD_PRESSURE_STRESS_FIRST + 1) > 0;
    if (!h1 && !h2)
        head = kNoHeads;
    else if (!h1)
        head = kNoHead1;
    else if (!h2)
        head = kNoHead2;
    const std::array<FieldBlock, 8> standin{
        {head,
         {},
         {},
         shear,
         {},
         checked ? FieldBlock{} : FieldBlock{kUncheckedSaddle},
         checked ? FieldBlock{} : FieldBlock{kUncheckedMid},
         checked ? FieldBlock{} : FieldBlock{kNoCompressiveAllowable}}};
    send_page(mode, rings ? "B_MB0134" : "B_MB0033", kBendingTable, v, standin);
}

void send_ring_pages(std::string_view mode, const Factors& f) {
    const float L2 = f.length * f.length, L4 = L2 * L2;
    const SADDLE_SUMMARY& sum = engine().saddle_summary;
    const std::string ring = material_name(sw(sadrec::RING_MATERIAL));
    PageValues v;
    v.text[kRingMaterial] = ring;
    v.text[kInertiaUnit] = RC(95) <= 1 ? "in**4" : "mm**4";
    v.value[kRingWidth] = sw(sadrec::RING_STRIP_WIDTH) * f.length;
    v.value[kRingThickness] = sw(sadrec::RING_THICKNESS) * f.length;
    v.value[kRingHeight] = sw(sadrec::RING_HEIGHT) * f.length;
    v.value[kCorrodedShell] = ZTKS(comp::SHELL) - A(17, comp::SHELL);
    v.value[kRm] = sw(sadrec::RING_MEAN_RADIUS) * f.length;
    v.value[kAreaShell] = sum.word(ssum::RING_SHELL_AREA) * L2;
    v.value[kAreaRing] = sum.word(ssum::RING_AREA) * L2;
    v.value[kInertiaShift] = sum.word(ssum::RING_SUM_AD2) * L4;
    v.value[kInertiaOwn] = sum.word(ssum::RING_SUM_OWN) * L4;
    v.value[kInertia] = sw(sadrec::RING_INERTIA) * L4;
    v.value[kRingArea] = sw(sadrec::RING_AREA) * L2;
    v.value[kPressureRing] = sw(sadrec::RING_PRESSURE_SHARE_FIRST) * f.stress;
    send_page(mode, "B_MB0135", kRingDataTable, v);

    PageValues s;
    put_triple(s, kT1a, kVerdict1, sw(sadrec::RING_INNER_STRESS_FIRST),
               sw(sadrec::RING_INNER_STRESS_FIRST + 1), sw(sadrec::RING_INNER_ALLOWABLE), f.stress,
               Check::Above);
    put_triple(s, kT2a, kVerdict2, sw(sadrec::RING_OUTER_STRESS_FIRST),
               sw(sadrec::RING_OUTER_STRESS_FIRST + 1), -sw(sadrec::RING_OUTER_ALLOWABLE), f.stress,
               Check::Magnitude);
    put_triple(s, kT3a, kVerdict3, sw(sadrec::RING_COMPRESSION_FIRST),
               sw(sadrec::RING_COMPRESSION_FIRST + 1), sw(sadrec::RING_COMPRESSION_ALLOWABLE),
               f.stress, Check::Above);
    put_triple(s, kT4a, kVerdict4, sw(sadrec::RING_INNER_WITH_PRESSURE_FIRST),
               sw(sadrec::RING_INNER_WITH_PRESSURE_FIRST + 1),
               sw(sadrec::RING_INNER_WITH_PRESSURE_ALLOWABLE), f.stress, Check::Magnitude);
    put_triple(s, kT5a, kVerdict5, sw(sadrec::RING_OUTER_LESS_PRESSURE_FIRST),
               sw(sadrec::RING_OUTER_LESS_PRESSURE_FIRST + 1),
               -sw(sadrec::RING_OUTER_LESS_PRESSURE_ALLOWABLE), f.stress, Check::Magnitude);
    send_page(mode, "B_MB0136", kRingStressTable, s);
}

void send_horn_pages(std::string_view mode, const Factors& f, bool rich) {
    PageValues v;
    put_triple(v, kT1a, kVerdict1, sw(sadrec::SHEAR_SHELL_FIRST), sw(sadrec::SHEAR_SHELL_FIRST + 1),
               sw(sadrec::SHEAR_ALLOWABLE), f.stress, Check::Above);
    put_triple(v, kT2a, kVerdict2, sw(sadrec::HORN_FIRST), sw(sadrec::HORN_FIRST + 1),
               sw(sadrec::HORN_ALLOWABLE), f.stress, Check::Below);
    put_triple(v, kT3a, kVerdict3, sw(sadrec::RING_COMPRESSION_FIRST),
               sw(sadrec::RING_COMPRESSION_FIRST + 1), sw(sadrec::RING_COMPRESSION_ALLOWABLE),
               f.stress, Check::Above);
    // Zick's horn stress takes the short-vessel form below L = 8 R; the
    // tangent length is compared as it is, not in whole feet.
    const float tangent = f.length > 0 ? sw(sadrec::TANGENT_LENGTH) / f.length : 0.0f;
    const Formula& s71 = tangent >= 8.0f * sw(sadrec::MEAN_RADIUS) ? kS71Long : kS71Short;
    const Formula& s72 = sw(sadrec::WEAR_PLATE_WIDTH) > 0 ? kS72Band : kS72Plain;
    v.text[kS71] = rich ? s71.tag : s71.plain;
    v.text[kS72] = rich ? s72.tag : s72.plain;
    const std::array<FieldBlock, 5> standin{
        {sw(sadrec::SHEAR_SHELL_FIRST) > 0 || sw(sadrec::SHEAR_SHELL_FIRST + 1) > 0
             ? FieldBlock{}
             : FieldBlock{kNoTriple},
         rich ? FieldBlock{kRichFormulas} : FieldBlock{}}};
    send_page(mode, "B_MB0034", kHornTable, v, standin);

    PageValues h;
    put_triple(h, kT1a, kVerdict1, sw(sadrec::SHEAR_HEAD_FIRST), sw(sadrec::SHEAR_HEAD_FIRST + 1),
               sw(sadrec::SHEAR_ALLOWABLE), f.stress, Check::Above);
    put_triple(h, kT3a, kVerdict3, sw(sadrec::HEAD_STRESS_FIRST), sw(sadrec::HEAD_STRESS_FIRST + 1),
               sw(sadrec::HEAD_ALLOWABLE), f.stress, Check::Above);
    h.value[kT2a] = sw(sadrec::HEAD_ADDED_FIRST) * f.stress;
    h.value[kT2b] = sw(sadrec::HEAD_ADDED_FIRST + 1) * f.stress;
    const std::array<FieldBlock, 4> head_standin{
        {{},
         sw(sadrec::SHEAR_HEAD_FIRST) > 0 || sw(sadrec::SHEAR_HEAD_FIRST + 1) > 0
             ? FieldBlock{}
             : FieldBlock{kNoTriple},
         {},
         sw(sadrec::HEAD_ADDED_FIRST) > 0 || sw(sadrec::HEAD_ADDED_FIRST + 1) > 0
             ? FieldBlock{}
             : FieldBlock{kNoHeadStresses}}};
    send_page(mode, "B_MB0035", kHeadTable, h, head_standin);
}

}  // namespace

const PageTable kGeometryTable{kGeometryKeys, kGeometryBlocks};
const PageTable kBendingTable{kBendingKeys, kBendingBlocks};
const PageTable kRingDataTable{kRingDataKeys, kRingDataBlocks};
const PageTable kRingStressTable{kRingStressKeys, kRingStressBlocks};
const PageTable kHornTable{kHornKeys, kHornBlocks};
const PageTable kHeadTable{kHeadKeys, kHeadBlocks};

void send_page(std::string_view mode, std::string_view key, const PageTable& table,
               const PageValues& values, std::span<const FieldBlock> standin) {
    PageBuilder page;
    for (std::size_t i = 0; i < table.head.size(); ++i) {
        const bool swap =
            i < standin.size() && !standin[i].empty() && standin[i].size() == table.head[i].size();
        page.add(swap ? standin[i] : table.head[i], values);
    }
    page.send(mode, key);
}

std::string material_name(float code) {
    return code > 0 ? material_text(3, code) : std::string();
}

std::string_view verdict(float v1, float v2, float allowable, Check check) {
    bool over = false;
    switch (check) {
        case Check::Above:
            over = std::max(v1, v2) > allowable;
            break;
        case Check::Below:
            over = std::min(v1, v2) < allowable;
            break;
        case Check::Magnitude:
            over = std::max(std::fabs(v1), std::fabs(v2)) > std::fabs(allowable);
            break;
    }
    return over ? "OVERSTRESS" : "ok";
}

}  // namespace hx::saddle

namespace hx {

void B_SADDLE_REPORT(std::string_view mode) {
    using namespace saddle;
    if (RC(4) == 1) {
        int64_t not_stored = 0;
        DSKIO(1, 1, 3, 47, not_stored);
        if (not_stored != 0) {
            send_not_calculated_page(mode, FixedText<24>(BVOS_ENTRY(6, 47)),
                                     "Saddle supports: not calculated");
            return;
        }
    }
    int32_t rich_flag = 0;
    rtf_is_enabled(rich_flag);
    const bool rich = (rich_flag & 1) != 0;
    const Factors f = factors();
    const bool division2 = trunc_to_int64(std::max(X(243), X(1109))) == 2;
    const bool rings = X(1195) == 2;

    if (sw(sadrec::TOTAL_LOAD) > 0 && !division2) {
        const std::string saddle = material_name(ZMAT(comp::SUPPORT_FIRST));
        const std::string wear = material_name(ZDIMD(comp::SUPPORT_FIRST));
        B_PAGE_HEADING(1, -2);
        send_geometry_page(mode, f, saddle, wear);
        send_bending_page(mode, f, rings);
        B_PAGE_HEADING(1, -2);
        if (rings)
            send_ring_pages(mode, f);
        else
            send_horn_pages(mode, f, rich);
    }
    if (RC(4) != 2 && trunc_to_int64(ZDIMG(comp::GENERAL_CODES)) < 2) send_design_pages(mode, rich);
}

}  // namespace hx
