// The pages that follow the internal-pressure page of a formed head:
// - Appendix 1-4(f) of ASME VIII-1, the knuckle of a thin torispherical or
//   ellipsoidal head (t/L below 0.002): C1, C2, Se = C1 Ey t / r, the
//   elastic and yield buckling pressures Pe and Py, Pck by Pe/Py and the
//   allowable Pa = Pck / 1.5;
// - the knuckle check of ASME VIII-2 4.3.6 on Division 2 heads: the ratios
//   L/D, r/D, L/t, the angles beta and phi, Re, C1, C2, Peth, Py, G, Pck,
//   Pak, Pac and Pa; a head outside the limits of the rule gets its ratios
//   against those limits instead.
// Every value comes from record 3 of the head's record, where the head
// calculation stored it.
#include "reports/pressure/thin_head_pages.h"

#include <array>
#include <string>

#include "data/access.h"
#include "data/component_records.h"
#include "data/components.h"
#include "parts/shells/head_record.h"
#include "parts/shells/heads.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/intpress_pages.h"

namespace hx {

ThinHeadTexts thin_head_texts(float r_over_d, float beta, float phi, float pe_over_py,
                              bool rich_text) {
    ThinHeadTexts t;
    if (r_over_d <= 0.08f) {
        t.c1 = rich_text ? "EQUATION00035" : "9.31*r/D-0.086";
        t.c2 = rich_text ? "EQUATION00036" : "1.25";
    } else {
        t.c1 = rich_text ? "EQUATION00037" : "0.692*r/D+0.605";
        t.c2 = rich_text ? "EQUATION00038" : "1.46-2.6*r/D";
    }
    // c = a / cos(beta - phi) while phi is below beta, else c = a.
    if (beta > phi)
        t.angle = rich_text ? "EQUATION00039" : "a/(Cos(Beta-Phi))";
    else
        t.angle = rich_text ? "EQUATION00040" : "a";
    if (pe_over_py <= 1.0f)
        t.pck = rich_text ? "EQUATION00041" : "0.6*Pe";
    else if (pe_over_py <= 8.29f)
        t.pck = rich_text ? "EQUATION00042" : "0.408*Py+0.192*Pe";
    else
        t.pck = rich_text ? "EQUATION00043" : "2*Py";
    return t;
}

bool thin_head_pages_due(float design_code, float t_over_l, int64_t shape) {
    return design_code <= 1 && t_over_l > 0 && t_over_l < 0.002f && (shape == 2 || shape == 3);
}

namespace {

using intpress::word;

// A page field of word n of the head's records read together (word w of
// record r is word 100 (r - 1) + w), and that word's value.

enum : int { kC1Text, kC2Text, kAngleText, kPckText, kRemark };
enum : int { kEllipseRatio };

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kStress = "D00L48";

// Appendix 1-4(f), geometry, C1, C2, Se and the knuckle lengths.
constexpr std::array<PageField, 21> kThinHeadBlock{
    rec_word(head::THIN_YIELD, "E00A0200", kStress),
    rec_word(head::THIN_MODULUS, "E00A0000", kStress),
    rec_word(head::THIN_THICKNESS, "E00A4200", kLen),
    rec_word(kHeadCrownRadiusWord, "E00A8200", kLen),
    rec_word(head::THIN_KNUCKLE_RADIUS, "E00A8200", kLen),
    rec_word(head::THIN_DIAMETER, "E00A8200", kLen),
    rec_word(head::THIN_THICKNESS_TO_CROWN, "E00L5500"),
    rec_word(head::THIN_KNUCKLE_RATIO, "E00L2200"),
    rec_word(head::THIN_REQUIRED, "E00A4200", kLen),
    txt(kC1Text, "W00L15"),
    rec_word(head::THIN_C1, "E00L3300"),
    txt(kC2Text, "W00L15"),
    rec_word(head::THIN_C2, "E00L3300"),
    rec_word(head::THIN_SE, "E00A0200", kStress),
    rec_word(head::THIN_A, "E00A8200", kLen),
    rec_word(head::THIN_B, "E00A8200", kLen),
    rec_word(head::THIN_BETA, "E00L3300"),
    rec_word(head::THIN_PHI, "E00L3300"),
    txt(kAngleText, "W00L17"),
    rec_word(head::THIN_C, "E00A8200", kLen),  // c = a / cos(beta - phi), a length like a
    rec_word(head::THIN_RE, "E00A8200", kLen)};
// Appendix 1-4(f), the buckling pressures and the allowable pressure.
constexpr std::array<PageField, 7> kThinHeadPressureBlock{
    rec_word(head::THIN_PE, "E00A1200", kStress),      rec_word(head::THIN_PY, "E00A1200", kStress),
    rec_word(head::THIN_PE_OVER_PY, "E00L3300"),       txt(kPckText, "W00L17"),
    rec_word(head::THIN_PCK, "E00A1300", kStress),     rec_word(head::THIN_PA, "E00A1300", kStress),
    rec_word(head::THIN_PRESSURE, "E00A1300", kStress)};
// VIII-2 4.3.6: the ratios and angles, and Re.
constexpr std::array<PageField, 6> kKnuckleGeometryBlock{
    rec_word(head::DIV2_L_OVER_D, "E00L4400"), rec_word(head::DIV2_R_OVER_D, "E00L4400"),
    rec_word(head::DIV2_L_OVER_T, "E00L4400"), rec_word(head::DIV2_BETA, "E00L4400"),
    rec_word(head::DIV2_PHI, "E00L4400"),      rec_word(head::DIV2_RE, "E00A8200", kLen)};
// C1, C2, Peth and Py.
constexpr std::array<PageField, 4> kKnuckleFactorBlock{
    rec_word(head::DIV2_C1, "E00L4400"), rec_word(head::DIV2_C2, "E00L4400"),
    rec_word(head::DIV2_PETH, "E00A2200", kStress), rec_word(head::DIV2_PY, "E00A2200", kStress)};
// G, Pck and Pak.
constexpr std::array<PageField, 3> kKnuckleCollapseBlock{
    rec_word(head::DIV2_G, "E00L4400"), rec_word(head::DIV2_PCK, "E00A2200", kStress),
    rec_word(head::DIV2_PAK, "E00A2200", kStress)};
// Pac, Pa and the remark when the calculation pressure exceeds Pa.
constexpr std::array<PageField, 3> kKnuckleAllowableBlock{
    rec_word(head::DIV2_PAC, "E00A2200", kStress), rec_word(head::DIV2_PA, "E00A2200", kStress),
    txt(kRemark, "W00L70")};

// A head outside the limits of VIII-2 4.3.6 / 4.3.7: its ratios L/D, r/D,
// L/t and, for an ellipsoidal head, k = D/2h.
constexpr std::array<PageField, 3> kOutsideRatiosBlock{rec_word(head::DIV2_L_OVER_D, "E00L4400"),
                                                       rec_word(head::DIV2_R_OVER_D, "E00L4400"),
                                                       rec_word(head::DIV2_L_OVER_T, "E00L4400")};
constexpr std::array<PageField, 1> kOutsideEllipseBlock{val(kEllipseRatio, "E00L4400")};
constexpr std::array<PageField, 1> kOutsideNoEllipseBlock{lit("W00L01", "-")};

constexpr std::array<std::string_view, 1> kKeys0116{"B_AC0116"};
constexpr std::array<std::string_view, 1> kKeys0117{"B_AC0117"};
constexpr std::array<std::string_view, 1> kKeys0038{"B_NP0038"};
constexpr std::array<std::string_view, 1> kKeys0039{"B_NP0039"};
constexpr std::array<std::string_view, 1> kKeys0040{"B_NP0040"};
constexpr std::array<std::string_view, 1> kKeys0041{"B_NP0041"};
constexpr std::array<FieldBlock, 1> kBlocks0116{kThinHeadBlock};
constexpr std::array<FieldBlock, 1> kBlocks0117{kThinHeadPressureBlock};
constexpr std::array<FieldBlock, 1> kBlocks0038{kKnuckleGeometryBlock};
constexpr std::array<FieldBlock, 1> kBlocks0039{kKnuckleFactorBlock};
constexpr std::array<FieldBlock, 1> kBlocks0040{kKnuckleCollapseBlock};
constexpr std::array<FieldBlock, 1> kBlocks0041{kKnuckleAllowableBlock};
constexpr std::array<std::string_view, 1> kKeys0099{"B_NP0099"};
constexpr std::array<FieldBlock, 2> kBlocks0099{kOutsideRatiosBlock, kOutsideEllipseBlock};

}  // namespace

namespace intpress {

const PageTable kThinHeadTable{kKeys0116, kBlocks0116};
const PageTable kThinHeadPressureTable{kKeys0117, kBlocks0117};
const PageTable kKnuckleGeometryTable{kKeys0038, kBlocks0038};
const PageTable kKnuckleFactorTable{kKeys0039, kBlocks0039};
const PageTable kKnuckleCollapseTable{kKeys0040, kBlocks0040};
const PageTable kKnuckleAllowableTable{kKeys0041, kBlocks0041};
const PageTable kKnuckleOutsideTable{kKeys0099, kBlocks0099};

void thin_head_pages(const Frame& f, int64_t shape) {
    PageValues v;
    if (thin_head_pages_due(ZDIMG(comp::GENERAL_CODES), loaded_word(head::THICKNESS_TO_CROWN),
                            shape)) {
        const ThinHeadTexts t = thin_head_texts(
            loaded_word(head::THIN_KNUCKLE_RATIO), loaded_word(head::THIN_BETA),
            loaded_word(head::THIN_PHI), loaded_word(head::THIN_PE_OVER_PY), f.rich_text);
        v.text[kC1Text] = t.c1;
        v.text[kC2Text] = t.c2;
        v.text[kAngleText] = t.angle;
        v.text[kPckText] = t.pck;
        send_table_page(f.mode, "B_AC0116", kThinHeadTable, v);
        send_table_page(f.mode, "B_AC0117", kThinHeadPressureTable, v);
    }
    // The knuckle pages follow the Division 2 page of the head; a clad head
    // has had its clad page instead.
    if (!f.division2 || cladding_material(f.component) > 0) return;
    if (loaded_word(head::DIV2_LIMIT_MESSAGE) > 0) {
        // Outside the limits of the rule: the ratios, and no rating.
        PageBuilder page;
        page.add(kOutsideRatiosBlock, v);
        if (shape == 2) {
            v.value[kEllipseRatio] = loaded_word(head::SHAPE_RATIO);
            page.add(kOutsideEllipseBlock, v);
        } else {
            page.add(kOutsideNoEllipseBlock, v);
        }
        page.send(f.mode, "B_NP0099");
        return;
    }
    send_table_page(f.mode, "B_NP0038", kKnuckleGeometryTable, v);
    send_table_page(f.mode, "B_NP0039", kKnuckleFactorTable, v);
    send_table_page(f.mode, "B_NP0040", kKnuckleCollapseTable, v);
    const std::string remark = bvos_text(1, 54);
    v.text[kRemark] = loaded_word(head::DESIGN_PRESSURE) > loaded_word(head::DIV2_PA)
                          ? std::string_view(remark)
                          : " ";
    send_table_page(f.mode, "B_NP0041", kKnuckleAllowableTable, v);
}

}  // namespace intpress

}  // namespace hx
