// The pages of a bolted flat cover closing the flange (UG-34(c)(2), Eq. 2
// and the gasket-seating form with hG; the deflection check of the cover):
// the required thickness page, with the cladding of the cover where its
// partner cover carries one (J, the cladding thickness not credited), and
// the bolt loads, factors and deflection page.
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "reports/flanges/flange_report.h"
#include "reports/flanges/flange_report_words.h"
#include "reports/page/page_texts.h"

namespace hx::flange_report {

namespace {

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kStress = "D00L28";

enum : int { tCode, tDivision, tMaterial, tCladMaterial, tCladIgnored, tRemark };
enum : int { vP, vT, vS, vSa, vC, vSc, vA, vCladT, vBolt, vG, vJ, vE, vT0, vT1, vHg, vGiven };

constexpr std::array<PageField, 19> kCladCover{
    txt(tCode, "W00L33"),          txt(tDivision, "W00L05"),      txt(tMaterial, "W00L60"),
    txt(tCladMaterial, "W00L60"),  val(vP, "E00A0300", kStress),  val(vT, "E00A1100", "D00L11"),
    val(vS, "E00A0200", kStress),  val(vSa, "E00A0200", kStress), val(vC, "E00A8200", kLen),
    val(vSc, "E00A0200", kStress), val(vA, "E00A8200", kLen),     val(vCladT, "E00A8200", kLen),
    val(vBolt, "E00A8200", kLen),  val(vG, "E00A8200", kLen),     val(vJ, "E00A8200", kLen),
    val(vE, "E00A0000", kStress),  val(vT0, "E00A8200", kLen),    txt(tCladIgnored, "W00L03"),
    val(vHg, "E00A8200", kLen)};
constexpr std::array<FieldBlock, 1> kCladCoverBlocks{kCladCover};
constexpr std::array<std::string_view, 1> kCladCoverKeys{"B_AC0111"};

constexpr std::array<PageField, 16> kCover{
    txt(tCode, "W00L33"),          txt(tDivision, "W00L05"),
    txt(tMaterial, "W00L60"),      val(vP, "E00A0300", kStress),
    val(vT, "E00A1100", "D00L11"), val(vS, "E00A0200", kStress),
    val(vSa, "E00A0200", kStress), val(vC, "E00A8200", kLen),
    val(vA, "E00A8200", kLen),     val(vBolt, "E00A8200", kLen),
    val(vG, "E00A8200", kLen),     val(vE, "E00A0000", kStress, FieldRule::Positive),
    val(vT0, "E00A8200", kLen),    val(vGiven, "E00A8200", kLen, FieldRule::Positive),
    txt(tRemark, "W00L70"),        val(vHg, "E00A8200", kLen)};
constexpr std::array<FieldBlock, 1> kCoverBlocks{kCover};
constexpr std::array<std::string_view, 1> kCoverKeys{"B_AC0064"};

// The loads, factors and thicknesses of the cover (one layout, two keys:
// the second follows the clad cover page).
enum : int { lWm1, lC, lW, lE, lAb, lX, lSb, lId, lTo, lTs, lDefl, lLimit, lTd };
constexpr std::array<PageField, 16> kCoverLoads{txt(tCode, "W00L33"),
                                                txt(tDivision, "W00L05"),
                                                val(lWm1, "E00A0000", "D00L33"),
                                                val(lC, "E00L3300"),
                                                val(lW, "E00A0000", "D00L33"),
                                                val(lE, "E00L3300"),
                                                val(lAb, "E00A8200", "D00L03"),
                                                val(lX, "E00L3300"),
                                                val(lSb, "E00A0200", kStress),
                                                val(lId, "E00A8200", kLen),
                                                val(lTo, "E00A8200", kLen),
                                                val(lTs, "E00A8200", kLen),
                                                val(lDefl, "E00A8400", kLen, FieldRule::Positive),
                                                val(lLimit, "E00A8200", kLen, FieldRule::Positive),
                                                val(lTd, "E00A8200", kLen, FieldRule::Positive),
                                                txt(tRemark, "W00L30")};
constexpr std::array<FieldBlock, 1> kCoverLoadsBlocks{kCoverLoads};
constexpr std::array<std::string_view, 2> kCoverLoadsKeys{"B_AC0065", "B_AC0112"};

// The cover component that pairs with the flange: the front cover for the
// front head flange 19, the rear cover for 20, the shell cover for 22 and
// 23; 0 for any other flange.
int64_t partner_cover(int64_t c) {
    switch (c) {
        case 19:
            return 5;
        case 20:
            return 6;
        case 22:
        case 23:
            return 7;
        default:
            return 0;
    }
}

int nint(float x) {
    return static_cast<int>(std::lround(x));
}

// The code and division texts that head both cover pages.
struct HeadTexts {
    std::string code, division;
    explicit HeadTexts(const Frame& f)
        : code(bvos_text(1, 116 + nint(X(1998)))),
          division(bvos_text(1, 126 + nint(f.division2 ? 2.0f : 1.0f))) {}
    void put(PageValues& v) const {
        v.text[tCode] = code;
        v.text[tDivision] = division;
    }
};

}  // namespace

const PageTable kCladCoverTable{kCladCoverKeys, kCladCoverBlocks};
const PageTable kCoverTable{kCoverKeys, kCoverBlocks};
const PageTable kCoverLoadsTable{kCoverLoadsKeys, kCoverLoadsBlocks};

bool cover_page(const Frame& f) {
    const int64_t e = partner_cover(f.component);
    const HeadTexts head(f);
    const std::string material = material_text(3, rw(frw::COVER_MATERIAL));
    const float g = rw(frw::COVER_G) > 0 ? rw(frw::COVER_G) : rw(frw::G);
    PageValues v;
    head.put(v);
    v.text[tMaterial] = material;
    v.value[vP] = rw(frw::DESIGN_PRESSURE);
    v.value[vT] = rw(frw::DESIGN_TEMPERATURE);
    v.value[vS] = rw(frw::COVER_S);
    v.value[vSa] = rw(frw::COVER_SA);
    v.value[vC] = rw(frw::CORROSION);
    v.value[vA] = rw(frw::FLANGE_OD);
    v.value[vBolt] = rw(frw::BOLT_CIRCLE);
    v.value[vG] = g;
    v.value[vE] = rw(frw::COVER_MODULUS);
    v.value[vT0] = rw(frw::COVER_T_REQUIRED);
    v.value[vHg] = rw(frw::HG_COPY);
    if (e >= 1 && A(27, e) > 0) {
        const std::string clad = material_text(3, A(25, e));
        const std::string ignored = bvos_text(5, cell::clad_plate_kind() == 2 ? 13 : 14);
        v.text[tCladMaterial] = clad;
        v.text[tCladIgnored] = ignored;
        v.value[vSc] = A(26, e);
        v.value[vCladT] = A(27, e);
        v.value[vJ] = rw(frw::COVER_CLADDING);
        send_table_page(f.mode, "B_AC0111", kCladCoverTable, v);
        return true;
    }
    // The required thickness is set against the cover's given thickness
    // (its outside diameter is no thickness to compare with).
    const float given = e >= 1 ? ZTKS(e) : 0.0f;
    v.value[vGiven] = given;
    const std::string remark =
        given > 0 && rw(frw::COVER_T_REQUIRED) > given ? bvos_text(1, 32) : std::string(" ");
    v.text[tRemark] = remark;
    send_table_page(f.mode, "B_AC0064", kCoverTable, v);
    return false;
}

void cover_loads_page(const Frame& f, bool after_clad_page) {
    const HeadTexts head(f);
    PageValues v;
    head.put(v);
    v.value[lWm1] = rw(frw::WM1_COPY);
    v.value[lC] = rw(frw::COVER_C);
    v.value[lW] = rw(frw::W);
    v.value[lE] = rw(frw::COVER_E);
    v.value[lAb] = rw(frw::AB);
    v.value[lX] = rw(frw::COVER_X);
    v.value[lSb] = rw(frw::SB);
    v.value[lId] = ZDIMH(comp::SHELL);
    v.value[lTo] = rw(frw::COVER_T_OPERATING);
    v.value[lTs] = rw(frw::COVER_T_SEATING);
    v.value[lDefl] = rw(frw::COVER_DEFLECTION);
    v.value[lLimit] = rw(frw::COVER_DEFLECTION_LIMIT);
    v.value[lTd] = rw(frw::COVER_T_DEFLECTION);
    // The verdict on the deflection of the cover as built (a designed cover
    // is thickened to meet the limit; a given one that does not is also
    // thinner than its required thickness td, Warning 203).
    const float d = rw(frw::COVER_DEFLECTION), limit = rw(frw::COVER_DEFLECTION_LIMIT);
    v.text[tRemark] = !(d > 0) || !(limit > 0) ? std::string_view(" ")
                      : d <= limit             ? std::string_view("ok, d <= limit")
                                               : std::string_view("OVER THE LIMIT");
    const std::string_view key = after_clad_page ? "B_AC0112" : "B_AC0065";
    send_table_page(f.mode, key, kCoverLoadsTable, v);
}

}  // namespace hx::flange_report
