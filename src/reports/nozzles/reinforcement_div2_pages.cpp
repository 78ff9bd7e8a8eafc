// The Division 2 pages of the reinforcement report, ASME VIII-2 4.5: the
// pressure-area check of a nozzle in a cylindrical shell (4.5.5), a conical
// shell (4.5.8, the cylinder's pages on the cone's radius over cos(alpha))
// or in a formed head (4.5.10): the data, the limits LR along the wall and LH, LI
// along the nozzle, the areas A1 to A5 and AT, the forces fN, fS, fY on the
// pressure areas, the local primary membrane stress PL against
// Sallow = 1.5 S and the maximum pressure Pmax against P, then the same
// checks at the external pressure and the geometry of an off-axis nozzle.
// Every value is the method's own evaluation kept in the pad record; the
// pages choose the host's set of pages, the texts and the marks.
#include <array>
#include <cstdio>
#include <string>

#include "output/report_marks.h"
#include "parts/nozzles/pad_record.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/head_record.h"
#include "reports/nozzles/reinforcement_pages.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/maincomp_section.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx::reinf {

namespace {

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kArea = "D00L03";
constexpr std::string_view kStress = "D00L48";
constexpr std::string_view kForce = "D00L55";
constexpr FieldRule kDash = FieldRule::Positive;

constexpr PageField length(int n, FieldRule rule = FieldRule::Always) {
    return composite(pad_at(n), "E00A8200", kLen, rule);
}
constexpr PageField area(int n, FieldRule rule = FieldRule::Always) {
    return composite(pad_at(n), "E00A8200", kArea, rule);
}
constexpr PageField ratio(int n, FieldRule rule = FieldRule::Always) {
    return composite(pad_at(n), "E00L3300", {}, rule);
}
constexpr PageField stress(int n) {
    return composite(pad_at(n), "E00A0200", kStress);
}
constexpr PageField pressure(int n) {
    return composite_pressure(pad_at(n), "E00A1300");
}
constexpr PageField force(int n) {
    return composite(pad_at(n), "E00A0300", kForce);
}

enum : int { kClause, kSet, kRadius, kRadiusEq, kMark, kCase1, kCase2, kCase3, kLx3, kLx4 };
enum : int { kTheta, kS, kSn, kAngle };

// B_NP0022: the data.
constexpr std::array<PageField, 22> kGeneral{
    txt(kClause, "W00L08"),
    txt(kSet, "W00L13"),
    length(pad::PA_HOST_DIAMETER),
    ratio(pad::D2_D_OVER_T),
    length(pad::D2_T),
    length(pad::D2_REFF),
    txt(kRadius, "W00L28"),
    txt(kRadiusEq, "W00L08"),
    length(pad::RN),
    length(pad::PA_RN),
    length(pad::TNA_AREAS),
    val(kTheta, "E00L4400", {}, FieldRule::NonZero),
    length(pad::PA_PAD_WIDTH, kDash),
    length(pad::PA_PAD_THICKNESS, kDash),
    length(pad::D2_LPR),
    length(pad::D2_H, kDash),
    val(kS, "E00A0200", kStress),
    val(kSn, "E00A0200", kStress),
    composite(pad_at(pad::D2_PAD_STRESS), "E00A0200", kStress, kDash),
    length(pad::PA_W41, kDash),
    length(pad::PA_W42, kDash),
    length(pad::PA_W43, kDash)};
constexpr std::array<FieldBlock, 1> kGeneralBlocks{kGeneral};
constexpr std::array<std::string_view, 1> kGeneralKeys{"B_NP0022"};

// B_NP0023 (cylinder) and B_NP0091 (formed head): the limit LR.
constexpr std::array<PageField, 1> kShellLimit{length(pad::D2_LR)};
constexpr std::array<FieldBlock, 1> kShellLimitBlocks{kShellLimit};
constexpr std::array<std::string_view, 1> kShellLimitKeys{"B_NP0023"};
constexpr std::array<PageField, 2> kHeadLimit{length(pad::D2_LR), length(pad::D2_KNUCKLE, kDash)};
constexpr std::array<FieldBlock, 1> kHeadLimitBlocks{kHeadLimit};
constexpr std::array<std::string_view, 1> kHeadLimitKeys{"B_NP0091"};

// B_NP0024 (cylinder), B_NP0092 (ellipsoidal, torispherical head) and
// B_NP0104 (hemispherical head): the limits along the nozzle.
// The terms LH1 to LH3 and LI1 to LI3 of the least of each (the LI terms
// dashed for a nozzle that does not project inside).
constexpr std::array<PageField, 10> kNeckLimits{
    length(pad::D2_LPR),        length(pad::D2_H, kDash),   length(pad::D2_LH1),
    length(pad::D2_LH2),        length(pad::D2_LH3),        length(pad::D2_LH),
    length(pad::D2_LI1, kDash), length(pad::D2_LI2, kDash), length(pad::D2_LI3, kDash),
    length(pad::D2_LI, kDash)};
constexpr std::array<FieldBlock, 1> kNeckLimitsBlocks{kNeckLimits};
constexpr std::array<std::string_view, 1> kNeckLimitsKeys{"B_NP0024"};
constexpr std::array<PageField, 8> kHeadNeckLimits{length(pad::PA_HOST_DIAMETER),
                                                   length(pad::D2_OFFSET, kDash),
                                                   length(pad::D2_X),
                                                   val(kAngle, "E00L4400", {}, FieldRule::NonZero),
                                                   ratio(pad::D2_THICKNESS_RATIO),
                                                   ratio(pad::D2_F),
                                                   length(pad::D2_LH),
                                                   length(pad::D2_LI, kDash)};
constexpr std::array<FieldBlock, 1> kHeadNeckLimitsBlocks{kHeadNeckLimits};
constexpr std::array<std::string_view, 1> kHeadNeckLimitsKeys{"B_NP0092"};
constexpr std::array<PageField, 5> kHemiNeckLimits{
    length(pad::PA_HOST_DIAMETER), length(pad::D2_OFFSET, kDash), ratio(pad::D2_THICKNESS_RATIO),
    length(pad::D2_LH), length(pad::D2_LI, kDash)};
constexpr std::array<FieldBlock, 1> kHemiNeckLimitsBlocks{kHemiNeckLimits};
constexpr std::array<std::string_view, 1> kHemiNeckLimitsKeys{"B_NP0104"};

// B_NP0025 (cylinder) and B_NP0093 (formed head): AT, the ratios, A1.
constexpr std::array<PageField, 6> kShellArea{area(pad::DIV2_AREA_AT),   ratio(pad::PA_FRN),
                                              ratio(pad::PA_FRP, kDash), ratio(pad::D2_LAMBDA),
                                              area(pad::D2_A1),          length(pad::D2_TEFF)};
constexpr std::array<FieldBlock, 1> kShellAreaBlocks{kShellArea};
constexpr std::array<std::string_view, 1> kShellAreaKeys{"B_NP0025"};
constexpr std::array<PageField, 4> kHeadArea{area(pad::DIV2_AREA_AT), ratio(pad::PA_FRN),
                                             ratio(pad::PA_FRP, kDash), area(pad::D2_A1)};
constexpr std::array<FieldBlock, 1> kHeadAreaBlocks{kHeadArea};
constexpr std::array<std::string_view, 1> kHeadAreaKeys{"B_NP0093"};

// B_NP0089: the nozzle area A2.
constexpr std::array<PageField, 3> kNozzleArea{length(pad::TNA_AREAS), length(pad::D2_LH),
                                               area(pad::D2_A2)};
constexpr std::array<FieldBlock, 1> kNozzleAreaBlocks{kNozzleArea};
constexpr std::array<std::string_view, 1> kNozzleAreaKeys{"B_NP0089"};

// B_NP0090: the nozzle area A2 of a neck of two thicknesses.
constexpr std::array<PageField, 14> kSteppedNeckArea{
    length(pad::TNA_AREAS),     length(pad::STEPPED_TN2),
    txt(kLx3, "W00L15"),        length(pad::STEPPED_LX3),
    txt(kLx4, "W00L15"),        length(pad::STEPPED_LX4),
    length(pad::D2_LH),         txt(kCase1, "W00L02"),
    txt(kCase2, "W00L02"),      txt(kCase3, "W00L02"),
    area(pad::STEPPED_A2_FULL), area(pad::STEPPED_A2_TAPER),
    area(pad::A2_CHORD),        area(pad::D2_A2)};
constexpr std::array<FieldBlock, 1> kSteppedNeckAreaBlocks{kSteppedNeckArea};
constexpr std::array<std::string_view, 1> kSteppedNeckAreaKeys{"B_NP0090"};

// B_NP0026: the other areas, the forces, the mean radii and the stresses.
constexpr std::array<PageField, 12> kForces{
    area(pad::D2_A3, kDash),  area(pad::PA_A41, kDash),  area(pad::PA_A42, kDash),
    area(pad::PA_A43, kDash), area(pad::D2_A5, kDash),   force(pad::D2_FN),
    force(pad::D2_FS),        force(pad::D2_FY),         length(pad::D2_RXN),
    length(pad::D2_RXS),      stress(pad::D2_SIGMA_AVG), stress(pad::D2_SIGMA_CIRC)};
constexpr std::array<FieldBlock, 1> kForcesBlocks{kForces};
constexpr std::array<std::string_view, 1> kForcesKeys{"B_NP0026"};

// B_NP0094: the effective thickness.
constexpr std::array<PageField, 1> kTeff{length(pad::D2_TEFF)};
constexpr std::array<FieldBlock, 1> kTeffBlocks{kTeff};
constexpr std::array<std::string_view, 1> kTeffKeys{"B_NP0094"};

// B_NP0027 and B_NP0029: PL against its allowable, at P and at P2.
constexpr std::array<PageField, 5> kStressCheck{stress(pad::D2_PL), stress(pad::PA_ALLOWABLE),
                                                stress(pad::D2_PL), stress(pad::PA_ALLOWABLE),
                                                txt(kMark, "W00L03")};
constexpr std::array<FieldBlock, 1> kStressCheckBlocks{kStressCheck};
constexpr std::array<std::string_view, 1> kStressCheckKeys{"B_NP0027"};
constexpr std::array<PageField, 4> kStressCheck2{stress(pad::D2_SA), stress(pad::D2_PLE),
                                                 stress(pad::D2_SA), txt(kMark, "W00L03")};
constexpr std::array<FieldBlock, 1> kStressCheck2Blocks{kStressCheck2};
constexpr std::array<std::string_view, 1> kStressCheck2Keys{"B_NP0029"};

// B_NP0030: the maximum allowable pressure against P.
constexpr std::array<PageField, 7> kPmax{area(pad::D2_AP),           pressure(pad::D2_PMAX1),
                                         pressure(pad::D2_PMAX2),    pressure(pad::D2_PMAX),
                                         pressure(pad::PA_PRESSURE), pressure(pad::D2_PMAX),
                                         txt(kMark, "W00L03")};
constexpr std::array<FieldBlock, 1> kPmaxBlocks{kPmax};
constexpr std::array<std::string_view, 1> kPmaxKeys{"B_NP0030"};

// B_NP0028 and B_NP0031: the external pressure P2.
constexpr std::array<PageField, 2> kExternal{pressure(pad::D2_EXTERNAL_PRESSURE),
                                             stress(pad::D2_PLE)};
constexpr std::array<FieldBlock, 1> kExternalBlocks{kExternal};
constexpr std::array<std::string_view, 1> kExternalKeys{"B_NP0028"};
constexpr std::array<PageField, 6> kPmax2{
    pressure(pad::D2_PMAX1E), pressure(pad::D2_PMAX2),
    pressure(pad::D2_PMAXE),  pressure(pad::D2_EXTERNAL_PRESSURE),
    pressure(pad::D2_PMAXE),  txt(kMark, "W00L03")};
constexpr std::array<FieldBlock, 1> kPmax2Blocks{kPmax2};
constexpr std::array<std::string_view, 1> kPmax2Keys{"B_NP0031"};

// B_NP0103 (ellipsoidal, torispherical), B_NP0105 (hemispherical), B_NP0032
// (other hosts): a nozzle off the axis.
constexpr std::array<PageField, 5> kOffAxis{length(pad::RN), length(pad::D2_OFFSET),
                                            length(pad::PA_R), length(pad::HALF_CHORD),
                                            val(kAngle, "E00L4400", {}, FieldRule::NonZero)};
constexpr std::array<FieldBlock, 1> kOffAxisBlocks{kOffAxis};
constexpr std::array<std::string_view, 3> kOffAxisKeys{"B_NP0103", "B_NP0105", "B_NP0032"};

bool formed_head(int v) {
    return v == 2 || v == 3 || v == 5 || v == 7;
}

// A value within its limit (equal included) is acceptable.
std::string_view mark(float value, float limit) {
    return value <= limit ? "OK " : "***";
}

}  // namespace

const PageTable kD2GeneralTable{kGeneralKeys, kGeneralBlocks};
const PageTable kD2ShellLimitTable{kShellLimitKeys, kShellLimitBlocks};
const PageTable kD2HeadLimitTable{kHeadLimitKeys, kHeadLimitBlocks};
const PageTable kD2NeckLimitsTable{kNeckLimitsKeys, kNeckLimitsBlocks};
const PageTable kD2HeadNeckLimitsTable{kHeadNeckLimitsKeys, kHeadNeckLimitsBlocks};
const PageTable kD2HemiNeckLimitsTable{kHemiNeckLimitsKeys, kHemiNeckLimitsBlocks};
const PageTable kD2ShellAreaTable{kShellAreaKeys, kShellAreaBlocks};
const PageTable kD2HeadAreaTable{kHeadAreaKeys, kHeadAreaBlocks};
const PageTable kD2NozzleAreaTable{kNozzleAreaKeys, kNozzleAreaBlocks};
const PageTable kD2SteppedNeckAreaTable{kSteppedNeckAreaKeys, kSteppedNeckAreaBlocks};
const PageTable kD2ForcesTable{kForcesKeys, kForcesBlocks};
const PageTable kD2TeffTable{kTeffKeys, kTeffBlocks};
const PageTable kD2StressCheckTable{kStressCheckKeys, kStressCheckBlocks};
const PageTable kD2StressCheck2Table{kStressCheck2Keys, kStressCheck2Blocks};
const PageTable kD2PmaxTable{kPmaxKeys, kPmaxBlocks};
const PageTable kD2ExternalTable{kExternalKeys, kExternalBlocks};
const PageTable kD2Pmax2Table{kPmax2Keys, kPmax2Blocks};
const PageTable kD2OffAxisTable{kOffAxisKeys, kOffAxisBlocks};

void send_div2_pages(const ReinfFrame& f, bool set_on, float theta) {
    // The method covers cylinders, cones and ellipsoidal, torispherical and
    // hemispherical heads; it did not run for any other host.
    if (!(pad_word(pad::DIV2_AREA_AT) > 0)) {
        send_not_calculated_page(f.mode, f.name, "VIII-2 4.5 pressure-area method: not calculated");
        return;
    }
    const int v = static_cast<int>(trunc_to_int64(host_word(cyl::HEAD_TYPE)));
    const bool head = formed_head(v);
    PageValues pv;
    // A radial nozzle in a cone takes the cylinder's rules (4.5.8).
    pv.text[kClause] = head ? "4.5.10.1" : v == 6 ? "4.5.8" : "4.5.5.1";
    std::string cone_radius;
    pv.text[kSet] = set_on ? "Set-ON Nozzle" : "Set-IN Nozzle";
    // The effective radius of the host (VIII-2 4.5.3, 4.5.86 to 4.5.88).
    switch (v) {
        case 2:
            pv.text[kRadius] = "(0.9*Di/6)*(2+(Di/(2*h))**2)";
            pv.text[kRadiusEq] = "(4.5.87)";
            break;
        case 3:
            pv.text[kRadius] = "L";
            pv.text[kRadiusEq] = "(4.5.88)";
            break;
        case 7:
            pv.text[kRadius] = "0.5*Di";
            pv.text[kRadiusEq] = "(4.5.86)";
            break;
        case 6: {
            // The cone's diameter over the cosine of its half-apex angle (the
            // shape word of the head record holds the angle for a cone).
            char angle[16];
            std::snprintf(angle, sizeof angle, "%.1f", host_word(head::SHAPE_RATIO));
            cone_radius = std::string("Di/(2*cos(") + angle + " deg))";
            pv.text[kRadius] = cone_radius;
            pv.text[kRadiusEq] = "(4.5.8)";
            break;
        }
        default:
            pv.text[kRadius] = "0.5*Di";
            pv.text[kRadiusEq] = "(4.5.3)";
            break;
    }
    pv.value[kTheta] = theta;
    pv.value[kS] = host_word(cyl::UNFACTORED_ALLOWABLE) > 0 ? host_word(cyl::UNFACTORED_ALLOWABLE)
                                                            : host_word(cyl::ALLOWABLE_STRESS);
    pv.value[kSn] = neck_word(27) > 0 ? neck_word(27) : neck_word(6);
    pv.value[kAngle] = pad_word(pad::D2_PHI) * kDegreesPerRadian5;

    B_PAGE_HEADING(1, -2);
    send_table_page(f.mode, "B_NP0022", kD2GeneralTable, pv);
    if (head)
        send_table_page(f.mode, "B_NP0091", kD2HeadLimitTable, pv);
    else
        send_table_page(f.mode, "B_NP0023", kD2ShellLimitTable, pv);

    B_PAGE_HEADING(1, -2);
    if (v == 7)
        send_table_page(f.mode, "B_NP0104", kD2HemiNeckLimitsTable, pv);
    else if (head)
        send_table_page(f.mode, "B_NP0092", kD2HeadNeckLimitsTable, pv);
    else
        send_table_page(f.mode, "B_NP0024", kD2NeckLimitsTable, pv);
    if (head)
        send_table_page(f.mode, "B_NP0093", kD2HeadAreaTable, pv);
    else
        send_table_page(f.mode, "B_NP0025", kD2ShellAreaTable, pv);

    B_PAGE_HEADING(1, -2);
    if (pad_word(pad::STEPPED_TN2) > 0) {
        // A neck of two thicknesses: "OK" on the case of LH that applies.
        const int neck_case = static_cast<int>(trunc_to_int64(pad_word(pad::STEPPED_CASE)));
        pv.text[kCase1] = neck_case == 1 ? "OK" : "";
        pv.text[kCase2] = neck_case == 2 ? "OK" : "";
        pv.text[kCase3] = neck_case == 3 ? "OK" : "";
        // Lx3, Lx4: from the inside of the wall for a nozzle through it.
        pv.text[kLx3] = set_on ? "Lpr3   (4.5.34)" : "Lpr3+t (4.5.33)";
        pv.text[kLx4] = set_on ? "Lpr4   (4.5.36)" : "Lpr4+t (4.5.35)";
        send_table_page(f.mode, "B_NP0090", kD2SteppedNeckAreaTable, pv);
    } else {
        send_table_page(f.mode, "B_NP0089", kD2NozzleAreaTable, pv);
    }
    send_table_page(f.mode, "B_NP0026", kD2ForcesTable, pv);
    if (head) send_table_page(f.mode, "B_NP0094", kD2TeffTable, pv);

    B_PAGE_HEADING(1, -2);
    pv.text[kMark] = mark(pad_word(pad::D2_PL), pad_word(pad::PA_ALLOWABLE));
    send_table_page(f.mode, "B_NP0027", kD2StressCheckTable, pv);
    pv.text[kMark] = mark(pad_word(pad::PA_PRESSURE), pad_word(pad::D2_PMAX));
    send_table_page(f.mode, "B_NP0030", kD2PmaxTable, pv);

    // The external pressure P2, when the host has one.
    if (pad_word(pad::D2_EXTERNAL_PRESSURE) > 0) {
        B_PAGE_HEADING(1, -2);
        send_table_page(f.mode, "B_NP0028", kD2ExternalTable, pv);
        pv.text[kMark] = mark(pad_word(pad::D2_PLE), pad_word(pad::D2_SA));
        send_table_page(f.mode, "B_NP0029", kD2StressCheck2Table, pv);
        pv.text[kMark] = mark(pad_word(pad::D2_EXTERNAL_PRESSURE), pad_word(pad::D2_PMAXE));
        send_table_page(f.mode, "B_NP0031", kD2Pmax2Table, pv);
    }
    // A nozzle off the axis of a head.
    if (pad_word(pad::D2_OFFSET) > 0) {
        B_PAGE_HEADING(1, -2);
        const std::string_view key = v == 2 || v == 3 ? "B_NP0103"
                                     : v == 7         ? "B_NP0105"
                                                      : "B_NP0032";
        send_table_page(f.mode, key, kD2OffAxisTable, pv);
    }
}

}  // namespace hx::reinf
