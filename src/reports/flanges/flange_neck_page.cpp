// The hub neck page of an integral hubbed flange (types 41 and 42): the
// neck of the hub checked as a cylinder under internal pressure, UG-27(c)(1)
// on the inside radius or Appendix 1-1(a)(1) on the outside radius, with
// the required thickness against the nominal neck.
#include <algorithm>
#include <array>
#include <string>

#include "data/access.h"
#include "reports/flanges/flange_report.h"
#include "reports/flanges/flange_report_words.h"
#include "reports/page/page_texts.h"

namespace hx::flange_report {

namespace {

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kStress = "D00L28";

// The two enums index different arrays of PageValues, text and value, so tMark and vP can both be
// 0 without sharing a slot.
enum : int { tMark, tNote, tFormula, tClause, tRemark };
enum : int { vP, vS, vOr, vR, vE, vC, vTol, vTr, vUsed, vNominal, vHub, vG0, vG1 };
constexpr std::array<PageField, 11> kNeck{
    val(vP, "E00A1300", kStress), txt(tMark, "W00L01"),
    val(vS, "E00A0200", kStress), val(vOr, "E00A8200", kLen, FieldRule::Positive),
    val(vR, "E00A8200", kLen),    val(vE, "E00L2200"),
    val(vC, "E00A8200", kLen),    txt(tNote, "W00L30"),
    val(vTol, "E00A8200", kLen),  txt(tFormula, "W00L26"),
    txt(tClause, "W00L20")};
constexpr std::array<PageField, 7> kThickness{
    val(vTr, "E00A8200", kLen),  val(vUsed, "E00A8200", kLen), val(vNominal, "E00A8200", kLen),
    val(vHub, "E00A8200", kLen), val(vG0, "E00A8200", kLen),   val(vG1, "E00A8200", kLen),
    txt(tRemark, "W00L70")};
constexpr std::array<FieldBlock, 2> kNeckBlocks{kNeck, kThickness};
constexpr std::array<std::string_view, 1> kNeckKeys{"B_AC0125"};

}  // namespace

const PageTable kHubNeckTable{kNeckKeys, kNeckBlocks};

// Collects stored results for the neck of component f.component. The required thickness comes from
// CYL_REQUIRED_T and is not worked out again here, so the printed formula is only a label and must
// agree with the calculation that filled that word.
void hub_neck_page(const Frame& f) {
    const int64_t c = f.component;
    // Both column c and column c + 14 are read below, so 186 is the last component that keeps c +
    // 14 within 200. Outside the range no page is sent at all.
    if (c < 1 || c > 186) return;
    // One flag picks both the formula and the clause, so the two texts cannot disagree.
    const bool outside = rw(frw::CYL_OUTSIDE_RADIUS) > 0;
    // For components 21 and 22 the pressure, radius and efficiency come from the MATING_CYL words;
    // the allowable stress, outside radius and required thickness still come from the CYL words.
    const bool shell_joint = c == 21 || c == 22;
    PageValues v;
    v.text[tMark] = rw(frw::PAIRED_MATERIAL) > 0 ? "*" : " ";
    const std::string note = rw(frw::PAIRED_MATERIAL) > 0 ? bvos_text(1, 84) : std::string(" ");
    v.text[tNote] = note;
    v.text[tFormula] = outside ? (f.rich_text ? "EQUATION00124" : "P*OR / (S*E + 0.4*P)+c+Tol")
                               : (f.rich_text ? "EQUATION00125" : "P*IR / (S*E - 0.6*P)+c+Tol");
    v.text[tClause] = outside ? "App.1-1(a)(1)" : "UG-27(c)(1)";
    v.value[vP] = shell_joint ? rw(frw::MATING_CYL_PRESSURE) : rw(frw::CYL_PRESSURE);
    v.value[vS] = rw(frw::CYL_ALLOWABLE);
    v.value[vOr] = rw(frw::CYL_OUTSIDE_RADIUS);
    v.value[vR] = shell_joint ? rw(frw::MATING_CYL_RADIUS) : rw(frw::CYL_INSIDE_RADIUS);
    v.value[vE] = shell_joint ? rw(frw::MATING_CYL_EFFICIENCY) : rw(frw::CYL_EFFICIENCY);
    // The larger of the two stored values is printed: 0.125 against 0.0625 gives 0.125.
    v.value[vC] = std::max(A(30, c + 14), ZDIMF(c));
    v.value[vTol] = A(29, c);
    v.value[vTr] = rw(frw::CYL_REQUIRED_T);
    v.value[vUsed] = A(18, c + 14);
    v.value[vNominal] = A(30, c);
    v.value[vHub] = A(31, c);
    v.value[vG0] = A(22, c);
    v.value[vG1] = A(31, c + 14);
    // The test is strict and uses the same A(30, c) that is printed as the nominal: 0.375 required
    // against 0.375 leaves the remark blank, 0.376 brings it up.
    const std::string remark =
        rw(frw::CYL_REQUIRED_T) > A(30, c) ? bvos_text(1, 78) : std::string(" ");
    v.text[tRemark] = remark;
    send_table_page(f.mode, "B_AC0125", kHubNeckTable, v);
}

}  // namespace hx::flange_report

namespace hx::flange_report {

namespace {

// The equivalent pressure of the external loads on the gasket diameter,
// Pe = 16 M/(pi G^3) + 4 F/(pi G^2).
constexpr std::array<PageField, 4> kExternal{
    val(0, "E00A0000", "D00L32"), val(1, "E00A0000", "D00L33"), val(2, "E00A8200", "D00L01"),
    val(3, "E00A1400", "D00L28")};
constexpr std::array<FieldBlock, 1> kExternalBlocks{kExternal};
constexpr std::array<std::string_view, 1> kExternalKeys{"B_AC0126"};

// The stub of a lap joint: the shear of the bolt load on the stub.
constexpr std::array<PageField, 6> kLap{txt(0, "W00L60"),
                                        val(0, "E00A0000", "D00L33"),
                                        val(1, "E00A8200", "D00L01"),
                                        val(2, "E00A8200", "D00L01"),
                                        val(3, "E00A0000", "D00L28"),
                                        val(4, "E00A0000", "D00L28")};
constexpr std::array<FieldBlock, 1> kLapBlocks{kLap};
constexpr std::array<std::string_view, 1> kLapKeys{"B_AC0137"};

}  // namespace

const PageTable kExternalLoadTable{kExternalKeys, kExternalBlocks};
const PageTable kLapTable{kLapKeys, kLapBlocks};

// Prints the inputs of Pe beside the stored PE; the formula is not evaluated here.
// design_data_page adds the same PE word to the design pressure.
void external_load_page(const Frame& f) {
    PageValues v;
    // Only the moment is scaled. With a divisor of 12, a stored 1200 prints as 100.
    v.value[0] = rw(frw::EXT_MOMENT) / f.divisor;
    v.value[1] = rw(frw::EXT_FORCE);
    v.value[2] = rw(frw::G);
    v.value[3] = rw(frw::PE);
    send_table_page(f.mode, "B_AC0126", kExternalLoadTable, v);
}

void lap_page(const Frame& f) {
    // The stub's data sit 90 columns above the flange's own: component 5 reads column 95.
    // Component 110 is the last whose stub stays within 200.
    const int64_t stub = f.component + 90;
    PageValues v;
    const std::string material =
        stub >= 1 && stub <= 200 ? material_text(3, ZMAT(stub)) : std::string(" ");
    v.text[0] = material;
    v.value[0] = rw(frw::WM1);
    v.value[1] = rw(frw::STUB_DIAMETER);
    v.value[2] = rw(frw::STUB_THICKNESS);
    v.value[3] = rw(frw::STUB_SHEAR);
    // Uses the same bounds as the material lookup, so a stub out of range prints a blank material
    // and a zero here while the rest of the page still goes out.
    v.value[4] = stub >= 1 && stub <= 200 ? A(17, stub) : 0.0f;
    send_table_page(f.mode, "B_AC0137", kLapTable, v);
}

}  // namespace hx::flange_report
