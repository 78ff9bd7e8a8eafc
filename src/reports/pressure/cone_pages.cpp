// Internal-pressure page of a cone (shape codes 6 and 8): UG-32(g),
// t = P D / (2 cos(alpha) (S E - 0.6 P)), or Appendix 1-4(e) on the outside
// diameter, t = P Do / (2 cos(alpha) (S E + 0.4 P)); Division 2: VIII-2
// 4.3.4; the clad cone with the cladding term of UCL-23(c).
#include <array>
#include <string>

#include "data/access.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/head_record.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/intpress_pages.h"

namespace hx::intpress {

namespace {

// Text slots of the cone pages, numbered on from kFirstFamilyText. The cover pages number their
// own slots from the same start, so a slot number has a meaning only together with the tables of
// its own page.
enum : int { kEquation = kFirstFamilyText, kShort, kTema };

constexpr std::string_view kLen = "D00L01";

constexpr std::array<PageField, 1> kNameBlock{txt(kNameText, "W00L24")};
constexpr std::array<PageField, 1> kTitleBlock{txt(kTitleText, "W00L33")};
// Shared by B_AC0007 and B_NP0046: a change of order, format or unit here changes both pages.
// SHAPE_RATIO is printed with the text Deg, so for a cone this word is an angle in degrees.
constexpr std::array<PageField, 16> kConeData{
    txt(kMaterialText, "W00L60"),
    rec(1, head::DESIGN_PRESSURE, "E00A2400", "D00L48"),
    rec(1, head::DESIGN_TEMPERATURE, "E00A1100", "D00L11"),
    val(kP1Value, "E00A2400", "D00L43"),
    val(kP2Value, "E00A2400", "D00L43"),
    txt(kRadiographyText, "W00L08"),
    rec(1, cyl::JOINT_EFFICIENCY, "E00L2200"),
    rec(1, cyl::ALLOWABLE_STRESS, "E00A0100", "D00L48"),
    rec(1, cyl::MIN_THICKNESS, "E00A8200", kLen),
    rec(1, cyl::CORROSION, "E00A8200", kLen),
    rec(1, cyl::OUTSIDE_CORROSION, "E00A8200", kLen),
    rec(1, cyl::UNDERTOLERANCE, "E00A4200", kLen),
    rec(1, cyl::OUTSIDE_DIAMETER, "E00A8200", kLen),
    rec(1, cyl::CORRODED_INSIDE_DIAMETER, "E00A8200", kLen),
    rec(1, cyl::EXTERNAL_LENGTH, "E00A8200", kLen),
    rec_text(1, head::SHAPE_RATIO, "E00A8000", "W00L03", "Deg")};
// Stands in kBlocks0007 alone; the Division 2 page does not print the equation that cone_pages
// puts in the slot.
constexpr std::array<PageField, 1> kEquationBlock{txt(kEquation, "W00L48")};
constexpr std::array<PageField, 4> kConeResult{
    rec(1, head::REQUIRED_WITH_FORMING, "E00A8200", kLen), rec(1, cyl::THICKNESS, "E00A8200", kLen),
    txt(kShort, "W00L80"), txt(kTema, "W00L80")};

// Clad cone (UG-32(g) with the cladding term of UCL-23(c)).
constexpr std::array<PageField, 2> kCladDesign{
    rec(1, head::DESIGN_PRESSURE, "E00A2400", "D00L48"),
    rec(1, head::DESIGN_TEMPERATURE, "E00A1100", "D00L11")};
constexpr std::array<PageField, 13> kCladGeometry{
    val(kBaseValue, "E00A8200", kLen),
    val(kCladThicknessValue, "E00A8200", kLen),
    txt(kRadiographyText, "W00L08"),
    rec(1, cyl::JOINT_EFFICIENCY, "E00L2200"),
    rec(1, cyl::CORROSION, "E00A8200", kLen),
    rec(1, cyl::OUTSIDE_CORROSION, "E00A8200", kLen),
    rec(1, cyl::UNDERTOLERANCE, "E00A4200", kLen),
    rec(1, cyl::OUTSIDE_DIAMETER, "E00A8200", kLen),
    rec(1, cyl::CORRODED_INSIDE_DIAMETER, "E00A8200", kLen),
    rec(1, cyl::EXTERNAL_LENGTH, "E00A8200", kLen),
    rec_text(1, head::SHAPE_RATIO, "E00A1100", "W00L03", "Deg"),
    txt(kEquation, "W00L61"),
    rec(1, head::REQUIRED_WITH_FORMING, "E00A8200", kLen)};
// The clad page has no fields for the shortfall and TEMA remarks, so cone_pages can send it and
// return before either remark is worked out.
constexpr std::array<PageField, 2> kCladResult{rec(1, cyl::THICKNESS, "E00A8200", kLen),
                                               txt(kCladWordText, "W00L03")};
constexpr std::array<std::string_view, 1> kKeys0105{"B_AC0105"};
constexpr std::array<FieldBlock, 6> kBlocks0105{kCladMaterialsBlock, kCladDesign,
                                                kSidePressureBlock,  kCladStressBlock,
                                                kCladGeometry,       kCladResult};
constexpr std::array<std::string_view, 1> kKeys0007{"B_AC0007"};
constexpr std::array<std::string_view, 1> kKeys0046{"B_NP0046"};
constexpr std::array<FieldBlock, 4> kBlocks0007{kNameBlock, kConeData, kEquationBlock, kConeResult};
constexpr std::array<FieldBlock, 4> kBlocks0046{kNameBlock, kTitleBlock, kConeData, kConeResult};

}  // namespace

const PageTable kConeCladTable{kKeys0105, kBlocks0105};
const PageTable kConeTable{kKeys0007, kBlocks0007};
const PageTable kConeDiv2Table{kKeys0046, kBlocks0046};

// Picks one of three tables and sends one page. The cone's records must already be loaded, because
// loaded_word reads them. Cladding is tested before the division, so a clad cone gets B_AC0105
// even when f.division2 is set.
void cone_pages(const Frame& f) {
    PageValues v = frame_values(f);
    const bool outside = loaded_word(cyl::DIAMETER_BASIS) == 1;
    if (cladding_material(f.component) > 0) {
        // UCL-23(c): tc*(1-Sc/Sb), or tc in full under cladding option 2.
        const bool full = f.cladding_option == 2;
        // Two choices give four texts: with the outside diameter as basis and option 2 the entry
        // is 24, with the inside diameter and another option it is 23.
        v.text[kEquation] = equation(f, outside ? (full ? 24 : 25) : (full ? 22 : 23));
        store_clad_stress(f);
        send_table_page(f.mode, "B_AC0105", kConeCladTable, v);
        return;
    }
    v.text[kEquation] = equation(f, outside ? 21 : 20);
    const float nominal = loaded_word(cyl::THICKNESS);
    // Named strings, because the slots below are given string_views into them; they must live
    // until send_table_page has run.
    const std::string short_remark = bvos_text(1, 32);
    const std::string tema_remark = bvos_text(1, 41);
    // Strictly greater: a required thickness of 0.375 on a nominal of 0.375 leaves a blank, 0.380
    // brings the remark.
    v.text[kShort] =
        loaded_word(head::REQUIRED_WITH_FORMING) > nominal ? std::string_view(short_remark) : " ";
    // The TEMA remark field is always sent, a blank when the switch is off.
    v.text[kTema] = (f.tema_remark && loaded_word(cyl::MIN_THICKNESS) > nominal)
                        ? std::string_view(tema_remark)
                        : " ";
    // Both pages take the same values; kConeResult stands in both tables, so the two remarks print
    // under either division.
    if (f.division2)
        send_table_page(f.mode, "B_NP0046", kConeDiv2Table, v);
    else
        send_table_page(f.mode, "B_AC0007", kConeTable, v);
}

}  // namespace hx::intpress
