// B_EXTPRESS_REPORT: the UG-28 external-pressure page of a cylinder: design
// data, lengths and the ratios L/Do and Do/t, factor A (UG-28(c), or
// 1.1/(Do/t)^2 for Do/t below 4), the material chart of Section II Part D
// Subpart 3 with factor B, the equation of the allowable pressure Pa and the
// failure mark when the design pressure exceeds Pa; the UG-33 pages of the
// formed heads (ellipsoidal, torispherical, hemispherical, bolted dished
// covers; Pa = B/(Ro/t), or 0.063 E/(Ro/t)^2 left of the material line),
// plain and clad; the UG-33(f) page of cones as equivalent cylinders; the
// page of a flat cover; in Division 2 the buckling pages of VIII-2 4.4; and
// the UG-29 stiffening-ring page after the shell's page.
#include "reports/pressure/extpress_report.h"

#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/component_records.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "material/mat_prop.h"
#include "output/report_marks.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/head_record.h"
#include "reports/page/page_engine.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/extpress_div2_pages.h"
#include "reports/pressure/intpress_pages.h"
#include "reports/pressure/stiffening_ring_page.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// The chart names are held in place, not as pointers, so that the table
// needs no fix-up when the library loads; the longest has six characters.
struct ChartName {
    int number;
    char name[7];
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

// Word n (1 to 600) of the component's records read together (the layouts
// of parts/shells/cylinder_record.h and head_record.h): as a page field, and
// as a value read for the page.

// Factor B is a stress and prints with its unit; the allowable pressure Pa
// to the digits of the page's pressures (psi to 0.01, N/mm2 to 0.001, the
// 0.01 bar of the MAWP summaries), not to the four places of a chart read.
// The required thickness is printed twice: net of every allowance
// (EXTERNAL_REQUIRED_NET, the thickness the UG-28 search found) and with
// the allowances and the under-tolerance added (EXTERNAL_REQUIRED_THICKNESS,
// the one the U-bend page and the design take).
constexpr std::array<PageField, 29> kCylinderBlock{
    txt(kTubeNote, "W00L23"),
    txt(kMaterial, "W00L60"),
    val(kP, "E00A2400", kStress),
    rec_word(cyl::EXTERNAL_TEMPERATURE, "E00A1100", "D00L11"),
    rec_word(cyl::EXTERNAL_CORROSION, "E00A4200", kLen),
    rec_word(cyl::EXTERNAL_SECOND_ALLOWANCE, "E00A4200", kLen),
    txt(kRadiography, "W00L08"),
    rec_word(cyl::EXTERNAL_EXTRA_ALLOWANCE, "E00A4200", kLen),
    rec_word(cyl::EXTERNAL_OD, "E00A4200", kLen),
    rec_word(cyl::EXTERNAL_LENGTH, "E00A4100", kLen),
    txt(kFactorText, "W00L26"),
    val(kFactor, "E00L2200", {}, FieldRule::Positive),
    rec_word(cyl::EXTERNAL_MAX_LENGTH, "E00A8100", kLen),
    rec_word(cyl::EXTERNAL_THICKNESS, "E00A4200", kLen),
    rec_word(cyl::EXTERNAL_NET_THICKNESS, "E00A4200", kLen),
    rec_word(cyl::EXTERNAL_L_OVER_DO, "E00L8200"),
    rec_word(cyl::EXTERNAL_DO_OVER_T, "E00L8200"),
    val(kChartB, "E00A0200", kStress, FieldRule::Positive),
    rec_word(cyl::EXTERNAL_MODULUS, "E00A0000", kStress),
    txt(kASource, "W00L13"),
    rec_word(cyl::EXTERNAL_FACTOR_A, "E00L6600"),
    txt(kChart, "W00L13"),
    rec_word(cyl::EXTERNAL_FACTOR_B, "E00A0200", kStress),
    txt(kEquation, "W00L24"),
    rec_word(cyl::ALLOWABLE_EXTERNAL_PRESSURE, "E00A2300", kStress),
    val(kP, "E00A2400", kStress),
    txt(kFailure, "W00L70"),
    rec_word(cyl::EXTERNAL_REQUIRED_NET, "E00A4200", kLen),
    rec_word(cyl::EXTERNAL_REQUIRED_THICKNESS, "E00A4200", kLen)};
constexpr std::array<FieldBlock, 1> kCylinderBlocks{kCylinderBlock};
constexpr std::array<std::string_view, 1> kCylinderKeys{"B_AC0002"};

// Formed heads and dished covers (UG-33). Text and value slots.
enum : int { kHName, kHMaterial, kHClad, kHRadiography, kHChart, kHEquation, kHMark, kHTube };
enum : int { kHP };

constexpr std::array<PageField, 4> kHeadDesign{
    txt(kHName, "W00L24"), txt(kHMaterial, "W00L60"), val(kHP, "E00A2400", kStress),
    rec_word(cyl::EXTERNAL_TEMPERATURE, "E00A1100", "D00L11")};
constexpr std::array<PageField, 5> kHeadDesignClad{
    txt(kHName, "W00L24"), txt(kHMaterial, "W00L60"), txt(kHClad, "W00L60"),
    val(kHP, "E00A2400", kStress), rec_word(cyl::EXTERNAL_TEMPERATURE, "E00A1100", "D00L11")};
// Bolted dished covers and hemispherical heads: the tube text leads.
constexpr std::array<PageField, 4> kCoverDesign{
    txt(kHTube, "W00L23"), txt(kHMaterial, "W00L60"), val(kHP, "E00A2400", kStress),
    rec_word(cyl::EXTERNAL_TEMPERATURE, "E00A1100", "D00L11")};
constexpr std::array<PageField, 5> kCoverDesignClad{
    txt(kHTube, "W00L23"), txt(kHMaterial, "W00L60"), txt(kHClad, "W00L60"),
    val(kHP, "E00A2400", kStress), rec_word(cyl::EXTERNAL_TEMPERATURE, "E00A1100", "D00L11")};
constexpr std::array<PageField, 3> kAllowances42{
    rec_word(cyl::EXTERNAL_CORROSION, "E00A4200", kLen),
    rec_word(cyl::EXTERNAL_SECOND_ALLOWANCE, "E00A4200", kLen), txt(kHRadiography, "W00L08")};
constexpr std::array<PageField, 3> kAllowances41{
    rec_word(cyl::EXTERNAL_CORROSION, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_SECOND_ALLOWANCE, "E00A4100", kLen), txt(kHRadiography, "W00L08")};
// Lengths: forming allowance, undertolerance and extra, Do, Ro, nominal
// thickness, thickness less allowances (with the cladding term and the
// knuckle radius where the page has them). The undertolerance and extra is
// the one the check deducted (EXTERNAL_EXTRA_ALLOWANCE, as on the cylinder
// page), not the part's internal-pressure allowance (UNDERTOLERANCE), so
// that the allowances shown add up to the thickness less allowances.
constexpr std::array<PageField, 6> kEllipsoidLengths{
    rec_word(head::EXTERNAL_FORMING_ALLOWANCE, "E00A4200", kLen),
    rec_word(cyl::EXTERNAL_EXTRA_ALLOWANCE, "E00A4200", kLen),
    rec_word(cyl::EXTERNAL_OD, "E00A4200", kLen),
    rec_word(cyl::DIV2_HEAD_RO, "E00A4200", kLen),
    rec_word(cyl::EXTERNAL_THICKNESS, "E00A4200", kLen),
    rec_word(cyl::EXTERNAL_NET_THICKNESS, "E00A4200", kLen)};
constexpr std::array<PageField, 7> kEllipsoidLengthsClad{
    rec_word(head::EXTERNAL_FORMING_ALLOWANCE, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_CLAD_TERM, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_EXTRA_ALLOWANCE, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_OD, "E00A4100", kLen),
    rec_word(cyl::DIV2_HEAD_RO, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_THICKNESS, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_NET_THICKNESS, "E00A4100", kLen)};
constexpr std::array<PageField, 7> kTorisphereLengths{
    rec_word(head::EXTERNAL_FORMING_ALLOWANCE, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_OD, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_EXTRA_ALLOWANCE, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_KNUCKLE_RADIUS, "E00A4100", kLen),
    rec_word(cyl::DIV2_HEAD_RO, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_THICKNESS, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_NET_THICKNESS, "E00A4100", kLen)};
constexpr std::array<PageField, 8> kTorisphereLengthsClad{
    rec_word(head::EXTERNAL_FORMING_ALLOWANCE, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_OD, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_EXTRA_ALLOWANCE, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_KNUCKLE_RADIUS, "E00A4100", kLen),
    rec_word(cyl::DIV2_HEAD_RO, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_CLAD_TERM, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_THICKNESS, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_NET_THICKNESS, "E00A4100", kLen)};
constexpr std::array<PageField, 6> kCoverLengths{
    rec_word(head::EXTERNAL_FORMING_ALLOWANCE, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_EXTRA_ALLOWANCE, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_OD, "E00A4100", kLen),
    rec_word(cyl::DIV2_HEAD_RO, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_THICKNESS, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_NET_THICKNESS, "E00A4100", kLen)};
constexpr std::array<PageField, 7> kCoverLengthsClad{
    rec_word(head::EXTERNAL_FORMING_ALLOWANCE, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_CLAD_TERM, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_EXTRA_ALLOWANCE, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_OD, "E00A4100", kLen),
    rec_word(cyl::DIV2_HEAD_RO, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_THICKNESS, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_NET_THICKNESS, "E00A4100", kLen)};
// K1, Ro/t, the internal MAWP, Pa by UG-33(a)(1), E, A, chart, B, equation.
constexpr std::array<PageField, 9> kEllipsoidChart{
    rec_word(cyl::EXTERNAL_K1, "E00L8800"),
    rec_word(cyl::EXTERNAL_RO_OVER_T, "E00L8800"),
    rec_word(cyl::EXTERNAL_INTERNAL_MAWP, "E00L2200"),
    rec_word(cyl::EXTERNAL_PA1, "E00A2200", kStress),
    rec_word(cyl::EXTERNAL_MODULUS, "E00A0000", kStress),
    rec_word(cyl::EXTERNAL_FACTOR_A, "E00L6600"),
    txt(kHChart, "W00L13"),
    rec_word(cyl::EXTERNAL_FACTOR_B, "E00A0200", kStress),
    txt(kHEquation, "W00L24")};
constexpr std::array<PageField, 7> kTorisphereChart{
    rec_word(cyl::EXTERNAL_K1, "E00L8800"),
    rec_word(cyl::EXTERNAL_RO_OVER_T, "E00L8800"),
    rec_word(cyl::EXTERNAL_PA1, "E00A2200", kStress),
    rec_word(cyl::EXTERNAL_MODULUS, "E00A0000", kStress),
    rec_word(cyl::EXTERNAL_FACTOR_A, "E00L6600"),
    txt(kHChart, "W00L13"),
    rec_word(cyl::EXTERNAL_FACTOR_B, "E00A0200", kStress)};
constexpr std::array<PageField, 5> kCoverChart{
    rec_word(cyl::EXTERNAL_RO_OVER_T, "E00L8800"),
    rec_word(cyl::EXTERNAL_MODULUS, "E00A0000", kStress),
    rec_word(cyl::EXTERNAL_FACTOR_A, "E00L6600"), txt(kHChart, "W00L13"),
    rec_word(cyl::EXTERNAL_FACTOR_B, "E00A0200", kStress)};
constexpr std::array<PageField, 1> kHEquationField{txt(kHEquation, "W00L24")};
constexpr std::array<PageField, 3> kPa79{rec_word(cyl::EXTERNAL_PA2, "E00A2300", kStress),
                                         val(kHP, "E00A2400", kStress), txt(kHMark, "W00L70")};
constexpr std::array<PageField, 2> kPa79NoMark{rec_word(cyl::EXTERNAL_PA2, "E00A2300", kStress),
                                               val(kHP, "E00A2400", kStress)};
constexpr std::array<PageField, 3> kPa77{
    rec_word(cyl::ALLOWABLE_EXTERNAL_PRESSURE, "E00A2300", kStress), val(kHP, "E00A2400", kStress),
    txt(kHMark, "W00L70")};
constexpr std::array<PageField, 2> kPa77NoMark{
    rec_word(cyl::ALLOWABLE_EXTERNAL_PRESSURE, "E00A2300", kStress), val(kHP, "E00A2400", kStress)};
constexpr std::array<PageField, 1> kRequired{
    rec_word(cyl::EXTERNAL_REQUIRED_NET, "E00A4100", kLen)};

constexpr std::array<FieldBlock, 6> kBlocks0004{kHeadDesign,     kAllowances42, kEllipsoidLengths,
                                                kEllipsoidChart, kPa79,         kRequired};
constexpr std::array<FieldBlock, 6> kBlocks0108{
    kHeadDesignClad, kAllowances41, kEllipsoidLengthsClad, kEllipsoidChart, kPa79, kRequired};
constexpr std::array<FieldBlock, 7> kBlocks0006{
    kHeadDesign,     kAllowances41, kTorisphereLengths, kTorisphereChart,
    kHEquationField, kPa79,         kRequired};
constexpr std::array<FieldBlock, 7> kBlocks0109{
    kHeadDesignClad, kAllowances41, kTorisphereLengthsClad, kTorisphereChart, kRequired,
    kHEquationField, kPa79};
constexpr std::array<FieldBlock, 7> kBlocks0011{
    kCoverDesign, kAllowances41, kCoverLengths, kCoverChart, kHEquationField, kPa77, kRequired};
constexpr std::array<FieldBlock, 7> kBlocks0110{
    kCoverDesignClad, kAllowances41, kCoverLengthsClad, kCoverChart,
    kHEquationField,  kPa77NoMark,   kRequired};
// Cones (UG-33(f)): slots of the cone page.
enum : int { kCMaterial, kCRadiography, kCLength, kCASource, kCChart, kCEquation, kCMark };
enum : int { kCP, kCLarge, kCSmall, kCDL, kCDs, kCLc, kCR1, kCR2 };
constexpr std::array<PageField, 7> kConeDesign{
    txt(kCMaterial, "W00L60"),
    val(kCP, "E00A2400", kStress),
    rec_word(cyl::EXTERNAL_TEMPERATURE, "E00A1100", "D00L11"),
    rec_word(cyl::EXTERNAL_CORROSION, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_SECOND_ALLOWANCE, "E00A4100", kLen),
    txt(kCRadiography, "W00L08"),
    rec_word(cyl::EXTERNAL_EXTRA_ALLOWANCE, "E00A4100", kLen)};
constexpr std::array<PageField, 2> kConeDiameters{val(kCLarge, "E00A4100", kLen),
                                                  val(kCSmall, "E00A4100", kLen)};
constexpr std::array<PageField, 5> kConeLengths{
    rec_word(cyl::EXTERNAL_LENGTH, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_ALLOWABLE_STRESS, "E00A0400", kStress),
    rec_word(cyl::EXTERNAL_THICKNESS, "E00A4100", kLen),
    rec_word(cyl::EXTERNAL_NET_THICKNESS, "E00A4100", kLen),
    rec_word(cyl::CONE_EFFECTIVE_THICKNESS, "E00A4100", kLen)};
constexpr std::array<PageField, 3> kConeLe{rec_word(cyl::EXTERNAL_MAX_LENGTH, "E00A8100", kLen),
                                           txt(kCLength, "W00L50"),
                                           rec_word(cyl::CONE_EQUIVALENT_LENGTH, "E00A4100", kLen)};
constexpr std::array<PageField, 11> kConeChart{
    rec_word(cyl::CONE_DL_OVER_TE, "E00A8800", kStress),
    rec_word(cyl::EXTERNAL_MODULUS, "E00A0000", kStress),
    txt(kCASource, "W00L13"),
    rec_word(cyl::EXTERNAL_FACTOR_A, "E00L6600"),
    txt(kCChart, "W00L13"),
    rec_word(cyl::EXTERNAL_FACTOR_B, "E00A0200", kStress),
    txt(kCEquation, "W00L24"),
    rec_word(cyl::ALLOWABLE_EXTERNAL_PRESSURE, "E00A2300", kStress),
    val(kCP, "E00A2400", kStress),
    txt(kCMark, "W00L70"),
    rec_word(cyl::EXTERNAL_REQUIRED_NET, "E00A4100", kLen)};
// A cone value shown only when above 0, else "-".
constexpr std::array<PageField, 1> kCDLField{val(kCDL, "E00A4100", kLen, FieldRule::Positive)};
constexpr std::array<PageField, 1> kCDsField{val(kCDs, "E00A4100", kLen, FieldRule::Positive)};
constexpr std::array<PageField, 1> kCLcField{val(kCLc, "E00A4100", kLen, FieldRule::Positive)};
constexpr std::array<PageField, 2> kCKnuckles{val(kCR1, "E00A4100", kLen, FieldRule::Positive),
                                              val(kCR2, "E00A4100", kLen, FieldRule::Positive)};
constexpr std::array<FieldBlock, 9> kBlocks0008{kConeDesign, kConeDiameters, kCDLField,
                                                kCDsField,   kConeLengths,   kCLcField,
                                                kConeLe,     kCKnuckles,     kConeChart};
constexpr std::array<std::string_view, 1> kKeys0008{"B_AC0008"};
constexpr std::array<std::string_view, 1> kKeys0004{"B_AC0004"};
constexpr std::array<std::string_view, 1> kKeys0108{"B_AC0108"};
constexpr std::array<std::string_view, 1> kKeys0006{"B_AC0006"};
constexpr std::array<std::string_view, 1> kKeys0109{"B_AC0109"};
constexpr std::array<std::string_view, 1> kKeys0011{"B_AC0011"};
constexpr std::array<std::string_view, 1> kKeys0110{"B_AC0110"};

// Flat cover under external pressure (UG-34 with the external design
// pressure and temperature); a form of its own, since the internal-pressure
// page of the cover sends another field list under B_AC0009.
enum : int { kFName, kFMaterial, kFRadiography };
enum : int { kFP };
constexpr std::array<PageField, 16> kFlatCoverBlock{
    txt(kFName, "W00L24"),
    txt(kFMaterial, "W00L60"),
    val(kFP, "E00A0400", kStress),
    rec_word(cyl::EXTERNAL_TEMPERATURE, "E00A1100", "D00L11"),
    txt(kFRadiography, "W00L08"),
    rec_word(cyl::JOINT_EFFICIENCY, "E00L2200"),
    rec_word(cyl::ALLOWABLE_STRESS, "E00A0200", kStress),
    rec_word(cyl::UNDERTOLERANCE, "E00A4100", kLen),
    rec_word(cyl::CORROSION, "E00A4100", kLen),
    rec_word(cyl::OUTSIDE_CORROSION, "E00A4100", kLen),
    rec_word(cyl::OUTSIDE_DIAMETER, "E00A4100", kLen),
    rec_word(head::SHAPE_RATIO, "E00L8200"),
    rec_word(cyl::REQUIRED_THICKNESS, "E00A4100", kLen),
    rec_word(cyl::THICKNESS, "E00A4100", kLen),
    rec_word(head::JOINT_FACTOR, "E00A4100", kLen),
    rec_word(head::NET_THICKNESS, "E00A4100", kLen)};
constexpr std::array<std::string_view, 1> kKeys0160{"B_AC0160"};
constexpr std::array<FieldBlock, 1> kBlocks0160{kFlatCoverBlock};

}  // namespace

const PageTable kExternalFlatCoverTable{kKeys0160, kBlocks0160};

const PageTable kExternalCylinderTable{kCylinderKeys, kCylinderBlocks};
const PageTable kExternalConeTable{kKeys0008, kBlocks0008};
const PageTable kExternalEllipsoidTable{kKeys0004, kBlocks0004};
const PageTable kExternalEllipsoidCladTable{kKeys0108, kBlocks0108};
const PageTable kExternalTorisphereTable{kKeys0006, kBlocks0006};
const PageTable kExternalTorisphereCladTable{kKeys0109, kBlocks0109};
const PageTable kExternalCoverTable{kKeys0011, kBlocks0011};
const PageTable kExternalCoverCladTable{kKeys0110, kBlocks0110};

std::string_view head_external_equation(int64_t shape, bool b_zero, bool factor_applies,
                                        bool rich_text) {
    if (b_zero) return rich_text ? "EQUATION00050" : "0.063*ME / Rot**2";
    if ((shape == 5 || shape == 7) && factor_applies)
        return rich_text ? "EQUATION00049" : "2*B*f / Rot";
    return rich_text ? "EQUATION00048" : "B / Rot";
}

std::string_view cone_equivalent_length_text(float knuckles, bool rich_text) {
    if (knuckles == 1) return rich_text ? "EQUATION00054" : "r1*sin(alpha)+(Lc/2)*((DL+Ds)/DLs)";
    if (knuckles == 2)
        return rich_text ? "EQUATION00055" : "r2*(DSs/DL)*sin(alpha)+(Lc/2)*((DL+Ds)/DL)";
    if (knuckles == 3)
        return rich_text ? "EQUATION00056" : "(r1+r2*(DSs/DLs))*sin(alpha)+(Lc/2)*((DL+DS)/DLs)";
    return rich_text ? "EQUATION00053" : "(L/2)*(1+Ds/DL)";
}

ConeDiameters cone_page_diameters(const std::array<float, 7>& cone, float length_factor,
                                  float word54, float word55, float word56) {
    ConeDiameters d;
    d.large = cone[3] > 0 ? length_factor * cone[3] : (word54 > 0 ? word54 : word56);
    d.small = cone[4] > 0 ? length_factor * cone[4] : word55;
    return d;
}

const PageTable* head_external_table(int64_t shape, bool clad) {
    switch (shape) {
        case 2:
            return clad ? &kExternalEllipsoidCladTable : &kExternalEllipsoidTable;
        case 3:
            return clad ? &kExternalTorisphereCladTable : &kExternalTorisphereTable;
        case 5:
        case 7:
            return clad ? &kExternalCoverCladTable : &kExternalCoverTable;
        default:
            return nullptr;
    }
}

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

// The radiography text of the head and cone pages: the first four
// characters of the entry of the radiography code.
std::string short_radiography_text(float code) {
    return trimmed_text(BVOS_ENTRY(3, 19 + static_cast<int>(trunc_to_int64(code))).substr(0, 4));
}

std::string_view a_source_text(float ratio, bool rich_text) {
    return ratio < 4 ? (rich_text ? "EQUATION00047" : "1.1/Dot**2") : "SII-D-FigG";
}

std::string_view cylinder_external_equation(float ratio, bool b_zero, bool factor_applies,
                                            bool rich_text) {
    if (ratio >= 10)
        return b_zero ? (rich_text ? "EQUATION00046" : "2*A*ME / (3*Dot)")
                      : (factor_applies ? (rich_text ? "EQUATION00045" : "4*2*B*f/ (3*Dot)")
                                        : (rich_text ? "EQUATION00044" : "4*B / (3*Dot)"));
    return b_zero ? (rich_text ? "EQUATION00052" : "(2*SE/Dot)*(1-1/Dot)")
                  : (rich_text ? "EQUATION00051" : "B*((2.167/Dot)-0.0833)");
}

namespace {

// The stiffening-ring page after the page of the shell or the kettle
// cylinder when the cylinder has rings (RING_NUMBER above 0), with the page
// counter raised by one for the call.
void ring_page(std::string_view mode, int64_t component, int64_t page_counter,
               int64_t case_number) {
    if (component != 1 && component != 127) return;
    if (!(intpress::loaded_word(cyl::RING_NUMBER) > 0)) return;
    B_EXTPRESS_RING_BLOCK(mode, page_counter + 1, case_number);
}

}  // namespace

void B_EXTPRESS_REPORT(std::string_view mode, int64_t component, int64_t page_counter,
                       int64_t case_number, const FixedText<24>& name) {
    EngineState& e = engine();
    int32_t rich = 0;
    rtf_is_enabled(rich);
    const bool rich_text = rich > 0;
    const float f = external_pressure_factor(X(1106));
    const bool factor_applies = trunc_to_int64(X(1105)) == 2;
    const float p = std::fabs(intpress::loaded_word(cyl::EXTERNAL_PRESSURE));

    e.material.result_name.assign("");
    float temperature = 0.0f;
    B_GET_MAT_PROP(3, intpress::loaded_word(cyl::EXTERNAL_MATERIAL), temperature, 0.0f, 0.0f);
    const std::string material = trimmed_text(e.material.result_name.view());
    const int own_chart = static_cast<int>(trunc_to_int64(e.material.result(18)));

    int64_t selector = trunc_to_int64(intpress::loaded_word(cyl::HEAD_TYPE) + 1);
    if (selector == 9) selector = 7;
    const int64_t shape = selector - 1;
    // Shape code 1 and codes outside 0 to 8 have no page.
    if (selector != 1 && selector != 5 && selector != 7 &&
        head_external_table(shape, false) == nullptr)
        return;

    std::string_view m = mode;
    while (!m.empty() && m.back() == ' ') m.remove_suffix(1);
    if (m == "DO" && page_counter % 2 != 0) B_PAGE_HEADING(1, -2);

    // The chart: by family and number, else the material's own chart.
    const int family =
        static_cast<int>(trunc_to_int64(intpress::loaded_word(cyl::EXTERNAL_CHART_FAMILY)));
    int number =
        static_cast<int>(trunc_to_int64(intpress::loaded_word(cyl::EXTERNAL_CHART_NUMBER)));
    if (number < 1) number = own_chart;
    std::string chart(external_chart_name(family, number));
    if (chart.empty()) {
        B_GET_MAT_PROP(14, intpress::loaded_word(cyl::EXTERNAL_MATERIAL), temperature, 0.0f, 0.0f);
        chart = trimmed_text(e.material.result_name.view().substr(0, 13));
        // CS-3 holds up to 300 F; above it CS-2 applies. The limit is
        // compared in the job's temperature unit.
        const float limit = ZTKS(comp::SHELL_SIDE) > 1 ? (300.0f - 32.0f) / 1.8f : 300.0f;
        if (chart == "CS-3" && intpress::loaded_word(cyl::EXTERNAL_TEMPERATURE) > limit)
            chart = "CS-2";
        e.material.result_name.assign(material);
    }

    const std::string failure_mark = trimmed_text(BVOS_ENTRY(1, 47));
    if (selector == 5) {
        // The flat cover, in both divisions; its radiography field shows
        // characters 21 to 24 of the entry.
        const std::string entry(BVOS_ENTRY(
            3, 19 + static_cast<int>(trunc_to_int64(intpress::loaded_word(cyl::RADIOGRAPHY)))));
        const std::string radiography = entry.size() > 20 ? trimmed_text(entry.substr(20, 4)) : "";
        PageValues v;
        v.text[kFName] = name.view();
        v.text[kFMaterial] = material;
        v.text[kFRadiography] =
            radiography.empty() ? std::string_view(" ") : std::string_view(radiography);
        v.value[kFP] = p;
        send_table_page(mode, "B_AC0160", kExternalFlatCoverTable, v);
        return;
    }
    if (X(1109) == 2) {
        // Division 2: the buckling pages of VIII-2 4.4 in place of the
        // Division 1 page; a cylinder keeps its stiffening-ring page.
        const std::string radiography = trimmed_text(BVOS_ENTRY(
            3, 19 + static_cast<int>(trunc_to_int64(intpress::loaded_word(cyl::RADIOGRAPHY)))));
        const std::string tube_text = trimmed_text(BVOS_ENTRY(1, 75));
        ExtPressD2Frame d2;
        d2.mode = mode;
        d2.p = p;
        d2.radiography = radiography;
        d2.tube_text = tube_text;
        d2.failure = p > intpress::loaded_word(cyl::ALLOWABLE_EXTERNAL_PRESSURE)
                         ? std::string_view(failure_mark)
                         : std::string_view(" ");
        B_EXTPRESS_D2_BLOCK(component, d2);
        ring_page(mode, component, page_counter, case_number);
        return;
    }
    if (selector == 7) {
        // The cone as an equivalent cylinder, UG-33(f): its own geometry.
        const std::array<float, 7> cone =
            component >= 1 && component <= 200
                ? e.cone_extpress.by_component[static_cast<std::size_t>(component)]
                : std::array<float, 7>{};
        const float lf = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
        const ConeDiameters d =
            cone_page_diameters(cone, lf, intpress::loaded_word(cyl::EXTERNAL_OD),
                                intpress::loaded_word(cyl::EXTERNAL_SMALL_DIAMETER),
                                intpress::loaded_word(cyl::EXTERNAL_LARGE_DIAMETER));
        const std::string radiography =
            short_radiography_text(intpress::loaded_word(cyl::RADIOGRAPHY));
        const std::string failure = p > intpress::loaded_word(cyl::ALLOWABLE_EXTERNAL_PRESSURE)
                                        ? trimmed_text(BVOS_ENTRY(1, 47))
                                        : std::string(" ");
        const float ratio = intpress::loaded_word(cyl::CONE_DL_OVER_TE);
        PageValues v;
        v.text[kCMaterial] = material;
        v.text[kCRadiography] =
            radiography.empty() ? std::string_view(" ") : std::string_view(radiography);
        v.text[kCLength] = cone_equivalent_length_text(X(1619), rich_text);
        v.text[kCASource] = a_source_text(ratio, rich_text);
        v.text[kCChart] = chart.empty() ? std::string_view(" ") : std::string_view(chart);
        v.text[kCEquation] = cylinder_external_equation(
            ratio, intpress::loaded_word(cyl::EXTERNAL_FACTOR_B) == 0, factor_applies, rich_text);
        v.text[kCMark] = failure;
        v.value[kCP] = p;
        v.value[kCLarge] = d.large;
        v.value[kCSmall] = d.small;
        v.value[kCDL] = lf * cone[5];
        v.value[kCDs] = lf * cone[6];
        v.value[kCLc] = lf * cone[2];
        v.value[kCR1] = lf * cone[0];
        v.value[kCR2] = lf * cone[1];
        send_table_page(mode, "B_AC0008", kExternalConeTable, v);
        return;
    }
    if (selector != 1) {
        const float clad_code = intpress::cladding_material(component);
        const bool clad = clad_code > 0;
        std::string clad_name;
        if (clad) {
            B_GET_MAT_PROP(3, clad_code, temperature, 0.0f, 0.0f);
            clad_name = trimmed_text(e.material.result_name.view());
            e.material.result_name.assign(material);
        }
        // The head pages show the first four characters of the radiography
        // text.
        const std::string radiography =
            short_radiography_text(intpress::loaded_word(cyl::RADIOGRAPHY));
        const std::string tube_text = X(101) == 2 ? trimmed_text(BVOS_ENTRY(1, 75)) : " ";
        // The failure mark: the plain ellipsoidal page compares P with Pa
        // (Pa, or the governing allowable when Pa is not above 0); the other
        // head pages with the allowable they print.
        float q = intpress::loaded_word(cyl::EXTERNAL_PA2);
        if (shape == 2 && !clad)
            q = intpress::loaded_word(cyl::ALLOWABLE_EXTERNAL_PRESSURE) > 0
                    ? intpress::loaded_word(cyl::ALLOWABLE_EXTERNAL_PRESSURE)
                    : intpress::loaded_word(cyl::EXTERNAL_ALLOWABLE);
        if (shape == 5 || shape == 7) q = intpress::loaded_word(cyl::ALLOWABLE_EXTERNAL_PRESSURE);
        const std::string failure =
            (q > 0 && p > q) ? trimmed_text(BVOS_ENTRY(1, 47)) : std::string(" ");
        PageValues v;
        v.text[kHName] = name.view();
        v.text[kHMaterial] = material;
        v.text[kHClad] = clad_name.empty() ? std::string_view(" ") : std::string_view(clad_name);
        v.text[kHRadiography] =
            radiography.empty() ? std::string_view(" ") : std::string_view(radiography);
        v.text[kHChart] = chart.empty() ? std::string_view(" ") : std::string_view(chart);
        v.text[kHEquation] = head_external_equation(
            shape, intpress::loaded_word(cyl::EXTERNAL_FACTOR_B) == 0, factor_applies, rich_text);
        v.text[kHMark] = failure;
        v.text[kHTube] = tube_text;
        v.value[kHP] = p;
        const PageTable* table = head_external_table(shape, clad);
        send_table_page(mode, table->keys[0], *table, v);
        return;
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
            : trimmed_text(BVOS_ENTRY(3, 19 + static_cast<int>(trunc_to_int64(
                                                  intpress::loaded_word(cyl::RADIOGRAPHY)))));
    v.text[kRadiography] = radiography;
    const std::string factor_text =
        factor_applies ? std::string(BVOS_ENTRY(1, 109).substr(0, 26)) : " ";
    v.text[kFactorText] = factor_text;
    v.value[kFactor] = factor_applies ? f : 0.0f;
    v.value[kChartB] = intpress::loaded_word(cyl::EXTERNAL_SO);
    const float do_t = intpress::loaded_word(cyl::EXTERNAL_DO_OVER_T);
    v.text[kASource] = a_source_text(do_t, rich_text);
    v.text[kChart] = chart;
    v.text[kEquation] = cylinder_external_equation(
        do_t, intpress::loaded_word(cyl::EXTERNAL_FACTOR_B) == 0, factor_applies, rich_text);
    const std::string failure = p > intpress::loaded_word(cyl::ALLOWABLE_EXTERNAL_PRESSURE)
                                    ? trimmed_text(BVOS_ENTRY(1, 47))
                                    : " ";
    v.text[kFailure] = failure;
    send_table_page(mode, "B_AC0002", kExternalCylinderTable, v);
    ring_page(mode, component, page_counter, case_number);
}

}  // namespace hx
