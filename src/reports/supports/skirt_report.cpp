// B_SKIRT_REPORT_EN, first group: the skirt of a vertical vessel by the
// EN-type rules for skirts (EN 13445-3 16.12 style). General data of the
// skirt and of the part it is welded to, the loads, the axial stresses of
// the part and of the skirt against their allowables, and the junction:
// type A (skirt lapped over a cylinder) by its resisting moduli, type B (on
// the knuckle of a dished end) and type C (in line with the shell) by their
// bending stresses and the twelve combined stresses with their limits.
// Every value comes from SKIRT_RESULTS; the page computes only absolute
// values, the two moment ratios of type A and the verdicts.
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "reports/pressure/maincomp_section.h"
#include "reports/supports/skirt_pages.h"
#include "reports/supports/skirt_words.h"
#include "reports/supports/support_page_tables.h"
#include "reports/supports/support_pages.h"
#include "reports/supports/vertical_support_reports.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

using namespace support_pages;
using namespace skirt;

const Cells<float, 192>& words() {
    return engine().skirt_results.word;
}
float word(int n) {
    return words()(n);
}

bool rich_text() {
    int32_t rich = 0;
    rtf_is_enabled(rich);
    return rich > 0;
}

// "B_EN0134": materials, pressure, diameters, thicknesses, allowables, weights.
enum : int { kJunctionText, kPartName, kSkirtName, kThirdName };
constexpr std::array<PageField, 21> kGeneral{txt(kJunctionText, "W00L01"),
                                             txt(kPartName, "W00L60"),
                                             txt(kSkirtName, "W00L60"),
                                             txt(kThirdName, "W00L60"),
                                             val(0, "E00A1200", "D00L28"),
                                             val(1, "E00A1200", "D00L28"),
                                             length(2),
                                             length(3),
                                             length(4),
                                             length(5),
                                             length(6),
                                             length(7),
                                             stress(8),
                                             length(9),
                                             stress(10),
                                             val(11, "E00A3200", "D00L01"),
                                             stress(12),
                                             val(13, "E00A3200", "D00L01"),
                                             force(14),
                                             force(15),
                                             force(16)};
// "B_EN0135": loads and axial forces.
constexpr std::array<PageField, 6> kLoads{force(0), moment(1), force(2),
                                          force(3), stress(4), stress(5)};
// "B_EN0136": |stress_p| and |stress_q| against f, the thicknesses they need.
constexpr auto kPartStress =
    join(checked(0, 1, 0), checked(2, 3, 1), std::array<PageField, 2>{length(4), length(5)});
// "B_EN0137": the stress from weight and pressure alone.
constexpr auto kWeightStress = join(std::array<PageField, 1>{stress(0)}, checked(1, 2, 0),
                                    std::array<PageField, 1>{length(3)});
// "B_EN0138": the skirt's axial stresses against its allowable.
constexpr auto kAxial = join(std::array<PageField, 2>{stress(0), stress(1)}, checked(2, 3, 0),
                             checked(4, 5, 1), std::array<PageField, 2>{length(6), length(7)});
// "B_EN0139": the resisting moduli of a type A junction, formula texts T1 to
// T4 beside their terms; with rich text the tags come first.
constexpr std::array<PageField, 16> kTypeA{unit_name("D00L39"),
                                           number(0, "E00L0000"),
                                           number(1, "E00L0000"),
                                           unit_name("D00L06"),
                                           number(2),
                                           txt(0, "W00L40"),
                                           number(3),
                                           txt(1, "W00L40"),
                                           number(4),
                                           number(5),
                                           number(6),
                                           txt(2, "W00L40"),
                                           number(7),
                                           txt(3, "W00L40"),
                                           number(8),
                                           number(9)};
constexpr std::array<PageField, 16> kTypeARich{unit_name("D00L39"),
                                               number(0, "E00L0000"),
                                               number(1, "E00L0000"),
                                               unit_name("D00L06"),
                                               txt(0, "W00L13"),
                                               txt(1, "W00L13"),
                                               number(2),
                                               number(3),
                                               number(4),
                                               number(5),
                                               txt(2, "W00L13"),
                                               txt(3, "W00L13"),
                                               number(6),
                                               number(7),
                                               number(8),
                                               number(9)};
// "B_EN0143": the moment ratios |M|/W of a type A junction against fT.
constexpr std::array<PageField, 6> kTypeAMoment{
    val(0, "E00A0400", "D00L28"), stress(1), verdict(0),
    val(2, "E00A0400", "D00L28"), stress(3), verdict(1)};
// "B_EN0140": lever, moments and bending stresses of a type B junction.
constexpr std::array<PageField, 8> kTypeB{val(0, "E00A8400", "D00L01"),
                                          number(1, "E00L8400"),
                                          unit_name("D00L39"),
                                          number(2, "E00L0000"),
                                          number(3, "E00L0000"),
                                          number(4),
                                          stress(5),
                                          stress(6)};
// "B_EN0141": the dished end under a type B junction: its factor gamma by
// the end type and eB/DB, and the added membrane stress.
enum : int { kDigit, kEndText, kRange, kFormula, kCode };
constexpr std::array<PageField, 12> kDishedEnd{stress(0),
                                               stress(1),
                                               number(2),
                                               txt(kDigit, "W00L01"),
                                               txt(kEndText, "W00L40"),
                                               txt(kRange, "W00L15"),
                                               txt(kFormula, "W00L70"),
                                               number(3),
                                               txt(kCode, "W00L02"),
                                               number(4),
                                               number(5),
                                               stress(6)};
constexpr std::array<PageField, 12> kDishedEndRich{stress(0),
                                                   stress(1),
                                                   number(2),
                                                   txt(kDigit, "W00L01"),
                                                   txt(kEndText, "W00L40"),
                                                   txt(kRange, "W00L13"),
                                                   txt(kFormula, "W00L13"),
                                                   number(3),
                                                   txt(kCode, "W00L02"),
                                                   number(4),
                                                   number(5),
                                                   stress(6)};
// "B_EN0142": moments and bending stresses of a type C junction.
constexpr std::array<PageField, 7> kTypeC{unit_name("D00L39"),
                                          number(0, "E00L0000"),
                                          number(1, "E00L0000"),
                                          stress(2),
                                          stress(3),
                                          stress(4),
                                          stress(5)};
// "B_EN0144": junction letter and figure, combined stresses 1 to 4;
// "B_EN0145", "B_EN0146": combined stresses 5 to 8 and 9 to 12.
constexpr std::array<PageField, 6> kCombinedHead{txt(0, "W00L01"), txt(1, "W00L01"), stress(0),
                                                 stress(1),        stress(2),        stress(3)};
constexpr std::array<PageField, 4> kCombined{stress(0), stress(1), stress(2), stress(3)};
// "B_EN0147", "B_EN0148": six combined stresses against their limits.
constexpr auto kCombinedCheck = join(checked(0, 1, 0), checked(2, 3, 1), checked(4, 5, 2),
                                     checked(6, 7, 3), checked(8, 9, 4), checked(10, 11, 5));

constexpr std::array<FieldBlock, 1> kGeneralBlocks{kGeneral};
constexpr std::array<FieldBlock, 1> kLoadsBlocks{kLoads};
constexpr std::array<FieldBlock, 1> kPartStressBlocks{kPartStress};
constexpr std::array<FieldBlock, 1> kWeightStressBlocks{kWeightStress};
constexpr std::array<FieldBlock, 1> kAxialBlocks{kAxial};
constexpr std::array<FieldBlock, 1> kTypeABlocks{kTypeA};
constexpr std::array<FieldBlock, 1> kTypeARichBlocks{kTypeARich};
constexpr std::array<FieldBlock, 1> kTypeAMomentBlocks{kTypeAMoment};
constexpr std::array<FieldBlock, 1> kTypeBBlocks{kTypeB};
constexpr std::array<FieldBlock, 1> kDishedEndBlocks{kDishedEnd};
constexpr std::array<FieldBlock, 1> kTypeCBlocks{kTypeC};
constexpr std::array<FieldBlock, 1> kCombinedHeadBlocks{kCombinedHead};
constexpr std::array<FieldBlock, 1> kCombinedBlocks{kCombined};
constexpr std::array<FieldBlock, 1> kCombinedCheckBlocks{kCombinedCheck};

constexpr std::array<std::string_view, 1> kGeneralKeys{"B_EN0134"};
constexpr std::array<std::string_view, 1> kLoadsKeys{"B_EN0135"};
constexpr std::array<std::string_view, 1> kPartStressKeys{"B_EN0136"};
constexpr std::array<std::string_view, 1> kWeightStressKeys{"B_EN0137"};
constexpr std::array<std::string_view, 1> kAxialKeys{"B_EN0138"};
constexpr std::array<std::string_view, 1> kTypeAKeys{"B_EN0139"};
constexpr std::array<std::string_view, 1> kTypeAMomentKeys{"B_EN0143"};
constexpr std::array<std::string_view, 1> kTypeBKeys{"B_EN0140"};
constexpr std::array<std::string_view, 1> kDishedEndKeys{"B_EN0141"};
constexpr std::array<std::string_view, 1> kTypeCKeys{"B_EN0142"};
constexpr std::array<std::string_view, 1> kCombinedHeadKeys{"B_EN0144"};
constexpr std::array<std::string_view, 2> kCombinedKeys{"B_EN0145", "B_EN0146"};
constexpr std::array<std::string_view, 2> kCombinedCheckKeys{"B_EN0147", "B_EN0148"};

// The four formula texts of a type A junction: the plain text, the variant
// with the factor f/fT when the named allowable is below fT, and their tags.
struct FormulaText {
    std::string_view plain, factored, plain_tag, factored_tag;
};
constexpr std::array<FormulaText, 4> kTypeAFormulas{{
    {"(2*eB**2-em_1p**2-em_2**2)*DB", "(f/fT)*(2*eB**2-em_1p**2-em_2**2)*DB", "EQUATION00518",
     "EQUATION00519"},
    {"0.5*(eZ**2-em_3p**2)*DZ", "0.5*(f/fT)*(eZ**2-em_3p**2)*DZ", "EQUATION00520", "EQUATION00521"},
    {"(2*eB**2-em_1q**2-em_2**2)*DB", "(f/fT)*(2*eB**2-em_1q**2-em_2**2)*DB", "EQUATION00522",
     "EQUATION00523"},
    {"0.5*(eZ**2-em_3q**2)*DZ", "0.5*(f/fT)*(eZ**2-em_3q**2)*DZ", "EQUATION00524", "EQUATION00525"},
}};

// The dished-end factor gamma of a type B junction: the end's figure and
// name, and, by eB/DB above 0.008 or not, the formula the check took, its
// tag and its code. The check takes the pair of 4.2 - 0.2 y for an
// ellipsoidal end (2) and the pair of 9.3341 - 2.2877 y + 0.33714 y^2 for a
// torispherical one (3); the page prints the pair the check took.
struct DishedEndName {
    std::string_view digit, name;
};
constexpr DishedEndName kEllipsoidalEnd{"3", "For Korbbogen/Elliptical type ends"};
constexpr DishedEndName kTorisphericalEnd{"2", "For Kloepper/Torispherical type ends"};
struct GammaFormula {
    std::string_view formula_above, tag_above, code_above, formula_below, tag_below, code_below;
};
constexpr GammaFormula kEllipsoidalGamma{
    "4.2-0.2*y", "EQUATION00528", "35", "1.51861*(2.71828**(-4.2335*y))+3.994", "EQUATION00529",
    "36"};
constexpr GammaFormula kTorisphericalGamma{
    "9.3341-2.2877*y+0.33714*y**2",
    "EQUATION00526",
    "33",
    "6.37181*(2.71828**(-16.1*y))+3.6366*(2.71828**(-1.61536*y))+6.6736",
    "EQUATION00527",
    "34"};

void send(std::string_view mode, std::string_view key, std::span<const PageField> fields,
          const PageValues& v) {
    PageBuilder page;
    page.add(fields, v);
    page.send(mode, key);
}

void type_a_pages(std::string_view mode, bool rich) {
    const float f = word(kF), f_skirt = word(kFSkirt), fT = word(kFt);
    PageValues v = words_of(words(), {kMomentP, kMomentQ, kTermL, kTermBp, kTermZp, kModulusP,
                                      kTermL2, kTermBq, kTermZq, kModulusQ});
    for (std::size_t i = 0; i < kTypeAFormulas.size(); ++i) {
        // T1 and T3 are reduced by the part's allowable, T2 and T4 by the
        // skirt's; equal allowables keep the plain text.
        const bool reduced = (i % 2 == 0 ? f : f_skirt) < fT;
        const FormulaText& t = kTypeAFormulas[i];
        v.text[i] =
            rich ? (reduced ? t.factored_tag : t.plain_tag) : (reduced ? t.factored : t.plain);
    }
    send(mode, "B_EN0139", rich ? std::span<const PageField>(kTypeARich) : kTypeA, v);

    PageValues m;
    const float rp = quotient(std::fabs(word(kMomentP)), word(kModulusP));
    const float rq = quotient(std::fabs(word(kMomentQ)), word(kModulusQ));
    m.value = {rp, fT, rq, fT};
    m.text[0] = check_mark(rp, fT, true);
    m.text[1] = check_mark(rq, fT, true);
    send(mode, "B_EN0143", kTypeAMoment, m);
}

void type_b_pages(std::string_view mode, bool rich) {
    send(mode, "B_EN0140", kTypeB,
         words_of(words(),
                  {kLeverB, kRatioB, kMomentP, kMomentQ, kFactorB, kBendPartP, kBendPartQ}));
    PageValues v =
        words_of(words(), {kBendSkirtP, kBendSkirtQ, kY, kGammaB, kTrigB, kAngleB, kStressAdd});
    // The end's texts for an ellipsoidal (2) or torispherical (3) end; any
    // other end carries no such texts and its fields stay blank.
    const int64_t end = trunc_to_int64(word(kEndType));
    const DishedEndName* e = end == 2 ? &kEllipsoidalEnd : end == 3 ? &kTorisphericalEnd : nullptr;
    const GammaFormula& g = end == 2 ? kEllipsoidalGamma : kTorisphericalGamma;
    const bool above = quotient(word(kEb), word(kDb)) > 0.008f;
    if (e != nullptr) {
        v.text[kDigit] = e->digit;
        v.text[kEndText] = e->name;
        v.text[kFormula] = rich ? (above ? g.tag_above : g.tag_below)
                                : (above ? g.formula_above : g.formula_below);
        v.text[kCode] = above ? g.code_above : g.code_below;
    }
    v.text[kRange] = rich ? (above ? "EQUATION00530" : "EQUATION00531")
                          : (above ? "eB/DB > 0.008:" : "eB/DB <= 0.008:");
    send(mode, "B_EN0141", rich ? std::span<const PageField>(kDishedEndRich) : kDishedEnd, v);
}

void combined_pages(std::string_view mode, char junction) {
    const std::string letter(1, junction);
    PageValues head =
        words_of(words(), {kCombStress, kCombStress + 1, kCombStress + 2, kCombStress + 3});
    head.text[0] = letter;
    head.text[1] = junction == 'B' ? "2" : junction == 'C' ? "3" : " ";
    send(mode, "B_EN0144", kCombinedHead, head);
    for (int page = 0; page < 2; ++page) {
        const int k = kCombStress + 4 + 4 * page;
        send(mode, page == 0 ? "B_EN0145" : "B_EN0146", kCombined,
             words_of(words(), {k, k + 1, k + 2, k + 3}));
    }
    for (int page = 0; page < 2; ++page) {
        PageValues v;
        for (int i = 0; i < 6; ++i) {
            const float x = word(kCombStress + 6 * page + i);
            const float a = word(kCombAllow + 6 * page + i);
            v.value[static_cast<std::size_t>(2 * i)] = x;
            v.value[static_cast<std::size_t>(2 * i + 1)] = a;
            v.text[static_cast<std::size_t>(i)] = check_mark(x, a, true);
        }
        send(mode, page == 0 ? "B_EN0147" : "B_EN0148", kCombinedCheck, v);
    }
}

}  // namespace

const PageTable kSkirtGeneralTable{kGeneralKeys, kGeneralBlocks};
const PageTable kSkirtLoadsTable{kLoadsKeys, kLoadsBlocks};
const PageTable kSkirtPartStressTable{kPartStressKeys, kPartStressBlocks};
const PageTable kSkirtWeightStressTable{kWeightStressKeys, kWeightStressBlocks};
const PageTable kSkirtAxialTable{kAxialKeys, kAxialBlocks};
const PageTable kSkirtTypeATable{kTypeAKeys, kTypeABlocks};
const PageTable kSkirtTypeARichTable{kTypeAKeys, kTypeARichBlocks};
const PageTable kSkirtTypeAMomentTable{kTypeAMomentKeys, kTypeAMomentBlocks};
const PageTable kSkirtTypeBTable{kTypeBKeys, kTypeBBlocks};
const PageTable kSkirtDishedEndTable{kDishedEndKeys, kDishedEndBlocks};
const PageTable kSkirtTypeCTable{kTypeCKeys, kTypeCBlocks};
const PageTable kSkirtCombinedHeadTable{kCombinedHeadKeys, kCombinedHeadBlocks};
const PageTable kSkirtCombinedTable{kCombinedKeys, kCombinedBlocks};
const PageTable kSkirtCombinedCheckTable{kCombinedCheckKeys, kCombinedCheckBlocks};

void skirt_junction_pages(std::string_view mode) {
    const bool rich = rich_text();
    const char junction = engine().skirt_results.junction;

    PageValues g = words_of(
        words(), {kPress, kPressAdd, kSkirtOd, kPartOd, kEz, kEb, kDz, kDb, kF, kGussetHeight,
                  kFSkirt, kEndLen35, kFt, kEndLen34, kWEmpty, kWBelow, kWContent});
    const std::string letter(1, junction);
    const std::string part = material_name(word(kPartMat));
    const std::string skirt_mat = material_name(word(kSkirtMat));
    const std::string third = material_name(word(kThirdMat));
    g.text[kJunctionText] = letter;
    g.text[kPartName] = part;
    g.text[kSkirtName] = skirt_mat;
    g.text[kThirdName] = third;
    send(mode, "B_EN0134", kGeneral, g);

    send(mode, "B_EN0135", kLoads,
         words_of(words(), {kWAbove, kMoment, kForceP, kForceQ, kStressP, kStressQ}));

    const float f = word(kF), f_skirt = word(kFSkirt);
    PageValues p;
    const float sp = std::fabs(word(kStressP)), sq = std::fabs(word(kStressQ));
    p.value = {sp, f, sq, f, word(kEm1p), word(kEm1q)};
    p.text[0] = check_mark(sp, f, true);
    p.text[1] = check_mark(sq, f, true);
    send(mode, "B_EN0136", kPartStress, p);

    PageValues w;
    const float sw = std::fabs(word(kStressW));
    w.value = {word(kStressW), sw, f, word(kEm2)};
    w.text[0] = check_mark(sw, f, true);
    send(mode, "B_EN0137", kWeightStress, w);

    PageValues a;
    const float tp = std::fabs(word(kSkirtStressP)), tq = std::fabs(word(kSkirtStressQ));
    a.value = {word(kSkirtStressP), word(kSkirtStressQ), tp, f_skirt, tq, f_skirt,
               word(kEm3p),         word(kEm3q)};
    a.text[0] = check_mark(tp, f_skirt, true);
    a.text[1] = check_mark(tq, f_skirt, true);
    send(mode, "B_EN0138", kAxial, a);

    // A type A junction has no combined-stress pages.
    if (junction == 'A') {
        type_a_pages(mode, rich);
        return;
    }
    if (junction == 'B') type_b_pages(mode, rich);
    if (junction == 'C')
        send(mode, "B_EN0142", kTypeC,
             words_of(words(),
                      {kMomentP, kMomentQ, kBendPartP, kBendPartQ, kBendSkirtP, kBendSkirtQ}));
    combined_pages(mode, junction);
}

void B_SKIRT_REPORT_EN(std::string_view mode) {
    // Every message of the report is filed under the support.
    RC(rc::ICOMP) = 47;
    // A skirt calculation that did not run left no junction letter: the
    // report says so in place of pages of zeros.
    if (engine().skirt_results.junction == ' ') {
        FixedText<24> name;
        name.assign("Skirt");
        send_not_calculated_page(mode, name, "Skirt support: not calculated");
        return;
    }
    skirt_junction_pages(mode);
    skirt_section_pages(mode);
    skirt_base_pages(mode);
}

}  // namespace hx
