// The first pages of a flange report: design data (code 19), gasket and
// bolting (code 20) and bolt loads (code 21) of ASME VIII-1 Appendix 2-5
// (gasket seating width b0, b, G; Wm1, Wm2, Am, Ab, W) or VIII-2 4.16.
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "material/mat_prop.h"
#include "parts/flanges/floating_head_calc.h"
#include "reports/flanges/flange_report.h"
#include "reports/flanges/flange_report_words.h"
#include "reports/page/page_texts.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx::flange_report {

namespace {

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kArea = "D00L03";
constexpr std::string_view kTemp = "D00L11";
constexpr std::string_view kStress = "D00L28";
constexpr std::string_view kMoment = "D00L32";
constexpr std::string_view kForce = "D00L33";
constexpr std::string_view kPress = "D00L43";
// Short names for the two field rules, which keep the tables below readable.
constexpr auto kNz = FieldRule::NonZero;
constexpr auto kPos = FieldRule::Positive;

// Fixes the first argument at 3 so that flange, gasket and bolting names are all looked up in the
// same form.
std::string material_name(float code) {
    return material_text(3, code);
}

// The check that limits a flange's MAWP at its design temperature, as its
// rating run left it; empty when the flange has none.
std::string rating_text(int64_t component) {
    // The bound protects the rating_check lookup. An empty string is the signal design_data_page
    // uses to blank the rating block.
    if (component < 1 || component > 200) return {};
    // The stored check is a float and is cut to a whole number before the range test: 3.0 gives
    // entry 152, while 0.5 becomes 0 and returns empty.
    const int check = trunc_to_int(engine().flange_tables.rating_check(component));
    if (check < 1 || check > 9) return {};
    return bvos_text(1, 149 + check);
}

// ---- Code 19: design data.
enum : int {
    tName,
    tTitle,
    tClause,
    tHead,
    tSide1,
    tSide2,
    tType,
    tMaterial,
    tFhLabel,
    tLapLabel,
    tKindNote,
    tRating
};
// The order matters: fill_words in design_data_page pairs its list with these enumerators by
// position, from vP to v144. A name such as v13 carries the number of the flange word that fills
// it. The four values after v144 are set by hand, so a new word-filled value belongs before them
// and in the list as well.
enum : int {
    vP,
    vTemp,
    vP1,
    vP2,
    vP7,
    vB1,
    vCorr,
    vCorr2,
    vSfo,
    vSfa,
    vOd,
    v13,
    v14,
    v15,
    v16,
    v17,
    v18,
    v19,
    v20,
    v21,
    v144,
    vMawp,
    vFhDiam,
    vV,
    vLapDiam
};

constexpr std::array<PageField, 6> kHead{txt(tName, "W00L24"),   txt(tTitle, "W00L33"),
                                         txt(tClause, "W00L05"), txt(tHead, "W00L17"),
                                         txt(tSide1, "W00L30"),  txt(tSide2, "W00L23")};
constexpr std::array<PageField, 24> kDesign{txt(tType, "W00L40"),
                                            txt(tMaterial, "W00L60"),
                                            val(vP, "E00A1300", kStress),
                                            val(vTemp, "E00A1100", kTemp),
                                            val(vP1, "E00A2400", kPress),
                                            val(vP2, "E00A2400", kPress),
                                            val(vP7, "E00A1300", kStress),
                                            val(vB1, "E00A8200", kLen, kPos),
                                            val(vCorr, "E00A8200", kLen),
                                            val(vCorr2, "E00A8200", kLen),
                                            val(vSfo, "E00A0200", kStress),
                                            val(vSfa, "E00A0200", kStress),
                                            val(vOd, "E00A8200", kLen),
                                            val(v13, "E00A8200", kLen, kNz),
                                            val(v14, "E00A8200", kLen),
                                            val(v15, "E00A8200", kLen, kNz),
                                            val(v16, "E00A8200", kLen),
                                            val(v17, "E00A8200", kLen, kNz),
                                            val(v18, "E00A8200", kLen),
                                            val(v19, "E00A8200", kLen, kNz),
                                            val(v20, "E00A8200", kLen, kNz),
                                            val(v21, "E00A8200", kLen),
                                            val(v144, "E00A8200", kLen),
                                            val(vMawp, "E00A1300", kStress, kPos)};
// This block and the ones after it are kept apart from kDesign because the page decides on several
// of them one by one, sending either values or blanks.
constexpr std::array<PageField, 2> kFhDiameter{txt(tFhLabel, "W00L30"),
                                               val(vFhDiam, "E00A8200", kLen)};
constexpr std::array<PageField, 1> kVBlock{val(vV, "E00A8200", kLen, kPos)};
constexpr std::array<PageField, 2> kLapDiameter{txt(tLapLabel, "W00L30"),
                                                val(vLapDiam, "E00A8200", kLen)};
constexpr std::array<PageField, 1> kKindNote{txt(tKindNote, "W00L78")};
constexpr std::array<PageField, 1> kRating{txt(tRating, "W00L60")};
// design_data_page adds its blocks in this same order, with blanks standing in for an absent one.
// Reorder the two together.
constexpr std::array<FieldBlock, 7> kDesignBlocks{kHead,        kDesign,   kFhDiameter, kVBlock,
                                                  kLapDiameter, kKindNote, kRating};
constexpr std::array<std::string_view, 1> kDesignKeys{"B_AC0019"};

// ---- Code 20: gasket and bolting.
enum : int {
    tGasket,
    tContact,
    tFacing,
    tColumn,
    tBolting,
    tBoltSymbol,
    tSpacingMax,
    tSpacingFactor
};
// Paired by position with the list of 24 words in gasket_bolting_page, from vGod to vSa. The six
// ring values after vSa are outside that list and are set by hand.
enum : int {
    vGod,
    vGwidth,
    vGthick,
    vB,
    vY,
    vM,
    vYUsed,
    vMUsed,
    vSgMax,
    vContact,
    vGid,
    vRibL,
    vB0,
    vRibW,
    vDb,
    vNb,
    vRoot,
    vBs,
    vBs2,
    vBsMax,
    vCf1,
    vCf2,
    vSb,
    vSa,
    vOuterOd,
    vInnerD,
    vOuterW,
    vInnerW,
    vOuterId,
    vInnerId
};

constexpr std::array<PageField, 3> kGasket{txt(tGasket, "W00L60"), val(vGod, "E00A8200", kLen),
                                           val(vGwidth, "E00A8200", kLen)};
// The rings of a spiral-wound gasket with outer and inner rings (the
// extended gasket page): outer-ring OD, inner-ring diameter, the two ring
// widths and the two ring bores.
constexpr std::array<PageField, 6> kGasketRings{
    val(vOuterOd, "E00A8200", kLen, kPos), val(vInnerD, "E00A8200", kLen, kPos),
    val(vOuterW, "E00A8200", kLen, kPos),  val(vInnerW, "E00A8200", kLen, kPos),
    val(vOuterId, "E00A8200", kLen, kPos), val(vInnerId, "E00A8200", kLen, kPos)};
constexpr std::array<PageField, 7> kFactors{
    val(vGthick, "E00A8200", kLen),   val(vB, "E00A8200", kLen),
    val(vY, "E00A0200", kStress),     val(vM, "F00L8300"),
    val(vYUsed, "E00A0200", kStress), val(vMUsed, "F00L8300"),
    val(vSgMax, "E00A0200", kStress)};
constexpr std::array<PageField, 2> kContact{txt(tContact, "W00L20"),
                                            val(vContact, "E00A8200", kLen)};
constexpr std::array<PageField, 9> kBolting{
    val(vGid, "E00A8200", kLen),  val(vRibL, "E00A8200", kLen), val(vB0, "E00A8200", kLen),
    val(vRibW, "E00A8200", kLen), txt(tFacing, "W00L05"),       txt(tColumn, "W00L02"),
    txt(tBolting, "W00L60"),      txt(tBoltSymbol, "W00L20"),   val(vDb, "E00A8200", kLen)};
constexpr std::array<PageField, 2> kBoltCount{val(vNb, "F00L0000"), val(vRoot, "E00A8200", kArea)};
// The spacing values of the body flange's row; a nozzle flange has none
// and prints dashes.
constexpr std::array<PageField, 7> kSpacing{
    txt(tSpacingMax, "W00L16"),        val(vBs, "E00A8100", kLen, kPos),
    val(vBs2, "E00A8100", kLen, kPos), val(vBsMax, "E00A8100", kLen, kPos),
    txt(tSpacingFactor, "W00L16"),     val(vCf1, "E00L3300", {}, kPos),
    val(vCf2, "E00L3300", {}, kPos)};
// Has the same seven positions as kSpacing, so either can fill that place on the page. Only vBs
// and vBsMax remain values; the second spacing, both captions and both factors become literal
// dashes.
constexpr std::array<PageField, 7> kSpacingFloating{
    lit("W00L03", "---"), val(vBs, "E00A8100", kLen, kPos),
    lit("W00L01", "-"),   val(vBsMax, "E00A8100", kLen, kPos),
    lit("W00L03", "---"), lit("W00L01", "-"),
    lit("W00L01", "-")};
constexpr std::array<PageField, 2> kBoltStress{val(vSb, "E00A0200", kStress),
                                               val(vSa, "E00A0200", kStress)};
// The plain and the ring layouts differ only by kGasketRings after kGasket. A change to another
// block of one list has to be made in the other too, since gasket_bolting_page builds both pages
// with the same sequence of adds.
constexpr std::array<FieldBlock, 7> kGasketBlocks{kGasket,    kFactors, kContact,   kBolting,
                                                  kBoltCount, kSpacing, kBoltStress};
constexpr std::array<std::string_view, 1> kGasketKeys{"B_AC0020"};
constexpr std::array<FieldBlock, 8> kRingGasketBlocks{
    kGasket, kGasketRings, kFactors, kContact, kBolting, kBoltCount, kSpacing, kBoltStress};
constexpr std::array<std::string_view, 1> kRingGasketKeys{"B_AC0115"};
// Gasket materials with outer and inner rings.
constexpr std::array<int, 9> kRingGaskets{1383, 1384, 1388, 1389, 1390, 1391, 1665, 1666, 1667};

// ---- Code 21: bolt loads.
enum : int { tLName, tEnd, tEndExt, tFfText, tFfEq, tWm1, tWm2, tArea, tW, tNote };
// Paired by position with the 15 entries of the list in bolt_load_page. vTorque is last and has 0
// there because it is calculated on the page.
enum : int {
    vHp,
    vH,
    vHe,
    vHpFf,
    vWm1g,
    vWm1,
    vWm2g,
    vWm2,
    vAm,
    vAb,
    vRatio,
    vW,
    vNmin,
    vSg,
    vTorque
};
constexpr std::array<PageField, 6> kLoads{txt(tLName, "W00L24"),  val(vHp, "E00A0000", kForce),
                                          txt(tEnd, "W00L20"),    val(vH, "E00A0000", kForce),
                                          txt(tEndExt, "W00L20"), val(vHe, "E00A0000", kForce)};
constexpr std::array<PageField, 3> kFullFace{txt(tFfText, "W00L17"), txt(tFfEq, "W00L01"),
                                             val(vHpFf, "E00A0000", kForce)};
constexpr std::array<PageField, 16> kBoltLoads{txt(tWm1, "W00L20"),
                                               val(vWm1g, "E00A0000", kForce),
                                               val(vWm1, "E00A0000", kForce),
                                               txt(tWm2, "W00L27"),
                                               val(vWm2g, "E00A0000", kForce),
                                               val(vWm2, "E00A0000", kForce),
                                               txt(tArea, "W00L18"),
                                               val(vAm, "E00A2100", kArea),
                                               val(vAb, "E00A2100", kArea),
                                               val(vRatio, "E00L3300"),
                                               txt(tW, "W00L14"),
                                               val(vW, "E00A0000", kForce),
                                               txt(tNote, "W00L23"),
                                               val(vNmin, "E00A8200", kLen),
                                               val(vSg, "E00A0200", kStress),
                                               val(vTorque, "E00A0200", kMoment, kPos)};
constexpr std::array<FieldBlock, 3> kBoltLoadBlocks{kLoads, kFullFace, kBoltLoads};
constexpr std::array<std::string_view, 1> kBoltLoadKeys{"B_AC0021"};

}  // namespace

// The tables describe the layouts, while the page functions below add the blocks themselves
// through PageBuilder. Table, key and add sequence therefore have to be changed together.
const PageTable kDesignDataTable{kDesignKeys, kDesignBlocks};
const PageTable kGasketBoltingTable{kGasketKeys, kGasketBlocks};
const PageTable kRingGasketTable{kRingGasketKeys, kRingGasketBlocks};
const PageTable kBoltLoadTable{kBoltLoadKeys, kBoltLoadBlocks};

// Works in three passes: look up the texts, fill the values from the flange words and then correct
// some of them, and add the blocks in table order. The corrections must follow fill_words, which
// would otherwise overwrite them with the plain words.
void design_data_page(const Frame& f) {
    PageValues v;
    // The stored selector is a float, so it is rounded and not cut: 1.9999 gives 2 and picks entry
    // 118, where a plain cast would pick 117.
    const std::string title = bvos_text(1, 116 + static_cast<int>(std::lround(X(1998))));
    const std::string head = bvos_text(1, f.full_face ? 107 : 106);
    const std::string material = material_name(rw(frw::MATERIAL));
    // Component 18 counts as a floating flange only when X(202) is 5 or 6. The second side text,
    // and the switch of v_value to the floating head's own word, need X(101) equal to 2 as well.
    const bool floating_flange = f.component == 18 && (X(202) == 5 || X(202) == 6);
    const std::string side1 = floating_flange ? bvos_text(1, 63) : std::string();
    const std::string side2 = floating_flange && X(101) == 2 ? bvos_text(1, 75) : std::string();
    const FLOAT_HEAD_DATA& fh = engine().float_head;
    // v_value does two jobs: it is printed in its own block, and when positive it also clears
    // vCorr further down.
    float v_value = rw(frw::CLADDING);
    if (floating_flange && X(101) == 2) v_value = fh.word(fhd::BORE_CA);
    v.text[tName] = f.name;
    v.text[tTitle] = title;
    v.text[tClause] = f.clause;
    v.text[tHead] = head;
    v.text[tSide1] = side1;
    v.text[tSide2] = side2;
    v.text[tType] = f.type_label;
    v.text[tMaterial] = material;
    // The zeros at positions 0, 2 and 3 hold the places of vP, vP1 and vP2, which are assigned
    // just below. Dropping one would shift each later word into the wrong field.
    fill_words(v, std::array<int, 21>{0,  6,  0,  0,  7,  71, 8,  9,  10, 11, 12,
                                      13, 14, 15, 16, 17, 18, 19, 20, 21, 144});
    // The equivalent pressure of the external loads is included in the printed design pressure:
    // 150 with a PE of 12 prints 162.
    v.value[vP] = rw(frw::DESIGN_PRESSURE) + rw(frw::PE);
    v.value[vP1] = f.p_side;
    v.value[vP2] = f.p_side_static;
    if (X(1026) == 2) v.value[vB1] = 0.0f;
    // This test and the two like it below read RC(10) and not f.component, so RC(10) must already
    // hold the current component when the page is called. The floating head value replaces word 8
    // only when it is positive.
    if (RC(10) == 18 && fh.word(fhd::GIVEN_FLANGE_BORE_CA) > 0)
        v.value[vCorr] = fh.word(fhd::GIVEN_FLANGE_BORE_CA);
    // Has to come after the floating head replacement above; in the other order that step could
    // put a value back beside a positive v_value.
    if (v_value > 0) v.value[vCorr] = 0.0f;
    if (RC(10) == 18 && fh.word(fhd::CORRODED_OD) > 0) v.value[vOd] = fh.word(fhd::CORRODED_OD);
    v.value[vV] = v_value;
    // The flange's MAWP at the design temperature with the thickness it is
    // built with, as the rating of the stored design found it (the MAWP
    // record of the component); the pages print the evaluation at the
    // design pressure.
    if (f.component >= 1 && f.component <= 200)
        v.value[vMawp] = engine().mawp.value(3, f.component);

    // A PageBuilder is used here, where the neck and lap pages call send_table_page, because some
    // blocks are chosen while the page is being built.
    PageBuilder page;
    page.add(kHead, v);
    page.add(kDesign, v);
    // Declared outside the branch so that the string lives until page.send, even if the text slot
    // only refers to it. lap_label, kind_note and rating follow the same pattern.
    const std::string fh_label = bvos_text(1, 64);
    const float edge = fh.word(fhd::EDGE);
    // The floating head diameter is shown only when it adds something: it must be positive and
    // differ from EDGE_DISTANCE. If both are 24.5 the block is blank; 24.5 against 24.25 prints
    // 24.5.
    if (RC(10) == 18 && edge > 0 && edge != rw(frw::EDGE_DISTANCE)) {
        v.text[tFhLabel] = fh_label;
        v.value[vFhDiam] = edge;
        page.add(kFhDiameter, v);
    } else {
        page.add_blanks(kFhDiameter);
    }
    // Added without a condition; the kPos rule on its single field deals with a value that is not
    // positive.
    page.add(kVBlock, v);
    const std::string lap_label = bvos_text(1, 97);
    if (rw(frw::LAP_LOAD_DIAMETER) > 0) {
        v.text[tLapLabel] = lap_label;
        v.value[vLapDiam] = rw(frw::LAP_LOAD_DIAMETER);
        page.add(kLapDiameter, v);
    } else {
        page.add_blanks(kLapDiameter);
    }
    const std::string kind_note = bvos_text(1, 3);
    if (f.kind == 6) {
        v.text[tKindNote] = kind_note;
        page.add(kKindNote, v);
    } else {
        page.add_blanks(kKindNote);
    }
    // The check that limits the MAWP at t (entries 150 to 158 by the check).
    const std::string rating = v.value[vMawp] > 0 ? rating_text(f.component) : std::string();
    // Blank in two cases: the MAWP is not positive, so no lookup is made, or rating_text found no
    // check from 1 to 9.
    if (!rating.empty()) {
        v.text[tRating] = rating;
        page.add(kRating, v);
    } else {
        page.add_blanks(kRating);
    }
    page.send(f.mode, "B_AC0019");
}

// Fills the values from the flange words first, then replaces those that depend on a full face
// gasket, a pass rib or the mating flange. Ring values are set for each gasket but reach the page
// only when the material is in kRingGaskets.
void gasket_bolting_page(const Frame& f) {
    PageValues v;
    const std::string gasket = material_name(rw(frw::GASKET_MATERIAL));
    const std::string bolting = material_name(rw(frw::BOLT_MATERIAL));
    v.text[tGasket] = gasket;
    v.text[tContact] = f.f_contact_width;
    v.text[tFacing] = f.facing;
    v.text[tColumn] = f.column;
    v.text[tBolting] = bolting;
    v.text[tBoltSymbol] = f.f_bolt_symbol;
    v.text[tSpacingMax] = f.f_spacing_max;
    v.text[tSpacingFactor] = f.f_spacing_factor;
    // The contact width w (Table 2-5.2) prints beside its caption when the
    // flange's facing has one.
    fill_words(v, std::array<int, 24>{33,  34, 35, 38, 37, 36, 0,  0, 377, frw::CONTACT_WIDTH,
                                      378, 39, 40, 41, 45, 46, 47, 0, 0,   0,
                                      0,   0,  48, 49});
    // A full face gasket takes its size from FF_A and FF_B in place of words 33 and 34. The width
    // is half the difference of the diameters: 20 and 16 give 2.
    if (f.full_face) {
        v.value[vGod] = rw(frw::FF_A);
        v.value[vGwidth] = (rw(frw::FF_A) - rw(frw::FF_B)) / 2.0f;
    }
    // vY and vM keep the flange's own gasket factors; the "used" pair prefers the rib gasket's.
    // Each falls back separately, so a rib y without a rib m prints the rib y beside GASKET_M.
    v.value[vYUsed] = cell::rib_gasket_y() > 0 ? cell::rib_gasket_y() : rw(frw::GASKET_Y);
    v.value[vMUsed] = cell::pass_rib_gasket_m() > 0 ? cell::pass_rib_gasket_m() : rw(frw::GASKET_M);
    // Without a seating width the rib width is not used.
    if (!(v.value[vRibL] > 0) && v.value[vRibW] > 0) v.value[vRibW] = 0.0f;
    // Length and width are replaced as a pair. If just one of the mating words is positive, the
    // flange's own two values stay, so the page does not mix the ribs of two flanges.
    if (ZDIMC(comp::SHELL_SIDE) == 2 && rw(frw::MATING_RIB_WIDTH) > 0 &&
        rw(frw::MATING_RIB_LENGTH) > 0) {
        v.value[vRibL] = rw(frw::MATING_RIB_LENGTH);
        v.value[vRibW] = rw(frw::MATING_RIB_WIDTH);
    }
    // The five entries of f.spacing go out in a fixed order: the two spacings, the maximum, then
    // the two factors. In the floating case only entries 0 and 2 are printed.
    v.value[vBs] = f.spacing[0];
    v.value[vBs2] = f.spacing[1];
    v.value[vBsMax] = f.spacing[2];
    v.value[vCf1] = f.spacing[3];
    v.value[vCf2] = f.spacing[4];

    bool rings = false;
    // Exact float comparison works here because whole numbers of this size have an exact float
    // form.
    for (int m : kRingGaskets) rings = rings || rw(frw::GASKET_MATERIAL) == static_cast<float>(m);
    v.value[vOuterOd] = rw(frw::GASKET_RING_OD);
    v.value[vInnerD] = rw(frw::INNER_RING_DIAMETER);
    v.value[vOuterW] = rw(frw::GASKET_RING_WIDTH);
    v.value[vInnerW] = rw(frw::INNER_RING_WIDTH);
    // Each bore is the ring's diameter less its width on both sides: a 10 ring of width 0.5 gives
    // 9. INNER_RING_DIAMETER is therefore treated as the outer edge of the inner ring.
    v.value[vOuterId] = rw(frw::GASKET_RING_OD) - 2.0f * rw(frw::GASKET_RING_WIDTH);
    v.value[vInnerId] = rw(frw::INNER_RING_DIAMETER) - 2.0f * rw(frw::INNER_RING_WIDTH);

    PageBuilder page;
    page.add(kGasket, v);
    if (rings) page.add(kGasketRings, v);
    page.add(kFactors, v);
    // The caption sits in the same block as the value, so a flange without a contact width loses
    // both and not just the number.
    if (rw(frw::CONTACT_WIDTH) > 0)
        page.add(kContact, v);
    else
        page.add_blanks(kContact);
    page.add(kBolting, v);
    page.add(kBoltCount, v);
    // The choice rests on f.floating_case, set by the caller, and not on the component test used
    // in design_data_page.
    page.add(f.floating_case ? std::span<const PageField>(kSpacingFloating)
                             : std::span<const PageField>(kSpacing),
             v);
    page.add(kBoltStress, v);
    // The key must follow the same flag that added kGasketRings, since B_AC0115 is the layout with
    // that extra block.
    page.send(f.mode, rings ? "B_AC0115" : "B_AC0020");
}

// Prints stored bolt loads and areas; only the torque is calculated. With W = 120000, a bolt
// diameter of 1, a divisor of 12 and 20 bolts it is 0.2 * 120000 * (1/12) / 20 = 100. The count is
// tested first because it is the divisor.
void bolt_load_page(const Frame& f) {
    PageValues v;
    v.text[tLName] = f.name;
    v.text[tEnd] = f.f_end_force;
    v.text[tEndExt] = f.f_end_force_ext;
    v.text[tFfText] = f.f_ff_reaction;
    v.text[tFfEq] = "=";
    v.text[tWm1] = f.f_wm1;
    v.text[tWm2] = f.f_wm2;
    v.text[tArea] = f.f_bolt_area;
    // This is the printed text only; the load itself comes from word 85. As the texts read, AM =
    // 8, AB = 10 and SA = 25000 give 250000 for Division 2 and 225000 otherwise.
    v.text[tW] = f.division2 ? (f.rich_text ? "EQUATION00118" : "AB * SA")
                             : (f.rich_text ? "EQUATION00119" : "0.5*(AM+AB)*SA");
    // The same X(139) test raises message 913 at the end, so the note and the message appear
    // together.
    const std::string note = X(139) == 2 ? bvos_text(1, 116) : std::string(" ");
    v.text[tNote] = note;
    fill_words(v,
               std::array<int, 15>{61, 62, 72, 417, 63, 64, 65, 66, 67, 68, 403, 85, 70, 391, 0});
    // T = 0.2 W d / n, the torque per bolt for the design bolt load (a
    // flange without bolts has none).
    if (rw(frw::BOLT_COUNT) > 0)
        v.value[vTorque] =
            0.2f * rw(frw::W) * (rw(frw::BOLT_DIAMETER) / f.divisor) / rw(frw::BOLT_COUNT);

    PageBuilder page;
    page.add(kLoads, v);
    // Without a full face gasket the reaction block is blanked, caption and equals sign included,
    // and the bolt loads still come third.
    if (f.full_face)
        page.add(kFullFace, v);
    else
        page.add_blanks(kFullFace);
    page.add(kBoltLoads, v);
    page.send(f.mode, "B_AC0021");
    // Runs after the page has been sent. RC(10) is set to this component before the message call
    // and is not restored, so later code that reads RC(10), as design_data_page does, sees the new
    // value.
    if (X(139) == 2) {
        RC(10) = static_cast<float>(f.component);
        B_EMIT_MESSAGE(913, 4, 0.0f, 0.0f);
    }
}

}  // namespace hx::flange_report
