// The closing bolt-up pages of a body flange (assembly bolt stress by the
// target gasket stress method of ASME PCC-1 Appendix O: target, bounds,
// the gasket seating, operating and crushing checks, the flange limit and
// the tightening torque), the full-face gasket page (moment arms hG and h'G
// of the reaction outside the bolt circle) and the Division 2 page of the
// external loads carried by the flange ring in torsion (VIII-2 4.16.6).
#include <array>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "reports/flanges/flange_report.h"
#include "reports/flanges/flange_report_words.h"

namespace hx::flange_report {

namespace {

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kArea = "D00L03";
constexpr std::string_view kStress = "D00L28";
constexpr std::string_view kMoment = "D00L32";
constexpr std::string_view kForce = "D00L33";
constexpr std::string_view kInertia = "D00L56";

constexpr std::array<std::string_view, 3> kMarks{"OK", "FAIL", "-"};

// Full-face gasket: hG, h'G, r = hG/h'G, two further arms, the share.
constexpr std::array<PageField, 6> kFullFace{val(0, "E00A8200", kLen), val(1, "E00A8200", kLen),
                                             val(2, "E00A8200", kLen), val(3, "E00A8200", kLen),
                                             val(4, "E00A8200", kLen), val(5, "E00A0000", kStress)};
constexpr std::array<FieldBlock, 1> kFullFaceBlocks{kFullFace};
constexpr std::array<std::string_view, 1> kFullFaceKeys{"B_AC0138"};

// VIII-2 external loads: ME, FA, h0, lambda, V, hD, (A-B)/2, gm, the sides
// of the two rectangles, J1, J2, I, Ip, Mo,e.
constexpr std::array<PageField, 17> kDiv2External{val(0, "E00A0000", kMoment),
                                                  val(1, "E00A0000", kForce),
                                                  val(2, "E00A8200", kLen),
                                                  val(3, "E00L4400"),
                                                  val(4, "E00L4400"),
                                                  val(5, "E00A8200", kLen),
                                                  val(6, "E00A8200", kLen),
                                                  val(7, "E00A8200", kLen),
                                                  val(8, "E00A8200", kLen),
                                                  val(9, "E00A8200", kLen),
                                                  val(10, "E00A8200", kLen),
                                                  val(11, "E00A8200", kLen),
                                                  val(12, "E00A2000", kInertia),
                                                  val(13, "E00A2000", kInertia),
                                                  val(14, "E00A2000", kInertia),
                                                  val(15, "E00A2000", kInertia),
                                                  val(16, "E00A0000", kMoment)};
constexpr std::array<FieldBlock, 1> kDiv2ExternalBlocks{kDiv2External};
constexpr std::array<std::string_view, 1> kDiv2ExternalKeys{"B_AC0139"};

// Bolt-up, first page: areas, sizes, limits and the gasket stresses.
enum : int { bAg, bT, bD, bd, bAr, bN, bNut, bTorqueFactor, bSbmax, bSbmin, bP, bSgs, bSgo };
enum : int { bPhi = 13, bSgm, bSfmax, bF2, bF1, bSgt, bSbt };
constexpr std::array<PageField, 16> kBoltUp1{val(bAg, "E00A2000", kArea),
                                             val(bT, "E00A8200", kLen),
                                             val(bD, "E00A8200", kLen),
                                             val(bd, "E00A8200", kLen),
                                             val(bAr, "E00A8200", kArea),
                                             val(bN, "F00L0000"),
                                             val(bNut, "E00L1100"),
                                             val(bTorqueFactor, "E00L0000"),
                                             val(bSbmax, "E00A0200", kStress),
                                             val(bSbmin, "E00A0200", kStress),
                                             val(bP, "E00A1100", kStress),
                                             val(bSgs, "E00A0200", kStress),
                                             val(bSgo, "E00A0200", kStress),
                                             val(bPhi, "E00L1100"),
                                             val(bSgm, "E00A0200", kStress),
                                             val(bSfmax, "E00A0200", kStress)};
// The flange factors F2 and F1: "-" when not given.
constexpr std::array<PageField, 2> kFactors{val(bF2, "E00L1100", {}, FieldRule::Positive),
                                            val(bF1, "E00L1100", {}, FieldRule::Positive)};
constexpr std::array<PageField, 2> kTargets{val(bSgt, "E00A0200", kStress),
                                            val(bSbt, "E00A0200", kStress)};
constexpr std::array<FieldBlock, 3> kBoltUp1Blocks{kBoltUp1, kFactors, kTargets};
constexpr std::array<std::string_view, 1> kBoltUp1Keys{"B_AC0155"};

// Second page: the bounding steps, the seating and operating checks.
enum : int { tSeating, tOperating, tCrushing, tFlange, tUnit };
enum : int { cStep1, cStep2, cStep3, cSel, cReq1, cReq2, cCrush, cLimit, cTorque };
constexpr std::array<PageField, 10> kBoltUp2{
    val(cStep1, "E00A0200", kStress), val(cStep2, "E00A0200", kStress),
    val(cStep3, "E00A0200", kStress), val(cSel, "E00A0200", kStress),
    val(cSel, "E00A0200", kStress),   val(cReq1, "E00A0200", kStress),
    txt(tSeating, "W00L04"),          val(cSel, "E00A0200", kStress),
    val(cReq2, "E00A0200", kStress),  txt(tOperating, "W00L04")};
constexpr std::array<FieldBlock, 1> kBoltUp2Blocks{kBoltUp2};
constexpr std::array<std::string_view, 1> kBoltUp2Keys{"B_AC0156"};

// Third page: crushing, the flange limit and the torque.
constexpr std::array<PageField, 8> kBoltUp3{val(cSel, "E00A0200", kStress),
                                            val(cCrush, "E00A0200", kStress),
                                            txt(tCrushing, "W00L04"),
                                            val(cSel, "E00A0200", kStress),
                                            val(cLimit, "E00A0200", kStress, FieldRule::Positive),
                                            txt(tFlange, "W00L04"),
                                            val(cTorque, "E00L1100"),
                                            txt(tUnit, "W00L05")};
constexpr std::array<FieldBlock, 1> kBoltUp3Blocks{kBoltUp3};
constexpr std::array<std::string_view, 1> kBoltUp3Keys{"B_AC0157"};

// Row k - 1 of the gasket assembly table of body flange c (17 to 23).
float q(int64_t c, int k) {
    return engine().flange_tables.gasket_assembly(7 * (k - 1) + static_cast<int>(c - 16));
}

std::string_view mark(float index) {
    const int i = static_cast<int>(index);
    return i >= 1 && i <= 3 ? kMarks[static_cast<std::size_t>(i - 1)] : kMarks[2];
}

bool body_flange(int64_t c) {
    return c >= 17 && c <= 23;
}

}  // namespace

const PageTable kFullFaceTable{kFullFaceKeys, kFullFaceBlocks};
const PageTable kDiv2ExternalTable{kDiv2ExternalKeys, kDiv2ExternalBlocks};
const PageTable kBoltUpTable1{kBoltUp1Keys, kBoltUp1Blocks};
const PageTable kBoltUpTable2{kBoltUp2Keys, kBoltUp2Blocks};
const PageTable kBoltUpTable3{kBoltUp3Keys, kBoltUp3Blocks};

void full_face_page(const Frame& f) {
    float hg = rw(frw::FF_HG), hg2 = rw(frw::FF_HG_OUTSIDE), arm3 = rw(frw::FF_ARM);
    // The floating-head flange keeps its full-face arms with the floating
    // head: hG, h'G, r and hG h'G/(hG + h'G).
    if (f.component == 18) {
        const auto& r = engine().float_head.report;
        hg = r(5);
        hg2 = r(4);
        arm3 = r(6);
    }
    PageValues v;
    v.value[0] = hg;
    v.value[1] = hg2;
    v.value[2] = hg2 != 0 ? hg / hg2 : 0.0f;
    v.value[3] = arm3;
    v.value[4] = rw(frw::FF_G);
    v.value[5] = rw(frw::FF_WM2_SHARE);
    send_table_page(f.mode, "B_AC0138", kFullFaceTable, v);
}

bool div2_external_wanted(const Frame& f) {
    return f.division2 && (rw(frw::EXT_MOMENT) / f.divisor > 0 || rw(frw::EXT_FORCE) > 0) &&
           body_flange(f.component);
}

void div2_external_page(const Frame& f) {
    if (!body_flange(f.component)) return;
    const int r = static_cast<int>(f.component - 16);
    const auto t = [r](int j) { return engine().flange_tables.extload(7 * (j - 1) + r); };
    // Stored order: h0, lambda, V, ME, FA, hD, (A-B)/2, gm, a1, b1, a2, b2,
    // J1, J2, I, Ip, Mo,e; printed with the loads first.
    PageValues v;
    v.value[0] = t(4) / f.divisor;
    v.value[1] = t(5);
    v.value[2] = t(1);
    v.value[3] = t(2);
    v.value[4] = t(3);
    for (int j = 6; j <= 16; ++j) v.value[static_cast<std::size_t>(j - 1)] = t(j);
    v.value[16] = t(17) / f.divisor;
    send_table_page(f.mode, "B_AC0139", kDiv2ExternalTable, v);
}

bool boltup_wanted(const Frame& f) {
    const bool asked = (X(333) == 2 && X(354) != 1) || X(354) == 2;
    return asked && body_flange(f.component) && q(f.component, 2) > 0;
}

void boltup_pages(const Frame& f) {
    if (!body_flange(f.component)) return;
    const int64_t c = f.component;
    const float units = ZTKS(comp::SHELL_SIDE);
    const std::string_view unit = units <= 1 ? "Ft-lb" : units == 2 ? "N-m" : "Kgf-m";

    PageValues a;
    a.value[bAg] = q(c, 5);
    a.value[bT] = q(c, 10);
    a.value[bD] = q(c, 28);
    a.value[bd] = q(c, 1);
    a.value[bAr] = q(c, 2);
    a.value[bN] =
        static_cast<float>(engine().flange_tables.gasket_assembly_bolts(static_cast<int>(c - 16)));
    a.value[bNut] = 0.2f;
    a.value[bTorqueFactor] = units <= 1 ? 12.0f : 1000.0f;
    a.value[bSbmax] = q(c, 3);
    a.value[bSbmin] = q(c, 4);
    a.value[bP] = q(c, 30);
    a.value[bSgs] = q(c, 11);
    a.value[bSgo] = q(c, 12);
    a.value[bPhi] = q(c, 29);
    a.value[bSgm] = q(c, 13);
    a.value[bSfmax] = q(c, 9);
    a.value[bF2] = q(c, 19);
    a.value[bF1] = q(c, 18);
    a.value[bSgt] = q(c, 6);
    a.value[bSbt] = q(c, 14);
    send_table_page(f.mode, "B_AC0155", kBoltUpTable1, a);

    PageValues b;
    b.value[cStep1] = q(c, 15);
    b.value[cStep2] = q(c, 16);
    b.value[cStep3] = q(c, 17);
    b.value[cSel] = q(c, 7);
    b.value[cReq1] = q(c, 20);
    b.value[cReq2] = q(c, 21);
    b.value[cCrush] = q(c, 22);
    b.value[cLimit] = q(c, 26);
    b.value[cTorque] = q(c, 8);
    b.text[tSeating] = mark(q(c, 23));
    b.text[tOperating] = mark(q(c, 24));
    b.text[tCrushing] = mark(q(c, 25));
    b.text[tFlange] = mark(q(c, 27));
    b.text[tUnit] = unit;
    send_table_page(f.mode, "B_AC0156", kBoltUpTable2, b);
    send_table_page(f.mode, "B_AC0157", kBoltUpTable3, b);
}

}  // namespace hx::flange_report
