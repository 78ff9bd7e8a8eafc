// The pages of a floating-head cover flange (flange kinds 4 and 5) and of
// its joint: the ring-flange loads with the radial component of the dish
// membrane force (code 26), the moment arms (27), the moments (28 and, for
// the backing ring, 33), the ring thickness of ASME VIII-1 Appendix 1-6(g)
// (29), the backing-ring loads (30), thickness and Appendix 2-14 rigidity
// (31), the design data of the backing ring or tubesheet flange (34), its
// extension page (32) and the TEMA bending and shear sizing of the split
// backing ring (39). Values come from the report layout in XFL and from the
// floating head's shared values.
#include <algorithm>
#include <array>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/flanges/floating_head_calc.h"
#include "reports/flanges/flange_report.h"
#include "reports/flanges/flange_report_words.h"
#include "reports/page/page_texts.h"
#include "util/float_to_int.h"

namespace hx::flange_report {

namespace {

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kTemp = "D00L11";
constexpr std::string_view kStress = "D00L28";
constexpr std::string_view kMoment = "D00L32";
constexpr std::string_view kForce = "D00L33";
constexpr auto kPos = FieldRule::Positive;

// Reads word n of the floating head's shared record in the engine state. The fhd names index this
// record and the frw names index the report layout read by rw. Both readers take plain integers,
// so a name passed to the wrong one still compiles and fetches an unrelated value.
float fh(int n) {
    return engine().float_head.word(n);
}

// The tubesheet-flange thickness T: the floating tubesheet's thickness,
// with its flange thickness when the tubesheet is of the extended type.
float tubesheet_flange_thickness() {
    // The type test adds the second dimension for type 2 alone: a thickness of 1.5 with ZDIMH 0.5
    // gives 2.0 for type 2 and 1.5 for any other type. The ring thickness, design-data and sizing
    // pages all take T through here, so their remarks compare against the same figure.
    return ZTKS(comp::REAR_TUBESHEET_FLANGE) +
           (ZTYP(comp::REAR_TUBESHEET_FLANGE) == 2 ? ZDIMH(comp::REAR_TUBESHEET_FLANGE) : 0.0f);
}

// The row of the tubesheet extension on codes 32 and 34: 1 for component
// 24 (the flange of the front tubesheet, component 17), 2 for component 25
// (the rear, component 18); row 1 when neither applies (no row is carried
// over from an earlier flange).
int extension_row() {
    // This test comes first, so with RC(4) at 2 neither RC(10) nor the materials are looked at.
    // The result is 1 or 2 on every path, which extension_page relies on when it subtracts 1 to
    // index the ring records.
    if (RC(4) == 2) return 1;
    // The component alone does not select a row: its flange must also have a material set. For 17
    // the outcome is row 1 either way, while 18 without a material falls through to row 1 instead
    // of 2.
    if (RC(10) == 17 && ZMAT(comp::FRONT_TUBESHEET_FLANGE) > 0) return 1;
    if (RC(10) == 18 && ZMAT(comp::REAR_TUBESHEET_FLANGE) > 0) return 2;
    return 1;
}

// T on the design-data page (code 34): the floating tubesheet of a
// floating head's flange (kinds 4 and 5); for a stationary tubesheet
// extended as a flange, the tubesheet whose extension it is (component 11
// for row 1, 12 for row 2), not the ring.
float page_tubesheet_thickness(const Frame& f) {
    // Kinds 4 and 5 include the added flange thickness of an extended tubesheet. The stationary
    // case below reads the bare thickness of component 11 or 12, so the two branches are not
    // interchangeable.
    if (f.kind == 4 || f.kind == 5) return tubesheet_flange_thickness();
    return ZTKS(extension_row() == 2 ? 12 : 11);
}

// The first field of codes 27, 28, 30, 31 and 33: the flange's name on the
// pages of the flange, the title of the second element (the backing ring)
// from the eighth page of the list on.
std::string first_field(const Frame& f, int index) {
    // The limit is on the page's index in the list, not on its code: index 7 still shows the
    // flange's own name and index 8 already shows the ring's title. Inserting or removing pages
    // ahead of the ring pages therefore shifts which title is printed.
    return index < 8 ? f.name : bvos_text(3, 36);
}

// ---- Code 26: loads on the ring flange of the dished cover.
enum : int { aName };
// Value slots 0 to 9 hold the ten loads, so the page index starts at 10, with the count at 11 and
// beta at 12. Text slots are numbered separately, which is why aName can also be 0. The
// backing-ring loads page reuses aCount as the first slot after its eleven loads.
enum : int { aIndex = 10, aCount, aBeta };
constexpr std::array<PageField, 14> kLoads{
    txt(aName, "W00L24"),       val(aBeta, "E00L8800", {}, FieldRule::NonZero),
    val(0, "E00A0000", kForce), val(1, "E00A0000", kForce),
    val(2, "E00A0000", kForce), val(3, "E00A0000", kForce),
    val(4, "E00A0000", kForce), val(5, "E00A0000", kForce),
    val(6, "E00A0000", kForce), val(7, "E00A0000", kForce),
    val(8, "E00A0000", kForce), val(9, "E00A0000", kForce),
    val(aIndex, "I00L01"),      val(aCount, "I00L01")};
constexpr std::array<FieldBlock, 1> kLoadBlocks{kLoads};
constexpr std::array<std::string_view, 1> kLoadKeys{"B_AC0026"};

// ---- Code 27: moment arms (a, b, c, d, b again, e).
enum : int { rName, rArmD, rArmT };
// Slot 4 repeats the arm b of slot 1 because the layout prints b in both groups. arms_page fills
// both from the same word, 182.
constexpr std::array<PageField, 9> kArms{
    txt(rName, "W00L24"),     txt(rArmD, "W00L13"),     val(0, "E00A8200", kLen),
    val(1, "E00A8200", kLen), txt(rArmT, "W00L13"),     val(2, "E00A8200", kLen),
    val(3, "E00A8200", kLen), val(4, "E00A8200", kLen), val(5, "E00A8200", kLen)};
// The backing ring's variant keeps the nine positions of kArms, with blanks where arms d and e
// would stand, so the remaining values stay in their places on the form. The blanks match the zero
// entries in the ring's word list in arms_page.
constexpr std::array<PageField, 9> kArmsRing{txt(rName, "W00L24"),
                                             txt(rArmD, "W00L13"),
                                             val(0, "E00A8200", kLen),
                                             val(1, "E00A8200", kLen),
                                             txt(rArmT, "W00L13"),
                                             val(2, "E00A8200", kLen),
                                             blank(),
                                             val(4, "E00A8200", kLen),
                                             blank()};
constexpr std::array<FieldBlock, 1> kArmBlocks{kArms};
constexpr std::array<std::string_view, 1> kArmKeys{"B_AC0027"};

// ---- Codes 28 and 33: eleven moments in rows of 4, 4 and 3.
enum : int { mIndex = 11, mCount };
constexpr std::array<PageField, 14> kMoments{txt(0, "W00L24"),
                                             val(0, "E00A0000", kMoment),
                                             val(1, "E00A0000", kMoment),
                                             val(2, "E00A0000", kMoment),
                                             val(3, "E00A0000", kMoment),
                                             val(4, "E00A0000", kMoment),
                                             val(5, "E00A0000", kMoment),
                                             val(6, "E00A0000", kMoment),
                                             val(7, "E00A0000", kMoment),
                                             val(8, "E00A0000", kMoment),
                                             val(9, "E00A0000", kMoment),
                                             val(10, "E00A0000", kMoment),
                                             val(mIndex, "I00L01"),
                                             val(mCount, "I00L01")};
constexpr std::array<FieldBlock, 1> kMomentBlocks{kMoments};
// Code 33 goes out under this key too. The flange's and the ring's moment pages share the layout
// and differ in their title, their source words and their page numbers.
constexpr std::array<std::string_view, 1> kMomentKeys{"B_AC0028"};

// ---- Code 29: the ring thickness of Appendix 1-6(g), four load cases.
enum : int { tName, tRemark };
// Four load cases of four values each fill slots 0 to 15, and the two given thicknesses follow at
// 16 and 17. These numbers depend on the case layout and must move if a case is added.
enum : int { tGivenCa = 16, tGiven };
// Used for the first slot of each load case: 0, 4, 8 and 12. ring_flange_page divides exactly
// these slots by the moment divisor, so a moment placed in another slot would be printed
// undivided.
constexpr PageField moment_cell(int slot) {
    return val(slot, "F00A0000", kMoment);
}
// Each case reads as a moment, two plain factors and a thickness. The order of the entries is the
// order of the fields on the page, while the numbers inside them point into the values, so the two
// can be changed independently.
constexpr std::array<PageField, 20> kRing{txt(tName, "W00L24"),
                                          moment_cell(0),
                                          val(1, "F00L8200"),
                                          val(2, "F00L8200"),
                                          val(3, "E00A8200", kLen),
                                          moment_cell(4),
                                          val(5, "F00L8200"),
                                          val(6, "F00L8200"),
                                          val(7, "E00A8200", kLen),
                                          moment_cell(8),
                                          val(9, "F00L8200"),
                                          val(10, "F00L8200"),
                                          val(11, "E00A8200", kLen),
                                          moment_cell(12),
                                          val(13, "F00L8200"),
                                          val(14, "F00L8200"),
                                          val(15, "E00A8200", kLen),
                                          val(tGivenCa, "E00A8200", kLen),
                                          val(tGiven, "E00A8200", kLen),
                                          txt(tRemark, "W00L80")};
constexpr std::array<FieldBlock, 1> kRingBlocks{kRing};
constexpr std::array<std::string_view, 1> kRingKeys{"B_AC0029"};

// ---- Code 30: backing-ring loads (Hp, H, HD, Wm1, HG, HT, W, H', HD',
// HT', the second seating load).
constexpr std::array<PageField, 14> kRingLoads{
    txt(0, "W00L24"),           val(0, "E00A0000", kForce), val(1, "E00A0000", kForce),
    val(2, "E00A0000", kForce), val(3, "E00A0000", kForce), val(4, "E00A0000", kForce),
    val(5, "E00A0000", kForce), val(6, "E00A0000", kForce), val(7, "E00A0000", kForce),
    val(8, "E00A0000", kForce), val(9, "E00A0000", kForce), val(10, "E00A0000", kForce),
    val(aCount + 0, "I00L01"),  val(aCount + 1, "I00L01")};
constexpr std::array<FieldBlock, 1> kRingLoadBlocks{kRingLoads};
constexpr std::array<std::string_view, 1> kRingLoadKeys{"B_AC0030"};

// ---- Code 31: backing-ring thickness, then its rigidity (B_AC0135).
enum : int { bName, bTrial, bRemark };
// The order here is the order of the values array in ring_thickness_pages, which is copied in from
// slot 0 without names. An enumerator added in the middle needs its value at the same place in
// that array, or every later field shows its neighbour's number.
enum : int { bK, bY, bf, bMo, bTo, bMs, bTs, bMr, bTr, bM2, bT2, bT, bBend, bCa, bTs25 };
constexpr std::array<PageField, 18> kRingThickness{txt(bName, "W00L24"),
                                                   val(bK, "F00L8200"),
                                                   val(bY, "F00L8200"),
                                                   val(bf, "E00L8200"),
                                                   val(bMo, "E00A0000", kMoment),
                                                   val(bTo, "E00A8200", kLen),
                                                   val(bMs, "E00A0000", kMoment),
                                                   val(bTs, "E00A8200", kLen),
                                                   val(bMr, "E00A0000", kMoment),
                                                   val(bTr, "E00A8200", kLen),
                                                   val(bM2, "E00A0000", kMoment),
                                                   val(bT2, "E00A8200", kLen),
                                                   val(bT, "E00A8200", kLen),
                                                   val(bBend, "E00A8200", kLen, kPos),
                                                   val(bCa, "E00A8200", kLen, kPos),
                                                   val(bTs25, "E00A8200", kLen, kPos),
                                                   txt(bTrial, "W00L70"),
                                                   txt(bRemark, "W00L70")};
constexpr std::array<FieldBlock, 1> kRingThicknessBlocks{kRingThickness};
constexpr std::array<std::string_view, 1> kRingThicknessKeys{"B_AC0031"};

enum : int { gClause, gRemark };
// These slots are filled by name from a second PageValues, separate from that of the thickness
// table, so their numbers may overlap the thickness slots without harm.
enum : int { gDivision, gKl, gE, gK, gT, gF, gU, gRaised, gWithCa, gMoment, gJ };
constexpr std::array<PageField, 13> kRingRigidity{val(gDivision, "F00L0000"),
                                                  txt(gClause, "W00L16"),
                                                  val(gKl, "F00L2200"),
                                                  val(gE, "E00A0000", kStress),
                                                  val(gK, "F00L2200"),
                                                  val(gT, "E00A8200", kLen),
                                                  val(gF, "F00L2200"),
                                                  val(gU, "F00L0000"),
                                                  val(gRaised, "E00A8200", kLen, kPos),
                                                  val(gWithCa, "E00A8200", kLen),
                                                  val(gMoment, "E00A0000", kMoment),
                                                  val(gJ, "F00L2200"),
                                                  txt(gRemark, "W00L70")};
constexpr std::array<FieldBlock, 1> kRingRigidityBlocks{kRingRigidity};
constexpr std::array<std::string_view, 1> kRingRigidityKeys{"B_AC0135"};

// ---- Code 32: tubesheet extension used as a flange, with its rigidity
// and its rating as built by both checks.
enum : int { xTitle, xClause, xVerdict, xGoverning };
// Slots are assigned by name in extension_page, so their order can change freely. The stress and
// rigidity ratings come in pairs, the design run first and the new and cold run second.
enum : int {
    xHg,
    xK,
    xY,
    xMoment,
    xMb,
    xRequired,
    xDivision,
    xKl,
    xE,
    xJ,
    xT,
    xStress,
    xStressCold,
    xRigidity,
    xRigidityCold,
    xMawp,
    xMawpCold
};
constexpr std::array<PageField, 21> kExtension{val(xHg, "F00A8200", kLen),
                                               val(xK, "F00L8200"),
                                               val(xY, "F00L8200"),
                                               val(xMoment, "E00A0000", kMoment, kPos),
                                               val(xMb, "E00A0000", kForce),
                                               val(xRequired, "E00A8200", kLen),
                                               txt(xTitle, "W00L24"),
                                               val(xDivision, "F00L0000"),
                                               txt(xClause, "W00L16"),
                                               val(xKl, "F00L8200", {}, kPos),
                                               val(xE, "E00A0000", kStress, kPos),
                                               val(xJ, "F00L8200", {}, kPos),
                                               val(xT, "E00A8200", kLen, kPos),
                                               txt(xVerdict, "W00L12"),
                                               val(xStress, "E00A1300", kStress, kPos),
                                               val(xStressCold, "E00A1300", kStress, kPos),
                                               val(xRigidity, "E00A1300", kStress, kPos),
                                               val(xRigidityCold, "E00A1300", kStress, kPos),
                                               val(xMawp, "E00A1300", kStress, kPos),
                                               val(xMawpCold, "E00A1300", kStress, kPos),
                                               txt(xGoverning, "W00L36")};
constexpr std::array<FieldBlock, 1> kExtensionBlocks{kExtension};
constexpr std::array<std::string_view, 1> kExtensionKeys{"B_AC0032"};

// ---- Code 34: design data of the backing ring or tubesheet flange.
enum : int { dMaterial, dRemark };
// ring_data_page copies its sixteen values in this order from slot 0, so the enumerators and that
// array must be changed together. dOdC and dIdC are the corroded partners of the diameters just
// before them.
enum : int {
    dP,
    dTemp,
    dPr,
    dCaFace,
    dCaRing,
    dS,
    dSa,
    dOd,
    dOdC,
    dId,
    dIdC,
    dC,
    dGr,
    dT,
    dBend,
    dT25
};
constexpr std::array<PageField, 18> kRingData{
    txt(dMaterial, "W00L60"),          val(dP, "E00A1400", kStress),
    val(dTemp, "E00A1100", kTemp),     val(dPr, "E00A1400", kStress),
    val(dCaFace, "E00A8200", kLen),    val(dCaRing, "E00A8200", kLen),
    val(dS, "E00A0200", kStress),      val(dSa, "E00A0200", kStress),
    val(dOd, "E00A8200", kLen),        val(dOdC, "E00A8200", kLen, kPos),
    val(dId, "E00A8200", kLen),        val(dIdC, "E00A8200", kLen, kPos),
    val(dC, "E00A8200", kLen),         val(dGr, "E00A8200", kLen),
    val(dT, "E00A8200", kLen),         val(dBend, "E00A8200", kLen, kPos),
    val(dT25, "E00A8200", kLen, kPos), txt(dRemark, "W00L70")};
constexpr std::array<FieldBlock, 1> kRingDataBlocks{kRingData};
// The keys do not follow the page codes: code 34 is sent as B_AC0063 and code 39 below as
// B_AC0086. Search by key rather than by code when tracing a page to its layout.
constexpr std::array<std::string_view, 1> kRingDataKeys{"B_AC0063"};

// ---- Code 39: TEMA sizing of the split backing ring.
enum : int { sLetter, sRemark };
// sizing_page copies 22 values into slots 0 to 21 in this order and sets sAngle, slot 22, by name.
// That is why the angle stands last here although the page prints it right after the stress ratio.
// A new sizing value belongs before sAngle and in the array at the same position.
enum : int {
    sOd,
    sId,
    sC,
    sArm,
    sW,
    sY,
    sDt,
    sFactor,
    sSr,
    sSr08,
    sSt,
    sRatio,
    sCa2,
    sMin,
    sShear,
    sTsShear,
    sShearMin,
    sTsShearMin,
    sBend,
    sRingT,
    sCa2b,
    sT25,
    sAngle
};
constexpr std::array<PageField, 25> kSizing{txt(sLetter, "W00L01"),
                                            val(sOd, "E00A8200", kLen),
                                            val(sId, "E00A8200", kLen),
                                            val(sC, "E00A8200", kLen),
                                            val(sArm, "E00A8200", kLen),
                                            val(sW, "E00A0000", kForce),
                                            val(sY, "E00L4400"),
                                            val(sDt, "E00A8200", kLen),
                                            val(sFactor, "E00L1100"),
                                            val(sSr, "E00A0200", kStress),
                                            val(sSr08, "E00A0200", kStress),
                                            val(sSt, "E00A0200", kStress, kPos),
                                            val(sRatio, "E00L3300"),
                                            val(sAngle, "E00L1100", {}, kPos),
                                            val(sCa2, "E00A8200", kLen),
                                            val(sMin, "E00A8200", kLen),
                                            val(sShear, "E00A8200", kLen),
                                            val(sTsShear, "E00A8200", kLen),
                                            val(sShearMin, "E00A8200", kLen),
                                            val(sTsShearMin, "E00A8200", kLen),
                                            val(sBend, "E00A8200", kLen),
                                            val(sRingT, "E00A8200", kLen),
                                            val(sCa2b, "E00A8200", kLen, kPos),
                                            val(sT25, "E00A8200", kLen, kPos),
                                            txt(sRemark, "W00L80")};
constexpr std::array<FieldBlock, 1> kSizingBlocks{kSizing};
constexpr std::array<std::string_view, 1> kSizingKeys{"B_AC0086"};

// Sends the ring-flange loads under the flange's own name, whatever the page index is, unlike the
// pages that take their title from first_field. Loads are forces and go out without the moment
// divisor.
void loads_page(const Frame& f, int index, int count) {
    PageValues v;
    v.text[aName] = f.name;
    v.value[aBeta] = rw(frw::FH_DISH_BETA);
    // The loads fill slots from 0 up. The layout shows ten of them, and the index and count are
    // written afterwards into slots 10 and 11, so FH_DISH_LOADS must stay at ten or less; more
    // would be overwritten or run into beta's slot.
    for (int i = 0; i < frw::FH_DISH_LOADS; ++i)
        v.value[static_cast<std::size_t>(i)] = rw(frw::FH_DISH_LOADS_FIRST + i);
    v.value[aIndex] = static_cast<float>(index);
    v.value[aCount] = static_cast<float>(count);
    send_table_page(f.mode, "B_AC0026", kDishLoadTable, v);
}

// Prints the flange's arms, or the backing ring's when the index is 10. The index therefore picks
// the title, the formula texts, the source words and the field layout together, and these four
// choices have to agree.
void arms_page(const Frame& f, int index) {
    const bool ring = index == 10;
    const bool loose = f.kind == 5;
    PageValues v;
    const std::string name = first_field(f, index);
    v.text[rName] = name;
    // The ring takes the loose-flange formula for its HD arm, as a kind 5 flange does. The second
    // text differs for it: the ring shows the HG formula there, while a flange shows its loose or
    // integral HT formula.
    v.text[rArmD] = ring || loose ? f.f_hd_loose : f.f_hd_int;
    v.text[rArmT] = ring ? f.f_hg : (loose ? f.f_ht_loose : f.f_ht_int);
    // Report words for slots 0 to 5. The ring reads word 305 for slots 1, 2 and 4. Its entries for
    // slots 3 and 5 are 0 as fillers, because kArmsRing has no field that prints those slots.
    const std::array<int, 6> words = ring ? std::array<int, 6>{186, 305, 305, 0, 305, 0}
                                          : std::array<int, 6>{181, 182, 183, 184, 182, 187};
    for (std::size_t i = 0; i < words.size(); ++i) v.value[i] = rw(words[i]);
    // The page is built by hand because kDishArmTable holds only the flange's layout. Going
    // through the table would print the ring with fields for arms d and e. Both layouts are sent
    // under the same key.
    PageBuilder page;
    page.add(ring ? std::span<const PageField>(kArmsRing) : std::span<const PageField>(kArms), v);
    page.send(f.mode, "B_AC0027");
}

// Serves codes 28 and 33, told apart only by first_word: the flange's moments start at word 191
// and the ring's at 287. Eleven consecutive words are read, so code 28 covers 191 to 201 and code
// 33 covers 287 to 297.
void moments_page(const Frame& f, int first_word, int index, int count) {
    PageValues v;
    const std::string name = first_field(f, index);
    v.text[0] = name;
    for (int i = 0; i < 11; ++i)
        v.value[static_cast<std::size_t>(i)] = rw(first_word + i) / f.divisor;
    v.value[mIndex] = static_cast<float>(index);
    v.value[mCount] = static_cast<float>(count);
    send_table_page(f.mode, "B_AC0028", kDishMomentTable, v);
}

// Copies the four load cases as one run of consecutive words, scales the moments in place, then
// sets the given thickness with and without allowance beside the required one. The copy has to
// come before the scaling and before slots 16 and 17 are set.
void ring_flange_page(const Frame& f) {
    PageValues v;
    v.text[tName] = f.name;
    for (int i = 0; i < frw::FH_RING_FLANGE_WORDS; ++i)
        v.value[static_cast<std::size_t>(i)] = rw(frw::FH_RING_FLANGE_FIRST + i);
    // Steps over the first slot of each case: 0, 4, 8 and 12. The factors and thicknesses between
    // them are not moments and must keep their values.
    for (int i = 0; i < 16; i += 4) v.value[static_cast<std::size_t>(i)] /= f.divisor;
    v.value[tGivenCa] = fh(fhd::GIVEN_T_CA);
    v.value[tGiven] = ZDIMI(comp::BODY_FLANGE_FIRST + 1);
    const float required = rw(frw::FH_REQUIRED_T);
    // The remark needs both thicknesses to be positive, so an absent one never counts as too thin.
    // The comparison is strict: required 3.2 against given 3.0 brings the remark, 3.0 against 3.0
    // does not.
    const bool thin = required > 0 && ZDIMI(comp::BODY_FLANGE_FIRST + 1) > 0 &&
                      required > ZDIMI(comp::BODY_FLANGE_FIRST + 1);
    const std::string remark = thin ? bvos_text(1, 50) : std::string(" ");
    v.text[tRemark] = remark;
    send_table_page(f.mode, "B_AC0029", kDishRingTable, v);
}

// Gathers the ring's loads in the order of the slots, the operating set first and the reversed set
// after W, followed by the second seating load. The page index and count go in last, behind the
// eleven loads.
void ring_loads_page(const Frame& f, int index, int count) {
    PageValues v;
    const std::string name = first_field(f, index);
    v.text[0] = name;
    // Wm1 is not read from a stored word but formed here as Hp plus H, for example 10 + 90 = 100.
    // It is formed from the eighth page on, where first_field also changes to the ring's title; on
    // an earlier page the field receives 0.
    const float s = index >= 8 ? rw(frw::RING_HP) + rw(frw::RING_H) : 0.0f;
    const std::array<float, 11> values{rw(frw::RING_HP),
                                       rw(frw::RING_H),
                                       rw(frw::RING_HD),
                                       s,
                                       rw(frw::RING_HP_FIRST),
                                       rw(frw::RING_HT),
                                       rw(frw::RING_W),
                                       rw(frw::RING_H_REVERSED),
                                       rw(frw::RING_HD_REVERSED),
                                       rw(frw::RING_HT_REVERSED),
                                       rw(frw::RING_SEATING_LOAD2)};
    std::copy(values.begin(), values.end(), v.value.begin());
    v.value[aCount + 0] = static_cast<float>(index);
    v.value[aCount + 1] = static_cast<float>(count);
    send_table_page(f.mode, "B_AC0030", kRingLoadTable, v);
}

// The required ring thickness the remark compares with T (input item 159:
// 1 the bending thickness, 2 the ring thickness, 3 the smaller, 4 the
// larger, each with the ring's corrosion allowance).
float required_ring_thickness() {
    // The allowance is added to both candidates before the choice, so the smaller and larger
    // options compare like with like. With bending 1.50, ring 1.25 and allowance word 0.25 the
    // candidates are 1.75 and 1.50: options 1 and 4 give 1.75, options 2 and 3 give 1.50.
    const float bending = fh(fhd::RING_BENDING) + fh(fhd::RING_CA_TWICE),
                ring = rw(frw::EXT_THICKNESS) + fh(fhd::RING_CA_TWICE);
    // The input item is a float and is cut toward zero, so 2.9 selects option 2. Any value outside
    // 1 to 4 returns 0, which the caller treats as no requirement and prints no remark for.
    switch (static_cast<int>(trunc_to_int64(X(159)))) {
        case 1:
            return bending;
        case 2:
            return ring;
        case 3:
            return std::min(bending, ring);
        case 4:
            return std::max(bending, ring);
        default:
            return 0.0f;
    }
}

// Sends two pages from one call: the ring's thickness for each load case, then its rigidity. Both
// depend on the results of the ring sizing already being in the report words and the floating
// head's record; nothing is calculated again here except the moment scaling and T.
void ring_thickness_pages(const Frame& f, int index) {
    PageValues v;
    const std::string name = first_field(f, index);
    v.text[bName] = name;
    const std::array<float, 15> values{rw(frw::RING_K),
                                       rw(frw::RING_Y),
                                       rw(frw::RING_F),
                                       rw(frw::RING_MO) / f.divisor,
                                       rw(frw::RING_T_OPERATING),
                                       rw(frw::RING_MS) / f.divisor,
                                       rw(frw::RING_T_SEATING),
                                       rw(frw::RING_MO_REVERSED) / f.divisor,
                                       rw(frw::RING_T_REVERSED),
                                       rw(frw::RING_MS2) / f.divisor,
                                       rw(frw::RING_T_SEATING2),
                                       rw(frw::EXT_THICKNESS),
                                       fh(fhd::RING_BENDING),
                                       fh(fhd::RING_CA_TWICE),
                                       tubesheet_flange_thickness()};
    // Fills slots bK to bTs25 by position. The four moments among them are already divided in the
    // array, so no scaling step may follow this copy.
    std::copy(values.begin(), values.end(), v.value.begin());
    const std::string trial = fh(fhd::GOVERNING_TRIAL) == 2 ? bvos_text(1, 62) : std::string(" ");
    v.text[bTrial] = trial;
    // The remark compares the selected requirement, allowance included, with T from the tubesheet
    // and its flange. Either one at 0 suppresses it, as does T exactly equal to the requirement.
    const float required = required_ring_thickness(), t = tubesheet_flange_thickness();
    const std::string remark =
        required > 0 && t > 0 && required > t ? bvos_text(1, 32) : std::string(" ");
    v.text[bRemark] = remark;
    send_table_page(f.mode, "B_AC0031", kRingThicknessTable, v);

    // Rigidity of the ring (slot 2 of the ring rigidity record).
    PageValues g;
    g.text[gClause] = f.division2 ? "Table 4.16.10" : "Appendix 2, 2-14";
    g.value[gDivision] = f.division2 ? 2.0f : 1.0f;
    g.value[gKl] = fh(fhd::RIGIDITY_KL);
    g.value[gE] = fh(fhd::RIGIDITY_E);
    g.value[gK] = fh(fhd::RIGIDITY_K);
    g.value[gT] = fh(fhd::RIGIDITY_T);
    g.value[gF] = fh(fhd::RIGIDITY_F);
    g.value[gU] = fh(fhd::RIGIDITY_F) <= 1 ? 2.0f : 1.0f;
    g.value[gRaised] = fh(fhd::RIGIDITY_T_RAISED);
    g.value[gWithCa] = fh(fhd::RIGIDITY_T_CA);
    g.value[gMoment] = fh(fhd::RIGIDITY_MOMENT) / f.divisor;
    g.value[gJ] = fh(fhd::RIGIDITY_J);
    // The small margin above 1 keeps a ring sized to J = 1 from being flagged for rounding:
    // 1.00005 prints no remark, 1.001 does.
    const std::string over = fh(fhd::RIGIDITY_J) > 1.0001f ? bvos_text(1, 113) : std::string(" ");
    g.text[gRemark] = over;
    send_table_page(f.mode, "B_AC0135", kRingRigidityTable, g);
}

// The pressure one check of the extension allows and the name of the
// check that governs the rating of one run (design or new and cold).
struct ExtensionRating {
    // The defaults stand for no rating: pressure 0 and an empty check name. extension_page tests
    // the name for emptiness to decide what to print.
    float mawp = 0;
    std::string_view check;
};

// Takes the lower of the two allowed pressures for one run, where 0 or less means that check gave
// no rating. With stress 300 and rigidity 250 it returns 250 and names rigidity; with rigidity 0
// it returns 300 and names the ring stress.
ExtensionRating extension_rating(const TS_EXTENSION_RING& ring, std::size_t run) {
    const float stress = ring.mawp_stress[run], rigidity = ring.mawp_rigidity[run];
    // A rating that is not positive must not win as the smaller number, hence the separate tests.
    // Equal pressures fall through to the next line and are reported as ring stress.
    if (rigidity > 0 && (!(stress > 0) || rigidity < stress)) return {rigidity, "rigidity J <= 1"};
    if (stress > 0) return {stress, "ring stress"};
    return {};
}

// Combines two sources: the geometry, required thickness and M/B' come from the report words,
// while the moment, rigidity and ratings come from the extension ring record of the selected row.
// The row must be the one for the flange being reported, or the page would mix two tubesheets.
void extension_page(const Frame& f) {
    // With RC(4) at 1 and no material for the rear tubesheet flange, no page is sent at all.
    // ring_data_page starts with the same test, so codes 32 and 34 appear or drop out together in
    // that case.
    if (RC(4) == 1 && ZMAT(comp::REAR_TUBESHEET_FLANGE) == 0) return;
    const int r = extension_row();
    const TS_EXTENSION_RING& ring =
        engine().flange_tables.ts_extension_rings[static_cast<std::size_t>(r - 1)];
    PageValues v;
    v.value[xHg] = rw(frw::EXT_HG);
    v.value[xK] = rw(frw::EXT_K);
    v.value[xY] = rw(frw::EXT_Y);
    v.value[xMoment] = ring.moment / f.divisor;
    // M/B' is a moment per unit diameter: a force, not divided as the
    // moments are.
    v.value[xMb] = rw(frw::EXT_M_PER_B);
    v.value[xRequired] = rw(frw::EXT_REQUIRED_T);
    v.text[xTitle] = "tubesheet extension";
    v.value[xDivision] = f.division2 ? 2.0f : 1.0f;
    v.text[xClause] = f.division2 ? "Table 4.16.10" : "Appendix 2, 2-14";
    v.value[xKl] = ring.kl;
    v.value[xE] = ring.e;
    v.value[xJ] = ring.j;
    v.value[xT] = ring.thickness;
    // The tests run from the least information to the most: without a thickness there is no
    // verdict, then the check may not be required, and only then does J decide. J equal to 1 is
    // still OK, and a J above 1 reads as not required when the check does not apply.
    v.text[xVerdict] = !(ring.thickness > 0)     ? "-"
                       : !ring.rigidity_required ? "not required"
                       : ring.j > 1.0f           ? "FAILS"
                                                 : "OK";
    v.value[xStress] = ring.mawp_stress[0];
    v.value[xStressCold] = ring.mawp_stress[1];
    v.value[xRigidity] = ring.mawp_rigidity[0];
    v.value[xRigidityCold] = ring.mawp_rigidity[1];
    const ExtensionRating design = extension_rating(ring, 0), cold = extension_rating(ring, 1);
    v.value[xMawp] = design.mawp;
    v.value[xMawpCold] = cold.mawp;
    // The design run's check always leads, with a dash if it has no rating. The cold run is added
    // only when it has a rating and a different check governs, as in "ring stress; cold: rigidity
    // J <= 1". One name alone therefore means that the cold run agrees or has no rating.
    std::string governing(design.check.empty() ? std::string_view("-") : design.check);
    if (!cold.check.empty() && cold.check != design.check)
        governing += std::string("; cold: ") + std::string(cold.check);
    v.text[xGoverning] = governing;
    send_table_page(f.mode, "B_AC0032", kExtensionTable, v);
}

// Lists what the ring was sized from, with as-given and corroded diameters side by side. A given
// ring bore replaces the calculated one together with its corroded partner; both choices test the
// same word, so the pair always comes from one source.
void ring_data_page(const Frame& f) {
    if (RC(4) == 1 && ZMAT(comp::REAR_TUBESHEET_FLANGE) == 0) return;
    PageValues v;
    const std::string material = material_text(3, rw(frw::EXT_MATERIAL));
    v.text[dMaterial] = material;
    // The ring's outside diameter as its sizing took it: the given
    // tubesheet diameter, else the (rounded) flange outside diameter.
    const float od = fh(fhd::GIVEN_TS_OD) > 0 ? fh(fhd::GIVEN_TS_OD) : rw(frw::FLANGE_OD);
    // Beside it Ao, the corroded outside diameter the ring's sizing took:
    // that diameter less twice the ring's own allowance.
    const std::array<float, 16> values{
        rw(frw::DESIGN_PRESSURE),
        rw(frw::DESIGN_TEMPERATURE),
        rw(frw::SECOND_PRESSURE),
        fh(fhd::FACE_CA),
        fh(fhd::RING_CA),
        rw(frw::EXT_S),
        rw(frw::EXT_SA),
        od,
        rw(frw::RING_OD_CORRODED),
        fh(fhd::GIVEN_RING_ID) > 0 ? fh(fhd::GIVEN_RING_ID) : rw(frw::EXT_BORE),
        fh(fhd::GIVEN_RING_ID) > 0 ? fh(fhd::RING_ID_CORRODED) : rw(frw::RING_BI_FACE),
        rw(frw::BOLT_CIRCLE),
        rw(frw::EXT_REACTION_DIAMETER),
        rw(frw::EXT_THICKNESS_COPY),
        fh(fhd::RING_BENDING),
        page_tubesheet_thickness(f)};
    std::copy(values.begin(), values.end(), v.value.begin());
    // The governing ring thickness: the smaller of the ring's own and its
    // bending thickness.
    const float t = page_tubesheet_thickness(f);
    // A bending thickness of 0 makes this minimum 0 as well, so the first remark below cannot
    // appear. The second one tests for a positive bending thickness and stays silent too.
    const float governing = std::min(rw(frw::EXT_THICKNESS_COPY), fh(fhd::RING_BENDING));
    std::string remark(" ");
    // The first remark takes precedence. With ring 2.5 and bending 2.0 the governing thickness is
    // 2.0, so T = 1.9 brings text 32. T = 2.2 passes that test and can bring text 112, if ZNO is
    // at least 4 and the bare tubesheet thickness is under the ring's 2.5.
    if (t > 0 && t < governing)
        remark = bvos_text(1, 32);
    else if (ZNO(comp::REAR_TUBESHEET_FLANGE) >= 4 &&
             rw(frw::EXT_THICKNESS_COPY) > fh(fhd::RING_BENDING) && fh(fhd::RING_BENDING) > 0 &&
             rw(frw::EXT_THICKNESS_COPY) > ZTKS(comp::REAR_TUBESHEET_FLANGE))
        remark = bvos_text(1, 112);
    v.text[dRemark] = remark;
    send_table_page(f.mode, "B_AC0063", kRingDataTable, v);
}

// Reports the bending and shear sizing of the split ring, almost wholly from the floating head's
// record. floating_page calls it only for kinds 4 and 5 with both the bending and the ring
// thickness positive, so no check for missing results is made here.
void sizing_page(const Frame& f) {
    // The heading call has to come before the page is sent. The other page functions here make no
    // such call.
    B_PAGE_HEADING(1, -2);
    PageValues v;
    const float code = fh(fhd::RING_KIND);
    // Two kinds share a letter: 1 and 2 print B, 3 and 4 print A, then 5 prints C and 6 prints D.
    // Any other value prints a blank instead of a wrong letter.
    v.text[sLetter] = code == 1 || code == 2   ? "B"
                      : code == 3 || code == 4 ? "A"
                      : code == 5              ? "C"
                      : code == 6              ? "D"
                                               : " ";
    const std::array<float, 22> values{fh(fhd::TRIAL_OD),
                                       fh(fhd::RING_SIZING_ID),
                                       fh(fhd::BOLT_CIRCLE),
                                       fh(fhd::RING_ARM),
                                       fh(fhd::RING_LOAD),
                                       fh(fhd::RING_Y),
                                       fh(fhd::TS_OD),
                                       fh(fhd::RING_BENDING_FACTOR),
                                       fh(fhd::RING_S),
                                       fh(fhd::RING_SHEAR_ALLOWABLE),
                                       fh(fhd::TS_ALLOWABLE),
                                       fh(fhd::TS_STRESS_RATIO),
                                       fh(fhd::RING_CA_TWICE),
                                       fh(fhd::RING_MINIMUM_T),
                                       fh(fhd::RING_SHEAR_ROUNDED),
                                       fh(fhd::TS_SHEAR_ROUNDED),
                                       fh(fhd::RING_SHEAR_REQUIRED),
                                       fh(fhd::TS_SHEAR),
                                       fh(fhd::RING_BENDING),
                                       rw(frw::EXT_THICKNESS),
                                       fh(fhd::RING_CA_TWICE),
                                       tubesheet_flange_thickness()};
    // Covers slots 0 to 21 only. The doubled allowance appears twice in the array because the page
    // prints it once among the sizing data and again beside the final thicknesses.
    std::copy(values.begin(), values.end(), v.value.begin());
    v.value[sAngle] = fh(fhd::RING_ANGLE);
    // T is compared with bending plus the doubled allowance: 2.0 + 0.25 = 2.25, so T = 2.2 brings
    // the remark and 2.25 does not. Option 2 of input item 159 is left out because it judges T by
    // the ring thickness instead, as in required_ring_thickness.
    const float t = tubesheet_flange_thickness();
    const std::string remark =
        t > 0 && t < fh(fhd::RING_BENDING) + fh(fhd::RING_CA_TWICE) && X(159) != 2
            ? bvos_text(1, 41)
            : std::string(" ");
    v.text[sRemark] = remark;
    send_table_page(f.mode, "B_AC0086", kRingSizingTable, v);
}

}  // namespace

// These tables stand outside the unnamed namespace because the report header has to declare them:
// the page functions above already use them before this point. Each joins the keys of a page with
// its field layout.
const PageTable kDishLoadTable{kLoadKeys, kLoadBlocks};
const PageTable kDishArmTable{kArmKeys, kArmBlocks};
const PageTable kDishMomentTable{kMomentKeys, kMomentBlocks};
const PageTable kDishRingTable{kRingKeys, kRingBlocks};
const PageTable kRingLoadTable{kRingLoadKeys, kRingLoadBlocks};
const PageTable kRingThicknessTable{kRingThicknessKeys, kRingThicknessBlocks};
const PageTable kRingRigidityTable{kRingRigidityKeys, kRingRigidityBlocks};
const PageTable kExtensionTable{kExtensionKeys, kExtensionBlocks};
const PageTable kRingDataTable{kRingDataKeys, kRingDataBlocks};
const PageTable kRingSizingTable{kSizingKeys, kSizingBlocks};

// Entry point for the floating-head pages: sends the page, or pages, of one code. index is the
// page's place in the list and count the length printed beside it; codes 29, 32, 34 and 39 need
// neither. An unknown code does nothing, so a caller gets no sign that a page was left out.
void floating_page(const Frame& f, int code, int index, int count) {
    switch (code) {
        case 26:
            loads_page(f, index, count);
            return;
        case 27:
            arms_page(f, index);
            return;
        case 28:
            moments_page(f, 191, index, count);
            // 191 is the first of the flange's eleven moment words. Code 33 below passes 287 for
            // the backing ring, and the title follows from the index rather than from the code.
            return;
        case 29:
            ring_flange_page(f);
            return;
        case 30:
            ring_loads_page(f, index, count);
            return;
        case 31:
            ring_thickness_pages(f, index);
            return;
        case 32:
            extension_page(f);
            return;
        case 33:
            moments_page(f, 287, index, count);
            return;
        case 34:
            ring_data_page(f);
            return;
        case 39:
            // The sizing page is the one code with its conditions tested here. All of them must
            // hold, otherwise neither the heading nor the page is produced.
            if (fh(fhd::RING_BENDING) > 0 && (f.kind == 4 || f.kind == 5) &&
                rw(frw::EXT_THICKNESS) > 0)
                sizing_page(f);
            return;
        default:
            return;
    }
}

}  // namespace hx::flange_report
