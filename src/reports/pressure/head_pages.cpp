// Internal-pressure pages of formed heads: ellipsoidal (UG-32(d), Appendix
// 1-4(c) with the factor K), torispherical (UG-32(e), Appendix 1-4(d) with
// the factor M) and hemispherical (UG-32(f), Appendix 1-1(a)(2)), in their
// Division 1 and Division 2 (VIII-2 4.3.6, 4.3.7, 4.3.5) forms.
#include <array>
#include <string>

#include "data/access.h"
#include "data/component_records.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/head_record.h"
#include "parts/shells/heads.h"
#include "reports/pressure/intpress_pages.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx::intpress {

namespace {

// A page field of word n of the head's records read together (word w of
// record r is word 100 (r - 1) + w), and that word's value.

enum : int { kLabel = kFirstFamilyText, kEquation, kParagraph, kShort, kTema };
// These slots start right after the frame's own, so kDiameter is 7 and kTwiceRadius 12. A slot
// numbered below kFirstFamilyValue would overwrite a value that frame_values has filled in.
enum : int { kDiameter = kFirstFamilyValue, kRatio, kCounter, kCase, kRadius, kTwiceRadius };

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kStress = "D00L48";
// p1 and p2 are printed with this unit, while the DESIGN_PRESSURE word of the record is printed
// with kStress.
constexpr std::string_view kPress = "D00L43";

// Blocks are shared between pages, and send_blocks adds their fields in the order written. Moving
// a field inside a block therefore changes the field order of every page that lists the block.
constexpr std::array<PageField, 1> kNameBlock{txt(kNameText, "W00L24")};
// The title belongs to the three Division 2 pages; the Division 1 and clad pages leave it out.
constexpr std::array<PageField, 1> kTitleBlock{txt(kTitleText, "W00L33")};
constexpr std::array<PageField, 1> kNominalBlock{rec_word(cyl::THICKNESS, "E00A8200", kLen)};
// Design data shared by the three heads.
constexpr std::array<PageField, 3> kDesignBlock{
    txt(kMaterialText, "W00L60"), rec_word(head::DESIGN_PRESSURE, "E00A2400", kStress),
    rec_word(head::DESIGN_TEMPERATURE, "E00A1100", "D00L11")};
// Listed by the ellipsoidal and torispherical pages without cladding. The hemispherical pages
// leave p1 and p2 out.
constexpr std::array<PageField, 2> kPressureBlock{val(kP1Value, "E00A2400", kPress),
                                                  val(kP2Value, "E00A2400", kPress)};
// The six pages without cladding share this block. The clad pages use kCladJointBlock, which has
// the two corrosion allowances where this one has the allowable stress, since kCladStressBlock
// already prints that.
constexpr std::array<PageField, 3> kJointBlock{
    txt(kRadiographyText, "W00L08"), rec_word(cyl::JOINT_EFFICIENCY, "E00L2200"),
    rec_word(cyl::ALLOWABLE_STRESS, "E00A0100", kStress)};

// Ellipsoidal head.
constexpr std::array<PageField, 1> kTemaBlock{rec_word(cyl::MIN_THICKNESS, "E00A8200", kLen)};
constexpr std::array<PageField, 7> kEllipsoidalGeometry{
    rec_word(head::CODE_MINIMUM_THICKNESS, "E00A8200", kLen),
    rec_word(cyl::CORROSION, "E00A8200", kLen),
    rec_word(cyl::OUTSIDE_CORROSION, "E00A8200", kLen),
    rec_word(head::SHAPE_RATIO, "E00L8800"),
    rec_word(head::FORMING_ALLOWANCE, "E00A8200", kLen),
    rec_word(head::REQUIRED_NET_THICKNESS, "E00A8200", kLen),
    rec_word(kHeadCrownRadiusWord, "E00A8200", kLen)};
// The label, diameter, equation and both remarks are not record words; head_pages must fill those
// slots before the page is sent. The two remark slots hold a single blank when there is nothing to
// say.
constexpr std::array<PageField, 15> kEllipsoidalDiv1{
    rec_word(head::NET_CHECK_THICKNESS, "E00A8200", kLen),
    rec_word(head::THICKNESS_TO_CROWN, "E00L5500"),
    rec_word(head::ELLIPSOIDAL_K, "E00L8800"),
    rec_word(cyl::UNDERTOLERANCE, "E00A8200", kLen),
    rec_word(cyl::OUTSIDE_DIAMETER, "E00A8200", kLen),
    txt(kLabel, "W00L02"),
    val(kDiameter, "E00A8200", kLen),
    txt(kEquation, "W00L48"),
    rec_word(head::REQUIRED_WITH_FORMING, "E00A8200", kLen),
    rec_word(cyl::THICKNESS, "E00A8200", kLen),
    txt(kShort, "W00L70"),
    txt(kTema, "W00L70"),
    rec_word(head::JOINT_FACTOR, "E00L2200"),
    val(kEndLengthValue, "E00A8200", kLen),
    val(kNetValue, "E00A8200", kLen)};
// This block has no fields for the label, diameter, equation or remarks, so what head_pages puts
// in those slots does not appear on the Division 2 page.
constexpr std::array<PageField, 4> kEllipsoidalDiv2{
    rec_word(head::DIV2_DIAMETER, "E00A8200", kLen),
    rec_word(head::DIV2_KNUCKLE_RADIUS, "E00A8200", kLen),
    rec_word(head::DIV2_MODULUS, "E00A0000", kStress),
    rec_word(head::DIV2_YIELD, "E00A0200", kStress)};

// Torispherical head.
constexpr std::array<PageField, 11> kTorisphericalGeometry{
    rec_word(cyl::MIN_THICKNESS, "E00A8200", kLen),
    rec_word(cyl::CORROSION, "E00A8200", kLen),
    rec_word(cyl::OUTSIDE_CORROSION, "E00A8200", kLen),
    rec_word(cyl::UNDERTOLERANCE, "E00A4200", kLen),
    rec_word(head::FORMING_ALLOWANCE, "E00A8200", kLen),
    rec_word(cyl::OUTSIDE_DIAMETER, "E00A8200", kLen),
    rec_word(head::OUTSIDE_CROWN_RADIUS, "E00A8200", kLen),
    rec_word(head::CORRODED_CROWN_RADIUS, "E00A8200", kLen),
    rec_word(head::CORRODED_KNUCKLE_RADIUS, "E00A8200", kLen),
    rec_word(head::REQUIRED_NET_THICKNESS, "E00A8200", kLen),
    rec_word(head::CODE_MINIMUM_THICKNESS, "E00A8200", kLen)};
// kRatio is the corroded crown radius over the corroded knuckle radius, worked out in head_pages,
// and stands just before the factor M.
constexpr std::array<PageField, 10> kTorisphericalDiv1{
    rec_word(head::NET_CHECK_THICKNESS, "E00A8200", kLen),
    rec_word(head::THICKNESS_TO_CROWN, "E00L5500"),
    val(kRatio, "E00L8800"),
    rec_word(head::TORISPHERICAL_M, "E00L3300"),
    txt(kEquation, "W00L48"),
    rec_word(head::REQUIRED_WITH_FORMING, "E00A4200", kLen),
    rec_word(cyl::THICKNESS, "E00A8200", kLen),
    rec_word(head::JOINT_FACTOR, "E00L2200"),
    val(kEndLengthValue, "E00A8200", kLen),
    val(kNetValue, "E00A8200", kLen)};
// Yield comes before modulus here, the reverse of kEllipsoidalDiv2, so the two blocks cannot be
// merged or copied from one another without changing a page.
constexpr std::array<PageField, 3> kTorisphericalDiv2{
    rec_word(head::DIV2_DIAMETER, "E00A8200", kLen),
    rec_word(head::DIV2_YIELD, "E00A0200", kStress),
    rec_word(head::DIV2_MODULUS, "E00A0000", kStress)};

// Hemispherical head.
constexpr std::array<PageField, 8> kHemisphericalGeometry{
    rec_word(cyl::MIN_THICKNESS, "E00A8200", kLen),
    rec_word(head::CODE_MINIMUM_THICKNESS, "E00A8200", kLen),
    rec_word(cyl::CORROSION, "E00A8200", kLen),
    rec_word(cyl::OUTSIDE_CORROSION, "E00A8200", kLen),
    rec_word(cyl::UNDERTOLERANCE, "E00A4200", kLen),
    rec_word(head::FORMING_ALLOWANCE, "E00A8200", kLen),
    rec_word(cyl::OUTSIDE_DIAMETER, "E00A8200", kLen),
    txt(kLabel, "W00L02")};
// Both hemispherical pages take the radius from this block; it follows the geometry block, whose
// last field is the OR or IR label that names it.
constexpr std::array<PageField, 1> kRadiusBlock{val(kRadius, "E00A8200", kLen)};
constexpr std::array<PageField, 8> kHemisphericalDiv1{
    txt(kEquation, "W00L48"),
    rec_word(head::REQUIRED_WITH_FORMING, "E00A8200", kLen),
    txt(kParagraph, "W00L10"),
    rec_word(cyl::THICKNESS, "E00A8200", kLen),
    rec_word(head::JOINT_FACTOR, "E00L2200"),
    val(kEndLengthValue, "E00A8200", kLen),
    val(kCounter, "I00L"),
    val(kCase, "I00L")};
// The diameter is printed as twice the radius slot, so it follows the same outside or corroded
// inside basis as the radius.
constexpr std::array<PageField, 3> kHemisphericalDiv2{
    val(kTwiceRadius, "E00A8200", kLen), rec_word(head::REQUIRED_WITH_FORMING, "E00A8200", kLen),
    rec_word(cyl::THICKNESS, "E00A8200", kLen)};

// Clad ellipsoidal head (UG-32(d) with the cladding term of UCL-23(c)).
constexpr std::array<PageField, 2> kCladDesignBlock{
    rec_word(head::DESIGN_PRESSURE, "E00A2400", kStress),
    rec_word(head::DESIGN_TEMPERATURE, "E00A1100", "D00L11")};
// The frame's base thickness is THICKNESS less tc, so the two values add up to the nominal wall:
// 1.25 with tc = 0.125 prints 1.125 and 0.125.
constexpr std::array<PageField, 2> kCladThicknessBlock{val(kBaseValue, "E00A4200", kLen),
                                                       val(kCladThicknessValue, "E00A4200", kLen)};
constexpr std::array<PageField, 4> kCladJointBlock{
    txt(kRadiographyText, "W00L08"), rec_word(cyl::JOINT_EFFICIENCY, "E00L2200"),
    rec_word(cyl::CORROSION, "E00A8200", kLen), rec_word(cyl::OUTSIDE_CORROSION, "E00A8200", kLen)};
constexpr std::array<PageField, 6> kCladEllipsoidalGeometry{
    rec_word(head::SHAPE_RATIO, "E00L8800"),
    rec_word(head::FORMING_ALLOWANCE, "E00A8200", kLen),
    rec_word(head::REQUIRED_NET_THICKNESS, "E00A8200", kLen),
    rec_word(kHeadCrownRadiusWord, "E00A8200", kLen),
    rec_word(head::THICKNESS_TO_CROWN, "E00L5500"),
    rec_word(cyl::UNDERTOLERANCE, "E00A4200", kLen)};
constexpr std::array<PageField, 4> kCladEllipsoidalDiameters{
    rec_word(cyl::OUTSIDE_DIAMETER, "E00A8200", kLen), txt(kLabel, "W00L02"),
    val(kDiameter, "E00A8200", kLen), rec_word(head::ELLIPSOIDAL_K, "E00L8800")};
// The clad result: equation, required and nominal thickness, the
// cladding's share, whether it counts, the end length and net thickness.
constexpr std::array<PageField, 8> kCladResult{
    txt(kEquation, "W00L60"),
    rec_word(head::REQUIRED_WITH_FORMING, "E00A8200", kLen),
    rec_word(cyl::THICKNESS, "E00A8200", kLen),
    rec_word(cyl::CREDITED_THICKNESS, "E00A8200", kLen),
    txt(kCladWordText, "W00L03"),
    rec_word(head::JOINT_FACTOR, "E00L2200"),
    val(kEndLengthValue, "E00A8200", kLen),
    val(kNetValue, "E00A8200", kLen)};
// Clad torispherical head (UG-32(e) with UCL-23(c)).
constexpr std::array<PageField, 10> kCladTorisphericalGeometry{
    rec_word(cyl::UNDERTOLERANCE, "E00A4200", kLen),
    rec_word(head::FORMING_ALLOWANCE, "E00A8200", kLen),
    rec_word(cyl::OUTSIDE_DIAMETER, "E00A8200", kLen),
    rec_word(head::OUTSIDE_CROWN_RADIUS, "E00A8200", kLen),
    rec_word(head::CORRODED_CROWN_RADIUS, "E00A8200", kLen),
    rec_word(head::CORRODED_KNUCKLE_RADIUS, "E00A8200", kLen),
    rec_word(head::REQUIRED_NET_THICKNESS, "E00A8200", kLen),
    rec_word(head::THICKNESS_TO_CROWN, "E00L5500"),
    val(kRatio, "E00L8800"),
    rec_word(head::TORISPHERICAL_M, "E00L3300")};

// Each key is written twice, here for the exported table and again as a literal in the send_blocks
// call of head_pages. Both must change together.
constexpr std::array<std::string_view, 1> kKeys0102{"B_AC0102"};
constexpr std::array<std::string_view, 1> kKeys0103{"B_AC0103"};
// The clad ellipsoidal page has no kSidePressureBlock, unlike the clad torispherical page below,
// so p1 and p2 are not printed on it.
constexpr std::array<FieldBlock, 8> kBlocks0102{
    kCladMaterialsBlock, kCladDesignBlock,         kCladStressBlock,          kCladThicknessBlock,
    kCladJointBlock,     kCladEllipsoidalGeometry, kCladEllipsoidalDiameters, kCladResult};
constexpr std::array<FieldBlock, 8> kBlocks0103{
    kCladMaterialsBlock, kCladDesignBlock, kSidePressureBlock,         kCladStressBlock,
    kCladThicknessBlock, kCladJointBlock,  kCladTorisphericalGeometry, kCladResult};
constexpr std::array<std::string_view, 1> kKeys0003{"B_AC0003"};
constexpr std::array<std::string_view, 1> kKeys0042{"B_NP0042"};
constexpr std::array<std::string_view, 1> kKeys0005{"B_AC0005"};
constexpr std::array<std::string_view, 1> kKeys0037{"B_NP0037"};
constexpr std::array<std::string_view, 1> kKeys0010{"B_AC0010"};
constexpr std::array<std::string_view, 1> kKeys0045{"B_NP0045"};

constexpr std::array<FieldBlock, 7> kBlocks0003{kNameBlock,      kDesignBlock, kPressureBlock,
                                                kJointBlock,     kTemaBlock,   kEllipsoidalGeometry,
                                                kEllipsoidalDiv1};
// kEllipsoidalDiv2 has no nominal thickness of its own, so kNominalBlock supplies it here; on the
// Division 1 page it comes from kEllipsoidalDiv1.
constexpr std::array<FieldBlock, 9> kBlocks0042{
    kNameBlock, kTitleBlock,   kDesignBlock,         kPressureBlock,  kJointBlock,
    kTemaBlock, kNominalBlock, kEllipsoidalGeometry, kEllipsoidalDiv2};
constexpr std::array<FieldBlock, 6> kBlocks0005{
    kNameBlock,  kDesignBlock,           kPressureBlock,
    kJointBlock, kTorisphericalGeometry, kTorisphericalDiv1};
constexpr std::array<FieldBlock, 7> kBlocks0037{kNameBlock,        kTitleBlock,
                                                kDesignBlock,      kPressureBlock,
                                                kJointBlock,       kTorisphericalGeometry,
                                                kTorisphericalDiv2};
constexpr std::array<FieldBlock, 6> kBlocks0010{kNameBlock,   kDesignBlock,
                                                kJointBlock,  kHemisphericalGeometry,
                                                kRadiusBlock, kHemisphericalDiv1};
constexpr std::array<FieldBlock, 7> kBlocks0045{
    kNameBlock,   kTitleBlock,       kDesignBlock, kJointBlock, kHemisphericalGeometry,
    kRadiusBlock, kHemisphericalDiv2};

// Puts one page together from several blocks and sends it under the given key. The same PageValues
// serves each block, so a slot number must mean the same thing in the frame's blocks and in the
// family's blocks.
void send_blocks(const Frame& f, std::string_view key, std::span<const FieldBlock> blocks,
                 const PageValues& v) {
    PageBuilder page;
    for (const FieldBlock& b : blocks) page.add(b, v);
    page.send(f.mode, key);
}

}  // namespace

// These tables are declared extern in intpress_pages.h, which gives them external linkage although
// they are const. They wrap the same block arrays that head_pages sends, so a form check against a
// table sees the fields of the real page.
const PageTable kEllipsoidalCladTable{kKeys0102, kBlocks0102};
const PageTable kTorisphericalCladTable{kKeys0103, kBlocks0103};
const PageTable kEllipsoidalTable{kKeys0003, kBlocks0003};
const PageTable kEllipsoidalDiv2Table{kKeys0042, kBlocks0042};
const PageTable kTorisphericalTable{kKeys0005, kBlocks0005};
const PageTable kTorisphericalDiv2Table{kKeys0037, kBlocks0037};
const PageTable kHemisphericalTable{kKeys0010, kBlocks0010};
const PageTable kHemisphericalDiv2Table{kKeys0045, kBlocks0045};

// Sends one page per call. The head's records must already be loaded, because the fields and the
// choices below read them through loaded_word. Cladding is decided first, then the shape, then the
// division. Shape 2 is ellipsoidal and 3 torispherical; any other value falls through to the
// hemispherical page, so the caller must pass 2, 3 or 7.
void head_pages(const Frame& f, int64_t shape) {
    // A material code of 0 means no cladding. A hemispherical head gets its plain page even when
    // its component has a cladding material.
    const bool clad = (shape == 2 || shape == 3) && cladding_material(f.component) > 0;
    PageValues v = frame_values(f);
    // Basis 1 means the head is dimensioned on the outside. This one flag selects the label, the
    // diameter or radius and the equation number together, so that the three agree on the page.
    const bool outside = loaded_word(cyl::DIAMETER_BASIS) == 1;
    if (clad) {
        // UCL-23(c): the cladding term tc*(1-Sc/Sb), or tc in full when the
        // cladding option M = 2 leaves the cladding out of the strength.
        const bool full = f.cladding_option == 2;
        // This also changes the loaded record, writing Sc into CLAD_ALLOWABLE_STRESS, so code that
        // reads the record after a clad page sees that value.
        store_clad_stress(f);
        if (shape == 2) {
            v.text[kLabel] = outside ? "OD" : "ID";
            // The outside diameter is taken as it stands, while the inside diameter is the
            // corroded one.
            v.value[kDiameter] = outside ? loaded_word(cyl::OUTSIDE_DIAMETER)
                                         : loaded_word(cyl::CORRODED_INSIDE_DIAMETER);
            // Odd numbers are the outside forms and even numbers the inside forms; 10 and 11 add
            // tc in full, 12 and 13 use the stress ratio. An inside basis with M = 2 gives 10, an
            // outside basis with another M gives 13.
            v.text[kEquation] = equation(f, outside ? (full ? 11 : 13) : (full ? 10 : 12));
            send_blocks(f, "B_AC0102", kBlocks0102, v);
        } else {
            // A crown radius of 48 over a knuckle radius of 3 gives 16. A knuckle radius of zero
            // prints 0 instead of dividing by zero.
            v.value[kRatio] = loaded_word(head::CORRODED_KNUCKLE_RADIUS) != 0
                                  ? loaded_word(head::CORRODED_CROWN_RADIUS) /
                                        loaded_word(head::CORRODED_KNUCKLE_RADIUS)
                                  : 0.0f;
            // Same pattern as the ellipsoidal choice, moved up by six: 16 and 17 with tc in full,
            // 18 and 19 with the stress ratio.
            v.text[kEquation] = equation(f, outside ? (full ? 17 : 19) : (full ? 16 : 18));
            send_blocks(f, "B_AC0103", kBlocks0103, v);
        }
        // A clad head is finished here whatever the division, so the Division 2 pages below are
        // reached by heads without cladding.
        return;
    }
    if (shape == 2) {
        v.text[kLabel] = outside ? "OD" : "ID";
        v.value[kDiameter] = outside ? loaded_word(cyl::OUTSIDE_DIAMETER)
                                     : loaded_word(cyl::CORRODED_INSIDE_DIAMETER);
        v.text[kEquation] = equation(f, outside ? 3 : 9);
        // The text slots take views, so both remarks are kept in named strings that live until
        // send_blocks has run. A view of a temporary would dangle.
        const std::string short_remark(BVOS_ENTRY(1, 32));
        const std::string tema_remark(BVOS_ENTRY(1, 41));
        const float nominal = loaded_word(cyl::THICKNESS);
        // The remark appears when the required thickness exceeds the nominal, or the nominal is
        // below the code minimum. Both comparisons are strict: 0.5 required with 0.5 nominal stays
        // blank if the minimum is no larger.
        v.text[kShort] = (loaded_word(head::REQUIRED_WITH_FORMING) > nominal ||
                          nominal < loaded_word(head::CODE_MINIMUM_COPY))
                             ? std::string_view(short_remark)
                             : " ";
        // The frame switches this remark off under standard selector 9. Otherwise it needs a TEMA
        // minimum strictly above the nominal thickness.
        v.text[kTema] = (f.tema_remark && loaded_word(cyl::MIN_THICKNESS) > nominal)
                            ? std::string_view(tema_remark)
                            : " ";
        if (f.division2)
            send_blocks(f, "B_NP0042", kBlocks0042, v);
        else
            send_blocks(f, "B_AC0003", kBlocks0003, v);
        return;
    }
    if (shape == 3) {
        // Same ratio and same zero guard as on the clad page. The Division 1 page prints it; the
        // Division 2 page has no field for it.
        v.value[kRatio] = loaded_word(head::CORRODED_KNUCKLE_RADIUS) != 0
                              ? loaded_word(head::CORRODED_CROWN_RADIUS) /
                                    loaded_word(head::CORRODED_KNUCKLE_RADIUS)
                              : 0.0f;
        v.text[kEquation] = equation(f, outside ? 15 : 14);
        if (f.division2)
            send_blocks(f, "B_NP0037", kBlocks0037, v);
        else
            send_blocks(f, "B_AC0005", kBlocks0005, v);
        return;
    }
    // Hemispherical.
    v.text[kLabel] = outside ? "OR" : "IR";
    // An outside diameter of 48 gives a radius of 24, and kTwiceRadius then returns 48 for the
    // Division 2 page.
    const float radius = 0.5f * (outside ? loaded_word(cyl::OUTSIDE_DIAMETER)
                                         : loaded_word(cyl::CORRODED_INSIDE_DIAMETER));
    v.value[kRadius] = radius;
    v.value[kTwiceRadius] = 2 * radius;
    v.text[kEquation] = equation(f, outside ? 27 : 26);
    // The paragraph follows the same basis as the equation: Appendix 1-1 for the outside radius,
    // UG-32(f) for the inside. The Division 2 page prints neither.
    v.text[kParagraph] = outside ? "APP.1-1(a)" : "UG-32(f)";
    // The counter and the case word are integers passed through float slots, which hold whole
    // numbers exactly up to 16,777,216.
    v.value[kCounter] = static_cast<float>(f.page_counter);
    v.value[kCase] = static_cast<float>(f.case_word);
    if (f.division2)
        send_blocks(f, "B_NP0045", kBlocks0045, v);
    else
        send_blocks(f, "B_AC0010", kBlocks0010, v);
}

}  // namespace hx::intpress
