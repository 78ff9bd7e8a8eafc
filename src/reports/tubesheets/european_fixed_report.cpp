// B_FIXED_TS_REPORT_DN: the calculation pages of one fixed tubesheet in the
// notation of the European rules: materials and moduli, geometry, the
// factors of the tubesheet and tube checks, the pressures and loads, the
// shell and channel joint groups, and the flanged extension when the record
// asks for it. The report reads the European-rules tubesheet record and
// DN_TS_REPORT_VALUES; values are printed as the record holds them.
#include "reports/tubesheets/european_fixed_report.h"

#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "reports/page/page_texts.h"
#include "reports/tubesheets/tema_fixed_report.h"
#include "run/record_store.h"

namespace hx {

namespace {

using tsfix::wd;

// Text slots.
enum : int { kHead, kMat1, kMat2, kMat3 };
// Value slots: derived values, then the 21 values of DN_TS_REPORT_VALUES
// from slot kBlock.
enum : int { kRefTemp, kModulus86, kModulus16, kAbs42, kPercent116, kAfter127, kAfter126, kBlock };
constexpr int block(int n) {
    return kBlock + n - 1;
}

constexpr std::array<PageField, 20> kMaterialPage{
    txt(kHead, "W00L24"),        txt(kMat1, "W00L60"),         txt(kMat2, "W00L60"),
    txt(kMat3, "W00L60"),        wd(165, "E00L1100"),          val(kRefTemp, "E00L1100"),
    unit_name("D00L11"),         wd(71, "E00L1100"),           wd(72, "E00L1100"),
    unit_name("D00L34"),         wd(73, "E00L1100"),           wd(74, "E00L1100"),
    unit_name("D00L34"),         wd(134, "E00L2200"),          wd(135, "E00L2200"),
    val(kModulus86, "E00L0000"), unit_name("D00L34"),          val(kModulus16, "E00L0000"),
    unit_name("D00L34"),         wd(178, "E00A4100", "D00L01")};
constexpr std::array<PageField, 8> kMaterialTail{
    wd(179, "E00A4100", "D00L01"), wd(141, "E00A4200", "D00L01"),
    wd(157, "E00A4200", "D00L01"), wd(142, "E00A4200", "D00L01"),
    wd(152, "E00A4100", "D00L01"), wd(150, "E00A4100", "D00L01"),
    wd(35, "E00A4100", "D00L01"),  wd(151, "E00L0000")};

constexpr std::array<PageField, 13> kGeometryPage{wd(212, "E00A4200", "D00L01"),
                                                  wd(23, "E00A1100", "D00L01"),
                                                  unit_name("D00L33"),
                                                  wd(47, "E00L0000"),
                                                  wd(48, "E00L0000"),
                                                  wd(63, "E00L0000"),
                                                  wd(64, "E00L0000"),
                                                  wd(75, "E00L4100"),
                                                  wd(76, "E00L4100"),
                                                  unit_name("D00L01"),
                                                  wd(20, "E00L4100"),
                                                  wd(22, "E00L4100"),
                                                  unit_name("D00L01")};

constexpr std::array<PageField, 13> kFactorPage{
    wd(81, "E00L0000"),
    wd(82, "E00A1100", "D00L03"),
    wd(83, "E00A1100", "D00L03"),
    unit_name("D00L11"),
    wd(84, "E00L4400"),
    wd(85, "E00L4400"),
    unit_name("D00L11"),
    wd(162, "E00L1100"),
    wd(161, "E00L1100"),
    val(kAbs42, "E00L7700"),
    {FieldSource::Record, 1, 43, "E00A2200", "D00L43", FieldRule::NonZero, {}},
    {FieldSource::Record, 1, 44, "E00A2200", "D00L43", FieldRule::NonZero, {}},
    val(kPercent116, "E00L1100")};

constexpr std::array<PageField, 30> kPressurePage{
    wd(127, "E00A2200", "D00L43"),
    val(kAfter127, "E00A2200", "D00L43", FieldRule::NonZero),
    wd(126, "E00A2200", "D00L43"),
    val(kAfter126, "E00A2200", "D00L43", FieldRule::NonZero),
    wd(213, "E00A2200", "D00L43"),
    wd(214, "E00A2200", "D00L43"),
    wd(215, "E00A2200", "D00L43"),
    wd(87, "E00A2200", "D00L43"),
    wd(129, "E00A2200", "D00L43"),
    wd(88, "E00A2200", "D00L43"),
    wd(128, "E00A2200", "D00L43"),
    wd(36, "E00A2200", "D00L43"),
    wd(25, "E00A0000", "D00L01"),
    unit_name("D00L01"),
    wd(19, "E00L1100"),
    wd(21, "E00L1100"),
    wd(90, "E00A1100", "D00L03"),
    wd(115, "E00A1100", "D00L03"),
    wd(114, "E00A1100", "D00L03"),
    unit_name("D00L33"),
    wd(59, "E00L0000"),
    wd(60, "E00L0000"),
    wd(63, "E00L0000"),
    wd(64, "E00L0000"),
    wd(67, "E00L0000"),
    wd(67, "E00L0000"),
    unit_name("D00L33"),
    wd(27, "E00L0000"),
    wd(28, "E00L0000"),
    unit_name("D00L34")};

// The joint page; the material names are 40 characters wide without rich
// text, 60 with it.
constexpr std::array<PageField, 5> kJointHead{wd(144, "E00A4100", "D00L01"), wd(37, "E00L4400"),
                                              wd(79, "E00L0000"), val(block(1), "E00L4400"),
                                              val(block(2), "E00L4400")};
constexpr std::array<PageField, 2> kNames40{txt(kMat1, "W00L40"), txt(kMat2, "W00L40")};
constexpr std::array<PageField, 2> kNames60{txt(kMat1, "W00L60"), txt(kMat2, "W00L60")};
constexpr std::array<PageField, 10> kJointTail{wd(141, "E00A4200", "D00L01"),
                                               wd(142, "E00A4200", "D00L01"),
                                               wd(152, "E00A4200", "D00L01"),
                                               wd(3, "E00L4400"),
                                               wd(7, "E00L3300"),
                                               wd(206, "E00L3300"),
                                               wd(207, "E00L3300"),
                                               wd(208, "E00A4200", "D00L01"),
                                               wd(212, "E00A4200", "D00L01"),
                                               wd(211, "E00A4200", "D00L01")};

constexpr std::array<PageField, 2> kTemperaturePage{wd(58, "E00L1100"), wd(80, "E00L1100")};

// The two groups of the shell and channel joints.
constexpr std::array<PageField, 5> kGroupLengths{
    val(block(7), "E00A8100", "D00L01"), val(block(3), "E00A8100", "D00L01"),
    val(block(6), "E00A8100", "D00L01"), val(block(8), "E00A8100", "D00L01"),
    val(block(9), "E00A0000", "D00L06")};
constexpr std::array<PageField, 14> kGroups{
    val(block(10), "E00A2200", "D00L11"), val(block(18), "E00A0200", "D00L28"),
    val(block(20), "E00L2200"),           val(block(5), "E00A0000", "D00L55"),
    val(block(12), "E00A0000", "D00L39"), val(block(14), "E00A0200", "D00L28"),
    val(block(16), "E00A0200", "D00L28"), val(block(11), "E00A2200", "D00L11"),
    val(block(19), "E00A0200", "D00L28"), val(block(21), "E00L2200"),
    val(block(4), "E00A0000", "D00L55"),  val(block(13), "E00A0000", "D00L39"),
    val(block(15), "E00A0200", "D00L28"), val(block(17), "E00A0200", "D00L28")};

constexpr std::array<PageField, 10> kExtensionPage{
    txt(kHead, "W00L24"),
    wd(185, "E00A4100", "D00L01"),
    wd(154, "E00A4100", "D00L01"),
    wd(51, "E00A4100", "D00L01"),
    wd(92, "E00A4100", "D00L43"),
    wd(52, "E00L2200"),
    {FieldSource::Record, 1, 14, "E00L2200", {}, FieldRule::Positive, {}},
    wd(53, "E00L2200"),
    {FieldSource::Record, 1, 96, "E00L2200", {}, FieldRule::Positive, {}},
    wd(50, "E00A4100", "D00L01")};

constexpr std::array<FieldBlock, 2> kMaterialBlocks{kMaterialPage, kMaterialTail};
constexpr std::array<FieldBlock, 1> kGeometryBlocks{kGeometryPage};
constexpr std::array<FieldBlock, 1> kFactorBlocks{kFactorPage};
constexpr std::array<FieldBlock, 1> kPressureBlocks{kPressurePage};
constexpr std::array<FieldBlock, 3> kJointBlocks{kJointHead, kNames40, kJointTail};
constexpr std::array<FieldBlock, 3> kJointRichBlocks{kJointHead, kNames60, kJointTail};
constexpr std::array<FieldBlock, 1> kTemperatureBlocks{kTemperaturePage};
constexpr std::array<FieldBlock, 2> kGroupBlocks{kGroupLengths, kGroups};
constexpr std::array<FieldBlock, 1> kExtensionBlocks{kExtensionPage};

constexpr std::array<std::string_view, 1> kMaterialKeys{"B_DN0043"};
constexpr std::array<std::string_view, 1> kGeometryKeys{"B_DN0001"};
constexpr std::array<std::string_view, 1> kFactorKeys{"B_DN0058"};
constexpr std::array<std::string_view, 1> kPressureKeys{"B_DN0059"};
constexpr std::array<std::string_view, 1> kJointKeys{"B_DN0038"};
constexpr std::array<std::string_view, 1> kTemperatureKeys{"B_DN0045"};
constexpr std::array<std::string_view, 1> kGroupKeys{"B_DN0067"};
constexpr std::array<std::string_view, 1> kExtensionKeys{"B_DN0044"};

}  // namespace

const PageTable kDnMaterialTable{kMaterialKeys, kMaterialBlocks};
const PageTable kDnGeometryTable{kGeometryKeys, kGeometryBlocks};
const PageTable kDnFactorTable{kFactorKeys, kFactorBlocks};
const PageTable kDnPressureTable{kPressureKeys, kPressureBlocks};
const PageTable kDnJointTable{kJointKeys, kJointBlocks};
const PageTable kDnJointRichTable{kJointKeys, kJointRichBlocks};
const PageTable kDnTemperatureTable{kTemperatureKeys, kTemperatureBlocks};
const PageTable kDnGroupTable{kGroupKeys, kGroupBlocks};
const PageTable kDnExtensionTable{kExtensionKeys, kExtensionBlocks};

DN_TS_REPORT_VALUES& dn_ts_report_values() {
    return engine().dn_ts_report_values;
}

void B_FIXED_TS_REPORT_DN(std::string_view mode, int64_t component, int64_t differ) {
    const auto word = [](int n) { return engine().records.read.word(n); };
    const std::string head = tsfix::heading_name(component, differ);
    const std::string m1 = material_text(3, word(167)), m2 = material_text(3, word(169));
    const std::string m3 = material_text(3, word(168));

    PageValues v;
    v.text[kHead] = head;
    v.text[kMat1] = m1;
    v.text[kMat2] = m2;
    v.text[kMat3] = m3;
    // The reference temperature of the material data, 20 C, in the job's
    // temperature unit (68 F in US customary units).
    v.value[kRefTemp] = RC(11) >= 2 ? 20.0f : 68.0f;
    v.value[kModulus86] = 1.0e6f * word(86);
    v.value[kModulus16] = 1.0e6f * word(16);
    v.value[kAbs42] = std::fabs(word(42));
    v.value[kPercent116] = 100.0f * word(116);
    // Word 44 stands after word 127 when positive, after word 126 when
    // negative; a dash in the other place.
    v.value[kAfter127] = word(44) > 0 ? word(44) : 0.0f;
    v.value[kAfter126] = word(44) < 0 ? word(44) : 0.0f;
    const DN_TS_REPORT_VALUES& b = dn_ts_report_values();
    for (int n = 1; n <= DN_TS_REPORT_VALUES::kWords; ++n) v.value[block(n)] = b.at(n);

    int32_t rich = 0;
    rtf_is_enabled(rich);

    B_PAGE_HEADING(1, -2);
    send_table_page(mode, "B_DN0043", kDnMaterialTable, v);
    send_table_page(mode, "B_DN0001", kDnGeometryTable, v);
    B_PAGE_HEADING(1, -2);
    send_table_page(mode, "B_DN0058", kDnFactorTable, v);
    B_PAGE_HEADING(1, -2);
    send_table_page(mode, "B_DN0059", kDnPressureTable, v);
    send_table_page(mode, "B_DN0038", rich >= 1 ? kDnJointRichTable : kDnJointTable, v);
    send_table_page(mode, "B_DN0045", kDnTemperatureTable, v);
    send_table_page(mode, "B_DN0067", kDnGroupTable, v);
    if (word(186) > 0) {
        B_PAGE_HEADING(1, -2);
        send_table_page(mode, "B_DN0044", kDnExtensionTable, v);
    }
}

}  // namespace hx
