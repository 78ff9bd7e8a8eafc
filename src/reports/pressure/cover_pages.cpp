// Internal-pressure pages of flat covers (UG-34: t = d sqrt(C P / (S E))
// with the attachment factor C of Fig. UG-34, sketches (e), (f), (h), (i))
// and of bolted dished covers (Appendix 1-6: t = 5 P L / (6 S)), the latter
// also in its Division 2 form; both also clad (UCL-23(c)); and the
// attachment-weld page of a welded flat cover.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "data/access.h"
#include "data/component_records.h"
#include "data/engine_state.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/head_record.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/intpress_pages.h"
#include "util/float_to_int.h"

namespace hx::intpress {

namespace {

// A page field of word n of the cover's records read together (word w of
// record r is word 100 (r - 1) + w), and that word's value.

enum : int {
    kSketch = kFirstFamilyText,
    kTubeNote,
    kOpening,
    kParagraph,
    kShort,
    kTema,
    kEquation
};
enum : int { kDiameter = kFirstFamilyValue, kFactor29, kOpeningValue };

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kStress = "D00L48";
constexpr std::string_view kPress = "D00L43";

// Flat cover, fields 1 to 12 of the plain and the factor page.
constexpr std::array<PageField, 12> kFlatHead{
    txt(kNameText, "W00L24"),
    txt(kSketch, "W00L01"),
    txt(kMaterialText, "W00L60"),
    rec_word(head::DESIGN_PRESSURE, "E00A2400", kStress),
    rec_word(head::DESIGN_TEMPERATURE, "E00A1100", "D00L11"),
    val(kP1Value, "E00A2400", kPress),
    val(kP2Value, "E00A2400", kPress),
    txt(kRadiographyText, "W00L08"),
    rec_word(cyl::JOINT_EFFICIENCY, "E00L2200"),
    rec_word(cyl::ALLOWABLE_STRESS, "E00A0100", kStress),
    rec_word(cyl::UNDERTOLERANCE, "E00A4200", kLen),
    rec_word(cyl::CORROSION, "E00A8200", kLen)};
constexpr std::array<PageField, 3> kFlatFactors{rec_word(cyl::OUTSIDE_CORROSION, "E00A8200", kLen),
                                                rec_word(head::FLAT_COVER_FACTOR, "E00L8800"),
                                                rec_word(head::FLAT_COVER_M, "E00L8800")};
// Plain page, fields 17 to 23.
constexpr std::array<PageField, 8> kFlatPlain{rec_word(cyl::OUTSIDE_DIAMETER, "E00A8200", kLen),
                                              rec_word(head::SHAPE_RATIO, "E00L8800"),
                                              rec_word(cyl::REQUIRED_THICKNESS, "E00A8200", kLen),
                                              rec_word(cyl::THICKNESS, "E00A8200", kLen),
                                              txt(kOpening, "W00L30"),
                                              val(kOpeningValue, "E00L4400"),
                                              rec_word(head::JOINT_FACTOR, "E00L2200"),
                                              val(kEndLengthValue, "E00A8200", kLen)};
// Factor page, fields 17 to 23.
constexpr std::array<PageField, 7> kFlatFactorTail{
    val(kDiameter, "E00A8200", kLen),
    rec_word(head::SHAPE_RATIO, "E00L8800"),
    val(kFactor29, "E00L8800"),
    rec_word(cyl::REQUIRED_THICKNESS, "E00A8200", kLen),
    rec_word(cyl::THICKNESS, "E00A8200", kLen),
    rec_word(head::JOINT_FACTOR, "E00L2200"),
    val(kEndLengthValue, "E00A8200", kLen)};

// Bolted dished cover.
constexpr std::array<PageField, 1> kNameBlock{txt(kNameText, "W00L24")};
constexpr std::array<PageField, 1> kTitleBlock{txt(kTitleText, "W00L33")};
constexpr std::array<PageField, 5> kDishedDesign{
    txt(kTubeNote, "W00L23"), txt(kMaterialText, "W00L60"),
    rec_word(head::DESIGN_PRESSURE, "E00A1400", kStress),
    rec_word(head::DESIGN_TEMPERATURE, "E00A1100", "D00L11"), val(kP1Value, "E00A2400", kPress)};
constexpr std::array<PageField, 1> kDishedP2{val(kP2Value, "E00A2400", kPress)};
constexpr std::array<PageField, 2> kDishedJoint{txt(kRadiographyText, "W00L08"),
                                                rec_word(cyl::JOINT_EFFICIENCY, "E00L2200")};
// Two dashes for the two fields of kDishedJoint. The count must stay equal, or the fields of
// kDishedGeometry and of the block after it would slip to other places on the page.
constexpr std::array<PageField, 2> kNoJoint{lit("W00L01", "-"), lit("W00L01", "-")};
constexpr std::array<PageField, 8> kDishedGeometry{
    rec_word(cyl::ALLOWABLE_STRESS, "E00A0200", kStress),
    rec_word(cyl::MIN_THICKNESS, "E00A8200", kLen),
    rec_word(head::CODE_MINIMUM_THICKNESS, "E00A8200", kLen),
    rec_word(cyl::CORROSION, "E00A8200", kLen),
    rec_word(cyl::OUTSIDE_CORROSION, "E00A8200", kLen),
    rec_word(cyl::UNDERTOLERANCE, "E00A8200", kLen),
    rec_word(head::FORMING_ALLOWANCE, "E00A8200", kLen),
    rec_word(cyl::OUTSIDE_DIAMETER, "E00A8200", kLen)};
// The Division 1 tail alone carries the paragraph and the two remarks; cover_pages fills the
// remark slots just before it adds this block.
constexpr std::array<PageField, 8> kDishedDiv1{
    rec_word(head::FORMULA_CROWN_RADIUS, "E00A8200", kLen),
    rec_word(head::REQUIRED_WITH_FORMING, "E00A8200", kLen),
    txt(kParagraph, "W00L10"),
    rec_word(cyl::THICKNESS, "E00A8200", kLen),
    txt(kShort, "W00L70"),
    txt(kTema, "W00L70"),
    rec_word(head::JOINT_FACTOR, "E00L2200"),
    val(kNetValue, "E00A8200", kLen)};
constexpr std::array<PageField, 3> kDishedDiv2{
    rec_word(head::FORMULA_CROWN_RADIUS, "E00A8200", kLen),
    rec_word(head::REQUIRED_WITH_FORMING, "E00A8200", kLen),
    rec_word(cyl::THICKNESS, "E00A8200", kLen)};

// Clad flat cover (UG-34 with the cladding term of UCL-23(c)).
constexpr std::array<PageField, 4> kFlatCladHead{txt(kNameText, "W00L24"), txt(kSketch, "W00L01"),
                                                 txt(kMaterialText, "W00L60"),
                                                 txt(kCladMaterialText, "W00L60")};
constexpr std::array<PageField, 4> kFlatCladDesign{
    rec_word(head::DESIGN_PRESSURE, "E00A2400", kStress),
    rec_word(head::DESIGN_TEMPERATURE, "E00A1100", "D00L11"), val(kP1Value, "E00A2400", kPress),
    val(kP2Value, "E00A2400", kPress)};
constexpr std::array<PageField, 3> kFlatCladStress{
    rec_word(cyl::ALLOWABLE_STRESS, "E00A0100", kStress), txt(kCladSpecText, "W00L11"),
    val(kCladStressValue, "E00A4200", kStress)};
constexpr std::array<PageField, 17> kFlatCladTail{
    rec_word(cyl::JOINT_EFFICIENCY, "E00L2200"),
    val(kBaseValue, "E00A4200", kLen),
    val(kCladThicknessValue, "E00A4200", kLen),
    txt(kRadiographyText, "W00L08"),
    rec_word(cyl::UNDERTOLERANCE, "E00A4200", kLen),
    rec_word(cyl::CORROSION, "E00A8200", kLen),
    rec_word(cyl::OUTSIDE_CORROSION, "E00A8200", kLen),
    rec_word(head::FLAT_COVER_FACTOR, "E00L8800"),
    rec_word(head::FLAT_COVER_M, "E00L8800"),
    val(kDiameter, "E00A8200", kLen),
    rec_word(head::SHAPE_RATIO, "E00L8800"),
    txt(kEquation, "W00L48"),
    rec_word(cyl::REQUIRED_THICKNESS, "E00A8200", kLen),
    rec_word(cyl::THICKNESS, "E00A8200", kLen),
    txt(kCladWordText, "W00L03"),
    rec_word(head::JOINT_FACTOR, "E00L2200"),
    val(kEndLengthValue, "E00A8200", kLen)};
// Clad bolted dished cover (Appendix 1-6 with UCL-23(c)).
constexpr std::array<PageField, 8> kDishedCladDesign{
    rec_word(head::DESIGN_PRESSURE, "E00A1400", kStress),
    rec_word(head::DESIGN_TEMPERATURE, "E00A1100", "D00L11"),
    val(kP1Value, "E00A2400", kPress),
    val(kP2Value, "E00A2400", kPress),
    val(kP1Value, "E00A2400", kPress),
    val(kP2Value, "E00A2400", kPress),
    rec_word(cyl::ALLOWABLE_STRESS, "E00A0100", kStress),
    txt(kCladSpecText, "W00L11")};
constexpr std::array<PageField, 17> kDishedCladTail{
    val(kCladStressValue, "E00A4200", kStress),
    rec_word(cyl::MIN_THICKNESS, "E00A4200", kLen),
    val(kBaseValue, "E00A8200", kLen),
    val(kCladThicknessValue, "E00A8200", kLen),
    txt(kRadiographyText, "W00L08"),
    rec_word(cyl::JOINT_EFFICIENCY, "E00L2200"),
    rec_word(cyl::CORROSION, "E00A8200", kLen),
    rec_word(cyl::OUTSIDE_CORROSION, "E00A8200", kLen),
    rec_word(cyl::UNDERTOLERANCE, "E00A8200", kLen),
    rec_word(head::FORMING_ALLOWANCE, "E00A8200", kLen),
    rec_word(cyl::OUTSIDE_DIAMETER, "E00A8200", kLen),
    rec_word(head::FORMULA_CROWN_RADIUS, "E00A8200", kLen),
    txt(kEquation, "W00L48"),
    rec_word(head::REQUIRED_WITH_FORMING, "E00A8200", kLen),
    rec_word(cyl::THICKNESS, "E00A8200", kLen),
    txt(kCladWordText, "W00L03"),
    rec_word(head::JOINT_FACTOR, "E00L2200")};
constexpr std::array<PageField, 1> kNetBlock{val(kNetValue, "E00A8200", kLen)};
// The attachment weld of a welded flat cover (the weld values of the cover
// calculation).
enum : int { kWeldSketch = kFirstFamilyText };
// These slots begin at the same numbers as kSketch and kDiameter, so the weld page cannot share a
// PageValues with a cover page; send_head_weld_page makes its own.
enum : int { kWeldSize = kFirstFamilyValue, kWeldDepth, kWeldC };
// The fields run depth, C, dash, size, while the slots run size, depth, C. Each field finds its
// value by slot, so the two orders may differ, but the field order is the order of the page.
constexpr std::array<PageField, 5> kHeadWeldBlock{
    txt(kWeldSketch, "C00L04"), val(kWeldDepth, "E00A8200", kLen), val(kWeldC, "E00A8200", kLen),
    lit("W00L01", "-"), val(kWeldSize, "E00A8200", kLen)};

constexpr std::array<std::string_view, 1> kKeys0104{"B_AC0104"};
constexpr std::array<std::string_view, 1> kKeys0106{"B_AC0106"};
constexpr std::array<std::string_view, 1> kKeys0145{"B_MB0145"};
// flat_cover_pages adds these blocks in a loop over this array, so the table and the sent page
// cannot drift apart.
constexpr std::array<FieldBlock, 4> kBlocks0104{kFlatCladHead, kFlatCladDesign, kFlatCladStress,
                                                kFlatCladTail};
constexpr std::array<FieldBlock, 4> kBlocks0106{kCladMaterialsBlock, kDishedCladDesign,
                                                kDishedCladTail, kNetBlock};
constexpr std::array<FieldBlock, 1> kBlocks0145{kHeadWeldBlock};
constexpr std::array<std::string_view, 1> kKeys0009{"B_AC0009"};
constexpr std::array<std::string_view, 1> kKeys0114{"B_AC0114"};
constexpr std::array<std::string_view, 1> kKeys0036{"B_AC0036"};
constexpr std::array<std::string_view, 1> kKeys0095{"B_NP0095"};
// flat_cover_pages adds these blocks by name, and splits kFlatPlain, without reading this array. A
// change of order here needs the same change there, and the same holds for kBlocks0114.
constexpr std::array<FieldBlock, 3> kBlocks0009{kFlatHead, kFlatFactors, kFlatPlain};
constexpr std::array<FieldBlock, 3> kBlocks0114{kFlatHead, kFlatFactors, kFlatFactorTail};
// cover_pages adds these blocks one by one in this order and may put kNoJoint in place of
// kDishedJoint, which has two fields as well.
constexpr std::array<FieldBlock, 6> kBlocks0036{kNameBlock,   kDishedDesign,   kDishedP2,
                                                kDishedJoint, kDishedGeometry, kDishedDiv1};
constexpr std::array<FieldBlock, 7> kBlocks0095{
    kNameBlock, kTitleBlock, kDishedDesign, kDishedP2, kDishedJoint, kDishedGeometry, kDishedDiv2};

}  // namespace

const PageTable kFlatCoverCladTable{kKeys0104, kBlocks0104};
const PageTable kDishedCoverCladTable{kKeys0106, kBlocks0106};
const PageTable kHeadWeldTable{kKeys0145, kBlocks0145};
const PageTable kFlatCoverTable{kKeys0009, kBlocks0009};
const PageTable kFlatCoverFactorTable{kKeys0114, kBlocks0114};
const PageTable kDishedCoverTable{kKeys0036, kBlocks0036};
const PageTable kDishedCoverDiv2Table{kKeys0095, kBlocks0095};

// Turns the numeric weld code into the label of its sketch. The views point at string literals, so
// a result may be kept in a page slot for any length of time.
std::string_view weld_sketch_text(float code) {
    // Codes 0 to 8 index this list directly: 5 gives e-1), 8 gives g). Codes 0 and 3 give the same
    // label c), so the label does not lead back to one code.
    static constexpr std::array<std::string_view, 9> kTexts{"c)",   "a)",   "b)", "c)", "d)",
                                                            "e-1)", "e-2)", "f)", "g)"};
    const int64_t n = trunc_to_int64(code);
    // A code outside the sketches names none (never the text of an earlier
    // cover).
    if (n < 0 || n > 8) return "-";
    // operator[] checks nothing; the test above keeps n within the nine entries. A longer list
    // needs the limit 8 raised with it.
    return kTexts[static_cast<std::size_t>(n)];
}

// Says whether flat_cover_pages must follow the cover page with the weld page. Components other
// than 5, 6 and 7 are turned away first, because the word numbers below are laid out for these
// three.
bool head_weld_page_due(int64_t c) {
    if (c < 5 || c > 7) return false;
    // Each component has its block of 50 words: component 5 reads X(251) and X(265), 6 reads
    // X(301) and X(315), 7 reads X(351) and X(365).
    const int block = 50 * static_cast<int>(c - 5);
    return X(251 + block) == 2 && X(265 + block) >= 3;
}

namespace {

// The attachment-weld page of a welded flat cover, from the weld values
// its calculation kept.
void send_head_weld_page(const Frame& f) {
    const int64_t c = f.component;
    COVER_WELD_DATA& weld = engine().cover_weld;
    const int k = static_cast<int>(c);
    PageValues v;
    // The sketch code sits at 1105 plus the component number: X(1110) for component 5, X(1112) for
    // 7. The weld values are read by the same component number, not counted from 5.
    v.text[kWeldSketch] = weld_sketch_text(X(static_cast<int>(1105 + c)));
    v.value[kWeldSize] = weld.at(k, 1);
    v.value[kWeldDepth] = weld.at(k, 2);
    v.value[kWeldC] = weld.at(k, 3);
    send_table_page(f.mode, "B_MB0145", kHeadWeldTable, v);
}

// Builds one of three layouts, the clad page, the factor page or the plain page, sends it, and
// then adds the weld page when one is due. The cover's records must be loaded beforehand, since
// loaded_word reads them.
void flat_cover_pages(const Frame& f) {
    const int64_t c = f.component;
    PageValues v = frame_values(f);
    PageBuilder page;
    // Sketch (e), (f), (h) or (i) of Fig. UG-34 by the attachment code.
    const int64_t sketch =
        std::clamp<int64_t>(trunc_to_int64(loaded_word(head::FLAT_COVER_SKETCH)), 1, 4);
    // The clamp above keeps the code within 1 to 4, so the index stays within 0 to 3: code 3 gives
    // h, while 0 falls back to e and 9 to i.
    const std::string letter(1, "efhi"[sketch - 1]);
    v.text[kSketch] = letter;
    // The allowance counts on both sides: 20 with a corrosion of 0.125 gives 20.25. The clad and
    // factor pages print this value; the plain page prints OUTSIDE_DIAMETER itself.
    v.value[kDiameter] = loaded_word(cyl::OUTSIDE_DIAMETER) + 2 * loaded_word(cyl::CORROSION);
    std::string_view key;
    // Cladding is tested first, so a clad cover gets B_AC0104 whatever A(29, c) holds, and its
    // page has no opening field.
    if (cladding_material(c) > 0) {
        // UCL-23(c): tc*(1-Sc/Sb), or tc in full under cladding option 2.
        v.text[kEquation] = equation(f, f.cladding_option == 2 ? 28 : 29);
        store_clad_stress(f);
        for (const FieldBlock& b : kBlocks0104) page.add(b, v);
        key = "B_AC0104";
    } else {
        // The range test comes before A(29, c) so that the array is not read for a component
        // outside 1 to 200.
        const bool factor_page = (c >= 1 && c <= 200) && A(29, c) > 0;
        // Plain page: the radiography field shows block 3 entry 20.
        const std::string radiography = factor_page ? f.radiography : bvos_text(3, 20);
        v.text[kRadiographyText] = radiography;
        page.add(kFlatHead, v);
        page.add(kFlatFactors, v);
        if (factor_page) {
            // Set before page.add, which is handed v at that point; here the value is above zero
            // by the test that chose this page.
            v.value[kFactor29] = A(29, c);
            page.add(kFlatFactorTail, v);
            key = "B_AC0114";
        } else {
            // Components 5 and 6 look at A(20, 8) and A(20, 9); for another component the test
            // stops before the array is read and the page shows no opening.
            const bool opening = (c == 5 || c == 6) && A(20, 3 + c) > 0;
            v.text[kOpening] = opening ? equation(f, 32) : " ";
            v.value[kOpeningValue] = opening ? A(20, 3 + c) : 0.0f;
            // kFlatPlain goes out in three pieces: entries 0 to 3, then the opening text and value
            // or two blanks in their place, then the joint factor and end length. These offsets
            // depend on the order of the array, so an entry put in the middle means changing them.
            page.add(std::span(kFlatPlain).first(4), v);
            if (opening)
                page.add(std::span(kFlatPlain).subspan(4, 2), v);
            else
                page.add_blanks(std::span(kFlatPlain).subspan(4, 2));
            page.add(std::span(kFlatPlain).subspan(6), v);
            key = "B_AC0009";
        }
    }
    // One send serves all three layouts, so each branch above must set key to match the blocks it
    // added.
    page.send(f.mode, key);
    if (head_weld_page_due(c)) send_head_weld_page(f);
}

}  // namespace

// Shape 4 goes to flat_cover_pages; any other shape is handled as a bolted dished cover without a
// test, so the caller must sort out other parts first.
void cover_pages(const Frame& f, int64_t shape) {
    if (shape == 4) {
        flat_cover_pages(f);
        return;
    }
    PageValues v = frame_values(f);
    PageBuilder page;
    // Bolted dished cover, Appendix 1-6.
    v.text[kRadiographyText] = f.radiography;
    // Tested before the division: a clad dished cover prints B_AC0106 even with f.division2 set,
    // and the page builder above stays empty and unsent.
    if (cladding_material(f.component) > 0) {
        // UCL-23(c): tc*(1-Sc/Sb), or tc in full under cladding option 2.
        v.text[kEquation] = equation(f, f.cladding_option == 2 ? 30 : 31);
        store_clad_stress(f);
        send_table_page(f.mode, "B_AC0106", kDishedCoverCladTable, v);
        return;
    }
    const std::string tube_note = X(101) == 2 ? bvos_text(1, 75) : " ";
    v.text[kTubeNote] = tube_note;
    v.text[kParagraph] = "APP.1-6";
    page.add(kNameBlock, v);
    if (f.division2) page.add(kTitleBlock, v);
    page.add(kDishedDesign, v);
    page.add(kDishedP2, v);
    // An efficiency of zero or less prints as two dashes, radiography included, instead of a
    // figure.
    if (loaded_word(cyl::JOINT_EFFICIENCY) > 0)
        page.add(kDishedJoint, v);
    else
        page.add(kNoJoint, v);
    page.add(kDishedGeometry, v);
    if (f.division2) {
        page.add(kDishedDiv2, v);
        page.send(f.mode, "B_NP0095");
        return;
    }
    const float nominal = loaded_word(cyl::THICKNESS);
    const std::string short_remark = bvos_text(1, 32);
    const std::string tema_remark = bvos_text(1, 41);
    // Equal thicknesses leave a blank, since the comparison is strict. The blank still fills the
    // field, so the joint factor and net value after the remarks hold their places.
    v.text[kShort] =
        loaded_word(head::REQUIRED_WITH_FORMING) > nominal ? std::string_view(short_remark) : " ";
    v.text[kTema] = (f.tema_remark && loaded_word(cyl::MIN_THICKNESS) > nominal)
                        ? std::string_view(tema_remark)
                        : " ";
    page.add(kDishedDiv1, v);
    page.send(f.mode, "B_AC0036");
}

}  // namespace hx::intpress
