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
constexpr std::array<PageField, 28> kLoadsPage{txt(kSupportMaterial, "W00L60"),
                                               txt(kShellMaterial, "W00L60"),
                                               rec(1, 52, "E00A1200", kStress),
                                               rec(1, 37, "E00A1100", kTemp),
                                               rec(1, 51, "E00A8100", kLen),
                                               rec(1, 6, "E00A0200", kStress),
                                               rec(1, 35, "E00A8100", kLen),
                                               rec(1, 5, "E00A0200", kStress),
                                               rec(1, 4, "E00A8100", kLen),
                                               rec(1, 20, "E00L5500"),
                                               val(kWeight, "E00A0000", kForce),
                                               rec(1, 42, "E00A8100", kLen),
                                               rec(2, 6, "E00A0000", kForce),
                                               rec(1, 2, "E00A0000", kForce),
                                               rec(1, 40, "E00A8100", kLen),
                                               val(kBasePlate, "E00A8100", kLen),
                                               rec(1, 3, "E00L0000"),
                                               rec(1, 17, "E00A8100", kLen),
                                               rec(1, 7, "E00A8100", kLen),
                                               rec(1, 39, "E00A8100", kLen),
                                               rec(1, 54, "E00A8100", kLen),
                                               rec(1, 86, "E00A0100", kStress),
                                               rec(1, 18, "F00A8100", kLen),
                                               rec(1, 34, "F00A8100", kLen),
                                               rec(2, 1, "F00A8100", kLen),
                                               rec(2, 3, "E00L8800"),
                                               rec(1, 53, "E00A0200", kStress),
                                               rec(1, 25, "E00A8100", kLen, kDash)};
// Required base plate depths and gusset thicknesses, and their verdict.
constexpr std::array<PageField, 10> kSizesPage{
    rec(1, 50, "E00A0200", kStress),     rec(1, 26, "E00A8100", kLen, kDash),
    rec(1, 27, "E00A8100", kLen, kDash), rec(1, 28, "E00A8100", kLen, kDash),
    rec(1, 29, "E00A8100", kLen, kDash), rec(1, 30, "E00A8100", kLen),
    rec(1, 31, "E00A8100", kLen),        rec(1, 32, "E00A8100", kLen),
    rec(1, 33, "E00A8100", kLen),        txt(kSizesVerdict, "W00L30")};
// Anchor bolts and the loads per support.
constexpr std::array<PageField, 16> kBoltsPage{txt(kBoltMaterial, "W00L60"),
                                               rec(2, 8, "E00A0200", kStress),
                                               rec(2, 10, "E00A8100", kLen),
                                               rec(2, 12, "E00A8100", kArea),
                                               rec(2, 4, "E00A0200", kMoment, kDash),
                                               rec(2, 5, "E00A0200", kMoment, kDash),
                                               rec(1, 56, "E00A0200", kMoment, kDash),
                                               rec(1, 55, "E00A8100", kLen),
                                               rec(1, 3, "E00L0000"),
                                               rec(1, 57, "E00A0200", kForce),
                                               rec(2, 14, "E00A0200", kForce),
                                               rec(1, 58, "E00A0200", kForce, kDash),
                                               rec(2, 11, "E00A0200", kForce),
                                               val(kWeight, "E00A0200", kForce),
                                               rec(1, 77, "E00A0200", kForce, kDash),
                                               rec(1, 59, "E00A0200", kForce)};
// The base plate in bending between the gussets, with the verdict of its
// bending stress.
constexpr std::array<PageField, 16> kBasePlatePage{rec(1, 61, "E00A0200", kForce),
                                                   rec(1, 60, "E00A0200", kForce, kDash),
                                                   rec(1, 66, "E00A8100", kLen),
                                                   rec(1, 81, "E00A8100", kLen),
                                                   rec(1, 62, "E00A8100", kLen),
                                                   rec(1, 82, "E00A8100", kLen),
                                                   rec(1, 83, "E00A8100", kLen),
                                                   rec(1, 84, "E00A8100", kLen),
                                                   rec(1, 78, "E00L2200"),
                                                   rec(1, 63, "E00A0000", kMoment),
                                                   rec(1, 64, "E00A0200", kMoment, kDash),
                                                   rec(1, 79, "E00A0000", kMoment),
                                                   rec(1, 80, "E00A0200", kStress),
                                                   rec(1, 80, "E00A0200", kStress),
                                                   rec(1, 85, "E00A0200", kStress),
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
    const float gusset = std::max({w.word(30), w.word(31), w.word(32), w.word(33)});
    const bool depth_ok = !(w.word(25) > 0) || w.word(11) >= w.word(25);
    const bool gusset_ok = w.word(14) >= gusset;
    if (depth_ok && gusset_ok) return "ok";
    if (!depth_ok && !gusset_ok) return "DEPTH AND GUSSETS SHORT";
    return depth_ok ? "GUSSETS SHORT" : "DEPTH SHORT";
}

// The four pages of the lug and leg supports.
void lug_and_leg_pages(std::string_view mode) {
    int64_t not_stored = 0;
    DSKIO(1, 1, 2, 47, not_stored);
    if (not_stored != 0) {
        // A support that was never calculated gets the page that says so,
        // not a page of zeros that would read as results.
        send_not_calculated_page(mode, FixedText<24>(BVOS_ENTRY(6, 47)),
                                 "Supports: not calculated");
        return;
    }
    B_PAGE_HEADING(1, -2);
    const auto& w = engine().records.read;
    const std::string shell = saddle::material_name(w.word(36));
    const std::string support = saddle::material_name(w.word(16));
    const std::string bolts = saddle::material_name(w.word(100 + 7));
    PageValues v;
    v.text[kSupportMaterial] = std::string_view(support).substr(0, 60);
    v.text[kShellMaterial] = std::string_view(shell).substr(0, 60);
    v.text[kBoltMaterial] = std::string_view(bolts).substr(0, 60);
    v.value[kWeight] = ZDIMA(comp::GENERAL_CODES);
    v.value[kBasePlate] = ZTKS(comp::SUPPORT_FIRST);
    // The bending stress of the base plate beside its allowable 0.9 Sy.
    v.text[kVerdict] = saddle::verdict(w.word(80), w.word(80), w.word(85), saddle::Check::Above);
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
