// B_SKIRT_REPORT_EN, second and third groups (EN 13445-3 16.12 and 16.14
// style): the skirt section cut by its access opening, the buckling strength
// of the skirt and the opening factor; the anchor bolts with their preload
// and tightening torque, the bearing on the concrete foundation and the base
// ring; then, by the base type (input item 1571), the base plate of a plain
// ring (type 1) or the plate, top ring, gussets and local skirt stress of
// the chairs (types 2 to 4). Values from SKIRT_RESULTS; each value shown
// beside its allowable or its required size carries its verdict.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "reports/supports/skirt_pages.h"
#include "reports/supports/skirt_words.h"
#include "reports/supports/support_page_tables.h"
#include "reports/supports/support_pages.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

using namespace support_pages;
using namespace skirt;

// The reference goes straight to the engine's result array, so nothing is cached here: each page
// shows the results as they stand when it is built. The skirt calculation must therefore have
// filled them before any page function below runs.
const Cells<float, 192>& words() {
    return engine().skirt_results.word;
}
// Reads one result by the same word number that is passed to words_of. The page functions use it
// where they need a value for a decision or a verdict rather than for printing.
float word(int n) {
    return words()(n);
}

void send(std::string_view mode, std::string_view key, std::span<const PageField> fields,
          const PageValues& v) {
    PageBuilder page;
    page.add(fields, v);
    page.send(mode, key);
}

// "B_EN0149": the skirt section through the opening. The moment of inertia
// and the section modulus carry their own unit texts.
constexpr std::array<PageField, 17> kOpening{
    length(0),
    length(1),
    length(2),
    length(3),
    length(4),
    length(5),
    number(6),
    area(7),
    area(8),
    area(9),
    length(10),
    length(11),
    length(12),
    length(13),
    length(14),
    PageField{FieldSource::Value, 15, 0, "E00A0000", "W00L03", FieldRule::Always, "in4"},
    PageField{FieldSource::Value, 16, 0, "E00A0000", "W00L03", FieldRule::Always, "in3"}};
// These two fields replace the last two of kOpening when the metric units apply. They keep value
// slots 15 and 16 and the same formats, so only the unit text changes. Adding a field at the end
// of kOpening would make the replacement hit the wrong entries.
constexpr std::array<PageField, 2> kOpeningMetric{
    PageField{FieldSource::Value, 15, 0, "E00A0000", "W00L03", FieldRule::Always, "mm4"},
    PageField{FieldSource::Value, 16, 0, "E00A0000", "W00L03", FieldRule::Always, "mm3"}};
// "B_EN0150": buckling strength of the skirt; formula and range texts in
// text slots, the clause numbers beside them.
enum : int {
    // The enumerators are indexes into PageValues::text, not positions on the page. The printed
    // order comes from kBuckling, where numbers stand between these texts, so a new text needs
    // both a slot here and a txt field there.
    kYield,
    kYieldClause,
    kSlenderRange,
    kAlphaFormula,
    kAlphaClause,
    kBuckRange,
    kBuckFormula,
    kBuckClause
};
// The positions in this list matter as well as the slots: opening_and_buckling changes the format
// of entries 4, 8, 9, 12 and 13, the five texts that can hold an equation name. Inserting a field
// before any of them means renumbering that list. The number after L in their codes is the length
// of the longest plain text, such as 10 for "Rp02T/1.25".
constexpr std::array<PageField, 19> kBuckling{force(0),
                                              moment(1),
                                              stress(2),
                                              val(3, "E00A0000", "D00L48"),
                                              txt(kYield, "W00L10"),
                                              stress(4),
                                              txt(kYieldClause, "W00L07"),
                                              number(5),
                                              txt(kSlenderRange, "W00L12"),
                                              txt(kAlphaFormula, "W00L30"),
                                              number(6),
                                              txt(kAlphaClause, "W00L08"),
                                              txt(kBuckRange, "W00L14"),
                                              txt(kBuckFormula, "W00L35"),
                                              number(7),
                                              txt(kBuckClause, "W00L08"),
                                              stress(8),
                                              force(9),
                                              moment(10)};
// "B_EN0151": the reduction factors and the opening factor; a factor above 1
// prints its warning line.
constexpr std::array<PageField, 4> kOpeningFactor{number(0), number(1), number(2),
                                                  txt(0, "W00L57")};
// "B_EN0154": bolt loads and size; the required diameter beside the chosen.
constexpr std::array<PageField, 12> kBolt{force(0),   moment(1),
                                          length(2),  length(3),
                                          length(4),  number(5, "E00L0000"),
                                          stress(6),  val(7, "E00A3300", "D00L01"),
                                          force(8),   force(9),
                                          length(10), verdict(0)};
// "B_EN0155": preload and tightening torque.
constexpr std::array<PageField, 9> kPreloadFields{number(0, "E00L2200"),
                                                  number(1, "E00L2200"),
                                                  stress(2),
                                                  length(3),
                                                  force(4),
                                                  moment(5),
                                                  area(6),
                                                  force(7),
                                                  force(8)};
// "B_EN0156": bolt stress and concrete pressure against their allowables,
// the concrete class and the bearing width required against the width.
constexpr std::array<PageField, 10> kBearing{stress(0), stress(1),  verdict(0),       stress(2),
                                             stress(3), verdict(1), txt(2, "W00L03"), length(4),
                                             length(5), verdict(3)};
// "B_EN0160": dimensions of the base ring.
constexpr std::array<PageField, 9> kBaseRing{length(0), length(1), length(2), length(3), length(4),
                                             length(5), length(6), length(7), length(8)};

// "B_EN0152", "B_EN0157": the bolt load, the base plate thickness required
// with bolt tension and from bearing alone (each "-" when its case does not
// arise), and the plate thickness.
constexpr std::array<PageField, 4> kPlateThickness{
    force(0), val(1, "E00A8200", "D00L01", FieldRule::Positive),
    val(2, "E00A8200", "D00L01", FieldRule::Positive), length(3)};
// The stress of a base plate case beside the plate's allowable, both "-"
// when the case does not arise, and the verdict.
constexpr std::array<PageField, 3> stress_pair(int s, int a, int t) {
    // s and a are value slots and t is a text slot, so the two kinds are numbered separately. The
    // Positive rule acts on the stored number, which is why plate_cases sets the allowable to 0
    // for a case that does not arise.
    return {val(s, "E00A0200", "D00L28", FieldRule::Positive),
            val(a, "E00A0200", "D00L28", FieldRule::Positive), verdict(t)};
}
// "B_EN0153": the bolt load and the two stress cases of a plain ring.
constexpr std::array<PageField, 1> kLoadField{force(0)};
// Slots 1 and 2 with text 0 are the case with bolt tension, and slots 3 and 4 with text 1 the case
// from bearing alone. This is the layout plate_cases fills, with slot 0 left for the bolt load of
// kLoadField.
constexpr std::array<PageField, 3> kCase1 = stress_pair(1, 2, 0);
constexpr std::array<PageField, 3> kCase2 = stress_pair(3, 4, 1);
// "B_EN0158": chair of a continuous top ring: plate cases, chair letter,
// plate and top coefficients, spacings, hole and bolt size.
constexpr std::array<PageField, 8> kChairTail{txt(2, "W00L01"),
                                              number(5, "E00L3300"),
                                              number(6, "E00L3300"),
                                              length(7),
                                              length(8),
                                              length(9),
                                              length(10),
                                              length(11)};
// "B_EN0159": the gussets of a type 2 chair.
constexpr std::array<PageField, 10> kChairGusset{length(0),
                                                 length(1),
                                                 verdict(0),
                                                 stress(2),
                                                 stress(3),
                                                 verdict(1),
                                                 txt(2, "W00L33"),
                                                 number(4, "E00L3300"),
                                                 number(5, "E00L3300"),
                                                 number(6, "E00L3300")};
// "B_EN0161": the local stress of the skirt under a type 2 chair.
constexpr std::array<PageField, 9> kChairLocal{stress(0),
                                               stress(1),
                                               verdict(0),
                                               number(2, "E00L3300"),
                                               number(3, "E00L3300"),
                                               number(4, "E00L3300"),
                                               number(5, "E00L3300"),
                                               number(6, "E00L3300"),
                                               number(7, "E00L3300")};
// Chair types 3 and 4 ("B_EN0162" to "B_EN0165", "B_EN0166" to
// "B_EN0169"): type 4 has the chair letter first on its plate page and the
// factor last on its gusset page.
constexpr std::array<PageField, 1> kChairLetter{txt(2, "W00L01")};
// The plate page of types 3 and 4 shares this list. It has no field for text slot 2, so the chair
// letter appears only when kChairLetter is put in front of it.
constexpr std::array<PageField, 8> kPlateC{
    length(0), length(1), verdict(0), stress(2), stress(3), verdict(1), number(4, "E00L3300"),
    length(5)};
// Same pattern as kPlateC, with one more length in slot 6. Types 3 and 4 both print it unchanged,
// so one list serves two keys.
constexpr std::array<PageField, 9> kTopPlate{
    length(0), length(1), verdict(0), stress(2), stress(3), verdict(1), number(4, "E00L3300"),
    length(5), length(6)};
constexpr std::array<PageField, 7> kGussetC{length(0), length(1),  verdict(0),           stress(2),
                                            stress(3), verdict(1), number(4, "E00L3300")};
// Slot 5 continues the numbering of kGussetC, which ends at 4, because both blocks read the same
// PageValues.
constexpr std::array<PageField, 1> kFactor4Field{number(5, "E00L3300")};
// The fields match those of kChairLocal, but slots 4 and 5 carry other quantities: kNu1 and kNu2
// here, against kLocalCoefB and kNu1 for a type 2 chair. The two value lists are therefore not
// interchangeable.
constexpr std::array<PageField, 9> kLocalC{stress(0),
                                           stress(1),
                                           verdict(0),
                                           number(2, "E00L3300"),
                                           number(3, "E00L3300"),
                                           number(4, "E00L3300"),
                                           number(5, "E00L3300"),
                                           number(6, "E00L3300"),
                                           number(7, "E00L3300")};

// The block arrays hold the base field lists. The metric units and equation-name formats that
// opening_and_buckling applies are made on local copies and do not reach these blocks.
constexpr std::array<FieldBlock, 1> kOpeningBlocks{kOpening};
constexpr std::array<FieldBlock, 1> kBucklingBlocks{kBuckling};
constexpr std::array<FieldBlock, 1> kOpeningFactorBlocks{kOpeningFactor};
constexpr std::array<FieldBlock, 1> kBoltBlocks{kBolt};
constexpr std::array<FieldBlock, 1> kPreloadBlocks{kPreloadFields};
constexpr std::array<FieldBlock, 1> kBearingBlocks{kBearing};
constexpr std::array<FieldBlock, 1> kBaseRingBlocks{kBaseRing};
constexpr std::array<FieldBlock, 1> kPlateThicknessBlocks{kPlateThickness};
// The three blocks form one page and share one set of values, so their slots must not collide: 0
// for the load, 1 and 2 for the first case, 3 and 4 for the second.
constexpr std::array<FieldBlock, 3> kPlateStressBlocks{kLoadField, kCase1, kCase2};
// Starts with the same three blocks as the plain ring page, so plate_cases can serve both. The
// tail takes value slots 5 to 11 and text slot 2, which chair_type2_pages adds afterwards.
constexpr std::array<FieldBlock, 4> kChairPlateBlocks{kLoadField, kCase1, kCase2, kChairTail};
constexpr std::array<FieldBlock, 1> kChairGussetBlocks{kChairGusset};
constexpr std::array<FieldBlock, 1> kChairLocalBlocks{kChairLocal};
constexpr std::array<FieldBlock, 1> kPlateCBlocks{kPlateC};
// The letter block comes first because blocks are added to the page in array order.
constexpr std::array<FieldBlock, 2> kPlateC4Blocks{kChairLetter, kPlateC};
constexpr std::array<FieldBlock, 1> kTopPlateBlocks{kTopPlate};
constexpr std::array<FieldBlock, 1> kGussetCBlocks{kGussetC};
constexpr std::array<FieldBlock, 2> kGussetC4Blocks{kGussetC, kFactor4Field};
constexpr std::array<FieldBlock, 1> kLocalCBlocks{kLocalC};

constexpr std::array<std::string_view, 1> kOpeningKeys{"B_EN0149"};
constexpr std::array<std::string_view, 1> kBucklingKeys{"B_EN0150"};
constexpr std::array<std::string_view, 1> kOpeningFactorKeys{"B_EN0151"};
constexpr std::array<std::string_view, 1> kBoltKeys{"B_EN0154"};
constexpr std::array<std::string_view, 1> kPreloadKeys{"B_EN0155"};
constexpr std::array<std::string_view, 1> kBearingKeys{"B_EN0156"};
constexpr std::array<std::string_view, 1> kBaseRingKeys{"B_EN0160"};
// One layout serves two pages: the first key is sent for a plain ring and the second for a type 2
// chair.
constexpr std::array<std::string_view, 2> kPlateThicknessKeys{"B_EN0152", "B_EN0157"};
constexpr std::array<std::string_view, 1> kPlateStressKeys{"B_EN0153"};
constexpr std::array<std::string_view, 1> kChairPlateKeys{"B_EN0158"};
constexpr std::array<std::string_view, 1> kChairGussetKeys{"B_EN0159"};
constexpr std::array<std::string_view, 1> kChairLocalKeys{"B_EN0161"};
constexpr std::array<std::string_view, 1> kPlateCKeys{"B_EN0162"};
constexpr std::array<std::string_view, 1> kPlateC4Keys{"B_EN0166"};
// The first key belongs to chair type 3 and the second to type 4. The keys are written again in
// chair_type34_pages, so a renamed page must be changed in both places.
constexpr std::array<std::string_view, 2> kTopPlateKeys{"B_EN0163", "B_EN0167"};
constexpr std::array<std::string_view, 1> kGussetCKeys{"B_EN0164"};
constexpr std::array<std::string_view, 1> kGussetC4Keys{"B_EN0168"};
constexpr std::array<std::string_view, 2> kLocalCKeys{"B_EN0165", "B_EN0169"};

// The concrete class labels 1 to 4; a class outside them prints "-".
std::string_view concrete_label(float cls) {
    // The labels are packed three characters each, and class c starts at 3 * c - 3: class 1 at 0
    // gives "C20", class 3 at 6 gives "C30". The range check has to come first, since class 0
    // would give -3, which becomes a huge offset once cast to size_t and makes substr throw. The
    // static storage keeps the returned view valid.
    static constexpr std::string_view kLabels = "C20C25C30C35";
    const int64_t c = trunc_to_int64(cls);
    if (c < 1 || c > 4) return "-";
    return kLabels.substr(static_cast<std::size_t>(3 * c - 3), 3);
}

// Sends pages B_EN0149, B_EN0150 and B_EN0151 in that order. The numbers come from the results;
// what is decided here is which units, formulas and clause numbers are printed beside them. With
// rich set, formulas are given as equation names instead of plain text.
void opening_and_buckling(std::string_view mode, bool rich) {
    // The order of the words is the slot numbering used by kOpening: kOpenWidth is slot 0,
    // kInertia is slot 15 and kSecModulus is slot 16. Reordering this list without the fields
    // would print values under the wrong headings and units.
    PageValues o = words_of(words(), {kOpenWidth, kFrameThk, kFrameLen, kFrameHalf, kDz, kOpenThk,
                                      kOpenAngle, kFrameArea, kShellArea, kOpenArea, kFrameArm,
                                      kShift, kFibre1, kFibre2, kFibreMax, kInertia, kSecModulus});
    std::array<PageField, 17> opening = kOpening;
    // Input item 1 equal to 1 keeps the inch texts; any other value selects the millimetre ones.
    // The copy overwrites entries 15 and 16 of the local list, while kOpening itself stays
    // unchanged.
    if (X(1) != 1) std::copy(kOpeningMetric.begin(), kOpeningMetric.end(), opening.end() - 2);
    send(mode, "B_EN0149", opening, o);

    // Eleven values for slots 0 to 10 of kBuckling. The texts beside them are chosen below from
    // the same results, so that the formula shown corresponds to the case the value falls in.
    PageValues b = words_of(words(), {kWFullOpen, kMomentO, kRp02, kEMod, kSigmaE, kK, kAlpha,
                                      kRatioBuck, kSigmaC, kForceAllow, kMomentAllow});
    std::array<PageField, 19> buckling = kBuckling;
    // Material category 3 selects the yield text with the 1.25 divisor and its clause number. This
    // only labels the stress already held in kSigmaE; no division is done here.
    const bool reduced = trunc_to_int64(word(kMatCat)) == 3;
    // The limit itself belongs to the lower range: a diameter of 4240 with a thickness of 10 gives
    // exactly 424, which is not slender and prints "DZ/eZ <= 424" with clause 16.14-16.
    const bool slender = quotient(word(kDz), word(kEz)) > 424;
    // Here the limit belongs to the upper range, so alpha*K of exactly 0.5 selects the second
    // formula. The two nearly meet there: 0.75 * 0.5 / 1.5 gives 0.25, and (1 - 0.4123 / 0.5**0.6)
    // / 1.5 gives about 0.25 as well.
    const bool plastic = word(kAlpha) * word(kK) >= 0.5f;
    b.text[kYield] =
        rich ? (reduced ? "EQUATION00532" : "EQUATION00533") : (reduced ? "Rp02T/1.25" : "Rp02T");
    b.text[kYieldClause] = reduced ? "8.4.3-1" : "8.4.2-1";
    // The range text, the formula and the clause number all follow the same flag, so they cannot
    // disagree on the page. Each choice has an equation name for rich output and a plain text
    // otherwise; the clause numbers are plain text in both.
    b.text[kSlenderRange] = rich ? (slender ? "EQUATION00536" : "EQUATION00534")
                                 : (slender ? "DZ/eZ > 424" : "DZ/eZ <= 424");
    b.text[kAlphaFormula] =
        rich ? (slender ? "EQUATION00537" : "EQUATION00535")
             : (slender ? "0.7/(SQRT(1.0+0.005*(DZ/eZ)))" : "0.83/(SQRT(1.0+0.005*(DZ/eZ)))");
    b.text[kAlphaClause] = slender ? "16.14-17" : "16.14-16";
    b.text[kBuckRange] = rich ? (plastic ? "EQUATION00540" : "EQUATION00538")
                              : (plastic ? "alpha*K >= 0.5" : "alpha*K < 0.5");
    b.text[kBuckFormula] =
        rich ? (plastic ? "EQUATION00541" : "EQUATION00539")
             : (plastic ? "(1.0-(0.4123/((alpha*K)**0.6)))/1.5" : "(0.75*alpha*K)/1.5");
    b.text[kBuckClause] = plastic ? "16.14-19" : "16.14-18";
    // An equation name such as "EQUATION00532" has 13 characters, so these five text fields get a
    // code of that length in place of the ones sized for the plain formulas. "Rp02T/1.25" has a
    // field of only 10. The clause fields keep their codes.
    if (rich) {
        for (std::size_t i : {4u, 8u, 9u, 12u, 13u}) buckling[i].code = "W00L13";
    }
    send(mode, "B_EN0150", buckling, b);

    PageValues f = words_of(words(), {kRedArea, kRedMod, kOpenFactor});
    // The warning needs a factor strictly above 1, so a factor of exactly 1 prints none. A single
    // blank fills the text slot otherwise, so the field still has a text.
    f.text[0] =
        word(kOpenFactor) > 1 ? "*** Warning *** The opening factor term has been exceeded" : " ";
    send(mode, "B_EN0151", kOpeningFactor, f);
}

// Sends B_EN0154, B_EN0155, B_EN0156 and B_EN0160. None of them depends on the base type or on
// rich output, so they come before the pages that skirt_base_pages selects.
void bolts_and_ring(std::string_view mode) {
    PageValues b =
        words_of(words(), {kWFullBase, kMomentBase, kBoltCircle, kBaseMean, kBoltSize, kNBolts,
                           kBoltAllow, kThreadRed, kBoltLoad, kBaseLoad, kBoltReq});
    // The third argument follows one convention throughout: false where a required size is
    // compared with the provided one, true where a stress or pressure is compared with its
    // allowable. The demand is passed first in both cases.
    b.text[0] = check_mark(word(kBoltReq), word(kBoltSize), false);
    send(mode, "B_EN0154", kBolt, b);

    send(mode, "B_EN0155", kPreloadFields,
         words_of(words(), {kPreloadFactor, kTorqueFactor, kBoltAllow2, kBoltDiaS, kPreload,
                            kTorque, kBoltArea, kBoltForce, kBaseForce}));

    // Six values fill slots 0 to 5, while the text slots are counted separately: 0, 1 and 3 are
    // verdicts and 2 is the concrete class. kConcClass is therefore not in this list, as it is
    // printed as a label and not as a number.
    PageValues c =
        words_of(words(), {kBoltStress, kBoltAllow, kConcPress, kConcAllow, kWidthReq, kBaseWidth});
    c.text[0] = check_mark(word(kBoltStress), word(kBoltAllow), true);
    c.text[1] = check_mark(word(kConcPress), word(kConcAllow), true);
    c.text[2] = concrete_label(word(kConcClass));
    c.text[3] = check_mark(word(kWidthReq), word(kBaseWidth), false);
    send(mode, "B_EN0156", kBearing, c);

    send(mode, "B_EN0160", kBaseRing,
         words_of(words(), {kBaseWidth, kOverhang, kBoltDist, kSpan1, kInnerLen, kSpan2, kSpan3,
                            kBoltPitch, kGussetHeight}));
}

// The verdict of a base plate stress case that arises (its stress above 0).
std::string_view case_mark(float s, float allow) {
    // A stress of 0 or below, or one that is not a number, gets four blanks, so a case that does
    // not arise shows no verdict at all instead of a pass.
    return s > 0 ? check_mark(s, allow, true) : "    ";
}

void plate_thickness_page(std::string_view mode, std::string_view key) {
    // Both required thicknesses are passed as they are. The Positive rule of their fields handles
    // a case that does not arise, so nothing has to be cleared as in plate_cases.
    send(mode, key, kPlateThickness,
         words_of(words(), {kBoltLoad, kPlateThk1, kPlateThk2, kPlateThk}));
}

// The plate stress cases: with bolt tension (s1) and from bearing alone (s2).
PageValues plate_cases(int s1, int s2) {
    const float allow = word(kPlateAllow);
    // kPlateAllow is listed twice so that each case has its own copy, in slots 2 and 4. One can
    // then be blanked without touching the other: with s1 at 0 and s2 at 90, slot 2 becomes 0
    // while slot 4 keeps the allowable.
    PageValues v = words_of(words(), {kBoltLoad, s1, kPlateAllow, s2, kPlateAllow});
    // A case that does not arise prints "-" for its stress and its allowable.
    if (!(word(s1) > 0)) v.value[2] = 0;
    // The negated comparison also treats a stress that is not a number as a case that does not
    // arise, in agreement with case_mark.
    if (!(word(s2) > 0)) v.value[4] = 0;
    // The verdicts use the stored stresses and the local allowable, not the slots that may just
    // have been set to 0.
    v.text[0] = case_mark(word(s1), allow);
    v.text[1] = case_mark(word(s2), allow);
    return v;
}

// Adds the blocks in order to one builder and sends once, so they form a single page. Every block
// reads the same v, which is why slots are numbered across the whole page and do not restart for
// each block.
void send_blocks(std::string_view mode, std::string_view key, std::span<const FieldBlock> blocks,
                 const PageValues& v) {
    PageBuilder page;
    for (const FieldBlock& b : blocks) page.add(b, v);
    page.send(mode, key);
}

void chair_type2_pages(std::string_view mode) {
    plate_thickness_page(mode, "B_EN0157");
    // The chair has its own pair of stress words, different from those of the plain ring, but the
    // result has the same layout: values 0 to 4 and texts 0 and 1 are taken on return.
    PageValues p = plate_cases(kPlateStressB, kPlateStressB2);
    // Appends seven values behind those of plate_cases, from kPlateCoef in slot 5 to kBoltSize in
    // slot 11. The order must follow kChairTail, whose fields name these slots.
    for (int i = 0; int w : {kPlateCoef, kTopCoef, kGussetDist, kGussetDist2, kGussetLen,
                             kBoltHoleDia, kBoltSize})
        p.value[static_cast<std::size_t>(5 + i++)] = word(w);
    // The letter is fixed for this chair type. It goes into text slot 2 because the two case
    // verdicts hold 0 and 1.
    p.text[2] = "A";
    send_blocks(mode, "B_EN0158", kChairPlateBlocks, p);

    PageValues g = words_of(words(), {kGussetReq, kGussetThk, kGussetStress, kGussetAllow,
                                      kLoadShare, kGussetCoefA, kGussetCoefB});
    g.text[0] = check_mark(word(kGussetReq), word(kGussetThk), false);
    g.text[1] = check_mark(word(kGussetStress), word(kGussetAllow), true);
    // This is the formula text printed just before the kLoadShare value in slot 4. It is the same
    // with and without rich output, unlike the formulas on the buckling page.
    g.text[2] = "2/(1+2*(b2/b8))";
    send(mode, "B_EN0159", kChairGusset, g);

    // Two coefficients and one kNu1 are listed here, where types 3 and 4 have one coefficient and
    // two nu values. Both lists have eight entries, so exchanging them would still compile and
    // print values in the wrong places.
    PageValues l = words_of(words(), {kLocalStress, kFSkirt2, kLambda, kLocalCoefA, kLocalCoefB,
                                      kNu1, kLocalK, kLocalSafety});
    l.text[0] = check_mark(word(kLocalStress), word(kFSkirt2), true);
    send(mode, "B_EN0161", kChairLocal, l);
}

// Types 3 and 4 print the same four pages from the same result words. The flag selects the page
// keys and, for the plate and gusset pages, the block list with the extra type 4 field.
void chair_type34_pages(std::string_view mode, bool four) {
    PageValues p = words_of(
        words(), {kPlateReq, kPlateThk, kPlateStressC, kPlateAllow, kPlateCoef, kGussetDist});
    p.text[0] = check_mark(word(kPlateReq), word(kPlateThk), false);
    p.text[1] = check_mark(word(kPlateStressC), word(kPlateAllow), true);
    // Set for both types, but only kPlateC4Blocks has a field that reads text slot 2, so a type 3
    // page leaves it out.
    p.text[2] = "A";
    // The two block arrays have different lengths and hence different types, so one arm is
    // converted to a span explicitly to give the conditional a common type. The arrays have static
    // storage, so the span stays valid during the call.
    send_blocks(mode, four ? "B_EN0166" : "B_EN0162",
                four ? std::span<const FieldBlock>(kPlateC4Blocks) : kPlateCBlocks, p);

    PageValues t = words_of(
        words(), {kTopReq, kTopThk, kTopStress, kTopAllow, kTopCoef, kGussetDist2, kGussetLen});
    t.text[0] = check_mark(word(kTopReq), word(kTopThk), false);
    t.text[1] = check_mark(word(kTopStress), word(kTopAllow), true);
    send(mode, four ? "B_EN0167" : "B_EN0163", kTopPlate, t);

    // kFactor4 is loaded into slot 5 for both types, yet it is printed only for type 4, through
    // the kFactor4Field block at the end of kGussetC4Blocks.
    PageValues g = words_of(
        words(), {kGussetReq, kGussetThk, kGussetStress, kGussetAllow, kGussetSlender, kFactor4});
    g.text[0] = check_mark(word(kGussetReq), word(kGussetThk), false);
    g.text[1] = check_mark(word(kGussetStress), word(kGussetAllow), true);
    send_blocks(mode, four ? "B_EN0168" : "B_EN0164",
                four ? std::span<const FieldBlock>(kGussetC4Blocks) : kGussetCBlocks, g);

    PageValues l = words_of(
        words(), {kLocalStress, kFSkirt2, kLambda, kLocalCoefA, kNu1, kNu2, kLocalK, kLocalSafety});
    l.text[0] = check_mark(word(kLocalStress), word(kFSkirt2), true);
    send(mode, four ? "B_EN0169" : "B_EN0165", kLocalC, l);
}

}  // namespace

// Each table joins the keys of the pages that share a layout with the blocks of that layout. The
// functions above send with their own key texts and field lists, so a change to a page's keys or
// blocks has to be made consistently in both.
const PageTable kSkirtOpeningTable{kOpeningKeys, kOpeningBlocks};
const PageTable kSkirtBucklingTable{kBucklingKeys, kBucklingBlocks};
const PageTable kSkirtOpeningFactorTable{kOpeningFactorKeys, kOpeningFactorBlocks};
const PageTable kSkirtBoltTable{kBoltKeys, kBoltBlocks};
const PageTable kSkirtPreloadTable{kPreloadKeys, kPreloadBlocks};
const PageTable kSkirtBearingTable{kBearingKeys, kBearingBlocks};
const PageTable kSkirtBaseRingTable{kBaseRingKeys, kBaseRingBlocks};
const PageTable kSkirtPlateThicknessTable{kPlateThicknessKeys, kPlateThicknessBlocks};
const PageTable kSkirtPlateStressTable{kPlateStressKeys, kPlateStressBlocks};
const PageTable kSkirtChairPlateTable{kChairPlateKeys, kChairPlateBlocks};
const PageTable kSkirtChairGussetTable{kChairGussetKeys, kChairGussetBlocks};
const PageTable kSkirtChairLocalTable{kChairLocalKeys, kChairLocalBlocks};
const PageTable kSkirtPlateCTable{kPlateCKeys, kPlateCBlocks};
const PageTable kSkirtPlateC4Table{kPlateC4Keys, kPlateC4Blocks};
const PageTable kSkirtTopPlateTable{kTopPlateKeys, kTopPlateBlocks};
const PageTable kSkirtGussetCTable{kGussetCKeys, kGussetCBlocks};
const PageTable kSkirtGussetC4Table{kGussetC4Keys, kGussetC4Blocks};
const PageTable kSkirtLocalCTable{kLocalCKeys, kLocalCBlocks};

// Sends the pages that do not depend on the base type. The rich flag starts at 0 and is filled
// through the reference argument; only a value above 0 selects equation names. It is needed by the
// first group alone.
void skirt_section_pages(std::string_view mode) {
    int32_t rich = 0;
    rtf_is_enabled(rich);
    opening_and_buckling(mode, rich > 0);
    bolts_and_ring(mode);
}

// Sends the pages of one base type, chosen by input item 1571. The exact comparisons work because
// small whole numbers are represented exactly in a float.
void skirt_base_pages(std::string_view mode) {
    const float b = X(1571);
    // Values below 1, including 0, are treated as a plain ring as well. A value between the types,
    // such as 2.5, or one above 4 matches no branch and sends no page.
    if (b <= 1) {
        plate_thickness_page(mode, "B_EN0152");
        send_blocks(mode, "B_EN0153", kPlateStressBlocks, plate_cases(kPlateStress, kPlateStress2));
    } else if (b == 2) {
        chair_type2_pages(mode);
    } else if (b == 3 || b == 4) {
        // One function serves both types, with the comparison passed on as its type 4 flag.
        chair_type34_pages(mode, b == 4);
    }
}

}  // namespace hx
