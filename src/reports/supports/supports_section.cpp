// B_SUPPORTS_SECTION: the supports of a vessel that does not stand on
// saddles. A ring support goes to its German-notation pages, a skirt to the
// skirt report; lugs and legs get the EN pages first when the EN rules are
// selected, then the four pages written here: materials and loads with the
// local shell check at the support, the required support and gusset sizes,
// the anchor bolts with the loads per support, and the base plate in bending.
#include "reports/supports/supports_section.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "output/report_marks.h"
#include "parts/assembly/vertical_support_record.h"
#include "reports/page/page_engine.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/maincomp_section.h"
#include "reports/supports/saddle_pages.h"
#include "reports/supports/vertical_support_reports.h"
#include "run/record_store.h"
#include "util/fixed_text.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kArea = "D00L03";
constexpr std::string_view kTemp = "D00L11";
constexpr std::string_view kStress = "D00L28";
constexpr std::string_view kMoment = "D00L39";
constexpr std::string_view kForce = "D00L55";
constexpr FieldRule kDash = FieldRule::Positive;

enum : int { kSupportMaterial, kShellMaterial, kBoltMaterial, kVerdict, kSizesVerdict };
enum : int { kWeight, kBasePlate };

// Materials, design data, loads and the local shell stress at a lug or leg.
constexpr std::array<PageField, 28> kLoadsPage{
    txt(kSupportMaterial, "W00L60"),
    txt(kShellMaterial, "W00L60"),
    rec_word(vsr::DESIGN_PRESSURE, "E00A1200", kStress),
    rec_word(vsr::DESIGN_TEMPERATURE, "E00A1100", kTemp),
    rec_word(vsr::SHELL_RADIUS, "E00A8100", kLen),
    rec_word(vsr::SUPPORT_ALLOWABLE, "E00A0200", kStress),
    rec_word(vsr::SHELL_DIAMETER, "E00A8100", kLen),
    rec_word(vsr::SHELL_ALLOWABLE, "E00A0200", kStress),
    rec_word(vsr::SHELL_THICKNESS, "E00A8100", kLen),
    rec_word(vsr::SHELL_COEFFICIENT, "E00L5500"),
    val(kWeight, "E00A0000", kForce),
    rec_word(vsr::BUILT_GUSSET, "E00A8100", kLen),
    rec_word(vsr::EXTERNAL_LOAD, "E00A0000", kForce),
    rec_word(vsr::WEIGHT, "E00A0000", kForce),
    rec_word(vsr::BUILT_HEIGHT, "E00A8100", kLen),
    val(kBasePlate, "E00A8100", kLen),
    rec_word(vsr::SUPPORT_COUNT, "E00L0000"),
    rec_word(vsr::PAD_THICKNESS, "E00A8100", kLen),
    rec_word(vsr::LEVER, "E00A8100", kLen),
    rec_word(vsr::BUILT_WIDTH, "E00A8100", kLen),
    rec_word(vsr::GUSSET_SPACING, "E00A8100", kLen),
    rec_word(vsr::SUPPORT_YIELD, "E00A0100", kStress),
    rec_word(vsr::RADIAL_PROJECTION, "F00A8100", kLen),
    rec_word(vsr::ECCENTRICITY, "F00A8100", kLen),
    rec_word(vsr::PRESSURE_RATIO, "F00A8100", kLen),
    rec_word(vsr::LOAD_FACTOR, "E00L8800"),
    rec_word(vsr::PRESSURE_STRESS, "E00A0200", kStress),
    rec_word(vsr::REQUIRED_HEIGHT, "E00A8100", kLen, kDash)};
// Required base plate depths and gusset thicknesses, and their verdict.
constexpr std::array<PageField, 10> kSizesPage{
    rec_word(vsr::COMBINED_STRESS, "E00A0200", kStress),
    rec_word(vsr::TYPE_HEIGHT_FIRST, "E00A8100", kLen, kDash),
    rec_word(vsr::TYPE_HEIGHT_FIRST + 1, "E00A8100", kLen, kDash),
    rec_word(vsr::TYPE_HEIGHT_FIRST + 2, "E00A8100", kLen, kDash),
    rec_word(vsr::TYPE_HEIGHT_FIRST + 3, "E00A8100", kLen, kDash),
    rec_word(vsr::GUSSET_BEARING, "E00A8100", kLen),
    rec_word(vsr::GUSSET_BENDING, "E00A8100", kLen),
    rec_word(vsr::GUSSET_COMPRESSION, "E00A8100", kLen),
    rec_word(vsr::GUSSET_PROPORTION, "E00A8100", kLen),
    txt(kSizesVerdict, "W00L30")};
// Anchor bolts and the loads per support.
constexpr std::array<PageField, 16> kBoltsPage{
    txt(kBoltMaterial, "W00L60"),
    rec_word(vsr::BOLT_ALLOWABLE, "E00A0200", kStress),
    rec_word(vsr::BOLT_DIAMETER, "E00A8100", kLen),
    rec_word(vsr::BOLT_AREA, "E00A8100", kArea),
    rec_word(vsr::EXTERNAL_MOMENT, "E00A0200", kMoment, kDash),
    rec_word(vsr::GIVEN_MOMENT, "E00A0200", kMoment, kDash),
    rec_word(vsr::MOMENT, "E00A0200", kMoment, kDash),
    rec_word(vsr::BOLT_CIRCLE, "E00A8100", kLen),
    rec_word(vsr::SUPPORT_COUNT, "E00L0000"),
    rec_word(vsr::MOMENT_SHARE, "E00A0200", kForce),
    rec_word(vsr::WEIGHT_SHARE, "E00A0200", kForce),
    rec_word(vsr::F_MIN, "E00A0200", kForce, kDash),
    rec_word(vsr::BOLT_CAPACITY, "E00A0200", kForce),
    val(kWeight, "E00A0200", kForce),
    rec_word(vsr::OVERTURNING_SHARE, "E00A0200", kForce, kDash),
    rec_word(vsr::F_MAX, "E00A0200", kForce)};
// The base plate in bending between the gussets, with the verdict of its
// bending stress.
constexpr std::array<PageField, 16> kBasePlatePage{
    rec_word(vsr::F_MAX_COPY, "E00A0200", kForce),
    rec_word(vsr::F_MIN_COPY, "E00A0200", kForce, kDash),
    rec_word(vsr::GUSSET_HEIGHT, "E00A8100", kLen),
    rec_word(vsr::PLATE_GUSSET, "E00A8100", kLen),
    rec_word(vsr::PLATE_SPACING, "E00A8100", kLen),
    rec_word(vsr::PLATE_WIDTH, "E00A8100", kLen),
    rec_word(vsr::PLATE_THICKNESS_USED, "E00A8100", kLen),
    rec_word(vsr::PLATE_PROJECTION, "E00A8100", kLen),
    rec_word(vsr::PLATE_LINE_LOAD, "E00L2200"),
    rec_word(vsr::PLATE_MOMENT_LINE, "E00A0000", kMoment),
    rec_word(vsr::PLATE_MOMENT_POINT, "E00A0200", kMoment, kDash),
    rec_word(vsr::PLATE_MOMENT, "E00A0000", kMoment),
    rec_word(vsr::PLATE_STRESS, "E00A0200", kStress),
    rec_word(vsr::PLATE_STRESS, "E00A0200", kStress),
    rec_word(vsr::PLATE_ALLOWABLE, "E00A0200", kStress),
    txt(kVerdict, "W00L10")};

constexpr std::array<FieldBlock, 1> kLoadsBlocks{kLoadsPage};
constexpr std::array<FieldBlock, 1> kSizesBlocks{kSizesPage};
constexpr std::array<FieldBlock, 1> kBoltsBlocks{kBoltsPage};
constexpr std::array<FieldBlock, 1> kBasePlateBlocks{kBasePlatePage};
constexpr std::array<std::string_view, 1> kLoadsKeys{"B_MB0036"};
constexpr std::array<std::string_view, 1> kSizesKeys{"B_MB0037"};
constexpr std::array<std::string_view, 1> kBoltsKeys{"B_MB0038"};
constexpr std::array<std::string_view, 1> kBasePlateKeys{"B_MB0039"};

// The verdict of the sizes page: the support's depth h (word 11) against
// the depth its own arrangement asks (word 25, the shell coefficient K of
// its own type; the depths with the other types' K are for comparison),
// and the gusset thickness tg (word 14) against the largest of the
// thicknesses required (words 30 to 33).
std::string_view sizes_verdict(const RecordBuffers& w) {
    const float gusset =
        std::max({w.word(vsr::GUSSET_BEARING), w.word(vsr::GUSSET_BENDING),
                  w.word(vsr::GUSSET_COMPRESSION), w.word(vsr::GUSSET_PROPORTION)});
    const float required = w.word(vsr::REQUIRED_HEIGHT);
    const bool depth_ok = !(required > 0) || w.word(vsr::LUG_HEIGHT) >= required;
    const bool gusset_ok = w.word(vsr::GUSSET_THICKNESS) >= gusset;
    if (depth_ok && gusset_ok) return "ok";
    if (!depth_ok && !gusset_ok) return "DEPTH AND GUSSETS SHORT";
    return depth_ok ? "GUSSETS SHORT" : "DEPTH SHORT";
}

// The four pages of the lug and leg supports.
void lug_and_leg_pages(std::string_view mode) {
    int64_t not_stored = 0;
    DSKIO(1, 1, 2, comp::SUPPORT_FIRST, not_stored);
    if (not_stored != 0) {
        // A support that was never calculated gets the page that says so,
        // not a page of zeros that would read as results.
        send_not_calculated_page(mode, FixedText<24>(BVOS_ENTRY(6, 47)),
                                 "Supports: not calculated");
        return;
    }
    B_PAGE_HEADING(1, -2);
    const auto& w = engine().records.read;
    const std::string shell = saddle::material_name(w.word(vsr::SHELL_MATERIAL));
    const std::string support = saddle::material_name(w.word(vsr::SUPPORT_MATERIAL));
    const std::string bolts = saddle::material_name(w.word(vsr::BOLT_MATERIAL));
    PageValues v;
    v.text[kSupportMaterial] = std::string_view(support).substr(0, 60);
    v.text[kShellMaterial] = std::string_view(shell).substr(0, 60);
    v.text[kBoltMaterial] = std::string_view(bolts).substr(0, 60);
    v.value[kWeight] = ZDIMA(comp::GENERAL_CODES);
    v.value[kBasePlate] = ZTKS(comp::SUPPORT_FIRST);
    // The bending stress of the base plate beside its allowable 0.9 Sy.
    v.text[kVerdict] = saddle::verdict(w.word(vsr::PLATE_STRESS), w.word(vsr::PLATE_STRESS),
                                       w.word(vsr::PLATE_ALLOWABLE), saddle::Check::Above);
    send_table_page(mode, kLoadsKeys[0], kSupportLoadsTable, v);
    v.text[kSizesVerdict] = sizes_verdict(w);
    send_table_page(mode, kSizesKeys[0], kSupportSizesTable, v);
    B_PAGE_HEADING(1, -2);
    send_table_page(mode, kBoltsKeys[0], kSupportBoltsTable, v);
    send_table_page(mode, kBasePlateKeys[0], kSupportBasePlateTable, v);
}

}  // namespace

const PageTable kSupportLoadsTable{kLoadsKeys, kLoadsBlocks};
const PageTable kSupportSizesTable{kSizesKeys, kSizesBlocks};
const PageTable kSupportBoltsTable{kBoltsKeys, kBoltsBlocks};
const PageTable kSupportBasePlateTable{kBasePlateKeys, kBasePlateBlocks};

void B_SUPPORTS_SECTION(std::string_view mode) {
    const int64_t support_type = trunc_to_int64(A(17, comp::TUBE_SIDE_2));
    const int64_t selector = trunc_to_int64(ZDIMG(comp::GENERAL_CODES));
    const bool skirt = X(1301) == 4;
    if (support_type == 3) {
        B_SUPPORT_REPORT_DN(mode);
        return;
    }
    if (skirt) {
        B_SKIRT_REPORT_EN(mode);
        return;
    }
    if (selector == 4) B_LUG_SUPPORT_REPORT_EN(mode);
    lug_and_leg_pages(mode);
}

}  // namespace hx
