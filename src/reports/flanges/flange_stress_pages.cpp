// The moment and stress pages of a flange report: loads and moment arms
// (code 22; ASME VIII-1 Table 2-6), operating and seating moments (code 23;
// 2-6), the shape factors of Figs. 2-7.1 to 2-7.6 and the stresses SH, SR,
// ST of 2-7 against their allowables of 2-8 (code 24), and the loose-form
// thickness summary (code 25).
#include <array>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "reports/flanges/flange_report.h"
#include "reports/flanges/flange_report_words.h"
#include "reports/page/page_texts.h"
#include "run/messages.h"

namespace hx::flange_report {

namespace {

// Unit codes for the third argument of val(). Ratios and shape factors such as K, F and Cf are
// declared without one.
constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kStress = "D00L28";
constexpr std::string_view kMoment = "D00L32";
constexpr std::string_view kForce = "D00L33";

// Slots whose hubbed flange is worked with the loose-type factors. moment_arm_page uses it to pick
// the loose arm texts, unless the flange is a lap joint; stress_page uses it to pick FL and VL
// with their figures. A slot added here changes both pages.
bool loose_hub(int slot) {
    return slot == 12 || slot == 13 || slot == 15;
}

// ---- Code 22: loads and moment arms.
enum : int { tName, tRemark, tSeatLoad, tArmD, tTable, tArmG, tArmT };
// The order is tied to the word lists in moment_arm_page: the n-th word number given to fill_words
// belongs to the n-th name here, so an insertion must be made in both of its lists too.
enum : int { vHD, vHDe, vHG, vHT, vHTe, vW, vhD, vhG, vhT, vhG2 };
// Fields stand in page order, which is not the enum order. tTable and tArmG are each placed twice,
// so one assignment fills both places, while the second gasket arm has a value of its own, vhG2.
constexpr std::array<PageField, 19> kArms{
    txt(tName, "W00L24"),          txt(tRemark, "W00L80"),       val(vHD, "E00A0000", kForce),
    val(vHDe, "E00A0000", kForce), val(vHG, "E00A0000", kForce), val(vHT, "E00A0000", kForce),
    val(vHTe, "E00A0000", kForce), txt(tSeatLoad, "W00L20"),     val(vW, "E00A0000", kForce),
    txt(tArmD, "W00L13"),          val(vhD, "E00A8200", kLen),   txt(tTable, "W00L28"),
    txt(tArmG, "W00L13"),          val(vhG, "E00A8200", kLen),   txt(tArmT, "W00L13"),
    val(vhT, "E00A8200", kLen),    txt(tTable, "W00L28"),        txt(tArmG, "W00L13"),
    val(vhG2, "E00A8200", kLen)};
constexpr std::array<FieldBlock, 1> kArmBlocks{kArms};
constexpr std::array<std::string_view, 1> kArmKeys{"B_AC0022"};

// ---- Code 23: moments.
enum : int { tMName, tUnitNote, tTotal, tSeat, tFactor };
// Everything from vMD to vMCf is a moment and is scaled by one loop in moment_page. vCf is a plain
// factor and must stay after vMCf, or it would be divided as well.
enum : int { vMD, vMG, vMT, vMo, vMoe, vMg, vMgS, vM, vMCf, vCf };
constexpr std::array<PageField, 15> kMoments{
    txt(tMName, "W00L24"),          txt(tUnitNote, "W00L08"),       val(vMD, "E00A0000", kMoment),
    val(vMG, "E00A0000", kMoment),  val(vMT, "E00A0000", kMoment),  txt(tTotal, "W00L20"),
    val(vMo, "E00A0000", kMoment),  val(vMoe, "E00A0000", kMoment), txt(tSeat, "W00L20"),
    val(vMg, "E00A0000", kMoment),  val(vMgS, "E00A0000", kMoment), val(vM, "E00A0000", kMoment),
    val(vMCf, "E00A0000", kMoment), txt(tFactor, "W00L21"),         val(vCf, "E00L3300")};
constexpr std::array<FieldBlock, 1> kMomentBlocks{kMoments};
constexpr std::array<std::string_view, 1> kMomentKeys{"B_AC0023"};

// ---- Code 24: shape factors and stresses.
enum : int { tSName, tFFig, tSym1, tFig1, tSym2, tFig2, tFig6, tBText, tShLabel, tFfText, tOver };
// Same order as the 28 word numbers in stress_page: sK is word 101, sSH word 119, sSCa word 126
// and sFf word 419. The run is broken at st, which takes word 127 between 112 and 113.
enum : int {
    sK,
    sH0,
    sT,
    sHH0,
    sZ,
    sF,
    sY,
    sV,
    sU,
    sf,
    sG1G0,
    se,
    st,
    sd,
    sAlpha,
    sBeta,
    sGamma,
    sDelta,
    sLambda,
    sSH,
    sSHa,
    sSR,
    sSRa,
    sST,
    sSTa,
    sSC,
    sSCa,
    sFf
};
// tFFig occurs four times, beside T, Z, Y and U, because these factors share one figure or table
// reference. F, V and f have references of their own.
constexpr std::array<PageField, 39> kStresses{txt(tSName, "W00L24"),
                                              val(sK, "F00L8800"),
                                              val(sH0, "F00L8800"),
                                              txt(tFFig, "W00L12"),
                                              val(sT, "F00L8800"),
                                              val(sHH0, "F00L8800"),
                                              txt(tFFig, "W00L12"),
                                              val(sZ, "F00L8800"),
                                              txt(tSym1, "W00L20"),
                                              txt(tFig1, "W00L12"),
                                              val(sF, "F00L8800"),
                                              txt(tFFig, "W00L12"),
                                              val(sY, "F00L8800"),
                                              txt(tSym2, "W00L20"),
                                              txt(tFig2, "W00L12"),
                                              val(sV, "F00L8800"),
                                              txt(tFFig, "W00L12"),
                                              val(sU, "F00L8800"),
                                              txt(tFig6, "W00L12"),
                                              val(sf, "F00L8800"),
                                              val(sG1G0, "F00L8800"),
                                              val(se, "F00L8800"),
                                              val(st, "E00A8200", kLen),
                                              val(sd, "F00L8000"),
                                              val(sAlpha, "F00L8800"),
                                              val(sBeta, "F00L8800"),
                                              val(sGamma, "F00L8800"),
                                              val(sDelta, "F00L8800"),
                                              val(sLambda, "F00L8800"),
                                              txt(tBText, "W00L03"),
                                              val(sSH, "E00A0200", kStress),
                                              txt(tShLabel, "W00L14"),
                                              val(sSHa, "E00A0200", kStress),
                                              val(sSR, "E00A0200", kStress),
                                              val(sSRa, "E00A0200", kStress),
                                              val(sST, "E00A0200", kStress),
                                              val(sSTa, "E00A0200", kStress),
                                              val(sSC, "E00A0200", kStress),
                                              val(sSCa, "E00A0200", kStress)};
constexpr std::array<PageField, 2> kFullFaceStress{txt(tFfText, "W00L44"),
                                                   val(sFf, "E00A0000", kStress)};
constexpr std::array<PageField, 1> kOverstress{txt(tOver, "W00L70")};
// Kept as three blocks so that stress_page can blank the middle one for a flange without a
// full-face gasket and still follow it with the overstress text.
constexpr std::array<FieldBlock, 3> kStressBlocks{kStresses, kFullFaceStress, kOverstress};
constexpr std::array<std::string_view, 1> kStressKeys{"B_AC0024"};

// ---- Code 25: thickness summary of the loose form.
enum : int { tTName, tTFf, tVerdict };
// Order of the word list in thickness_summary_page: uB is word 351, uK to uSa are words 141 to
// 146, and uFf is word 419.
enum : int { uB, uK, uY, uTr, uT, uS, uSa, uFf };
constexpr std::array<PageField, 8> kSummary{
    txt(tTName, "W00L24"),        val(uB, "E00A8200", kLen),    val(uK, "F00L8200"),
    val(uY, "F00L8200"),          val(uTr, "E00A8200", kLen),   val(uT, "E00A8200", kLen),
    val(uS, "E00A0200", kStress), val(uSa, "E00A0200", kStress)};
constexpr std::array<PageField, 2> kSummaryFullFace{txt(tTFf, "W00L41"),
                                                    val(uFf, "E00A0000", kStress)};
constexpr std::array<PageField, 1> kVerdict{txt(tVerdict, "W00L60")};
constexpr std::array<FieldBlock, 3> kSummaryBlocks{kSummary, kSummaryFullFace, kVerdict};
constexpr std::array<std::string_view, 1> kSummaryKeys{"B_AC0025"};

}  // namespace

const PageTable kMomentArmTable{kArmKeys, kArmBlocks};
const PageTable kMomentTable{kMomentKeys, kMomentBlocks};
const PageTable kStressTable{kStressKeys, kStressBlocks};
const PageTable kThicknessSummaryTable{kSummaryKeys, kSummaryBlocks};

// The arm texts start as the integral set and are then overwritten step by step, so the later
// tests win: kind, lap joint, loose hub slot, second element, full-face gasket. Moving a step
// changes which text survives.
void moment_arm_page(const Frame& f, bool second) {
    // Moment-arm texts: integral arms for K = 1 and 6, loose arms for K = 2,
    // the lap-joint arms (hG to G1) for K = 3 and lap joints.
    std::string_view arm_d = f.f_hd_int, arm_t = f.f_ht_int, arm_g = f.f_hg_statement;
    // Only the value 2 matters later: it selects remark text 2, while 1 and 3 both give text 1.
    int mark = 1;
    if (f.kind == 2) {
        arm_d = f.f_hd_loose;
        arm_t = f.f_ht_loose;
        mark = 2;
    }
    // Tested before kind 6, so a lap joint of kind 6 keeps the lap-joint arms. A lap joint of kind
    // 2 replaces its arm texts here but keeps mark 2.
    if (f.kind == 3 || f.lap_joint) {
        arm_d = f.f_hd_loose;
        arm_t = f.f_hg;
        arm_g = f.f_hg_lap;
    } else if (f.kind == 6) {
        arm_d = f.f_hd_int;
        arm_t = f.f_ht_int;
        mark = 3;
    }
    if (!f.lap_joint && loose_hub(f.slot)) {
        arm_d = f.f_hd_loose;
        arm_t = f.f_ht_loose;
    }
    // The second element of kind 6: the loose form of the same flange.
    if (second) {
        arm_d = f.f_hd_loose;
        arm_t = f.f_ht_loose;
        mark = 2;
    }
    // Comes after all the choices above so that none of them can put a gasket arm text back; both
    // places of tArmG become blank.
    if (f.full_face) arm_g = " ";
    PageValues v;
    // On the first page, kind 3 and a lap joint of kind 1 get a blank remark.
    const bool remark = second || (f.kind == 1 && !f.lap_joint) || f.kind == 2 || f.kind == 6;
    const std::string remark_text = remark ? bvos_text(1, mark == 2 ? 2 : 1) : std::string(" ");
    const std::string table_text = bvos_text(1, f.full_face ? 105 : 104);
    v.text[tName] = f.name;
    v.text[tRemark] = remark_text;
    v.text[tSeatLoad] = f.f_seating_load;
    v.text[tArmD] = arm_d;
    v.text[tTable] = table_text;
    v.text[tArmG] = arm_g;
    v.text[tArmT] = arm_t;
    // The loose form has its own words for HD, HT, their second values and the arms hD and hT.
    // Words 83, 85, 87 and 89, the gasket load, W and the two gasket arms, are shared by both
    // lists.
    if (second)
        fill_words(v, std::array<int, 10>{340, 359, 83, 341, 360, 85, 342, 87, 343, 89});
    else
        fill_words(v, std::array<int, 10>{82, 73, 83, 84, 74, 85, 86, 87, 88, 89});
    // Must follow fill_words, which has just put word 85 into vW; a full-face gasket prints its
    // own load instead.
    if (f.full_face) v.value[vW] = rw(frw::FF_WF);
    send_table_page(f.mode, "B_AC0022", kMomentArmTable, v);
}

// Prints the moments of the integral or first form, or with second set those of the loose form.
// Values are read first, the product vMCf is added, and only then is everything up to vMCf scaled.
void moment_page(const Frame& f, bool second) {
    PageValues v;
    const std::string factor_text = bvos_text(1, cell::bolt_spacing_second_limit() == 1 ? 77 : 76);
    v.text[tMName] = f.name;
    // The moments are divided by 1000 below and printed in N*m (kgf*m), the
    // unit their fields name: no scale note beside the title.
    v.text[tUnitNote] = " ";
    v.text[tTotal] = f.f_total_moment;
    v.text[tSeat] = f.f_seating_moment;
    v.text[tFactor] = factor_text;
    if (second) {
        // The 0 holds the place of vMCf, which is no record word but the product set on the next
        // line. Words 92, 95 and 96 are common to both forms.
        fill_words(v, std::array<int, 10>{344, 92, 345, 346, 361, 95, 96, 347, 0, 349});
        v.value[vMCf] = rw(frw::SPACING_FACTOR) * rw(frw::M_DESIGN_LOOSE);
    } else {
        fill_words(v, std::array<int, 10>{91, 92, 93, 94, 75, 95, 96, 97, 0, 99});
        // Computed from unscaled words, before the loop below divides it. With a correction of
        // 1.2, a design moment of 5000 and a divisor of 1000, vMCf becomes 6000 and prints as 6,
        // while the factor still prints as 1.2.
        v.value[vMCf] = rw(frw::SPACING_CORRECTION) * rw(frw::M_DESIGN);
    }
    // Moments are printed in thousands in SI and metric jobs.
    for (int i = vMD; i <= vMCf; ++i) v.value[static_cast<std::size_t>(i)] /= f.divisor;
    send_table_page(f.mode, "B_AC0023", kMomentTable, v);
}

// Reads the record words directly, so it does not depend on the page values having been filled.
bool overstressed() {
    // SH, SR, ST, the larger average and the full-face stress against their
    // allowables; a stress equal to its allowable passes.
    constexpr std::array<std::array<int, 2>, 5> kPairs{
        {{119, 120}, {121, 122}, {123, 124}, {125, 126}, {419, 126}}};
    bool over = false;
    // Each pair is stress, then allowable. 138 against 138 passes, 138.1 against 138 does not; one
    // failing pair is enough.
    for (const auto& p : kPairs) over = over || rw(p[0]) > rw(p[1]);
    return over;
}

// Built block by block instead of through kStressTable, because the full-face block depends on the
// flange. The overstress block is added in both cases, with a blank text when nothing is exceeded.
void stress_page(const Frame& f) {
    const bool hub = loose_hub(f.slot);
    PageValues v;
    v.text[tSName] = f.name;
    v.text[tFFig] = f.division2 ? "Table 4.16.4" : "Fig.2-7.1";
    // Division 2 changes only the table references; the symbols depend on the hub type and on
    // whether the output takes rich text.
    v.text[tSym1] =
        hub ? (f.rich_text ? "EQUATION00120" : "FL") : (f.rich_text ? "EQUATION00122" : "F");
    v.text[tFig1] = f.division2 ? "Table 4.16.5" : (hub ? "Fig.2-7.4" : "Fig.2-7.2");
    v.text[tSym2] =
        hub ? (f.rich_text ? "EQUATION00121" : "VL") : (f.rich_text ? "EQUATION00123" : "V");
    v.text[tFig2] = f.division2 ? "Table 4.16.5" : (hub ? "Fig.2-7.5" : "Fig.2-7.3");
    v.text[tFig6] = f.division2 ? "Table 4.16.5" : "Fig.2-7.6";
    v.text[tBText] = f.b_text;
    // The hub-stress allowable: 1.5 Sfo, or the smaller limit SHB of the
    // hub material where it governs (2-8).
    const float limit = rw(frw::HUB_STRESS_LIMIT), one_half = rw(frw::RING_STRESS_LIMIT);
    // Rich text tells three cases apart, plain text two. With a hub limit of 180 and a ring limit
    // of 207 the labels are EQUATION00127 and SHB; with equal limits they are EQUATION00126 and
    // SFO. The equality is exact, so both words must hold the same float.
    if (f.rich_text)
        v.text[tShLabel] = limit == one_half
                               ? "EQUATION00126"
                               : (limit < one_half ? "EQUATION00127" : "EQUATION00128");
    else
        v.text[tShLabel] = limit >= one_half ? "SFO" : "SHB";
    fill_words(v, std::array<int, 28>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
                                      111, 112, 127, 113, 114, 115, 116, 117, 118, 119,
                                      120, 121, 122, 123, 124, 125, 126, 419});
    const std::string ff_text = bvos_text(1, 108);
    v.text[tFfText] = ff_text;
    const std::string over_text = overstressed() ? bvos_text(1, 24) : std::string(" ");
    v.text[tOver] = over_text;
    PageBuilder page;
    page.add(kStresses, v);
    if (f.full_face)
        page.add(kFullFaceStress, v);
    else
        page.add_blanks(kFullFaceStress);
    page.add(kOverstress, v);
    page.send(f.mode, "B_AC0024");
}

// Prints the loose-form summary and then issues the warnings. The verdict text and the warnings
// use the same st and sfo but are decided separately.
void thickness_summary_page(const Frame& f) {
    PageValues v;
    v.text[tTName] = f.name;
    const std::string ff_text = bvos_text(1, 108);
    v.text[tTFf] = ff_text;
    // The loose-type check at the thickness built: FAILS when ST exceeds Sfo
    // (words 145 and 146); for a flange checked both as integral and as
    // loose (kind 6) the thickness that governs, the greater (word 397: 1
    // the loose-type one).
    const float st = rw(frw::LOOSE_STRESS), sfo = rw(frw::SFO);
    const bool loose_governs = rw(frw::LOOSE_VERDICT) == 1;
    const bool fails = st > sfo;
    std::string verdict = " ";
    // A lap joint in slot 1 or 2 prints a blank verdict, yet the warnings at the end are still
    // checked for it.
    if (!((f.slot == 1 || f.slot == 2) && f.lap_joint)) {
        // Failure comes first: a kind 6 flange with ST above Sfo prints text 161 whichever
        // thickness governs. Only a passing one reports the governing form, 159 for loose and 67
        // otherwise.
        if (fails)
            verdict = bvos_text(1, 161);
        else if (f.kind == 6)
            verdict = bvos_text(1, loose_governs ? 159 : 67);
        else
            verdict = bvos_text(1, 160);
    }
    v.text[tVerdict] = verdict;
    fill_words(v, std::array<int, 8>{351, 141, 142, 143, 144, 145, 146, 419});
    PageBuilder page;
    page.add(kSummary, v);
    if (f.full_face)
        page.add(kSummaryFullFace, v);
    else
        page.add_blanks(kSummaryFullFace);
    page.add(kVerdict, v);
    page.send(f.mode, "B_AC0025");
    // Warning 620 for a loose-type check that fails, whichever thickness
    // governs; 887 for the full-face ring stress of a loose-type flange.
    if (loose_governs || fails) {
        // Set before the messages so that the component number is already in place when they are
        // issued.
        RC(10) = static_cast<float>(f.component);
        if (fails) B_EMIT_MESSAGE(620, 0, st, sfo);
        // Needs the loose form to govern, unlike 620. With Sfo 138, ST 150 and a ring stress of
        // 160, a flange governed by the loose form gets both messages, any other only 620.
        if (loose_governs && rw(frw::FF_RING_STRESS) > sfo)
            B_EMIT_MESSAGE(887, 0, rw(frw::FF_RING_STRESS), sfo);
    }
}

}  // namespace hx::flange_report
