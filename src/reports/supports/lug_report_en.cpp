// B_LUG_SUPPORT_REPORT_EN: the lugs (brackets) of a vertical vessel by the
// EN-type rules for bracket loads on a cylindrical shell (EN 13445-3 16.10
// style): the geometry of lug, pad and shell with the limits of the rule,
// the loads on one lug, and the local check of the shell: lambda, K13, nu1,
// nu2 and K1, the allowable bending stress 1.25 K1 f and the allowable load
// per lug beside the load. Values from VERT_SUPPORT_DATA; the page computes
// only the two limits 1.5 b and 0.6 b'.
#include <array>

#include "data/engine_state.h"
#include "output/report_marks.h"
#include "reports/pressure/maincomp_section.h"
#include "reports/supports/support_page_tables.h"
#include "reports/supports/support_pages.h"
#include "reports/supports/vertical_support_reports.h"

namespace hx {

namespace {

using namespace support_pages;

// Words of VERT_SUPPORT_DATA.
enum : int {
    kD = 1,
    kD2 = 2,
    kDRatio = 3,
    kWidth = 4,
    kDepth = 5,
    kWidthRatio = 6,
    kPadThk = 7,
    kPadWidth = 8,
    kPadLength = 9,
    kDepthPad = 10,
    kGussetThk = 11,
    kW = 18,
    kForce = 19,
    kMoment = 20,
    kN = 21,
    kE = 22,
    kDCopy = 23,
    kA = 24,
    kForceH = 25,
    kForceHPer = 26,
    kK13 = 27,
    kLambda = 28,
    kNu1 = 29,
    kNu2 = 30,
    kSigmaM = 31,
    kK1 = 32,
    kSigmaBAll = 33,
    kFMax = 34,
    kF = 35,
    kTemp = 36,
};

float word(int n) {
    return engine().vert_support.word(n);
}

// "B_EN0051": geometry and the limits of the rule (length unit once, then
// the limits without units).
constexpr std::array<PageField, 21> kGeometry{
    val(0, "E00A8100", "D00L01"), val(1, "E00A8100", "D00L01"), val(2, "E00A8100", "D00L01"),
    val(3, "E00A8100", "D00L01"), val(4, "E00A8100", "D00L01"), val(5, "E00A8100", "D00L01"),
    val(6, "E00A8100", "D00L01"), val(7, "E00A8100", "D00L01"), val(8, "E00A8100", "D00L01"),
    val(9, "E00A8100", "D00L01"), number(10, "E00L0000"),       val(11, "E00A8100", "D00L01"),
    number(12, "E00L4400"),       number(13, "E00L4400"),       unit_name("D00L01"),
    number(14, "E00L8100"),       number(15, "E00L8100"),       number(16, "E00L8100"),
    number(17, "E00L8100"),       number(18, "E00L8100"),       number(19, "E00L8100")};
// "B_EN0121": allowable, temperature, lever arm and the loads on one lug.
constexpr std::array<PageField, 8> kLoads{val(0, "E00A0200", "D00L48"),
                                          val(1, "E00A1100", "D00L11"),
                                          val(2, "E00A8100", "D00L01"),
                                          force(3),
                                          moment(4),
                                          force(5),
                                          force(6),
                                          force(7)};
// "B_EN0122" (with pad) and "B_EN0124" (without): the shell's local factors.
constexpr std::array<PageField, 7> kShell{number(0, "E00L3300"),       number(1, "E00L3300"),
                                          number(2, "E00L3300"),       val(3, "E00A0200", "D00L48"),
                                          number(4, "E00L3300"),       number(5, "E00L3300"),
                                          val(6, "E00A0200", "D00L48")};
// "B_EN0123" (with pad) and "B_EN0125" (without): the allowable load per lug
// beside the load.
constexpr std::array<PageField, 4> kAllowable{number(0, "E00L3300"), force(1), force(2), force(3)};

constexpr std::array<FieldBlock, 1> kGeometryBlocks{kGeometry};
constexpr std::array<FieldBlock, 1> kLoadsBlocks{kLoads};
constexpr std::array<FieldBlock, 1> kShellBlocks{kShell};
constexpr std::array<FieldBlock, 1> kAllowableBlocks{kAllowable};
constexpr std::array<std::string_view, 1> kGeometryKeys{"B_EN0051"};
constexpr std::array<std::string_view, 1> kLoadsKeys{"B_EN0121"};
constexpr std::array<std::string_view, 2> kShellKeys{"B_EN0122", "B_EN0124"};
constexpr std::array<std::string_view, 2> kAllowableKeys{"B_EN0123", "B_EN0125"};

}  // namespace

const PageTable kLugGeometryTable{kGeometryKeys, kGeometryBlocks};
const PageTable kLugLoadsTable{kLoadsKeys, kLoadsBlocks};
const PageTable kLugShellTable{kShellKeys, kShellBlocks};
const PageTable kLugAllowableTable{kAllowableKeys, kAllowableBlocks};

void B_LUG_SUPPORT_REPORT_EN(std::string_view mode) {
    const auto& block = engine().vert_support.word;
    // The bracket check stores the shell diameter first; without it the
    // check did not run and the report says so in place of pages of zeros.
    if (!(word(kD) > 0)) {
        FixedText<24> name;
        name.assign("Support lugs");
        send_not_calculated_page(mode, name, "Lug support (EN rules): not calculated");
        report_component_break();
        return;
    }
    PageValues g =
        words_of(block, {kD,        kD2,     kDCopy,     kE, kWidth,     kDepth,  kGussetThk,
                         kPadWidth, kPadThk, kPadLength, kN, kDepthPad,  kDRatio, kWidthRatio,
                         kPadThk,   kD2,     kDepthPad,  0,  kPadLength, 0});
    // The limits 1.5 b and 0.6 b' of the rule, in single precision.
    g.value[17] = 1.5f * word(kDepth);
    g.value[19] = 0.6f * word(kDepthPad);
    send_table_page(mode, "B_EN0051", kLugGeometryTable, g);
    send_table_page(mode, "B_EN0121", kLugLoadsTable,
                    words_of(block, {kF, kTemp, kA, kW, kMoment, kForceH, kForce, kForceHPer}));

    // A reinforcing pad under the lug selects the check with pad.
    const bool pad = word(kPadThk) > 0;
    B_PAGE_HEADING(1, -2);
    send_table_page(mode, pad ? "B_EN0122" : "B_EN0124", kLugShellTable,
                    words_of(block, {kLambda, kK13, kNu1, kSigmaM, kNu2, kK1, kSigmaBAll}));
    send_table_page(mode, pad ? "B_EN0123" : "B_EN0125", kLugAllowableTable,
                    words_of(block, {kNu1, kFMax, kForce, kFMax}));
    report_component_break();
}

}  // namespace hx
